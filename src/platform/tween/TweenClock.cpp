/*
 * Steps both tween engines in a fixed order under one shared update number.
 */
#include "platform/tween/TweenClock.h"

#include <stdexcept>

#include "platform/tween/PropertyTween.h"
#include "platform/tween/TargetTweens.h"

namespace plat {

namespace {
unsigned long serial = 0;
bool active = false;
}  // namespace

unsigned long currentTweenUpdate() { return active ? serial : 0; }

void advanceTweens(double seconds) {
  if (active) throw std::runtime_error("advanceTweens: called from inside a tween update");
  // Raised before use, so the first update is 1 and 0 can mean none.
  ++serial;
  active = true;
  struct Guard {
    // Clears the flag even when a callback throws; otherwise every later call would throw.
    ~Guard() { active = false; }
  } guard;
  TargetTweens::advance(seconds);
  PropertyTween::advanceAll(seconds);
}

void resetTweens() {
  TargetTweens::reset();
  PropertyTween::resetAll();
}

}  // namespace plat
