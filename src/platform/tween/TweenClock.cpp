#include "platform/tween/TweenClock.h"

namespace plat {
// Filled in by the tween engines.
void advanceTweens(double) {}
void resetTweens() {}
}  // namespace plat
