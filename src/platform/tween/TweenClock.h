#pragma once
// The tween clock: both tween engines advance by one frame's time after the frame subscribers.
namespace plat {
void advanceTweens(double seconds);
// Drops every tween (tests and shutdown).
void resetTweens();
}  // namespace plat
