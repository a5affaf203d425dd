#pragma once
// A function value that carries its bound arguments, plus an identity (owner and operation) so
// that two callbacks can be compared as "the same operation of the same object".
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/SmallBlocks.h"
#include "platform/display/Event.h"

namespace brakmoor {

class Callback {
  template <class F>
  static constexpr bool Lambda = std::is_class_v<F> && std::is_invocable_v<F&> &&
                                 !std::is_same_v<F, std::function<void()>>;

 public:
  Callback() = default;
  Callback(plat::ListenerId id, std::function<void()> fn)
      : id_(std::move(id)), fn_(fn ? plat::makeSmallShared<Con<std::function<void()>>>(std::move(fn)) : nullptr) {}
  Callback(const void* owner, std::string op, std::function<void()> fn)
      : Callback(plat::ListenerId{owner, std::move(op)}, std::move(fn)) {}
  // A lambda is kept in the shared block itself, a small block: one cheap allocation, not
  // three from the heap (callbacks are made for every animation step and every timer).
  template <class F>
    requires Lambda<F>
  Callback(plat::ListenerId id, F fn)
      : id_(std::move(id)), fn_(plat::makeSmallShared<Con<F>>(std::move(fn))) {}
  template <class F>
    requires Lambda<F>
  Callback(const void* owner, std::string op, F fn)
      : Callback(plat::ListenerId{owner, std::move(op)}, std::move(fn)) {}

  // Bound to an object held by shared_ptr: the call does nothing once the object is gone.
  template <class T, class F>
  static Callback of(const std::shared_ptr<T>& self, std::string op, F f) {
    std::weak_ptr<T> weak = self;
    return Callback(self.get(), std::move(op), [weak, f = std::move(f)]() mutable {
      if (auto s = weak.lock()) f(*s);
    });
  }

  const plat::ListenerId& id() const { return id_; }
  explicit operator bool() const { return fn_ != nullptr; }
  bool sameAs(const Callback& o) const { return id_ == o.id_; }

  // Safe even when the call replaces or destroys this Callback: the callable is kept alive.
  void operator()() const {
    if (auto keep = fn_) (*keep)();
  }

 private:
  struct Llamable {
    virtual ~Llamable() = default;
    virtual void operator()() const = 0;
  };
  template <class F>
  struct Con final : Llamable {
    explicit Con(F f) : f(std::move(f)) {}
    void operator()() const override { f(); }
    mutable F f;  // lambdas declared mutable are called as they were through std::function
  };
  plat::ListenerId id_;
  std::shared_ptr<const Llamable> fn_;
};

// Kept as a member of an object that hands out callbacks of itself to timer sets and animations
// it does not own (another object's timers, a tile that may outlive it): once the object is
// destroyed those callbacks do nothing, wherever they are held.
class Vigencia {
 public:
  // A callback of `owner` that runs `f` only while the object holding this Vigencia lives.
  template <class F>
  Callback llamada(const void* owner, std::string op, F f) const {
    return Callback(owner, std::move(op), [vivo = testigo(), f = std::move(f)]() mutable {
      if (!vivo.expired()) f();
    });
  }
  // Expires when the object does, for callbacks that only guard part of what they do.
  std::weak_ptr<const bool> testigo() const {
    // Made on first use: most objects a level builds hand out no callback in that frame.
    if (!vivo_) vivo_ = std::make_shared<const bool>(true);
    return vivo_;
  }

 private:
  mutable std::shared_ptr<const bool> vivo_;
};

}  // namespace brakmoor
