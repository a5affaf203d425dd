#pragma once
// Fixed-size blocks for the small objects the game makes and drops by the hundred in one frame
// (timers, callbacks, tweens of a grid advancing one row; the grid objects, their tiles and hit
// areas when a level is built): a free list per size, fed from slabs
// that are never given back. Once the general heap's per-size caches run dry, each of those
// allocations costs it a search of its bins; here it is a pop or a bump.
//
// Each thread has its own lists (a block may be freed on another thread: it then serves that
// one). Under AddressSanitizer a free block is poisoned, so a use after free is still caught.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace plat {

namespace small_blocks {
// Blocks come in steps of kStep bytes up to kLargest; any other size (none, or larger) is passed
// to the general heap.
constexpr size_t kStep = 16;
constexpr size_t kLargest = 512;
void* take(size_t bytes);
void give(void* p, size_t bytes) noexcept;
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
