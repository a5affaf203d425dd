/*
 * Numbers each update and runs both engines inside it; SimpleTween compares that number to hold a
 * tween restarted by a callback until the next update.
 */
#include "platform/tween/TweenClock.h"

#include <stdexcept>

#include "platform/tween/SimpleTween.h"
#include "platform/tween/Tweener.h"

namespace plat {

namespace {
unsigned long serial = 0;
bool active = false;
}  // namespace

unsigned long currentTweenUpdate() { return active ? serial : 0; }

void advanceTweens(double seconds) {
  if (active) throw std::runtime_error("advanceTweens: called from inside a tween update");
  ++serial;
  active = true;
  // Clears the flag even when a callback throws; otherwise later updates would be refused.
  struct Guard {
    ~Guard() { active = false; }
  } guard;
  Tweener::advance(seconds);
  SimpleTween::advanceAll(seconds);
}

void resetTweens() {
  Tweener::reset();
  SimpleTween::resetAll();
}

}  // namespace plat
