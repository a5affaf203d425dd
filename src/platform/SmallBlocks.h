#pragma once
// Fixed-size blocks for the small objects the game makes and drops by the hundred in one frame
// (timers, callbacks, tweens of a grid advancing one row; the grid objects, their tiles and hit
// areas when a level is built): a free list per size, fed from slabs
// that are never given back. Once the general heap's per-size caches run dry, each of those
// allocations costs it a search of its bins; here it is a pop or a bump.
//
// Each thread has its own lists (a block may be freed on another thread: it then serves that
// one). Under AddressSanitizer a free block is poisoned, so a use after free is still caught.
#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BRAKMOOR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BRAKMOOR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BRAKMOOR_POISON(p, n) ((void)(p), (void)(n))
#define BRAKMOOR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace plat {

namespace small_blocks {
// Blocks come in steps of kStep bytes up to kLargest; any other size (none, or larger) is passed
// to the general heap.
constexpr size_t kStep = 16;
constexpr size_t kLargest = 640;  // the largest grid objects with their counts
constexpr size_t kClasses = kLargest / kStep;

// This thread's free lists. Taking a block and giving one back are a few instructions, so they
// are inlined; a new slab and the general heap stay behind a call.
struct FreeBlock {
  FreeBlock* next;
};
struct Lists {
  std::array<FreeBlock*, kClasses> free{};
  std::array<size_t, kClasses> count{};
  char* bump = nullptr;
  char* end = nullptr;
};
Lists& lists();
// The size class of 1 to kLargest bytes.
constexpr size_t classOf(size_t bytes) { return (bytes - 1) / kStep; }
constexpr bool pooled(size_t bytes) { return bytes - 1 < kLargest; }  // 0 wraps round: not pooled

// Any size: a new slab first when the current one is short, or the general heap.
void* takeFresh(size_t bytes);
void giveLarge(void* p) noexcept;

inline void* take(size_t bytes) {
  if (pooled(bytes)) {
    const size_t c = classOf(bytes);
    const size_t size = (c + 1) * kStep;
    Lists& l = lists();
    if (FreeBlock* b = l.free[c]) {
      BRAKMOOR_UNPOISON(b, size);
      l.free[c] = b->next;
      --l.count[c];
      return b;
    }
    if (static_cast<size_t>(l.end - l.bump) >= size) {
      void* p = l.bump;
      l.bump += size;
      BRAKMOOR_UNPOISON(p, size);
      return p;
    }
  }
  return takeFresh(bytes);
}

inline void give(void* p, size_t bytes) noexcept {
  if (!p) return;
  if (!pooled(bytes)) {
    giveLarge(p);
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

// Blocks of this size on this thread's free list (tests).
size_t freeCount(size_t bytes);
}  // namespace small_blocks

// For single objects and short vectors (a container's children, a timer set's list): any
// array that fits is a small block, a longer one comes from the general heap.
template <class T>
struct SmallListAllocator {
  using value_type = T;
  SmallListAllocator() = default;
  template <class U>
  SmallListAllocator(const SmallListAllocator<U>&) noexcept {}

  // Whether one T fits a small block.
  static constexpr bool kPooled = sizeof(T) <= small_blocks::kLargest &&
                                  alignof(T) <= alignof(std::max_align_t);

  static bool corta(size_t n) { return kPooled && n * sizeof(T) <= small_blocks::kLargest; }
  T* allocate(size_t n) {
    if (corta(n)) return static_cast<T*>(small_blocks::take(n * sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept {
    if (corta(n)) small_blocks::give(p, n * sizeof(T));
    else ::operator delete(p);
  }
  template <class U>
  bool operator==(const SmallListAllocator<U>&) const noexcept { return true; }
};

template <class T>
using SmallBlockAllocator = SmallListAllocator<T>;

// std::make_shared with the object and its count in one small block.
template <class T, class... Args>
std::shared_ptr<T> makeSmallShared(Args&&... args) {
  return std::allocate_shared<T>(SmallBlockAllocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace plat
