#include "platform/SmallBlocks.h"

#include <array>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRAKMOOR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRAKMOOR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRAKMOOR_POISON(p, n) ((void)(p), (void)(n))
#define BRAKMOOR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace plat::small_blocks {

namespace {

constexpr size_t kClasses = kLargest / kStep;
constexpr size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Every slab of every thread stays reachable here: blocks may outlive their thread.
void keepSlab(void* slab) {
  static std::mutex* m = new std::mutex();
  static auto* slabs = new std::vector<void*>();
  std::lock_guard<std::mutex> lock(*m);
  slabs->push_back(slab);
}

struct Lists {
  std::array<FreeBlock*, kClasses> free{};
  std::array<size_t, kClasses> count{};
  char* bump = nullptr;
  char* end = nullptr;
};

Lists& lists() {
  thread_local Lists l;
  return l;
}

size_t classOf(size_t bytes) { return (bytes + kStep - 1) / kStep - 1; }

}  // namespace

void* take(size_t bytes) {
  if (bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  const size_t c = classOf(bytes);
  const size_t size = (c + 1) * kStep;
  Lists& l = lists();
  if (FreeBlock* b = l.free[c]) {
    BRAKMOOR_UNPOISON(b, size);
    l.free[c] = b->next;
    --l.count[c];
    return b;
  }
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

void give(void* p, size_t bytes) noexcept {
  if (!p) return;
  if (bytes == 0 || bytes > kLargest) {
    ::operator delete(p);
    return;
  }
  const size_t c = classOf(bytes);
  Lists& l = lists();
  auto* b = static_cast<FreeBlock*>(p);
  b->next = l.free[c];
  l.free[c] = b;
  ++l.count[c];
  BRAKMOOR_POISON(b, (c + 1) * kStep);
}

size_t freeCount(size_t bytes) {
  return bytes == 0 || bytes > kLargest ? 0 : lists().count[classOf(bytes)];
}

}  // namespace plat::small_blocks
