// The free lists behind the small shared objects: a freed block serves the next object of its
// size, sizes do not mix, and what does not fit goes to the general heap.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/SmallBlocks.h"

using namespace plat;

namespace {

struct Contado {
  static inline int vivos = 0;
  std::string texto;
  explicit Contado(std::string t) : texto(std::move(t)) { ++vivos; }
  ~Contado() { --vivos; }
};

TEST(SmallBlocks, AFreedBlockServesTheNextOfItsSizeOnly) {
  void* a = small_blocks::take(40);
  void* b = small_blocks::take(40);
  EXPECT_NE(a, b);
  const size_t libres48 = small_blocks::freeCount(48);
  small_blocks::give(a, 40);
  EXPECT_EQ(small_blocks::freeCount(48), libres48 + 1);  // 40 bytes take a 48-byte block
  void* otro = small_blocks::take(100);                  // another size: not that block
  EXPECT_NE(otro, a);
  EXPECT_EQ(small_blocks::take(33), a);  // same size class: the freed block, last in first out
  small_blocks::give(a, 33);
  small_blocks::give(b, 40);
  small_blocks::give(otro, 100);
}

TEST(SmallBlocks, SharedObjectsLiveAndDieAsWithMakeShared) {
  {
    auto p = makeSmallShared<Contado>("uno");
    std::weak_ptr<Contado> w = p;
    EXPECT_EQ(p->texto, "uno");
    EXPECT_EQ(Contado::vivos, 1);
    p.reset();
    EXPECT_EQ(Contado::vivos, 0);
    EXPECT_TRUE(w.expired());
  }
  // Blocks are reused many times over without mixing up objects.
  std::array<std::shared_ptr<Contado>, 64> vivos;
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    for (size_t i = 0; i < vivos.size(); ++i) vivos[i] = makeSmallShared<Contado>(std::to_string(i));
    for (size_t i = 0; i < vivos.size(); ++i) EXPECT_EQ(vivos[i]->texto, std::to_string(i));
    for (auto& v : vivos) v.reset();
  }
  EXPECT_EQ(Contado::vivos, 0);
}

TEST(SmallBlocks, TheLargestBlocksSpanSeveralSlabsWithoutOverlapping) {
  // Grid objects take the largest blocks: a level's worth runs over more than one slab.
  constexpr size_t kBytes = small_blocks::kLargest;
  std::array<char*, 300> bloques{};
  for (size_t i = 0; i < bloques.size(); ++i) {
    bloques[i] = static_cast<char*>(small_blocks::take(kBytes));
    std::fill_n(bloques[i], kBytes, static_cast<char>(i));
  }
  for (size_t i = 0; i < bloques.size(); ++i) {
    EXPECT_EQ(bloques[i][0], static_cast<char>(i));
    EXPECT_EQ(bloques[i][kBytes - 1], static_cast<char>(i));
  }
  const size_t libres = small_blocks::freeCount(kBytes);
  for (char* b : bloques) small_blocks::give(b, kBytes);
  EXPECT_EQ(small_blocks::freeCount(kBytes), libres + bloques.size());
}

TEST(SmallBlocks, AShortListKeepsItsItemsWhenItOutgrowsItsBlock) {
  // From the small blocks to the general heap and back, as a list grows and is trimmed.
  std::vector<std::shared_ptr<Contado>, SmallListAllocator<std::shared_ptr<Contado>>> lista;
  for (int i = 0; i < 100; ++i) lista.push_back(std::make_shared<Contado>(std::to_string(i)));
  for (int i = 0; i < 100; ++i) EXPECT_EQ(lista[static_cast<size_t>(i)]->texto, std::to_string(i));
  lista.resize(3);
  lista.shrink_to_fit();
  EXPECT_EQ(lista.back()->texto, "2");
  EXPECT_EQ(Contado::vivos, 3);
  lista.clear();
  EXPECT_EQ(Contado::vivos, 0);
}

TEST(SmallBlocks, LargeObjectsUseTheGeneralHeap) {
  struct Grande {
    std::array<char, 1024> datos{};
  };
  static_assert(!SmallBlockAllocator<Grande>::kPooled);
  auto g = makeSmallShared<Grande>();
  g->datos[1023] = 'x';
  EXPECT_EQ(g->datos[1023], 'x');
}

// Sizes outside the table (none, or past the largest block) go to the general heap whole, so
// nothing is written past a block or into another size's list.
TEST(SmallBlocks, SizesOutsideTheTableGoToTheGeneralHeap) {
  for (size_t bytes : {size_t{0}, small_blocks::kLargest + 1, size_t{4096}}) {
    SCOPED_TRACE(bytes);
    const size_t antes = small_blocks::freeCount(small_blocks::kLargest);
    auto* p = static_cast<char*>(small_blocks::take(bytes));
    ASSERT_NE(p, nullptr);
    for (size_t i = 0; i < bytes; ++i) p[i] = 'x';
    small_blocks::give(p, bytes);
    EXPECT_EQ(small_blocks::freeCount(small_blocks::kLargest), antes);
    EXPECT_EQ(small_blocks::freeCount(bytes), 0u);
  }
}

}  // namespace
