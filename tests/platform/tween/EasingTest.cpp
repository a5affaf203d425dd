/*
 * Checks five easing curves at inner points and at both ends, then converts their names to a
 * transition and back.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

using plat::Transition;

TEST(Easing, PennerCurves) {
  struct Case {
    Transition tr;
    double t, expected;
  };
  // The ease-out curves mirror the ease-in ones: at 0.25, EaseOutQuad gives 1 - 0.75^2 = 0.4375
  // and EaseOutCubic gives 1 - 0.75^3 = 0.578125.
  const Case cases[] = {
      {Transition::Linear, 0.25, 0.25},        {Transition::Linear, 0.5, 0.5},
      {Transition::EaseInQuad, 0.25, 0.0625},  {Transition::EaseInQuad, 0.5, 0.25},
      {Transition::EaseOutQuad, 0.25, 0.4375}, {Transition::EaseOutQuad, 0.5, 0.75},
      {Transition::EaseInCubic, 0.5, 0.125},   {Transition::EaseInCubic, 0.25, 0.015625},
      {Transition::EaseOutCubic, 0.5, 0.875},  {Transition::EaseOutCubic, 0.25, 0.578125},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(plat::transitionName(c.tr)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(plat::ease(c.tr, c.t), c.expected, 1e-12);
  }
  for (Transition tr : {Transition::Linear, Transition::EaseInQuad, Transition::EaseOutQuad,
                        Transition::EaseInCubic, Transition::EaseOutCubic}) {
    // The ends are compared without tolerance, since tweens are expected to land exactly on their
    // end value.
    EXPECT_EQ(plat::ease(tr, 0.0), 0.0);
    EXPECT_EQ(plat::ease(tr, 1.0), 1.0);
  }
}

TEST(Easing, NamesRoundTripExactly) {
  for (const char* name : {"linear", "easeInQuad", "easeOutQuad", "easeInCubic", "easeOutCubic"}) {
    auto tr = plat::transitionFromName(name);
    ASSERT_TRUE(tr.has_value()) << name;
    EXPECT_EQ(plat::transitionName(*tr), name);
  }
  // Lookup is case-sensitive, and an unknown or empty name gives nullopt instead of a default
  // curve.
  EXPECT_EQ(plat::transitionFromName("easeinquad"), std::nullopt);
  EXPECT_EQ(plat::transitionFromName("easeOutExpo"), std::nullopt);
  EXPECT_EQ(plat::transitionFromName(""), std::nullopt);
}
