#pragma once
// Shared set-up of the tween tests: a clean tween clock and fixed frame steps.
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/TweenClock.h"

namespace brakmoor::prueba {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { plat::resetTweens(); }
  void TearDown() override { plat::resetTweens(); }

  static std::shared_ptr<plat::Sprite> sprite() { return std::make_shared<plat::Sprite>(); }
  // n frames of the tween clock at `fps`.
  static void frames(int n, double fps) {
    for (int i = 0; i < n; ++i) plat::advanceTweens(1.0 / fps);
  }
};

}  // namespace brakmoor::prueba
