#pragma once
// At the end of a test binary, the temporary folders its hubs and play scenes made go: their names
// carry the process id, so parallel binaries never remove each other's. Include it from the
// headers that make such folders.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace brakmoor::prueba {

class LimpiezaCarpetas : public ::testing::Environment {
 public:
  void TearDown() override {
    namespace fs = std::filesystem;
    const std::string pid = std::to_string(::getpid()) + "_";
    const std::string prefijos[] = {"brakmoor_hub_" + pid, "brakmoor_play_" + pid};
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec)) {
      const std::string nombre = e.path().filename().string();
      for (const auto& p : prefijos)
        if (nombre.rfind(p, 0) == 0) fs::remove_all(e.path(), ec);
    }
  }
};

inline const auto* const kLimpiezaCarpetas = ::testing::AddGlobalTestEnvironment(new LimpiezaCarpetas);

}  // namespace brakmoor::prueba
