#pragma once
// Per-frame subscribers. One that subscribes during a frame first runs in the next frame; one
// that unsubscribes stops at once; re-subscribing moves it to the end. The "first" band runs
// before everyone else (the level's own step). A subscription lasts while its handle lives.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Connection.h"
#include "platform/display/Event.h"

namespace plat {

class FrameScheduler {
 public:
  using Step = std::function<void()>;
  FrameScheduler() = default;
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;
  ~FrameScheduler();

  // A subscription of an identity already subscribed is not added again: the handle returned
  // shares the existing one.
  Connection subscribe(const ListenerId& id, Step fn);
  // For a listener that leaves and rejoins all the time and knows it holds no live subscription
  // when it calls: its step is made once, and its identity is not looked up (it must be one no
  // one else subscribes with).
  Connection subscribeNew(const ListenerId& id, std::shared_ptr<Step> fn);
  Connection subscribeFirst(const ListenerId& id, Step fn);
  void unsubscribe(const ListenerId& id);
  void unsubscribeAll(const void* owner);
  bool isSubscribed(const ListenerId& id) const;
  size_t size() const;
  void clear();
  // Runs the subscribers present when the call starts, first band then normal band.
  void dispatch();

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Step> fn;
    ConnectionSlot slot;
    bool counted = true;  // in entriesOf_
  };
  Connection add(std::vector<Entry>& band, const ListenerId& id, std::shared_ptr<Step> fn);
  void run(std::vector<Entry>& band);
  void sweep();
  template <class Pred>
  void drop(Pred pred);
  std::vector<Entry> first_, normal_;
  // How many entries of both bands (live or not yet swept) hold each identity: a new identity,
  // the usual case, is added without looking through every subscriber. Owners rarely hold
  // more than one subscription, so the owner alone spreads the keys.
  struct IdHash {
    size_t operator()(const ListenerId& id) const { return std::hash<const void*>()(id.owner); }
  };
  std::unordered_map<ListenerId, int, IdHash> entriesOf_;
  int dispatching_ = 0;
};

}  // namespace plat
