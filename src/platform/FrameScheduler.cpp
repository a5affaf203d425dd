/*
 * Keeps subscribers in two ordered bands and runs the live ones on each dispatch. Ending a
 * subscription only marks its slot; the entry itself is erased by a sweep, which waits until no
 * dispatch is running so that the loop's indexes stay valid. A count per identity lets a new one
 * skip the duplicate search and must match the counted entries in both bands.
 */
#include "platform/FrameScheduler.h"

#include <algorithm>

namespace plat {

namespace {
constexpr size_t kRoom = 1024;

// The identity is compared first: it rules out nearly every entry without locking its slot.
template <class V>
auto liveIn(V& band, const ListenerId& id) {
  return std::find_if(band.begin(), band.end(), [&](auto& e) { return e.id == id && e.slot.live(); });
}
}  // namespace

FrameScheduler::~FrameScheduler() {
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band) e.slot.drop();
}

Connection FrameScheduler::add(std::vector<Entry>& band, const ListenerId& id, std::shared_ptr<Step> fn) {
  auto [counted, nueva] = entriesOf_.try_emplace(id, 0);
  // A known identity may have only dead entries awaiting a sweep; the search then finds nothing
  // and a fresh entry goes to the end.
  if (!nueva)
    for (auto* b : {&first_, &normal_})
      if (auto it = liveIn(*b, id); it != b->end()) return it->slot.share();
  try {
    auto [slot, handle] = ConnectionSlot::open();
    band.push_back({id, std::move(fn), std::move(slot)});
    ++counted->second;
    return std::move(handle);
  } catch (...) {
    // A failed add must not leave a zero count behind for an identity without entries.
    if (counted->second == 0) entriesOf_.erase(counted);
    throw;
  }
}

Connection FrameScheduler::subscribe(const ListenerId& id, Step fn) {
  return add(normal_, id, std::make_shared<Step>(std::move(fn)));
}

Connection FrameScheduler::subscribeNew(const ListenerId& id, std::shared_ptr<Step> fn) {
  // Room for a level's worth of timer sets at once: a grid that starts walking adds dozens in
  // one frame, and growing the band moves every entry.
  if (normal_.capacity() < kRoom) normal_.reserve(kRoom);
  auto [slot, handle] = ConnectionSlot::open();
  // The false marks the entry as uncounted, so the sweep leaves entriesOf_ alone for it.
  normal_.push_back({id, std::move(fn), std::move(slot), false});
  return std::move(handle);
}

Connection FrameScheduler::subscribeFirst(const ListenerId& id, Step fn) {
  return add(first_, id, std::make_shared<Step>(std::move(fn)));
}

template <class Pred>
void FrameScheduler::drop(Pred pred) {
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band)
      if (pred(e)) e.slot.drop();
  sweep();
}

void FrameScheduler::sweep() {
  if (dispatching_) return;
  auto gone = [this](const Entry& e) {
    if (e.slot.live()) return false;
    if (!e.counted) return true;
    // With one dead and one live entry the count goes from 2 to 1 and the key stays; it goes at 0.
    if (auto it = entriesOf_.find(e.id); it != entriesOf_.end() && --it->second == 0) entriesOf_.erase(it);
    return true;
  };
  std::erase_if(first_, gone);
  std::erase_if(normal_, gone);
}

void FrameScheduler::unsubscribe(const ListenerId& id) {
  drop([&](const Entry& e) { return e.id == id; });
}

void FrameScheduler::unsubscribeAll(const void* owner) {
  drop([&](const Entry& e) { return e.id.owner == owner; });
}

bool FrameScheduler::isSubscribed(const ListenerId& id) const {
  return liveIn(first_, id) != first_.end() || liveIn(normal_, id) != normal_.end();
}

size_t FrameScheduler::size() const {
  size_t n = 0;
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band) n += e.slot.live();
  return n;
}

void FrameScheduler::clear() {
  drop([](const Entry&) { return true; });
}

void FrameScheduler::run(std::vector<Entry>& band) {
  // The size is fixed up front: if one of three steps adds a fourth to this band, the fourth waits
  // for the next dispatch.
  size_t n = band.size();
  for (size_t i = 0; i < n && i < band.size(); ++i) {
    if (!band[i].slot.live()) continue;
    std::shared_ptr<Step> fn = band[i].fn;  // the entry may move while it runs
    (*fn)();
  }
}

void FrameScheduler::dispatch() {
  // A counter, not a flag, so a nested dispatch does not sweep under the outer loop.
  ++dispatching_;
  run(first_);
  run(normal_);
  --dispatching_;
  sweep();
}

}  // namespace plat
