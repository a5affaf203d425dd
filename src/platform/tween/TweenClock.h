#pragma once
// The tween clock: both tween engines advance by one frame's time after the frame subscribers.
// The step is the nominal 1 / frame rate, never the wall clock, so a run is reproducible.
namespace plat {

// Advances the target tweens (TargetTweens), then the property tweens (PropertyTween), by exactly
// `seconds`.
// Calling it from inside a tween callback is an error (std::runtime_error).
void advanceTweens(double seconds);
// Drops every tween of both engines (tests and shutdown); no completion is called.
void resetTweens();

// Summed frame steps drift by a few ulps (18 × 1/60 is not exactly 0.3), so a tween's end or
// the end of its delay counts as reached when it is this close.
constexpr double kTweenTimeEpsilon = 1e-9;

// For the engines: the number of the advanceTweens call in progress, 0 outside one. A tween
// (re)started by any callback of that call first moves in the next one.
unsigned long currentTweenUpdate();

}  // namespace plat
