// Process-wide set-up: the pixel font, as the run loop sets it; at the end, the temporary
// folders this test binary made go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/display/Fonts.h"

namespace {

class Entorno : public ::testing::Environment {
 public:
  void SetUp() override {
    plat::Fonts::instance().useGameFonts(BRAKMOOR_ASSET_DIR);
  }
  void TearDown() override {
    namespace fs = std::filesystem;
    const std::string prefijo = "brakmoor_core_ii_" + std::to_string(::getpid()) + "_";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::temp_directory_path(), ec))
      if (e.path().filename().string().rfind(prefijo, 0) == 0) fs::remove_all(e.path(), ec);
  }
};

const auto* const kEntorno = ::testing::AddGlobalTestEnvironment(new Entorno);

}  // namespace
