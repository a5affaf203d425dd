#include "platform/tween/TargetTweens.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/tween/TweenClock.h"
#include "platform/tween/TweenProperty.h"

namespace plat {

namespace {

// One tweened number; a Bézier path is one x and one y channel with a control value each.
struct Channel {
  TweenProperty property;
  double end;
  std::optional<double> control;
  double start = 0;
};

struct Tween {
  const DisplayObject* key;  // identity for removeAll / pause; only compared, never followed
  std::weak_ptr<DisplayObject> target;
  std::vector<Channel> channels;
  std::optional<uint32_t> tint;
  ColorTransform colourStart, colourEnd;
  bool visibleAtStart = false;
  std::function<void()> onStart, onComplete;
  double time = 0, delay = 0, clock = 0;
  Transition transition = Transition::Linear;
  bool started = false, paused = false, dead = false;
  // Tweens made by connect() last only while their handle lives.
  bool owned = false;
  ConnectionSlot handle;

  void end() {
    dead = true;
    handle.drop();
  }
  bool gone() const { return dead || target.expired() || (owned && !handle.held()); }
  bool hasProperties() const { return !channels.empty() || tint.has_value(); }
  bool isOf(const DisplayObject* t) const { return !gone() && key == t; }
};

struct Registry {
  // unique_ptr keeps each tween in place while callbacks append to the list during an update.
  std::vector<std::unique_ptr<Tween>> tweens;
  bool updating = false;

