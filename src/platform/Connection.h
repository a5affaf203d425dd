#pragma once
// The owning handle of one subscription (a frame listener, an event listener, a tween with a
// callback). The subscription lasts while a handle to it lives: destroying or resetting the last
// handle ends it at once, during a dispatch too, so a listener can never run on the object that
// held its handle once that object is gone. The source keeps only a weak reference to the link,
// so a handle outliving its source is harmless.
#include <memory>
#include <utility>

#include "platform/SmallBlocks.h"

namespace plat {

// Shared between the handles and the source's entry.
struct ConnectionLink {
  // False once the source dropped the subscription itself (explicit removal, clear, the source's
  // end); the handle then still exists but is no longer connected.
  bool active = true;
};

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::shared_ptr<ConnectionLink> link) : link_(std::move(link)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&&) noexcept = default;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Ends the subscription unless another handle to it lives (a second subscription of the same
  // listener identity hands out the first one's link).
  void reset() { link_.reset(); }
  bool connected() const { return link_ && link_->active; }
  explicit operator bool() const { return connected(); }

 private:
  std::shared_ptr<ConnectionLink> link_;
};

// The source's side of one subscription.
class ConnectionSlot {
 public:
  // A new subscription and its first handle.
  static std::pair<ConnectionSlot, Connection> open() {
    auto link = makeSmallShared<ConnectionLink>();
    ConnectionSlot slot;
    slot.link_ = link;
    return {std::move(slot), Connection(std::move(link))};
  }
  // Still held by a handle and not dropped by the source.
  bool live() const {
    auto l = link_.lock();
    return l && l->active;
  }
  // Still held by a handle (a listener dropped by its source during a dispatch may still run).
  bool held() const { return !link_.expired(); }
  // Another handle to the same subscription (for a repeated subscription of one identity).
  Connection share() const { return Connection(link_.lock()); }
  // The source drops the subscription: its handles report disconnected.
  void drop() {
    if (auto l = link_.lock()) l->active = false;
  }

 private:
  std::weak_ptr<ConnectionLink> link_;
};

}  // namespace plat
