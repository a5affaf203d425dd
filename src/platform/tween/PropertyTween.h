#pragma once
// A time-based tween of one numeric property of one display object, owned by its user, with a
// finish handler, stop, resume, restart and yoyo.
//
// The user owns the tween through the shared_ptr from create(); the engine keeps only weak
// references, so dropping the last reference stops it. The target is held weakly too: a tween
// whose target died stops silently. The tween clock advances every playing tween by its step
// (1 / frame rate per frame, see TweenClock.h).
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenProperty.h"

namespace plat {

class PropertyTween : public std::enable_shared_from_this<PropertyTween> {
 public:
  // Writes `begin` into the property at once and starts playing. Negative durations count as 0.
  static std::shared_ptr<PropertyTween> create(const DisplayObjectPtr& target, TweenProperty property,
                                             Transition easing, double begin, double finish,
                                             double duration);
  // For create() alone (make_shared needs a public constructor).
  class Clave {
    friend class PropertyTween;
    Clave() = default;
  };
  PropertyTween(Clave, const DisplayObjectPtr& target, TweenProperty property, Transition easing,
              double begin, double finish, double duration);
  PropertyTween(const PropertyTween&) = delete;
  PropertyTween& operator=(const PropertyTween&) = delete;

  // Pauses where it is.
  void stop();
  // Continues from the time reached; nothing once the end was reached (use start()).
  void resume();
  // Back to time 0: writes `begin` at once and plays.
  void start();
  // Swaps begin and finish and restarts. From inside the finish handler this swings back and
  // forth forever, the end value shown once at each turn.
  void yoyo();

  bool isPlaying() const { return playing_; }
  double position() const { return position_; }  // the value last written
  double time() const { return time_; }          // seconds reached, 0 to duration
  double begin() const { return begin_; }
  double finish() const { return finish_; }
  double duration() const { return duration_; }
  TweenProperty property() const { return property_; }

  // Called once each time the tween reaches its end (time ≥ duration), after the end value is
  // written and the tween has stopped, from inside the update. It may restart, stop or drop any
  // tween, this one included, and may clear or replace itself.
  void setOnFinish(std::function<void()> handler) { onFinish_ = std::move(handler); }
  void clearOnFinish() { onFinish_ = nullptr; }

  // Tweens alive and known to the engine, playing or stopped.
  static size_t liveCount();

 private:
  friend void advanceTweens(double seconds);
  friend void resetTweens();
  static void advanceAll(double seconds);
  // Stops every tween and forgets it; a later start() or yoyo() drives it again.
  static void resetAll();

  void enroll();
  // `vivo`, when given, is the target, held by the caller.
  void restart(DisplayObject* vivo = nullptr);
  void step(double seconds);
  void write(DisplayObject* vivo = nullptr);

  std::weak_ptr<DisplayObject> target_;
  TweenProperty property_;
  Transition easing_;
  double begin_, finish_, duration_;
  double time_ = 0, position_;
  bool playing_ = false;
  bool ended_ = false;  // reached the end; only start() or yoyo() plays it again
  bool enrolled_ = false;
  unsigned long restartedIn_ = 0;  // the update during which start()/yoyo() last ran
  std::function<void()> onFinish_;
};

}  // namespace plat