  // Dropped tweens are destroyed only once the list is consistent again: their callbacks may
  // hold the last reference to an object whose destructor removes tweens.
  void sweep() {
    // Most calls find nothing to drop (every kill of a tile asks): no new lists then.
    if (std::none_of(tweens.begin(), tweens.end(), [](const auto& t) { return t->gone(); })) return;
    std::vector<std::unique_ptr<Tween>> keep, dropped;
    keep.reserve(tweens.size());
    for (auto& t : tweens) {
      if (t->gone()) t->handle.drop();  // a dead target ends it too
      (t->gone() ? dropped : keep).push_back(std::move(t));
    }
    tweens.swap(keep);
  }
};

// Never destroyed: objects torn down at exit may still remove their tweens.
Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

// Takes the starting tween's properties away from the other started tweens of its target.
void overwrite(const Tween& starting) {
  bool colour = starting.tint.has_value();
  if (starting.channels.empty() && !colour) return;
  for (auto& other : registry().tweens) {
    Tween& o = *other;
    if (&o == &starting || !o.started || !o.isOf(starting.key) || !o.hasProperties()) continue;
    std::erase_if(o.channels, [&](const Channel& c) {
      return std::any_of(starting.channels.begin(), starting.channels.end(),
                         [&](const Channel& s) { return s.property == c.property; });
    });
    if (colour) o.tint.reset();
    if (!o.hasProperties()) o.end();
  }
}

void begin(Tween& tw, DisplayObject& target) {
  if (tw.visibleAtStart) target.visible = true;
  if (tw.onStart) {
    auto fn = std::move(tw.onStart);
    fn();
    if (tw.gone()) return;
  }
  tw.started = true;
  for (auto& c : tw.channels) c.start = propertyRef(target, c.property);
  if (tw.tint) {
    tw.colourStart = target.colorTransform;
    tw.colourEnd = ColorTransform::tint(*tw.tint, 1);
    tw.colourEnd.aMul = tw.colourStart.aMul;
    tw.colourEnd.aOff = tw.colourStart.aOff;
  }
  overwrite(tw);
}

void write(Tween& tw, DisplayObject& target, bool done, double e) {
  for (const auto& c : tw.channels) {
    double v;
    if (done) {
      v = c.end;
    } else if (c.control) {
      double u = 1 - e;
      v = u * u * c.start + 2 * e * u * *c.control + e * e * c.end;
    } else {
      v = c.start + (c.end - c.start) * e;
    }
    propertyRef(target, c.property) = v;
  }
  if (tw.tint)
    target.colorTransform =
        done ? tw.colourEnd : ColorTransform::lerp(tw.colourStart, tw.colourEnd, e);
}

struct UpdateGuard {
  explicit UpdateGuard(Registry& r) : reg(r) { reg.updating = true; }
  ~UpdateGuard() {
    reg.updating = false;
    reg.sweep();
  }
  Registry& reg;
};

Tween& makeTween(const DisplayObjectPtr& target, TweenProps props, double time, double delay,
                 Transition transition, std::function<void()> onComplete) {
  if (!target) throw std::runtime_error("TargetTweens::add: no target");
  if (props.bezier && (props.x || props.y))
    throw std::runtime_error("TargetTweens::add: a Bezier path cannot be combined with x or y");
  auto tw = std::make_unique<Tween>();
  tw->key = target.get();
  tw->target = target;
  auto channel = [&](const std::optional<double>& v, TweenProperty p) {
    if (v) tw->channels.push_back({p, *v, std::nullopt});
  };
  channel(props.x, TweenProperty::X);
  channel(props.y, TweenProperty::Y);
  channel(props.alpha, TweenProperty::Alpha);
  channel(props.scaleX, TweenProperty::ScaleX);
  channel(props.scaleY, TweenProperty::ScaleY);
  channel(props.rotation, TweenProperty::Rotation);
  if (props.bezier) {
    tw->channels.push_back({TweenProperty::X, props.bezier->end.x, props.bezier->control.x});
    tw->channels.push_back({TweenProperty::Y, props.bezier->end.y, props.bezier->control.y});
  }
  tw->tint = props.tint;
  tw->visibleAtStart = props.visibleAtStart;
  tw->onStart = std::move(props.onStart);
  tw->onComplete = std::move(onComplete);
  tw->time = std::max(0.0, time);
  tw->delay = std::max(0.0, delay);
  tw->transition = transition;
  registry().tweens.push_back(std::move(tw));
  return *registry().tweens.back();
}

}  // namespace

void TargetTweens::add(const DisplayObjectPtr& target, TweenProps props, double time, double delay,
                  Transition transition, std::function<void()> onComplete) {
  makeTween(target, std::move(props), time, delay, transition, std::move(onComplete));
}

Connection TargetTweens::connect(const DisplayObjectPtr& target, TweenProps props, double time,
                            double delay, Transition transition,
                            std::function<void()> onComplete) {
  Tween& tw = makeTween(target, std::move(props), time, delay, transition, std::move(onComplete));
  auto [slot, handle] = ConnectionSlot::open();
  tw.owned = true;
  tw.handle = std::move(slot);
  return std::move(handle);
}

void TargetTweens::advance(double seconds) {
  Registry& reg = registry();
  if (reg.updating) throw std::runtime_error("TargetTweens: the tweens are already being advanced");
  UpdateGuard guard(reg);
  // Tweens added by callbacks land past `n` and wait for the next update. The running tweens
  // move first and the ones whose delay ends now start after them, so a tween ending in this
  // update completes before a starting one could take its properties, and a starting tween reads
  // this frame's values.
  const size_t n = reg.tweens.size();
  for (bool starting : {false, true}) {
    for (size_t i = 0; i < n; ++i) {
      Tween* tw = reg.tweens[i].get();
      if (tw->gone() || tw->paused || tw->started != !starting) continue;
      DisplayObjectPtr target = tw->target.lock();  // kept alive through the callbacks
      if (!target) {
        tw->end();
        continue;
      }
      tw->clock += seconds;
      if (starting) {
        if (tw->clock < tw->delay - kTweenTimeEpsilon) continue;
        begin(*tw, *target);
        if (tw->gone() || tw->paused) continue;
      }
      double run = tw->clock - tw->delay;
      bool done = run >= tw->time - kTweenTimeEpsilon;
      double e = done ? 1.0 : ease(tw->transition, std::clamp(run / tw->time, 0.0, 1.0));
      write(*tw, *target, done, e);
      if (done) {
        tw->end();
        if (auto fn = std::move(tw->onComplete)) fn();
      }
    }
  }
}

void TargetTweens::reset() {
  Registry& reg = registry();
  for (auto& t : reg.tweens) t->end();
  if (!reg.updating) {
    auto dropped = std::move(reg.tweens);
    reg.tweens.clear();
  }
}

void TargetTweens::removeAll(const DisplayObject* target) {
  for (auto& t : registry().tweens)
    if (t->key == target) t->end();
  if (!registry().updating) registry().sweep();
}

void TargetTweens::pause(const DisplayObject* target) {
  for (auto& t : registry().tweens)
    if (t->isOf(target)) t->paused = true;
}

void TargetTweens::resume(const DisplayObject* target) {
  for (auto& t : registry().tweens)
    if (t->isOf(target)) t->paused = false;
}

size_t TargetTweens::count(const DisplayObject* target) {
  const auto& ts = registry().tweens;
  return static_cast<size_t>(
      std::count_if(ts.begin(), ts.end(), [&](const auto& t) { return t->isOf(target); }));
}

bool TargetTweens::isTweening(const DisplayObject* target) { return count(target) > 0; }

size_t TargetTweens::count() {
  const auto& ts = registry().tweens;
  return static_cast<size_t>(std::count_if(
      ts.begin(), ts.end(), [](const auto& t) { return !t->gone(); }));
}

}  // namespace plat
