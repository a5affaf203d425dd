#pragma once
// Process-wide set-up shared by the test binaries that draw text: the game's fonts, as the run
// loop sets them. Include it from one source file of a binary.
#include <gtest/gtest.h>

#include "platform/display/Fonts.h"

namespace brakmoor::prueba {

class EntornoFuentes : public ::testing::Environment {
 public:
  void SetUp() override { plat::Fonts::instance().useGameFonts(BRAKMOOR_ASSET_DIR); }
};

inline const auto* const kEntornoFuentes = ::testing::AddGlobalTestEnvironment(new EntornoFuentes);

}  // namespace brakmoor::prueba
