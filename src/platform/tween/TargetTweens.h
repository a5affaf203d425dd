#pragma once
// Tweens kept by their target: several properties of a display object at once, with delays,
// completions, pausing and removal by target, colour tints and quadratic Bézier paths. The
// registry holds the tweens and addresses them by target (see PropertyTween for one its user owns).
//
// Timing. Every tween keeps its own clock, advanced by each step of the tween clock (1 / frame
// rate per frame) while the tween is not paused; a pending delay is part of that clock, so
// pausing holds the delay too. A tween added between two updates gets the whole next step. The
// delay ends on the first update whose clock reaches it; the tween starts there (start values are
// read then, after the running tweens have moved for that frame) and is already (clock − delay)
// into its run, so a delay that is not a multiple of the step carries the remainder into the
// first eased value instead of rounding to frames. The tween of time T writes its exact end
// values and completes on the update where clock − delay ≥ T (time 0: the first update after its
// delay). Example at 20 fps, delay 0.12, time 0.2: frames 1 and 2 wait, frame 3 starts 0.03 s in
// (15 % linear), frame 7 completes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Connection.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenClock.h"

namespace plat {

// x and y through one control point: B(t) = (1−t)²·P0 + 2t(1−t)·control + t²·end, on eased t,
// with P0 the position when the tween starts.
struct BezierPath {
  Point control;
  Point end;
};

// End values; only the ones set are tweened. With C++20 designated initializers list them in
// this order: {.x = 10, .alpha = 0}.
struct TweenProps {
  // (The {} initializers keep -Wextra quiet about fields left out of designated initializers.)
  std::optional<double> x{}, y{}, alpha{}, scaleX{}, scaleY{}, rotation{};
  // The whole colour transform goes linearly from its current value to a full-strength tint of
  // this colour (RGB multipliers 0, offsets the colour); the alpha part stays as it is.
  std::optional<uint32_t> tint{};
  // Drives x and y; cannot be combined with x or y.
  std::optional<BezierPath> bezier{};
  // When the delay is over: the target becomes visible, then onStart runs, then the start values
  // are read.
  bool visibleAtStart = false;
  std::function<void()> onStart{};
};

class TargetTweens {
 public:
  // Adds a tween of `target`, which is held weakly: a tween whose target died is dropped
  // silently. Negative time or delay counts as 0. A tween with no property is a delayed call.
  // The completion runs once, from inside the update, after the end values are written, and may
  // add, remove, pause or resume any tween. Tweens added during an update first advance in the
  // next one.
  // Overwrite: when a tween starts it takes each of its properties (x, y, alpha, scaleX, scaleY,
  // rotation, colour; a Bézier path counts as x and y) over from the other running tweens of the
  // same target; one left with no property is dropped without its completion. A tween ending in
  // that same update completes first, and tweens still in their delay are not touched: the last
  // to start wins.
  static void add(const DisplayObjectPtr& target, TweenProps props, double time, double delay = 0,
                  Transition transition = Transition::Linear,
                  std::function<void()> onComplete = {});
  // The same tween, also owned by the returned handle: destroying the handle removes the tween
  // at once, without its completion. For callbacks that reach an object other than the target
  // (a tween of a plain add belongs to its target and dies with it).
  static Connection connect(const DisplayObjectPtr& target, TweenProps props, double time,
                            double delay, Transition transition,
                            std::function<void()> onComplete);

  // Identity is the object's address; the functions accept `this` from inside the object.
  // Removes every tween of the target without calling completions.
  static void removeAll(const DisplayObject* target);
  // Pauses or resumes every current tween of the target, pending delays included.
  static void pause(const DisplayObject* target);
  static void resume(const DisplayObject* target);
  static bool isTweening(const DisplayObject* target);
  static size_t count(const DisplayObject* target);
  static size_t count();

  static void removeAll(const DisplayObjectPtr& t) { removeAll(t.get()); }
  static void pause(const DisplayObjectPtr& t) { pause(t.get()); }
  static void resume(const DisplayObjectPtr& t) { resume(t.get()); }
  static bool isTweening(const DisplayObjectPtr& t) { return isTweening(t.get()); }
  static size_t count(const DisplayObjectPtr& t) { return count(t.get()); }

 private:
  friend void advanceTweens(double seconds);
  friend void resetTweens();
  static void advance(double seconds);
  static void reset();
};

}  // namespace plat
