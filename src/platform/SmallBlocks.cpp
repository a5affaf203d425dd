#include "platform/SmallBlocks.h"

#include <mutex>
#include <vector>

namespace plat::small_blocks {

Lists& lists() {
  thread_local Lists l;
  return l;
}

namespace {

constexpr size_t kSlabBytes = 64 * 1024;

// Every slab of every thread stays reachable here: blocks may outlive their thread.
void keepSlab(void* slab) {
  static std::mutex* m = new std::mutex();
  static auto* slabs = new std::vector<void*>();
  std::lock_guard<std::mutex> lock(*m);
  slabs->push_back(slab);
}

}  // namespace

void* takeFresh(size_t bytes) {
  if (!pooled(bytes)) return ::operator new(bytes);
  const size_t size = (classOf(bytes) + 1) * kStep;
  Lists& l = lists();
  if (static_cast<size_t>(l.end - l.bump) < size) {
    // What is left of the old slab is too small for this size; it stays unused.
    auto* slab = static_cast<char*>(::operator new(kSlabBytes));
    keepSlab(slab);
    BRAKMOOR_POISON(slab, kSlabBytes);
    l.bump = slab;
    l.end = slab + kSlabBytes;
  }
  void* p = l.bump;
  l.bump += size;
  BRAKMOOR_UNPOISON(p, size);
  return p;
}

void giveLarge(void* p) noexcept { ::operator delete(p); }

size_t freeCount(size_t bytes) { return pooled(bytes) ? lists().count[classOf(bytes)] : 0; }

}  // namespace plat::small_blocks
