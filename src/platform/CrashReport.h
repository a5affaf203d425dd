#pragma once
// When a frame fails: a report beside the saved game (the state as far as it can still be read,
// and the input that led there), so the failure can be replayed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/RunOptions.h"

namespace plat {

class CrashReport {
 public:
  // The game's word on where the run was ("level 101, seed 7"); the platform knows no levels.
  static void setContext(std::function<std::string()> context);
  static void clearContext();
  // The context, or a note when none is set or reading it fails again.
  static std::string context();

  // Everything known at the failure; every dump section is read on its own, so one that throws
  // again leaves the others.
  static nlohmann::json gather(const std::string& error, uint64_t frame, const RunOptions& options,
                               const std::string& script);
  // Writes the report and, beside it, its input script as new files in `folder`. The report's
  // path, or none with `problem` saying why.
  static std::optional<std::filesystem::path> write(const std::filesystem::path& folder,
                                                    const nlohmann::json& report, std::string& problem);
};

}  // namespace plat
