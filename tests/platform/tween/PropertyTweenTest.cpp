/*
 * Steps property tweens by hand through the shared tween clock and checks the value written, the
 * time reached and the frame of the finish call. Creating a tween writes its begin value at once;
 * clock steps then move it until its duration is reached. Tweens created earlier are stepped
 * earlier, which the tests with several tweens depend on. The clock's list outlives a loop pass,
 * so tests that loop over cases reset it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TargetTweens.h"

using plat::PropertyTween;
using plat::Transition;
using plat::TweenProperty;
using brakmoor::prueba::TweenTest;

TEST_F(TweenTest, PropertyTweenWritesBeginAtOnceAndFinishesOnTheEndFrame) {
  struct Case {
    double fps, duration;
    Transition tr;
    int sampleFrame;
    // The eased share of the way at sampleFrame. Frame 5 at 20 fps is 0.25 s of 1 s, and
    // EaseOutQuad gives 1 - 0.75 * 0.75 = 0.4375, hence 43.75.
    double sample;  // from 0 to 100
    int finishFrame;
  };
  const Case cases[] = {
      {20, 6, Transition::Linear, 60, 50, 120},
      {60, 6, Transition::Linear, 90, 25, 360},
      {60, 1, Transition::EaseInQuad, 30, 25, 60},
      {20, 1, Transition::EaseOutQuad, 5, 43.75, 20},
      {60, 0.3, Transition::EaseInCubic, 9, 12.5, 18},
      {20, 0.4, Transition::EaseOutCubic, 4, 87.5, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.duration) + " s, " +
                 std::string(plat::transitionName(c.tr)));
    plat::resetTweens();
    auto s = sprite();
    // Neither the begin nor the end value, so reading 0 below shows that create itself wrote it,
    // before any clock step.
    s->x = 7;
    auto tw = PropertyTween::create(s, TweenProperty::X, c.tr, 0, 100, c.duration);
    EXPECT_EQ(s->x, 0);
    EXPECT_TRUE(tw->isPlaying());
    int finishedOn = 0, finishes = 0, frame = 0;
    tw->setOnFinish([&] {
      finishedOn = frame;
      ++finishes;
      EXPECT_EQ(s->x, 100);
      EXPECT_FALSE(tw->isPlaying());
    });
    for (frame = 1; frame <= c.finishFrame + 5; ++frame) {
      plat::advanceTweens(1.0 / c.fps);
      if (frame == c.sampleFrame) {
        EXPECT_NEAR(s->x, c.sample, 1e-9);
        EXPECT_NEAR(tw->position(), c.sample, 1e-9);
        EXPECT_NEAR(tw->time(), c.sampleFrame / c.fps, 1e-9);
      }
    }
    EXPECT_EQ(finishedOn, c.finishFrame);
    EXPECT_EQ(finishes, 1);
    // Compared exactly: summed steps such as 18 times 1/60 may miss 0.3 by a rounding error, so
    // the time has to land on the duration itself.
    EXPECT_EQ(tw->time(), c.duration);
    EXPECT_FALSE(tw->isPlaying());
  }
}

// The 6 s are 120 frames. After 40 the scale is 1 - 2/6 = 2/3, the 50 stopped frames add nothing,
// and 40 more reach 1/3.
TEST_F(TweenTest, PropertyTweenStopAndResumeKeepTheReachedTime) {
  auto bar = sprite();
  auto tw = PropertyTween::create(bar, TweenProperty::ScaleX, Transition::Linear, 1, 0, 6);
  int finishes = 0, frame = 0, finishedOn = 0;
  tw->setOnFinish([&] {
    ++finishes;
    finishedOn = frame;
  });
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      plat::advanceTweens(1.0 / 20);
    }
  };
  run(40);
  tw->stop();
  EXPECT_FALSE(tw->isPlaying());
  run(50);
  EXPECT_NEAR(tw->time(), 2, 1e-9);
  EXPECT_NEAR(bar->scaleX, 2.0 / 3, 1e-9);
  tw->resume();
  tw->resume();  // twice is the same as once
  run(40);
  EXPECT_NEAR(bar->scaleX, 1.0 / 3, 1e-9);
  run(50);
  EXPECT_EQ(finishedOn, 170);  // 120 frames of play plus the 50 stopped
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(bar->scaleX, 0);
  // Nothing to continue once the end was reached.
  tw->resume();
  EXPECT_FALSE(tw->isPlaying());
  run(10);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, PropertyTweenStartRestartsFromTheBeginning) {
  auto bar = sprite();
  auto tw = PropertyTween::create(bar, TweenProperty::ScaleX, Transition::Linear, 1, 0, 6);
  int finishes = 0;
  tw->setOnFinish([&] { ++finishes; });
  frames(60, 20);
  EXPECT_NEAR(bar->scaleX, 0.5, 1e-9);
  tw->start();  // a repeated curse: a full bar again
  EXPECT_EQ(bar->scaleX, 1);
  EXPECT_EQ(tw->time(), 0);
  // One frame short of the full 120. Had start kept the 3 s already played, the finish would have
  // come after 60.
  frames(119, 20);
  EXPECT_EQ(finishes, 0);
  frames(1, 20);
  EXPECT_EQ(finishes, 1);
  tw->start();  // also after the end
  EXPECT_TRUE(tw->isPlaying());
  frames(120, 20);
  EXPECT_EQ(finishes, 2);
}

// Calling yoyo from the finish handler sends the tween back from the value just reached, so it is
// playing again when the clock step returns and no frame is lost at the turn.
TEST_F(TweenTest, PropertyTweenYoyoFromItsFinishSwingsForever) {
  for (double fps : {60.0, 20.0}) {
    SCOPED_TRACE(fps);
    plat::resetTweens();
    auto arrow = sprite();
    auto tw =
        PropertyTween::create(arrow, TweenProperty::Rotation, Transition::Linear, -20, -160, 0.8);
    int turns = 0;
    tw->setOnFinish([&] {
      ++turns;
      tw->yoyo();
    });
    // Frames in one sweep: 48 at 60 fps, 16 at 20 fps. Adding 0.5 before the cast rounds to
    // nearest, so a product a hair below the whole number is not cut to 47 or 15.
    const int sweep = static_cast<int>(0.8 * fps + 0.5);
    for (int k = 1; k <= 50; ++k) {
      frames(sweep / 2, fps);
      EXPECT_NEAR(arrow->rotation, -90, 1e-9);
      frames(sweep - sweep / 2, fps);
      EXPECT_EQ(turns, k);
      EXPECT_EQ(arrow->rotation, k % 2 ? -160 : -20);
      EXPECT_TRUE(tw->isPlaying());
    }
    // Fifty sweeps are an even number, so the arrow has just turned at -20. The stopped frames do
    // not count, and half a sweep after resume still reaches -90.
    tw->stop();
    frames(sweep / 4, fps);
    EXPECT_EQ(arrow->rotation, -20);
    tw->resume();
    frames(sweep / 2, fps);
    EXPECT_NEAR(arrow->rotation, -90, 1e-9);
    tw->clearOnFinish();  // the ball's kill
    frames(sweep * 2, fps);
    EXPECT_EQ(turns, 50);
    EXPECT_EQ(arrow->rotation, -160);
    EXPECT_FALSE(tw->isPlaying());
  }
}

// The clock's list does not keep a tween alive: tw is the owner, and resetting it lowers liveCount
// at once. Five frames moved y to 25, where it stays.
TEST_F(TweenTest, PropertyTweenDroppedByItsOwnerStops) {
  auto s = sprite();
  auto tw = PropertyTween::create(s, TweenProperty::Y, Transition::Linear, 0, 100, 1);
  frames(5, 20);
  EXPECT_EQ(PropertyTween::liveCount(), 1u);
  tw.reset();
  EXPECT_EQ(PropertyTween::liveCount(), 0u);
  frames(30, 20);
  EXPECT_DOUBLE_EQ(s->y, 25);
}

// The tween does not own its target. Once the sprite is gone it stops without calling the finish
// handler.
TEST_F(TweenTest, PropertyTweenWithADeadTargetStopsSilently) {
  auto s = sprite();
  auto tw = PropertyTween::create(s, TweenProperty::Alpha, Transition::Linear, 1, 0, 1);
  int finishes = 0;
  tw->setOnFinish([&] { ++finishes; });
  frames(5, 20);
  s.reset();
  frames(30, 20);
  EXPECT_FALSE(tw->isPlaying());
  EXPECT_EQ(finishes, 0);
  tw->start();  // nothing to write to, and still no crash
  frames(30, 20);
  EXPECT_EQ(finishes, 0);
}

TEST_F(TweenTest, PropertyTweenFinishMayDropItsOwnerAndItsHandler) {
  struct Curse {
    std::shared_ptr<PropertyTween> bar;
  };
  auto s = sprite();
  auto curse = std::make_unique<Curse>();
  curse->bar = PropertyTween::create(s, TweenProperty::ScaleX, Transition::Linear, 1, 0, 0.5);
  std::weak_ptr<PropertyTween> watch = curse->bar;
  int finishes = 0;
  // The call has to survive losing both the stored handler and the last outside reference to the
  // tween. clearOnFinish comes first because it is reached through curse, which is empty after the
  // reset.
  curse->bar->setOnFinish([&] {
    ++finishes;
    curse->bar->clearOnFinish();  // the handler running now is dropped
    curse.reset();                // and the tween's owner with it
  });
  frames(10, 20);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(watch.expired());
  frames(10, 20);
  EXPECT_EQ(s->scaleX, 0);
}

// The handler runs in the tenth frame, before the two tweens created after first are stepped.
// stopped therefore has nine moves of 5 and stays at 45, while restarted goes back to 0 and
// reaches 5 one frame later.
TEST_F(TweenTest, PropertyTweenFinishMayStopRestartAndCreateOthers) {
  auto a = sprite(), b = sprite(), c = sprite();
  auto first = PropertyTween::create(a, TweenProperty::X, Transition::Linear, 0, 100, 0.5);
  auto stopped = PropertyTween::create(b, TweenProperty::X, Transition::Linear, 0, 100, 1);
  auto restarted = PropertyTween::create(c, TweenProperty::X, Transition::Linear, 0, 100, 1);
  std::shared_ptr<PropertyTween> created;
  first->setOnFinish([&] {
    stopped->stop();     // later in this update: does not move in it
    restarted->start();  // shows its beginning in this frame, moves from the next
    created = PropertyTween::create(a, TweenProperty::Y, Transition::Linear, 0, 10, 1);
  });
  frames(10, 20);
  EXPECT_DOUBLE_EQ(b->x, 45);
  EXPECT_EQ(c->x, 0);
  EXPECT_EQ(a->y, 0);
  frames(1, 20);
  EXPECT_DOUBLE_EQ(b->x, 45);
  EXPECT_DOUBLE_EQ(c->x, 5);
  EXPECT_DOUBLE_EQ(a->y, 0.5);
}

TEST_F(TweenTest, PropertyTweenCreatedByATargetTweensCompletionMovesNextFrame) {
  auto s = sprite();
  std::shared_ptr<PropertyTween> advance;
  plat::TargetTweens::add(s, {.alpha = 0}, 0.1, 0, Transition::Linear, [&] {
    advance = PropertyTween::create(s, TweenProperty::Y, Transition::Linear, 0, 69, 1);
  });
  frames(2, 20);
  ASSERT_TRUE(advance);
  EXPECT_EQ(s->y, 0);
  EXPECT_EQ(advance->time(), 0);
  frames(10, 20);
  EXPECT_DOUBLE_EQ(s->y, 34.5);
}

// Reset empties the running list but does not destroy a tween that is still owned. start puts it
// back and plays from 0, so ten frames give 50 instead of going on from 25 to 75.
TEST_F(TweenTest, ResetStopsPropertyTweensUntilRestarted) {
  auto s = sprite();
  auto tw = PropertyTween::create(s, TweenProperty::X, Transition::Linear, 0, 100, 1);
  frames(5, 20);
  plat::resetTweens();
  EXPECT_FALSE(tw->isPlaying());
  EXPECT_EQ(PropertyTween::liveCount(), 0u);
  frames(5, 20);
  EXPECT_DOUBLE_EQ(s->x, 25);
  tw->start();
  EXPECT_EQ(PropertyTween::liveCount(), 1u);
  frames(10, 20);
  EXPECT_DOUBLE_EQ(s->x, 50);
}

TEST_F(TweenTest, PropertyTweensCreatedInAnUpdateDoNotUpsetTheRestOfIt) {
  // A handler that creates many tweens grows the engine's list while the update walks it: the
  // tweens after it still move once, the new ones wait for the next update.
  auto a = sprite(), b = sprite();
  auto first = PropertyTween::create(a, TweenProperty::X, Transition::Linear, 0, 100, 0.5);
  auto later = PropertyTween::create(b, TweenProperty::X, Transition::Linear, 0, 100, 1);
  std::vector<std::shared_ptr<plat::Sprite>> targets;
  std::vector<std::shared_ptr<PropertyTween>> created;
  first->setOnFinish([&] {
    for (int i = 0; i < 200; ++i) {
      targets.push_back(sprite());
      created.push_back(PropertyTween::create(targets.back(), TweenProperty::Y, Transition::Linear, 0, 20, 1));
    }
  });
  frames(10, 20);
  EXPECT_DOUBLE_EQ(b->x, 50);
  ASSERT_EQ(created.size(), 200u);
  for (auto& t : targets) EXPECT_EQ(t->y, 0);
  frames(1, 20);
  EXPECT_DOUBLE_EQ(b->x, 55);
  for (auto& t : targets) EXPECT_DOUBLE_EQ(t->y, 1);
}

// later comes after first in the tenth frame, so the reset leaves it with nine moves, 45. It can
// still be started again, and two frames from 0 give 10.
TEST_F(TweenTest, ResetFromAHandlerStopsTheTweensLaterInTheUpdate) {
  auto a = sprite(), b = sprite();
  auto first = PropertyTween::create(a, TweenProperty::X, Transition::Linear, 0, 100, 0.5);
  auto later = PropertyTween::create(b, TweenProperty::X, Transition::Linear, 0, 100, 1);
  first->setOnFinish([] { plat::resetTweens(); });
  frames(10, 20);
  EXPECT_DOUBLE_EQ(b->x, 45);
  EXPECT_FALSE(later->isPlaying());
  frames(5, 20);
  EXPECT_DOUBLE_EQ(b->x, 45);
  later->start();
  frames(2, 20);
  EXPECT_DOUBLE_EQ(b->x, 10);
}
