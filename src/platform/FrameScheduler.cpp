#include "platform/FrameScheduler.h"

#include <algorithm>

namespace plat {

namespace {
template <class V>
bool activeIn(const V& band, const ListenerId& id) {
  return std::any_of(band.begin(), band.end(), [&](auto& e) { return e.active && e.id == id; });
}
}  // namespace

void FrameScheduler::add(std::vector<Entry>& band, const ListenerId& id, Step fn) {
  if (activeIn(first_, id) || activeIn(normal_, id)) return;
  band.push_back({id, std::make_shared<Step>(std::move(fn)), true});
}

void FrameScheduler::subscribe(const ListenerId& id, Step fn) { add(normal_, id, std::move(fn)); }

void FrameScheduler::subscribeFirst(const ListenerId& id, Step fn) {
  add(first_, id, std::move(fn));
}

void FrameScheduler::unsubscribe(const ListenerId& id) {
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band)
      if (e.active && e.id == id) e.active = false;
  if (!dispatching_) {
    std::erase_if(first_, [](const Entry& e) { return !e.active; });
    std::erase_if(normal_, [](const Entry& e) { return !e.active; });
  }
}

void FrameScheduler::unsubscribeAll(const void* owner) {
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band)
      if (e.id.owner == owner) e.active = false;
  if (!dispatching_) {
    std::erase_if(first_, [](const Entry& e) { return !e.active; });
    std::erase_if(normal_, [](const Entry& e) { return !e.active; });
  }
}

bool FrameScheduler::isSubscribed(const ListenerId& id) const {
  return activeIn(first_, id) || activeIn(normal_, id);
}

size_t FrameScheduler::size() const {
  size_t n = 0;
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band) n += e.active;
  return n;
}

void FrameScheduler::clear() {
  for (auto* band : {&first_, &normal_})
    for (auto& e : *band) e.active = false;
  if (!dispatching_) {
    first_.clear();
    normal_.clear();
  }
}

void FrameScheduler::run(std::vector<Entry>& band) {
  size_t n = band.size();
  for (size_t i = 0; i < n && i < band.size(); ++i) {
    if (!band[i].active) continue;
    std::shared_ptr<Step> fn = band[i].fn;  // the entry may move while it runs
    (*fn)();
  }
}

void FrameScheduler::dispatch() {
  ++dispatching_;
  run(first_);
  run(normal_);
  --dispatching_;
  if (!dispatching_) {
    std::erase_if(first_, [](const Entry& e) { return !e.active; });
    std::erase_if(normal_, [](const Entry& e) { return !e.active; });
  }
}

}  // namespace plat
