/*
 * Keeps a node's listeners and runs them for an event. Each entry ties a callback to a slot shared
 * with the caller's handle, and an entry whose slot is no longer live counts as absent even while
 * it is still in the list. Such entries are swept out when a listener is next added, and notify
 * runs from a copy, so callbacks may change the list.
 */
#include "platform/display/Event.h"

#include <algorithm>

namespace plat {

const char* eventTypeName(EventType t) {
  switch (t) {
    case EventType::Added: return "added";
    case EventType::MouseDown: return "mouseDown";
    case EventType::MouseUp: return "mouseUp";
    case EventType::RollOver: return "rollOver";
    case EventType::RollOut: return "rollOut";
    case EventType::KeyDown: return "keyDown";
    case EventType::KeyUp: return "keyUp";
    case EventType::Resize: return "resize";
    case EventType::Activate: return "activate";
    case EventType::Deactivate: return "deactivate";
  }
  return "?";
}

EventDispatcher::~EventDispatcher() {
  for (auto& l : listeners_) l.slot.drop();
}

std::optional<Connection> EventDispatcher::existing(EventType type, const ListenerId& id,
                                                   bool useCapture) {
  // Sweeping first keeps a dead entry from standing in for a new listener of the same identity.
  std::erase_if(listeners_, [](const Entry& e) { return !e.slot.live(); });
  for (const Entry& e : listeners_)
    if (e.type == type && e.capture == useCapture && e.id == id) return e.slot.share();
  return std::nullopt;
}

Connection EventDispatcher::add(EventType type, ListenerId id, bool useCapture,
                                std::shared_ptr<Llamable> fn) {
  auto [slot, handle] = ConnectionSlot::open();
  // One bit per event type: MouseUp, with value 2, sets 4. Bits are not cleared on removal, so a
  // set bit means "perhaps" and a clear one "certainly none". The enum must stay within 32 values.
  tiposOidos_ |= 1u << static_cast<unsigned>(type);
  listeners_.push_back({type, std::move(id), useCapture, std::move(fn), std::move(slot)});
  return std::move(handle);
}

Connection EventDispatcher::addEventListener(EventType type, ListenerId id, Handler fn,
                                             bool useCapture) {
  // When the identity is already listening, the new fn is discarded and the earlier callback stays
  // in place.
  if (auto c = existing(type, id, useCapture)) return std::move(*c);
  return add(type, std::move(id), useCapture, makeSmallShared<Con<Handler>>(std::move(fn)));
}

template <class Pred>
void EventDispatcher::drop(Pred pred) {
  std::erase_if(listeners_, [&](Entry& e) {
    if (!pred(e)) return false;
    e.slot.drop();
    return true;
  });
}

void EventDispatcher::removeEventListener(EventType type, const ListenerId& id, bool useCapture) {
  drop([&](const Entry& e) { return e.type == type && e.capture == useCapture && e.id == id; });
}

bool EventDispatcher::hasEventListener(EventType type) const {
  if (!(tiposOidos_ & (1u << static_cast<unsigned>(type)))) return false;
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Entry& e) { return e.type == type && e.slot.live(); });
}

bool EventDispatcher::hasEventListener(EventType type, const ListenerId& id, bool useCapture) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) {
    return e.type == type && e.capture == useCapture && e.id == id && e.slot.live();
  });
}

void EventDispatcher::removeAllEventListeners() {
  drop([](const Entry&) { return true; });
}

void EventDispatcher::removeEventListenersOf(const void* owner) {
  drop([&](const Entry& e) { return e.id.owner == owner; });
}

void EventDispatcher::notify(Event& e, bool capturePhase) {
  struct Call {
    std::shared_ptr<Llamable> fn;
    ConnectionSlot slot;
  };
  // The copy shares ownership of each callback, so one that removes itself is not destroyed while
  // it runs, and additions cannot invalidate the loop.
  std::vector<Call, SmallListAllocator<Call>> snapshot;
  for (const Entry& l : listeners_)
    if (l.type == e.type && l.capture == capturePhase && l.slot.live())
      snapshot.push_back({l.fn, l.slot});
  for (auto& c : snapshot)
    if (c.slot.held()) (*c.fn)(e);
}

}  // namespace plat
