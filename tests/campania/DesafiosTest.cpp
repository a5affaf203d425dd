// The three challenges' definitions: their records, their fixed and random troops, and a retry
// that draws the random ones anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "core/Utils.h"
#include "campania/Registro.h"

using brakmoor::prueba::Registro;

namespace {

// Counts the values in the half-open range from desde to hasta, cut at the end of the vector, so
// the default reaches to the end. Empty cells are counted under 0, and a value that does not occur
// has no key, which matters when whole maps are compared.
std::map<int, int> cuentas(const std::vector<int>& v, size_t desde = 0, size_t hasta = SIZE_MAX) {
  std::map<int, int> m;
  for (size_t i = desde; i < std::min(hasta, v.size()); ++i) m[v[i]] += 1;
  return m;
}

bool simetricas(const std::vector<int>& v) {
  for (size_t i = 0; i < v.size(); ++i)
    if (v[i] != v[i - i % 9 + (8 - i % 9)]) return false;
  return true;
}

struct CasoDesafio {
  // A pointer to a NivelMapas method, called on a Registro so that the start of the level and its
  // data are recorded.
  void (brakmoor::NivelMapas::*definicion)();
  uint32_t challenge;
  // Countdown in the record's units; -1 means that the challenge has none.
  int32_t cuenta;
  int32_t mana;
  uint32_t infinitos;
  size_t filasRefuerzos;  // endless and finite
};

}  // namespace

TEST(Desafios, EachDefinitionFillsItsRecordAndIsItsOwnRetry) {
  const std::vector<CasoDesafio> casos{
      {&brakmoor::NivelMapas::set_Nivel_Challenge1, 1, 240, 200, 12, 12 + 7},
      {&brakmoor::NivelMapas::set_Nivel_Challenge2, 2, 480, 0, 17, 17 + 23},
      {&brakmoor::NivelMapas::set_Nivel_Challenge3, 3, -1, 0, 9, 9},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.challenge);
    // Fixes the draws before the definition makes them, so a failure repeats on the next run.
    brakmoor::Utils::sembrar(c.challenge);
    Registro r;
    // A campaign number left in place on purpose: the 0 expected at the start must be written by
    // the definition.
    r.game.nivel_actual = 305;
    (r.*c.definicion)();
    EXPECT_EQ(r.inicios, 1);
    EXPECT_EQ(r.alIniciar.nivelActual, 0);
    EXPECT_EQ(r.gobj->challenge_activado, c.challenge);
    EXPECT_EQ(r.gobj->cuenta_atras_tiempo, c.cuenta);
    EXPECT_EQ(r.mana_inicial, c.mana);
    EXPECT_EQ(r.numRefuerzosInfinitos, c.infinitos);
    EXPECT_EQ(r.formacionRefuerzos_array.size(), c.filasRefuerzos * 9);
    EXPECT_FALSE(r.p_set_proximo_nivel);
    ASSERT_TRUE(r.p_set_resetear_nivel);
    // The retry must run the definition again: a second start is recorded and the same challenge
    // is set.
    r.p_set_resetear_nivel();
    EXPECT_EQ(r.inicios, 2);
    EXPECT_EQ(r.gobj->challenge_activado, c.challenge);
    EXPECT_TRUE(r.jefes.empty());
    EXPECT_TRUE(r.hechizos.empty());
    EXPECT_EQ(r.gobj->objetivoEnHueco(1), 0) << "no aims";
  }
}

TEST(Desafios, TheFourMinuteChallengeDrawsItsRowsFromTheirDifficulties) {
  brakmoor::Utils::sembrar(9);
  Registro r;
  r.set_Nivel_Challenge1();
  const std::vector<int> inicial{
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       0,  0,  0,  0,  0,  0,  0,  0,  0,
       5,  5,  5,  2,  2,  2,  5,  5,  5,
       5,  5,  5,  4,  4,  4,  5,  5,  5,
      13,  5, 13,  5, 13,  5, 13,  5, 13,
      10,  3, 10,  3, 10,  3, 10,  3, 10,
       3, 10,  3, 10,  3, 10,  3, 10,  3,
       1,  1,  1,  1,  1,  1,  1,  1,  1,
  };
  EXPECT_EQ(r.formacionInicial_array, inicial);
  EXPECT_EQ(r.situacionBloquesRefuerzos_array, (std::vector<int>{1, 0, 1}));
  const auto& f = r.formacionRefuerzos_array;
  // The pools that the drawn cells may come from. They overlap, so these checks prove that a cell
  // lies within its pool, not that each troop of the pool turns up.
  const std::set<int> de1a5{1, 2, 4, 5, 6, 8, 10, 13}, de4a5{1, 13, 8, 10}, solo5{8, 10},
      de2a4{1, 2, 4, 5, 6, 13};
  // The endless block, 12 rows ahead of the 7 finite ones.
  for (size_t fila = 0; fila < 12; ++fila)
    for (size_t c = 0; c < 9; ++c) {
      const int v = f[fila * 9 + c];
      const bool centro = c >= 3 && c <= 5;
      // The middle three columns have narrower pools in rows 4 to 7; the side columns of those
      // rows keep the widest one.
      if (centro && (fila == 4 || fila == 5)) EXPECT_TRUE(de4a5.count(v)) << fila << "," << c;
      else if (centro && (fila == 6 || fila == 7)) EXPECT_TRUE(solo5.count(v)) << fila << "," << c;
      else EXPECT_TRUE(de1a5.count(v)) << fila << "," << c;
    }
  // The finite rows begin at cell 108. They are four rows of 8, one of 6, one drawn and one fixed,
  // seven in all, and the offsets 36, 45 and 54 below are counted from here.
  const size_t finitas = 12 * 9;
  for (size_t fila = 0; fila < 4; ++fila)
    EXPECT_EQ(cuentas(f, finitas + fila * 9, finitas + fila * 9 + 9), (std::map<int, int>{{8, 9}}));
  EXPECT_EQ(cuentas(f, finitas + 36, finitas + 45), (std::map<int, int>{{6, 9}}));
  for (size_t c = 0; c < 9; ++c) EXPECT_TRUE(de2a4.count(f[finitas + 45 + c]));
  EXPECT_EQ(std::vector<int>(f.begin() + finitas + 54, f.end()), (std::vector<int>{5, 2, 5, 5, 5, 5, 5, 2, 5}));
}

