/*
 * Adds tweens with end values, a run time and a delay to a target, steps the clock and checks what
 * is written and which callbacks run. Start values are read when the delay ends, and a starting
 * tween takes its properties away from older running ones on the same target. Several tests change
 * the tween list from inside a callback: tweens later in that update feel the change at once,
 * while new ones wait for the next. Completion follows the writing of the end values; removal,
 * reset or the target's death suppresses it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/Stage.h"
#include "platform/tween/TargetTweens.h"

using plat::Transition;
using plat::TargetTweens;
using brakmoor::prueba::TweenTest;

namespace {

void expectColour(const plat::ColorTransform& a, const plat::ColorTransform& b) {
  EXPECT_NEAR(a.rMul, b.rMul, 1e-9);
  EXPECT_NEAR(a.gMul, b.gMul, 1e-9);
  EXPECT_NEAR(a.bMul, b.bMul, 1e-9);
  EXPECT_NEAR(a.aMul, b.aMul, 1e-9);
  EXPECT_NEAR(a.rOff, b.rOff, 1e-9);
  EXPECT_NEAR(a.gOff, b.gOff, 1e-9);
  EXPECT_NEAR(a.bOff, b.bOff, 1e-9);
  EXPECT_NEAR(a.aOff, b.aOff, 1e-9);
}

}  // namespace

// x from 0 to 100; values read after the given frame of the tween clock.
TEST_F(TweenTest, TimingWithDelayAndEachEasing) {
  // Samples must be listed in ascending frame order: the loop looks at just the next one, so a
  // sample out of order would never match and the final check of next against the sample count
  // would fail.
  struct Sample {
    int frame;
    double x;
  };
  struct Case {
    double fps, time, delay;
    Transition tr;
    std::vector<Sample> samples;
    // The first frame whose time reaches delay plus run time. With 0.12 s and 0.2 s at 20 fps that
    // is 0.32 * 20 = 6.4, so frame 7; with both zero one step is still needed.
    int completesOn;
  };
  // clang-format off
  const Case cases[] = {
      {60, 0.5, 0, Transition::Linear, {{1, 100.0 / 30}, {15, 50}, {29, 2900.0 / 30}, {30, 100}}, 30},
      {20, 0.5, 0, Transition::Linear, {{1, 10}, {5, 50}, {9, 90}, {10, 100}}, 10},
      {60, 1, 0.5, Transition::EaseInQuad,
       {{29, 0}, {30, 0}, {60, 25}, {89, 100 * (59.0 / 60) * (59.0 / 60)}, {90, 100}}, 90},
      {20, 1, 0.5, Transition::EaseOutQuad, {{10, 0}, {15, 43.75}, {20, 75}, {30, 100}}, 30},
      {60, 0.3, 0, Transition::EaseInCubic,
       {{9, 12.5}, {17, 100 * (17.0 / 18) * (17.0 / 18) * (17.0 / 18)}, {18, 100}}, 18},
      {20, 0.3, 0.1, Transition::EaseOutCubic, {{2, 0}, {5, 87.5}, {8, 100}}, 8},
      // A delay between two frames carries its remainder into the run: frame 3 is 0.03 s in.
      {20, 0.2, 0.12, Transition::Linear, {{2, 0}, {3, 15}, {6, 90}, {7, 100}}, 7},
      {60, 0, 0.25, Transition::Linear, {{14, 0}, {15, 100}}, 15},
      {20, 0, 0, Transition::EaseInQuad, {{1, 100}}, 1},
      {60, 3, 0, Transition::Linear, {{90, 50}, {179, 100 * 179.0 / 180}, {180, 100}}, 180},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, time " + std::to_string(c.time) + ", delay " +
                 std::to_string(c.delay) + ", " + std::string(plat::transitionName(c.tr)));
    // The completion captures locals of this loop pass by reference, so a tween left over from a
    // failed case must be gone before the next one steps the clock.
    plat::resetTweens();
    auto s = sprite();
    int frame = 0, completedOn = 0, completions = 0;
    TargetTweens::add(s, {.x = 100}, c.time, c.delay, c.tr, [&] {
      completedOn = frame;
      ++completions;
    });
    size_t next = 0;
    for (frame = 1; frame <= c.completesOn + 3; ++frame) {
      plat::advanceTweens(1.0 / c.fps);
      if (next < c.samples.size() && c.samples[next].frame == frame) {
        EXPECT_NEAR(s->x, c.samples[next].x, 1e-9) << "frame " << frame;
        ++next;
      }
    }
    EXPECT_EQ(next, c.samples.size());
    EXPECT_EQ(completedOn, c.completesOn);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(s->x, 100);
    EXPECT_FALSE(TargetTweens::isTweening(s));
  }
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
  auto s = sprite();
  s->x = 10;
  // The values set halfway through the delay are the ones the run starts from: x goes from 40 to
  // 100 and alpha from 0.5 to 0, so the middle gives 70 and 0.25. With no transition passed the
  // run is linear.
  TargetTweens::add(s, {.x = 100, .alpha = 0}, 1, 0.5);
  frames(5, 20);
  EXPECT_EQ(s->x, 10);
  s->x = 40;
  s->alpha = 0.5;
  frames(5, 20);  // the delay ends: run 0
  EXPECT_DOUBLE_EQ(s->x, 40);
  frames(10, 20);
  EXPECT_DOUBLE_EQ(s->x, 70);
  EXPECT_DOUBLE_EQ(s->alpha, 0.25);
}

TEST_F(TweenTest, CompletionSeesTheEndValuesAndRunsOnce) {
  auto s = sprite();
  std::vector<double> seen;
  TargetTweens::add(s, {.x = 30, .y = -5, .scaleX = 2, .rotation = 90}, 0.25, 0,
               Transition::EaseOutCubic, [&] {
                 // Copied inside the completion, on frame 15, and compared exactly: the last step
                 // has to store the end values themselves, not an interpolation that comes close.
                 seen = {s->x, s->y, s->scaleX, s->rotation};
               });
  frames(40, 60);
  EXPECT_EQ(seen, (std::vector<double>{30, -5, 2, 90}));
  EXPECT_EQ(TargetTweens::count(), 0u);
}

TEST_F(TweenTest, PauseHoldsAPendingDelayAndARun) {
  auto s = sprite();
  auto other = sprite();
  int done = 0;
  TargetTweens::add(s, {.x = 100}, 1, 0.5, Transition::Linear, [&] { ++done; });
  TargetTweens::add(other, {.x = 100}, 1, 0.5);
  frames(5, 20);  // 0.25 s of the delay
  TargetTweens::pause(s);
  frames(40, 20);
  EXPECT_EQ(s->x, 0);
  EXPECT_TRUE(TargetTweens::isTweening(s));
  EXPECT_EQ(other->x, 100);  // only the paused target waits
  TargetTweens::resume(s);
  frames(4, 20);
  EXPECT_EQ(s->x, 0);  // still 0.05 s of delay left
  frames(11, 20);      // 0.5 s into the run
  EXPECT_DOUBLE_EQ(s->x, 50);
  TargetTweens::pause(s);
  frames(7, 20);
  EXPECT_DOUBLE_EQ(s->x, 50);
  TargetTweens::resume(s);
  frames(9, 20);
  EXPECT_EQ(done, 0);
  frames(1, 20);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(s->x, 100);
}

TEST_F(TweenTest, RemoveAllCallsNoCompletion) {
  auto s = sprite();
  int done = 0;
  TargetTweens::add(s, {.x = 100}, 1, 0, Transition::Linear, [&] { ++done; });
  // Still in its 2 s delay when removeAll comes: count includes it, and alpha is never touched.
  // The 100 frames afterwards would have outlasted both tweens.
  TargetTweens::add(s, {.alpha = 0}, 1, 2, Transition::Linear, [&] { ++done; });
  frames(10, 20);
  EXPECT_EQ(TargetTweens::count(s), 2u);
  TargetTweens::removeAll(s);
  EXPECT_FALSE(TargetTweens::isTweening(s));
  frames(100, 20);
  EXPECT_EQ(done, 0);
  EXPECT_DOUBLE_EQ(s->x, 50);
  EXPECT_EQ(s->alpha, 1);
}

TEST_F(TweenTest, CompletionMayRemoveItsOwnTargetAndOthers) {
  auto a = sprite(), b = sprite(), c = sprite(), before = sprite();
  std::vector<std::string> order;
  TargetTweens::add(before, {.x = 100}, 0.5, 0, Transition::Linear, [&] { order.push_back("before"); });
  TargetTweens::add(a, {.x = 100}, 0.5, 0, Transition::Linear, [&] {
    order.push_back("a");
    TargetTweens::removeAll(a.get());       // its own target, already finished
    TargetTweens::removeAll(b.get());       // later in this update: never completes
    TargetTweens::removeAll(before.get());  // earlier in this update: already done
  });
  TargetTweens::add(b, {.x = 100}, 0.5, 0, Transition::Linear, [&] { order.push_back("b"); });
  TargetTweens::add(a, {.y = 100}, 1, 0, Transition::Linear, [&] { order.push_back("a.y"); });
  // c sits behind the removed entries, so its completion shows that removing them during the
  // update does not make the walk skip a tween.
  TargetTweens::add(c, {.x = 100}, 0.5, 0, Transition::Linear, [&] { order.push_back("c"); });
  frames(10, 20);
  EXPECT_EQ(order, (std::vector<std::string>{"before", "a", "c"}));
  EXPECT_DOUBLE_EQ(b->x, 90);  // its last frame was never written
  EXPECT_DOUBLE_EQ(a->y, 45);  // a's other tween was removed before its step in that update
  frames(20, 20);
  EXPECT_EQ(order.size(), 3u);
  EXPECT_EQ(TargetTweens::count(), 0u);
}

TEST_F(TweenTest, CompletionMayAddPauseAndResetTweens) {
  auto s = sprite(), p = sprite();
  int pausedDone = 0;
  TargetTweens::add(s, {.x = 100}, 0.5, 0, Transition::Linear, [&] {
    // The successor on the same target first moves in the next update.
    TargetTweens::add(s, {.x = 200}, 0.5, 0);
    TargetTweens::pause(p);
  });
  TargetTweens::add(p, {.x = 100}, 1, 0, Transition::Linear, [&] { ++pausedDone; });
  frames(10, 20);
  EXPECT_EQ(s->x, 100);
  EXPECT_DOUBLE_EQ(p->x, 45);  // paused before its step of that update
  frames(1, 20);
  EXPECT_DOUBLE_EQ(s->x, 110);
  EXPECT_DOUBLE_EQ(p->x, 45);

  // With zero time and delay this completes in the next update. The successor tween was added
  // earlier and writes 120 first; then the reset drops it together with the paused one.
  TargetTweens::add(s, {.alpha = 0}, 0, 0, Transition::Linear, [] { plat::resetTweens(); });
  frames(1, 20);
  EXPECT_EQ(TargetTweens::count(), 0u);
  EXPECT_EQ(pausedDone, 0);
  frames(5, 20);  // nothing left to touch
  EXPECT_DOUBLE_EQ(s->x, 120);
}

// Both tweens are due on frame 10, yet the second never completes, because its target dies in the
// first one's completion. The expired pointers show that no target is kept alive once the update
// is over.
TEST_F(TweenTest, CompletionMayDestroyTargets) {
  struct Owner {
    std::shared_ptr<plat::Sprite> node = std::make_shared<plat::Sprite>();
  };
  auto owner = std::make_unique<Owner>();
  auto later = std::make_unique<Owner>();
  std::weak_ptr<plat::Sprite> watch = owner->node, watchLater = later->node;
  int laterDone = 0;
  TargetTweens::add(owner->node, {.alpha = 0}, 0.5, 0, Transition::Linear, [&] {
    owner.reset();  // drops its own target, which the update still holds
    later.reset();  // drops the target of a tween further down the list
  });
  TargetTweens::add(later->node, {.alpha = 0}, 0.5, 0, Transition::Linear, [&] { ++laterDone; });
  frames(10, 20);
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(watchLater.expired());
  EXPECT_EQ(laterDone, 0);
  EXPECT_EQ(TargetTweens::count(), 0u);
  frames(5, 20);
}

TEST_F(TweenTest, DeadTargetIsDroppedSilently) {
  auto s = sprite();
  auto pending = sprite();
  int done = 0;
  TargetTweens::add(s, {.x = 100}, 1, 0, Transition::Linear, [&] { ++done; });
  TargetTweens::add(pending, {.x = 100}, 1, 5, Transition::Linear, [&] { ++done; });
  frames(5, 20);
  EXPECT_EQ(TargetTweens::count(), 2u);
  s.reset();
  pending.reset();
  // No clock step is needed: count already leaves out tweens whose target is gone, even one still
  // in its delay.
  EXPECT_EQ(TargetTweens::count(), 0u);
  frames(200, 20);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ANewTweenTakesItsPropertiesOver) {
  auto s = sprite();
  std::vector<std::string> done;
  TargetTweens::add(s, {.x = 100, .alpha = 0}, 1, 0, Transition::Linear,
               [&] { done.push_back("x+alpha"); });
  TargetTweens::add(s, {.y = 100}, 1, 0, Transition::Linear, [&] { done.push_back("y only"); });
  frames(10, 20);
  TargetTweens::add(s, {.x = 0}, 0.5, 0, Transition::Linear, [&] { done.push_back("new x"); });
  TargetTweens::add(s, {.y = 0}, 0.25, 0, Transition::Linear, [&] { done.push_back("new y"); });
  frames(1, 20);
  // They start from this frame's values (55), written by the old tweens just before.
  EXPECT_DOUBLE_EQ(s->x, 49.5);
  // A 0.25 s run covers a fifth of the way per frame at 20 fps, so y loses 11 of its 55; x, with a
  // 0.5 s run, loses a tenth, 5.5.
  EXPECT_DOUBLE_EQ(s->y, 44);
  EXPECT_DOUBLE_EQ(s->alpha, 0.45);
  EXPECT_EQ(TargetTweens::count(s), 3u);  // the y-only tween was emptied and dropped
  frames(30, 20);
  // A tween that lost all its properties is dropped without its completion, so "y only" is
  // missing, while x+alpha still has alpha to finish. It and the new x are both due on frame 20,
  // where the older one goes first.
  EXPECT_EQ(done, (std::vector<std::string>{"new y", "x+alpha", "new x"}));
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(s->y, 0);
  EXPECT_EQ(s->alpha, 0);
}

TEST_F(TweenTest, ATweenInItsDelayIsNotOverwrittenAndWinsWhenItStarts) {
  auto s = sprite();
  std::vector<std::string> done;
  // A fade out queued behind a fade in, then an x tween that the later x tween cuts short.
  TargetTweens::add(s, {.alpha = 0}, 0.5, 0.5, Transition::Linear, [&] { done.push_back("out"); });
  TargetTweens::add(s, {.alpha = 2}, 0.5, 0, Transition::Linear, [&] { done.push_back("in"); });
  TargetTweens::add(s, {.x = 100}, 1, 0, Transition::Linear, [&] { done.push_back("x"); });
  TargetTweens::add(s, {.x = -100}, 1, 0.25, Transition::Linear, [&] { done.push_back("late x"); });
  frames(5, 20);  // 0.25 s: the late x starts from 25
  EXPECT_DOUBLE_EQ(s->x, 25);
  frames(5, 20);  // 0.5 s: the fade in completes, then the fade out starts from 2
  EXPECT_DOUBLE_EQ(s->alpha, 2);
  // The fade out was added first, yet it must not start before the fade in has made its last step:
  // it would take alpha over at 1.9 and "in" would never be recorded. Running tweens therefore
  // have to be stepped before those whose delay ends in the same update.
  EXPECT_EQ(done, (std::vector<std::string>{"in"}));
  frames(5, 20);
  EXPECT_DOUBLE_EQ(s->alpha, 1);
  frames(10, 20);
  // "x" is absent because the late x tween took its one property at frame 5. The late one runs
  // from there for 20 frames and completes on frame 25.
  EXPECT_EQ(done, (std::vector<std::string>{"in", "out", "late x"}));
  EXPECT_DOUBLE_EQ(s->x, -100);
}

// The path is a quadratic curve, and the easing is applied to its parameter t, not to x and y.
// Starting from (0, 0), x is 2t(1 - t) * 100 + t * t * 100 and y is t * t * 100. Linear has t =
// 0.5 at half time, giving 75 and 25; EaseInQuad has t = 0.25, giving 37.5 + 6.25 = 43.75 and
// 6.25.
TEST_F(TweenTest, BezierPathThroughItsControlPoint) {
  struct Case {
    Transition tr;
    double x, y;  // at half time from (0, 0) via (100, 0) to (100, 100)
  };
  for (const Case& c :
       {Case{Transition::Linear, 75, 25}, Case{Transition::EaseInQuad, 43.75, 6.25}}) {
    SCOPED_TRACE(std::string(plat::transitionName(c.tr)));
    plat::resetTweens();
    auto s = sprite();
    TargetTweens::add(s, {.bezier = plat::BezierPath{{100, 0}, {100, 100}}}, 1, 0, c.tr);
    frames(30, 60);
    EXPECT_NEAR(s->x, c.x, 1e-9);
    EXPECT_NEAR(s->y, c.y, 1e-9);
    frames(30, 60);
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(s->y, 100);
  }
  auto s = sprite();
  // An x end value and a path would both drive x, so add rejects the pair by throwing.
  EXPECT_THROW(TargetTweens::add(s, {.x = 1, .bezier = plat::BezierPath{{0, 0}, {1, 1}}}, 1),
               std::runtime_error);
}

TEST_F(TweenTest, TintGoesFromNoneToFullStrength) {
  auto s = sprite();
  const uint32_t colour = 0x99FFFF;
  TargetTweens::add(s, {.tint = colour}, 1, 0, Transition::Linear);
  for (int frame = 1; frame <= 20; ++frame) {
    frames(1, 20);
    SCOPED_TRACE(frame);
    expectColour(s->colorTransform, plat::ColorTransform::tint(colour, frame / 20.0));
  }
  EXPECT_EQ(s->colorTransform.rMul, 0);
  EXPECT_EQ(s->colorTransform.rOff, 0x99);
  EXPECT_EQ(s->colorTransform.gOff, 0xFF);
  // Half way, spelled out: multipliers 0.5, offsets half the colour.
  s->colorTransform = {};
  TargetTweens::add(s, {.tint = colour}, 1, 0, Transition::Linear);
  frames(10, 20);
  plat::ColorTransform half;
  half.rMul = half.gMul = half.bMul = 0.5;
  half.rOff = 76.5;
  half.gOff = half.bOff = 127.5;
  expectColour(s->colorTransform, half);
}

// Both tints are at full strength, so the colour multipliers stay 0 and the offsets travel from 32
// to 248, passing 140 at frame 90 of 180. aMul is not part of the tint and must keep the 0.5 set
// beforehand.
TEST_F(TweenTest, TintFromOneColourToAnotherKeepsTheAlphaPart) {
  auto s = sprite();
  s->colorTransform = plat::ColorTransform::tint(0x202020, 1);
  s->colorTransform.aMul = 0.5;
  TargetTweens::add(s, {.tint = 0xF8F8F8}, 3, 0, Transition::Linear);
  frames(90, 60);
  plat::ColorTransform mid;
  mid.rMul = mid.gMul = mid.bMul = 0;
  mid.rOff = mid.gOff = mid.bOff = (0x20 + 0xF8) / 2.0;
  mid.aMul = 0.5;
  expectColour(s->colorTransform, mid);
  frames(90, 60);
  auto end = plat::ColorTransform::tint(0xF8F8F8, 1);
  end.aMul = 0.5;
  expectColour(s->colorTransform, end);
}

// The start value is not clamped to 1: a quarter of the way from 2 to 0 is 1.5, where a clamped
// start would give 0.75.
TEST_F(TweenTest, AlphaTweenedFromAboveOne) {
  auto s = sprite();
  s->alpha = 2;
  TargetTweens::add(s, {.alpha = 0}, 1, 0, Transition::Linear);
  frames(5, 20);
  EXPECT_DOUBLE_EQ(s->alpha, 1.5);
  frames(5, 20);
  EXPECT_DOUBLE_EQ(s->alpha, 1.0);
  frames(10, 20);
  EXPECT_EQ(s->alpha, 0);
}

TEST_F(TweenTest, BecomesVisibleWhenItStarts) {
  auto spark = sprite(), burst = sprite();
  spark->visible = burst->visible = false;
  int started = 0, burstDone = 0;
  TargetTweens::add(spark,
               {.x = 50,
                .tint = 0x99FFFF,
                .visibleAtStart = true,
                .onStart =
                    [&] {
                      ++started;
                      // Visibility is set before onStart is called, so the callback already finds
                      // its target shown.
                      EXPECT_TRUE(spark->visible);
                    }},
               0.5, 0.1, Transition::EaseInQuad);
  // No property at all: a delayed call that shows its target.
  TargetTweens::add(burst, {.visibleAtStart = true}, 0, 0.25, Transition::Linear, [&] { ++burstDone; });
  frames(1, 20);
  EXPECT_FALSE(spark->visible);
  frames(1, 20);
  EXPECT_TRUE(spark->visible);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(spark->x, 0);
  frames(2, 20);
  EXPECT_FALSE(burst->visible);
  frames(1, 20);  // 0.25 s
  EXPECT_TRUE(burst->visible);
  EXPECT_EQ(burstDone, 1);
  frames(20, 20);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(spark->x, 50);
}

// onStart runs on frame 2, when the delay ends. After it removes its own tween the update must not
// go on with that tween: x is not written and the completion is not called.
TEST_F(TweenTest, OnStartMayRemoveItsOwnTween) {
  auto s = sprite();
  int done = 0;
  TargetTweens::add(s, {.x = 100, .onStart = [&] { TargetTweens::removeAll(s); }}, 1, 0.1, Transition::Linear,
               [&] { ++done; });
  frames(40, 20);
  EXPECT_EQ(s->x, 0);
  EXPECT_EQ(done, 0);
}

// Within a stage frame the subscribers run before the tweens, so each reading is the value left by
// the frame before: 0, 50, 100 for a run of two frames.
TEST_F(TweenTest, StageFrameAdvancesTweensAfterItsSubscribers) {
  auto stage = plat::Stage::create(640, 960, 20);
  auto s = sprite();
  stage->addChild(s);
  std::vector<double> seenBySubscriber;
  int owner = 0;
  auto watch =
      stage->frames().subscribe({&owner, "watch"}, [&] { seenBySubscriber.push_back(s->x); });
  TargetTweens::add(s, {.x = 100}, 0.1, 0, Transition::Linear);
  stage->advanceFrame();
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(seenBySubscriber, (std::vector<double>{0, 50, 100}));
  // The subscriber refers to locals declared after stage, which are destroyed before it, so the
  // subscription is dropped while they still exist.
  stage->frames().clear();
}

TEST_F(TweenTest, AdvancingFromACompletionIsAnError) {
  auto s = sprite();
  // The inner call throws and the exception leaves through the outer one. For the later frames to
  // work, the interrupted update must count as ended, and the finished tween must not run its
  // completion again.
  TargetTweens::add(s, {.x = 1}, 0, 0, Transition::Linear, [] { plat::advanceTweens(0.1); });
  EXPECT_THROW(plat::advanceTweens(0.05), std::runtime_error);
  TargetTweens::add(s, {.x = 5}, 0.1, 0);
  frames(2, 20);  // the clock is usable again
  EXPECT_EQ(s->x, 5);
}
