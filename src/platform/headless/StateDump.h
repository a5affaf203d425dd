#pragma once
// The JSON dump of the running game, for tests and bug reports. Each subsystem registers a
// section; the dump holds every section under its name.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace plat {

class StateDump {
 public:
  using Provider = std::function<nlohmann::json()>;
  // A later registration under the same name replaces the earlier one.
  static void registerSection(const std::string& name, Provider provider);
  static void unregisterSection(const std::string& name);
  static nlohmann::json collect();
  // As collect, but a section that throws holds {"error": why} instead of ending the dump: after
  // a failure the state may be broken.
  static nlohmann::json collectSafely();
  static void clear();
  // Counts the removals (unregisterSection, clear): a section registered when it read n is still
  // registered while it reads n.
  static unsigned long removals();
};

}  // namespace plat
