#pragma once
// Events and listener lists with the display list's dispatch rules (the path is fixed when
// dispatch starts; each node's listeners are read when the event reaches it).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Connection.h"
#include "platform/SmallBlocks.h"

namespace plat {

class DisplayObject;

enum class EventType {
  Added,       // capture phase down to the parent, then the object, then bubbling up
  MouseDown,   // pointer press, bubbles
  MouseUp,     // pointer release, bubbles
  RollOver,    // pointer entered the node (no bubbling)
  RollOut,     // pointer left the node (no bubbling)
  KeyDown,     // stage only, the game's key codes, repeats dropped
  KeyUp,
  Resize,      // stage only
  Activate,    // stage only: focus gained
  Deactivate,  // stage only: focus lost
};

const char* eventTypeName(EventType t);

struct Event {
  EventType type;
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  double stageX = 0, stageY = 0;  // device pixels (stage space)
  int keyCode = 0;
};

// A listener's identity, so that adding the same one twice is a no-op and it can be removed:
// the owning object and the name of the operation.
struct ListenerId {
  const void* owner = nullptr;
  std::string op;
  bool operator==(const ListenerId& o) const { return owner == o.owner && op == o.op; }
};

class EventDispatcher {
 public:
  using Handler = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher();

  // The listener lasts while the returned handle lives. Adding an identity already listening is
  // a no-op: the handle returned shares the existing one.
  Connection addEventListener(EventType type, ListenerId id, Handler fn, bool useCapture = false);
  // A lambda is kept in one small block with its count, not in a std::function on the heap
  // (every button makes three listeners, and a level builds its buttons in one frame).
  template <class F>
    requires(std::is_class_v<F> && !std::is_same_v<F, Handler> && std::is_invocable_v<F&, Event&>)
  Connection addEventListener(EventType type, ListenerId id, F fn, bool useCapture = false) {
    if (auto c = existing(type, id, useCapture)) return std::move(*c);
    return add(type, std::move(id), useCapture, makeSmallShared<Con<F>>(std::move(fn)));
  }
  void removeEventListener(EventType type, const ListenerId& id, bool useCapture = false);
  bool hasEventListener(EventType type) const;
  bool hasEventListener(EventType type, const ListenerId& id, bool useCapture = false) const;
  void removeAllEventListeners();
  // Removes every listener whose owner is `owner`.
  void removeEventListenersOf(const void* owner);

  // Runs this node's listeners for the event. The list is copied first: a listener added now
  // waits for the next event, one removed now still runs this time, but one whose handle was
  // destroyed (its owner is gone) does not.
  void notify(Event& e, bool capturePhase = false);

 private:
  struct Llamable {
    virtual ~Llamable() = default;
    virtual void operator()(Event& e) = 0;
  };
  template <class F>
  struct Con final : Llamable {
    explicit Con(F f) : f(std::move(f)) {}
    void operator()(Event& e) override { f(e); }
    F f;
  };
  struct Entry {
    EventType type;
    ListenerId id;
    bool capture;
    std::shared_ptr<Llamable> fn;
    ConnectionSlot slot;
  };
  // Drops the entries whose handles are gone; the handle of a live one with this identity.
  std::optional<Connection> existing(EventType type, const ListenerId& id, bool useCapture);
  Connection add(EventType type, ListenerId id, bool useCapture, std::shared_ptr<Llamable> fn);
  template <class Pred>
  void drop(Pred pred);
  // Most nodes have one to four listeners: the list is a small block.
  std::vector<Entry, SmallListAllocator<Entry>> listeners_;
  // The types ever listened to here: an addition asks every node up to the stage about "added",
  // which hardly any node has ever had, so most answers need no look at the list.
  uint32_t tiposOidos_ = 0;
};

}  // namespace plat
