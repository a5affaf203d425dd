#pragma once
// The JSON dump of the running game, for tests and bug reports. Each subsystem registers a
// section; the dump holds every section under its name.
#include <functional>
#include <optional>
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
  // For a caller whose providers never change: true while what it registered at its last call
  // still stands (no unregisterSection or clear since), so that a level built again, or an orc
  // made, skips registering anew. `since` is the caller's own record of that call.
  static bool standing(std::optional<unsigned long>& since);
};

}  // namespace plat
