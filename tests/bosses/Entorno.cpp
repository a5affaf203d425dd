// Process-wide set-up: the pixel font, as the run loop sets it.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Fonts.h"

namespace {

class Entorno : public ::testing::Environment {
 public:
  void SetUp() override {
    plat::Fonts::instance().setFontFiles({
        std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont.otf",
        std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont_upper.otf",
        "/usr/share/fonts/opentype/unifont/unifont.otf",
        "/usr/share/fonts/opentype/unifont/unifont_upper.otf",
    });
  }
};

const auto* const kEntorno = ::testing::AddGlobalTestEnvironment(new Entorno);

}  // namespace
