// The random troops: the draw of a code by difficulty, the draw from a counted pool, the five
// grid templates and their clean-up passes, each against hand-computed results of chosen draws.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GuionAleatorio.h"
#include "core/Utils.h"
#include "campania/Registro.h"

using brakmoor::Tropas;
using brakmoor::prueba::GuionAleatorio;
using brakmoor::prueba::Registro;
using Tirada = GuionAleatorio::Tirada;

// Drives the random troop code through Registro, which exposes the protected draws as ale, ref and
// formacion. Most tests swap the random source for a GuionAleatorio whose answers are fixed, so a
// result can be worked out by hand; two tests instead seed the real generator and look at many
// draws. The layers build on each other: ale picks a code by difficulty, ref turns a wish into a
// troop taken from a counted pool, formacion fills a grid with ref, and pasadaFormacion rewrites
// cells of a finished grid.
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
  // Difficulty 5 has two outcomes, the ghost (8) and the shield orc (10), so neither may show up
  // in the default draw above, whose codes stop at what difficulties 1 to 4 give.
  EXPECT_EQ(altas, (std::set<int>{8, 10}));
  // The union of the two sets above. Codes 3, 7 and 9 (barricade, cannon, ice block) are missing
  // because ale does not hand them out; they reach a grid through a wish or a pool.
  EXPECT_EQ(todas, (std::set<int>{1, 2, 4, 5, 6, 8, 10, 13}));
  EXPECT_EQ(r.ale(6, 6), 0) << "a difficulty outside 1 to 5 places nothing";
}

namespace {

// Counts of troops already on the board, in the order the cases list them. The defaults let a case
// write {2} for two drummers and nothing else, or {} for an empty board.
struct Tablero {
  size_t tambores = 0, fantasmas = 0, balistas = 0, orcosBomba = 0;
};

// One scripted call of ale(minimo, maximo). Each entry of tiradas is the lower bound asked for,
// the upper bound and the answer given, in the order ale asks.
struct CasoAle {
  const char* nombre;
  uint32_t minimo, maximo;
  Tablero tablero;
  std::vector<Tirada> tiradas;
  int esperado;
};

}  // namespace