TEST(Desafios, TheEightMinuteChallengeHoldsItsCountedTroops) {
  Registro r;
  r.set_Nivel_Challenge2();
  const auto& g = r.formacionInicial_array;
  ASSERT_EQ(g.size(), 72u);
  EXPECT_TRUE(simetricas(g));
  // The counts include the empty cells and add up to the grid: 31 + 31 + 6 + 4 = 72.
  EXPECT_EQ(cuentas(g), (std::map<int, int>{{0, 31}, {10, 31}, {2, 6}, {4, 4}}));
  for (size_t c = 0; c < 9; ++c) EXPECT_EQ(g[45 + c], 0) << "row 5 is empty";
  for (size_t f = 3; f < 8; ++f) EXPECT_EQ(g[f * 9 + 4], 0) << "column 4 is empty from row 3";
  const auto& f = r.formacionRefuerzos_array;
  // The 17 endless rows come first in the array, 153 cells; the next check takes the remaining 23
  // rows, 207 cells.
  EXPECT_EQ(cuentas(f, 0, 17 * 9),
            (std::map<int, int>{{5, 30}, {10, 22}, {6, 20}, {2, 17}, {8, 15}, {4, 10}, {13, 7}, {0, 32}}));
  EXPECT_EQ(cuentas(f, 17 * 9),
            (std::map<int, int>{{10, 53}, {8, 35}, {5, 25}, {2, 21}, {4, 19}, {6, 14}, {13, 7}, {0, 33}}));
  const auto& b = r.situacionBloquesRefuerzos_array;
  ASSERT_EQ(b.size(), 43u);
  EXPECT_EQ(std::count(b.begin(), b.end(), 0), 24);
  // 23 finite rows plus 17 endless ones make 40. Adding or removing a row means adjusting this
  // list as well.
  EXPECT_EQ(std::accumulate(b.begin(), b.end(), 0), 40) << "the finite rows and one pass of the endless ones";
  EXPECT_EQ(std::vector<int>(b.begin(), b.begin() + 4), (std::vector<int>{0, 0, 0, 3}));
}

TEST(Desafios, TheEndlessChallengeDrawsFromItsPoolsAndARetryDrawsAnew) {
  // One record serves all forty rounds, so each definition must replace what the previous one
  // left; arrays that only grew would fail the size check below.
  Registro r;
  std::set<std::vector<int>> grids, bloques;
  for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
    SCOPED_TRACE(semilla);
    brakmoor::Utils::sembrar(semilla);
    r.set_Nivel_Challenge3();
    const auto g = cuentas(r.formacionInicial_array);
    EXPECT_LE(g.count(7) ? g.at(7) : 0, 1) << "at most one cannon";
    EXPECT_EQ(g.count(9), 0u) << "no ice block";
    EXPECT_TRUE(r.situacionBloquesRefuerzos_array.empty());
    const auto& f = r.formacionRefuerzos_array;
    ASSERT_EQ(f.size(), 81u);
    for (int v : f) EXPECT_TRUE(std::set<int>({1, 2, 4, 5, 6, 8, 10, 13}).count(v)) << v;
    grids.insert(r.formacionInicial_array);
    bloques.insert(f);
  }
  // Some grids may repeat between seeds, so the bound leaves room for that, while the 81 drawn
  // reinforcement cells must differ for each of the forty seeds.
  EXPECT_GT(grids.size(), 30u);
  EXPECT_EQ(bloques.size(), 40u);
}
