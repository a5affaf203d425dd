// Process-wide set-up: the pixel font, as the run loop sets it.
#include <gtest/gtest.h>

#include "platform/display/Fonts.h"

namespace {

class Entorno : public ::testing::Environment {
 public:
  void SetUp() override {
    plat::Fonts::instance().useGameFonts(BRAKMOOR_ASSET_DIR);
  }
};

const auto* const kEntorno = ::testing::AddGlobalTestEnvironment(new Entorno);

}  // namespace
