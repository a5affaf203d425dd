// The random troop draw: which codes each range of difficulties yields on an empty board.
#include <gtest/gtest.h>

#include <set>

#include "levels/campania/Registro.h"
#include "core/Utils.h"

using brakmoor::prueba::Registro;

// The seed is fixed, so the 2000 draws of each range come out the same on each run. Whole sets are
// compared, so a stray code fails the test just as a missing one does. Codes 8 and 10 turn up only
// when difficulty 5 is in the range, which the default range of ale() leaves out.
TEST(Tropas, EachRangeOfDifficultiesYieldsItsCodes) {
  brakmoor::Utils::sembrar(12345);
  Registro r;
  std::set<int> bajas, altas, todas;
  for (int i = 0; i < 2000; ++i) {
    bajas.insert(r.ale());
    altas.insert(r.ale(5, 5));
    todas.insert(r.ale(1, 5));
  }
  // An empty board: the special code is the ballista, and a lone drummer is always wanted.
  EXPECT_EQ(bajas, (std::set<int>{1, 2, 4, 5, 6, 13}));
  EXPECT_EQ(altas, (std::set<int>{8, 10}));
  EXPECT_EQ(todas, (std::set<int>{1, 2, 4, 5, 6, 8, 10, 13}));
  EXPECT_EQ(r.ale(6, 6), 0) << "a difficulty outside 1 to 5 places nothing";
}