// The first draw picks the difficulty, the second a chance within it. With bounds 1 to 4 and two
// drummers, {1, 4, 3} gives difficulty 3 and {1, 4, 1} hits its 1 in 4; a third drummer is not
// wanted, so ale starts again with (4, 4), where {4, 4, 4} and {1, 5, 1} end in a bomb orc, 13.
TEST(Tropas, AleGivesTheHandComputedCodeForEachDraw) {
  // The special code tries its rules in order, so the row with one drummer and nine ghosts still
  // gives the drummer. After that come five ghosts with maximum 5, then up to six ballistas, then
  // up to four bomb orcs, and last the drummer again.
  const std::vector<CasoAle> casos{
      {"difficulty 1, special draw, empty board: ballista", 1, 4, {}, {{1, 4, 1}, {1, 2, 1}}, 6},
      {"difficulty 1, no special: drummer", 1, 4, {}, {{1, 4, 1}, {1, 2, 2}}, 2},
      {"difficulty 2, 1 in 3: ballista", 1, 4, {}, {{1, 4, 2}, {1, 3, 1}}, 6},
      {"difficulty 2, else shaman", 1, 4, {}, {{1, 4, 2}, {1, 3, 3}}, 4},
      {"difficulty 3, 1 in 4, no drummer: drummer", 1, 4, {}, {{1, 4, 3}, {1, 4, 1}}, 2},
      {"difficulty 3, 1 in 4, one drummer: drummer", 1, 4, {1}, {{1, 4, 3}, {1, 4, 1}}, 2},
      {"difficulty 3, 1 in 4, two drummers: a fresh ale(4, 4)", 1, 4, {2},
       {{1, 4, 3}, {1, 4, 1}, {4, 4, 4}, {1, 5, 1}}, 13},
      {"difficulty 3, 1 in 4, two drummers: a fresh ale(4, 5)", 3, 5, {2},
       {{3, 5, 3}, {1, 4, 1}, {4, 5, 5}, {1, 6, 6}}, 8},
      {"difficulty 3, 1 in 4 but use_max 3: armoured", 1, 3, {}, {{1, 3, 3}, {1, 4, 1}}, 5},
      {"difficulty 3, else armoured", 1, 4, {}, {{1, 4, 3}, {1, 4, 4}}, 5},
      {"difficulty 4, 1 in 5: bomb orc", 1, 4, {}, {{1, 4, 4}, {1, 5, 1}}, 13},
      {"difficulty 4, else spear orc", 1, 4, {}, {{1, 4, 4}, {1, 5, 5}}, 1},
      {"difficulty 5, 1 in 6: shield orc", 5, 5, {}, {{5, 5, 5}, {1, 6, 1}}, 10},
      {"difficulty 5, else ghost", 5, 5, {}, {{5, 5, 5}, {1, 6, 2}}, 8},
      {"difficulty 6: nothing, no second draw", 6, 6, {}, {{6, 6, 6}}, 0},
      // The special code, rule by rule.
      {"exactly one drummer: drummer", 1, 5, {1, 9, 0, 0}, {{1, 5, 1}, {1, 2, 1}}, 2},
      {"use_max 5 and five ghosts: ghost", 1, 5, {0, 5, 0, 0}, {{1, 5, 1}, {1, 2, 1}}, 8},
      {"use_max 4 and five ghosts: still the ballista", 1, 4, {0, 5, 0, 0}, {{1, 4, 1}, {1, 2, 1}}, 6},
      {"four ghosts are not enough", 1, 5, {0, 4, 6, 0}, {{1, 5, 1}, {1, 2, 1}}, 6},
      {"six ballistas: ballista", 1, 4, {0, 0, 6, 0}, {{1, 4, 1}, {1, 2, 1}}, 6},
      {"seven ballistas, four bomb orcs: bomb orc", 1, 4, {0, 0, 7, 4}, {{1, 4, 1}, {1, 2, 1}}, 13},
      {"seven ballistas, five bomb orcs: drummer", 1, 4, {0, 0, 7, 5}, {{1, 4, 1}, {1, 2, 1}}, 2},
      {"seven ballistas, use_max 3: drummer", 1, 3, {0, 0, 7, 0}, {{1, 3, 1}, {1, 2, 1}}, 2},
      {"two drummers fall through to the next rules", 1, 4, {2, 0, 0, 0}, {{1, 4, 1}, {1, 2, 1}}, 6},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Registro r;
    // Copied member by member, so Tablero must keep the order of Registro's own board counts;
    // swapping two of them would still compile.
    r.tablero = {c.tablero.tambores, c.tablero.fantasmas, c.tablero.balistas, c.tablero.orcosBomba};
    // Nothing passes g to r: the script takes effect by being alive, so it has to be built before
    // ale is called and end with each case.
    GuionAleatorio g({c.tiradas.begin(), c.tiradas.end()});
    EXPECT_EQ(r.ale(c.minimo, c.maximo), c.esperado);
    // A script with answers left over means ale took a shorter path than the case describes, even
    // if the code came out right.
    EXPECT_EQ(g.pendientes(), 0u);
  }
}

namespace {

// Builds a pool from pairs of code and count. The pointer from cuenta is written through
// unchecked, so pass only codes a pool holds: 1 to 10 and 13. A code given twice keeps the last
// count, not the sum.
Tropas pool(std::initializer_list<std::pair<int, int>> cuentas) {
  Tropas t;
  for (auto [codigo, n] : cuentas) *t.cuenta(codigo) = n;
  return t;
}

// One call of ref: the pool before it, the wish, the scripted draws, the code returned and the
// pool after it.
struct CasoRef {
  const char* nombre;
  Tropas antes;
  int deseo;
  std::vector<Tirada> tiradas;
  int esperado;
  Tropas despues;
};

// Compares two pools code by code over the eleven codes. A code added to Tropas must be added to
// this list too, or a wrong count of it would pass unseen. The arguments are copies, so const
// pools can be passed.
bool iguales(Tropas a, Tropas b) {
  for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13})
    if (*a.cuenta(c) != *b.cuenta(c)) return false;
  return true;
}

}  // namespace

