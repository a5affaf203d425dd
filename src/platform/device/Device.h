#pragma once
// What the game reads of the device: the operating-system maker text and the language code.
// Both can be overridden (command line, tests).
#include <optional>
#include <string>

namespace plat {

class Device {
 public:
  Device() = delete;

  // "Linux", "Windows", "Mac OS X", "iOS", "Android"…; the override when one is set.
  static std::string manufacturer();
  // The user's preferred language as "ll" or "ll-CC", or none.
  static std::optional<std::string> language();

  static void setManufacturer(std::optional<std::string> text);
  // An empty code means the device reports no language; none goes back to the system's.
  static void setLanguage(std::optional<std::string> code);
  static void clearOverrides();

  // "ll" or "ll-CC" from SDL's parts; none for an empty language or the "C"/"POSIX" locale.
  static std::optional<std::string> composeCode(const char* language, const char* country);
};

}  // namespace plat
