#include "platform/tween/PropertyTween.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/SmallBlocks.h"
#include "platform/tween/TweenClock.h"

namespace plat {

namespace {
struct Registry {
  std::vector<std::weak_ptr<PropertyTween>> tweens;
  unsigned long resets = 0;  // a reset during an update ends that update's pass
};

// Never destroyed: objects torn down at exit may still remove their tweens.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}
}  // namespace

PropertyTween::PropertyTween(Clave, const DisplayObjectPtr& target, TweenProperty property, Transition easing,
                         double begin, double finish, double duration)
    : target_(target),
      property_(property),
      easing_(easing),
      begin_(begin),
      finish_(finish),
      duration_(std::max(0.0, duration)),
      position_(begin) {}

std::shared_ptr<PropertyTween> PropertyTween::create(const DisplayObjectPtr& target,
                                                 TweenProperty property, Transition easing,
                                                 double begin, double finish, double duration) {
  if (!target) throw std::runtime_error("PropertyTween::create: no target");
  auto tw = makeSmallShared<PropertyTween>(Clave{}, target, property, easing, begin, finish, duration);
  tw->restart(target.get());
  return tw;
}

void PropertyTween::enroll() {
  if (enrolled_) return;
  registry().tweens.push_back(weak_from_this());
  enrolled_ = true;
}

void PropertyTween::write(DisplayObject* vivo) {
  // A caller that holds the target passes it: no second lock of the weak reference.
  if (vivo) {
    propertyRef(*vivo, property_) = position_;
    return;
  }
  if (auto t = target_.lock()) propertyRef(*t, property_) = position_;
}

void PropertyTween::restart(DisplayObject* vivo) {
  enroll();
  time_ = 0;
  position_ = begin_;
  playing_ = true;
  ended_ = false;
  // Restarted by a callback during an update: shows `begin` for this frame, moves from the next.
  restartedIn_ = currentTweenUpdate();
  write(vivo);
}

void PropertyTween::start() { restart(); }

void PropertyTween::yoyo() {
  std::swap(begin_, finish_);
  restart();
}

void PropertyTween::stop() { playing_ = false; }

void PropertyTween::resume() {
  if (ended_) return;
  enroll();
  playing_ = true;
}

void PropertyTween::step(double seconds) {
  if (!playing_ || !enrolled_) return;
  if (restartedIn_ != 0 && restartedIn_ == currentTweenUpdate()) return;
  auto target = target_.lock();
  if (!target) {
    playing_ = false;
    return;
  }
  time_ += seconds;
  if (time_ >= duration_ - kTweenTimeEpsilon) {
    time_ = duration_;
    position_ = finish_;
    playing_ = false;
    ended_ = true;
    write(target.get());
    // The target is not held through the handler, which may let it go.
    target.reset();
    // A copy, so the handler may clear or replace itself while it runs.
    if (auto handler = onFinish_) handler();
    return;
  }
  position_ = begin_ + (finish_ - begin_) * ease(easing_, time_ / duration_);
  write(target.get());
}

void PropertyTween::advanceAll(double seconds) {
  Registry& reg = registry();
  // Only the tweens known at the start move: those created by handlers are added after them and
  // first move in the next update. During a pass the list only grows (expired entries go after
  // it), so its first entries are the ones it started with; a reset empties it and ends the pass.
  const size_t n = reg.tweens.size();
  const unsigned long resets = reg.resets;
  for (size_t i = 0; i < n && reg.resets == resets; ++i) {
    // Held for the whole step: a handler may drop the owner's last reference.
    if (auto tw = reg.tweens[i].lock()) tw->step(seconds);
  }
  std::erase_if(reg.tweens, [](const auto& w) { return w.expired(); });
}

void PropertyTween::resetAll() {
  Registry& reg = registry();
  ++reg.resets;
  auto all = std::move(reg.tweens);
  reg.tweens.clear();
  for (auto& w : all)
    if (auto tw = w.lock()) {
      tw->playing_ = false;
      tw->enrolled_ = false;
    }
}

size_t PropertyTween::liveCount() {
  const auto& ts = registry().tweens;
  return static_cast<size_t>(std::count_if(ts.begin(), ts.end(), [](const auto& w) {
    auto tw = w.lock();
    return tw && tw->enrolled_;
  }));
}

}  // namespace plat