// A wish the pool can meet costs no draw. Otherwise ref draws from 1 to the pool's total and walks
// the codes in ascending order until the counts reach the draw. Wish 0 first asks ale(1, 4) for a
// code, and 11 and 12 ask ale(5, 5); those draws happen even when the pool turns out empty, but
// then no proportional draw follows.
TEST(Tropas, RefTakesTheWishOrTheProportionalDraw) {
  // Six troops: draws 1 and 2 fall on code 1, draws 3 to 5 on code 3 and draw 6 on code 13.
  const Tropas mezcla = pool({{1, 2}, {3, 3}, {13, 1}});
  const std::vector<CasoRef> casos{
      {"the wished cannon", pool({{7, 1}, {1, 3}}), 7, {}, 7, pool({{1, 3}})},
      {"a second wished cannon: the proportional draw", pool({{1, 3}}), 7, {{1, 3, 3}}, 1, pool({{1, 2}})},
      {"an empty pool: an empty cell", Tropas{}, 5, {}, 0, Tropas{}},
      {"an empty pool with no wish still asks ale", Tropas{}, 0, {{1, 4, 4}, {1, 5, 5}}, 0, Tropas{}},
      {"no ice block to wish for: draw 1 is the first code", mezcla, 9, {{1, 6, 1}}, 1, pool({{1, 1}, {3, 3}, {13, 1}})},
      {"draw 2: the last of code 1", mezcla, 9, {{1, 6, 2}}, 1, pool({{1, 1}, {3, 3}, {13, 1}})},
      {"draw 3: the first of code 3", mezcla, 9, {{1, 6, 3}}, 3, pool({{1, 2}, {3, 2}, {13, 1}})},
      {"draw 5: the last of code 3", mezcla, 9, {{1, 6, 5}}, 3, pool({{1, 2}, {3, 2}, {13, 1}})},
      {"draw 6: code 13 after 10", mezcla, 9, {{1, 6, 6}}, 13, pool({{1, 2}, {3, 3}})},
      {"no wish: ale(1, 4) wishes a spear orc", mezcla, 0, {{1, 4, 4}, {1, 5, 5}}, 1, pool({{1, 1}, {3, 3}, {13, 1}})},
      {"wish 11: ale(5, 5) wishes a shield orc", pool({{10, 1}, {1, 1}}), 11, {{5, 5, 5}, {1, 6, 1}}, 10, pool({{1, 1}})},
      {"wish 12: ale(5, 5) wishes a ghost the pool lacks", pool({{10, 1}, {1, 1}}), 12,
       {{5, 5, 5}, {1, 6, 2}, {1, 2, 2}}, 10, pool({{1, 1}})},
      {"a code no pool holds", pool({{2, 1}}), 14, {{1, 1, 1}}, 2, Tropas{}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Registro r;
    // ref lowers the count of what it hands out, so it works on a copy and the case keeps its
    // starting pool.
    Tropas t = c.antes;
    GuionAleatorio g({c.tiradas.begin(), c.tiradas.end()});
    EXPECT_EQ(r.ref(t, c.deseo), c.esperado);
    EXPECT_TRUE(iguales(t, c.despues));
    EXPECT_EQ(g.pendientes(), 0u);
  }
}

TEST(Tropas, RefTakesEachCodeInProportionToItsCount) {
  // Counts 1 to 11 over the eleven codes; a fresh pool for every draw.
  constexpr std::array<int, 11> codigos{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};
  Tropas lleno;
  // The count is the position plus one, not the code: code 10 gets 10 but code 13, the eleventh,
  // gets 11. The total is 66.
  for (size_t i = 0; i < codigos.size(); ++i) *lleno.cuenta(codigos[i]) = static_cast<int>(i + 1);
  const int total = lleno.total();
  brakmoor::Utils::sembrar(2024);
  Registro r;
  // A thousand draws for each of the 66 troops, so code 1 is expected 1000 times and code 13 11000
  // times.
  constexpr int N = 66000;
  std::array<int, 14> vistos{};
  for (int i = 0; i < N; ++i) {
    // Drawing from one shared pool would shift the proportions with each troop taken and empty it
    // after 66 draws.
    Tropas t = lleno;
    // Wish 14: no pool holds it, so every draw is the proportional one.
    const int c = r.ref(t, 14);
    // These two stop the test before c is used as an index, since vistos has slots 0 to 13.
    ASSERT_GE(c, 1);
    ASSERT_LE(c, 13);
    ++vistos[static_cast<size_t>(c)];
  }
  for (size_t i = 0; i < codigos.size(); ++i) {
    const double p = static_cast<double>(i + 1) / total;
    // Standard deviation of a binomial count. For code 1 it is about 31, so the margin of four
    // lets 1000 vary by about 125.
    const double sigma = std::sqrt(N * p * (1 - p));
    EXPECT_NEAR(vistos[static_cast<size_t>(codigos[i])], N * p, 4 * sigma) << "code " << codigos[i];
  }
  // 11 and 12 are wishes, not troops, so no cell may receive them.
  EXPECT_EQ(vistos[11] + vistos[12], 0);
}

namespace {

// The grid is stored row by row, nine cells a row: 72 values for template 1 and 81 for the others.
struct CasoPlantilla {
  int tipo;
  std::vector<int> esperado;
};

}  // namespace

TEST(Tropas, EachTemplatePlacesItsCellsAndItsWishedObstacles) {
  // Every draw answers its lower bound: the wishes for barricades and the cannon are taken, every
  // other wish is a code the pool lacks and falls to the first code, the spear orc. Template 2's
  // barricade in row 8 becomes a spear orc; template 1 has no row 8.
  const std::vector<CasoPlantilla> casos{
      {1,
       {
           0, 0, 1, 1, 1, 1, 1, 0, 0,
           0, 0, 1, 1, 1, 1, 1, 0, 0,
           0, 1, 1, 1, 1, 1, 1, 1, 0,
           0, 1, 1, 1, 1, 1, 1, 1, 0,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           3, 3, 3, 3, 7, 3, 3, 3, 3,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
       }},
      {2,
       {
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           3, 1, 1, 1, 1, 1, 1, 1, 3,
           0, 3, 1, 1, 1, 1, 1, 3, 0,
           0, 0, 3, 1, 7, 1, 3, 0, 0,
           0, 0, 0, 3, 1, 3, 0, 0, 0,
           0, 0, 0, 0, 1, 0, 0, 0, 0,
       }},
      {3,
       {
           0, 0, 0, 0, 0, 0, 0, 0, 0,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           3, 3, 3, 1, 1, 1, 3, 3, 3,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 7, 1, 1, 1, 1,
           3, 1, 1, 1, 1, 1, 1, 1, 3,
           0, 0, 0, 0, 0, 0, 0, 0, 0,
       }},
      {4,
       {
           0, 0, 0, 1, 1, 1, 0, 0, 0,
           0, 0, 1, 1, 1, 1, 1, 0, 0,
           0, 1, 1, 1, 1, 1, 1, 1, 0,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           3, 3, 3, 3, 3, 3, 3, 3, 3,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           0, 1, 1, 1, 7, 1, 1, 1, 0,
           0, 0, 1, 1, 1, 1, 1, 0, 0,
           0, 0, 0, 1, 1, 1, 0, 0, 0,
       }},
      {5,
       {
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 0, 0, 1, 1, 1, 0, 0, 1,
           1, 0, 0, 1, 1, 1, 0, 0, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
           1, 3, 3, 1, 1, 1, 3, 3, 1,
           1, 0, 0, 1, 1, 1, 0, 0, 1,
           1, 0, 0, 1, 7, 1, 0, 0, 1,
           1, 1, 1, 1, 1, 1, 1, 1, 1,
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    Registro r;
    // 110 troops for at most 81 cells, so each 0 in the expected grids is the template's shape and
    // not a pool that ran out. Nine barricades are just enough: template 4 uses all nine in one
    // row.
    Tropas t = pool({{1, 100}, {3, 9}, {7, 1}});
    GuionAleatorio g(GuionAleatorio::siempreMinimo);
    r.formacion(t, c.tipo);
    EXPECT_EQ(r.formacionInicial_array, c.esperado);
  }
}

TEST(Tropas, CellsDrawInIndexOrderEachWishJustBeforeItsDraw) {
  // Template 1's first drawn cells: index 2 (u8-10), 3, 4, 5 (r), 6 (u8-10). The wish for the
  // first cell takes the pool's only ghost; the next wish for a ghost falls to the proportional
  // draw. The ghost then spreads over the spear orcs it touches.
  Registro r;
  // 60 troops, exactly the cells template 1 fills: two rows of 5, two of 7 and four of 9.
  Tropas t = pool({{8, 1}, {4, 58}, {1, 1}});
  int llamada = 0;
  GuionAleatorio g([&llamada](int32_t minimo, int32_t maximo) {
    ++llamada;
    if (llamada == 1) {
      EXPECT_EQ(minimo, 8);
      EXPECT_EQ(maximo, 10);
      return 8;
    }
    // The second cell's ale(1, 4): difficulty 4, then the 1-in-5 draw missed: a spear orc.
    if (llamada == 2) return 4;
    // Together with the 4 before it this makes the wish a spear orc, and the pool's single one is
    // taken. From here on the lower bound is answered: later wishes are for codes the pool no
    // longer holds, and draw 1 lands on the shamans.
    if (llamada == 3) return 5;
    return minimo;
  });
  r.formacion(t, 1);
  // Must hold before the cells below are read by index, up to 63, the first cell of row 7.
  ASSERT_EQ(r.formacionInicial_array.size(), 72u);
  EXPECT_EQ(r.formacionInicial_array[2], 8);
  EXPECT_EQ(r.formacionInicial_array[3], 8) << "the spear orc drawn next to the ghost turned";
  EXPECT_EQ(r.formacionInicial_array[4], 4) << "then the proportional draw: the shamans";
  EXPECT_EQ(r.formacionInicial_array[63], 1) << "row 7's shamans became spear orcs";
  EXPECT_EQ(t.total(), 0) << "60 cells took the pool's 60 troops";
}

namespace {

// A grid before and after a single clean-up pass, chosen by its number.
struct CasoPasada {
  const char* nombre;
  int pasada;
  std::vector<int> antes, despues;
};

// Makes an empty grid and sets the listed cells by index, row times 9 plus column: 20 is row 2,
// column 2. Indexes are not checked against the number of rows.
std::vector<int> rejilla(std::initializer_list<std::pair<int, int>> celdas, size_t filas = 9) {
  std::vector<int> g(filas * 9, 0);
  for (auto [i, v] : celdas) g[static_cast<size_t>(i)] = v;
  return g;
}

}  // namespace

// Runs each pass alone, so a failure points at one rule and not at the order in which the passes
// follow each other.
TEST(Tropas, CleanUpPassesChangeWhatTheirRulesSay) {
  // In the spreading passes a cell that has just turned counts for the cells scanned after it.
  // Forward from a ghost at 0, cells 1, 2, 11 and 20 turn in one go, while 4 stays because 3 is
  // empty. With the ghost at 12, cell 11 turns but 10 has already been scanned. Passes 3, 4 and 8
  // change the first match and stop.
  const std::vector<CasoPasada> casos{
      {"forward: a chain to the right and down turns in one pass", 1,
       rejilla({{0, 8}, {1, 1}, {2, 1}, {11, 1}, {20, 1}, {4, 1}}),
       rejilla({{0, 8}, {1, 8}, {2, 8}, {11, 8}, {20, 8}, {4, 1}})},
      {"forward: a chain to the left turns only next to the ghost", 1,
       rejilla({{10, 1}, {11, 1}, {12, 8}}), rejilla({{10, 1}, {11, 8}, {12, 8}})},
      {"backward: a chain to the left and up turns in one pass", 2,
       rejilla({{10, 1}, {11, 1}, {12, 8}, {3, 1}}), rejilla({{10, 8}, {11, 8}, {12, 8}, {3, 8}})},
      {"forward: only spear orcs turn", 1, rejilla({{40, 8}, {41, 5}, {49, 2}, {31, 1}}),
       rejilla({{40, 8}, {41, 5}, {49, 2}, {31, 8}})},
      {"the first lone inner shield orc becomes a bomb orc, only that one", 3,
       rejilla({{9, 10}, {11, 10}, {12, 10}, {29, 10}, {40, 10}}),
       rejilla({{9, 10}, {11, 10}, {12, 10}, {29, 13}, {40, 10}})},
      {"shield orcs in row 0 or row 8 or column 8 stay", 3, rejilla({{4, 10}, {76, 10}, {17, 10}}),
       rejilla({{4, 10}, {76, 10}, {17, 10}})},
      {"the first bomb orc of row 7 becomes a barricade", 4, rejilla({{64, 13}, {66, 13}, {70, 13}}),
       rejilla({{64, 3}, {66, 13}, {70, 13}})},
      {"every bomb orc in row 8 becomes a spear orc", 5, rejilla({{72, 13}, {80, 13}, {63, 13}}),
       rejilla({{72, 1}, {80, 1}, {63, 13}})},
      {"every shaman in row 8 becomes a spear orc", 6, rejilla({{73, 4}, {79, 4}, {64, 4}}),
       rejilla({{73, 1}, {79, 1}, {64, 4}})},
      {"every shaman in row 7 becomes a spear orc", 7, rejilla({{63, 4}, {71, 4}, {54, 4}}),
       rejilla({{63, 1}, {71, 1}, {54, 4}})},
      {"the first surrounded inner spear orc becomes a barricade, only that one", 8,
       rejilla({{11, 3}, {19, 3}, {20, 1}, {21, 3}, {29, 3}, {15, 3}, {23, 3}, {24, 1}, {25, 3}, {33, 3}}),
       rejilla({{11, 3}, {19, 3}, {20, 3}, {21, 3}, {29, 3}, {15, 3}, {23, 3}, {24, 1}, {25, 3}, {33, 3}})},
      {"a spear orc on the edge is never surrounded", 8, rejilla({{0, 1}, {1, 3}, {9, 3}}),
       rejilla({{0, 1}, {1, 3}, {9, 3}})},
      {"barricades in row 0 become spear orcs", 9, rejilla({{0, 3}, {8, 3}, {9, 3}}),
       rejilla({{0, 1}, {8, 1}, {9, 3}})},
      {"barricades in row 8 become spear orcs", 10, rejilla({{72, 3}, {76, 3}, {67, 3}}),
       rejilla({{72, 1}, {76, 1}, {67, 3}})},
      // An 8-row grid: the passes over row 8 find nothing, and spreading stops at row 7.
      {"8 rows: row 8's bomb orcs are not looked for", 5, rejilla({{63, 13}}, 8), rejilla({{63, 13}}, 8)},
      {"8 rows: row 8's barricades are not looked for", 10, rejilla({{66, 3}}, 8), rejilla({{66, 3}}, 8)},
      {"8 rows: a ghost in row 7 spreads along it", 1, rejilla({{70, 8}, {71, 1}}, 8),
       rejilla({{70, 8}, {71, 8}}, 8)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<int> g = c.antes;
    // The pass edits the grid in place, hence the copy above, which leaves the case's own grid
    // untouched.
    brakmoor::NivelMapas::pasadaFormacion(g, c.pasada);
    EXPECT_EQ(g, c.despues);
  }
}
