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

void EventDispatcher::addEventListener(EventType type, ListenerId id, Handler fn, bool useCapture) {
  if (hasEventListener(type, id, useCapture)) return;
  listeners_.push_back({type, std::move(id), useCapture, std::make_shared<Handler>(std::move(fn))});
}

void EventDispatcher::removeEventListener(EventType type, const ListenerId& id, bool useCapture) {
  std::erase_if(listeners_, [&](const Entry& e) {
    return e.type == type && e.capture == useCapture && e.id == id;
  });
}

bool EventDispatcher::hasEventListener(EventType type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasEventListener(EventType type, const ListenerId& id, bool useCapture) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) {
    return e.type == type && e.capture == useCapture && e.id == id;
  });
}

void EventDispatcher::removeAllEventListeners() { listeners_.clear(); }

void EventDispatcher::removeEventListenersOf(const void* owner) {
  std::erase_if(listeners_, [&](const Entry& e) { return e.id.owner == owner; });
}

void EventDispatcher::notify(Event& e, bool capturePhase) {
  std::vector<std::shared_ptr<Handler>> snapshot;
  for (const Entry& l : listeners_)
    if (l.type == e.type && l.capture == capturePhase) snapshot.push_back(l.fn);
  for (auto& fn : snapshot) (*fn)(e);
}

}  // namespace plat
