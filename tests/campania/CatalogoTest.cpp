// The campaign catalogue checked level by level against its table (sizes, reinforcements, block
// list, boss, spell, aims, next level), and the make-up rules of the zones: codes allowed in grids
// and in reinforcement rows, the level where each code first appears, mirror symmetry, empty rows
// between filled ones, columns left empty in every reinforcement row, and the bosses' cells.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "campania/Registro.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "campania/Campania.h"
#include "entities/CodigosCelda.h"

using namespace brakmoor;
using prueba::Registro;

namespace {

// Expected data of a level's single boss: numero is compared with the recorded id, columna and
// fila with its cell, and vida twice, with the recorded life and with ten times numero. A row
// giving boss 3 a life of 35 would fail even if the definition agreed with it.
struct Jefe {
  uint32_t numero;
  int vida, columna, fila;
};
// An aim as a label and a number. The label must be spelled as in objetivos(), since the two are
// compared as strings; the yes/no aims "last line" and "obstacles" carry the value 1.
struct Objetivo {
  std::string etiqueta;
  int valor;
};
// One row of the catalogue's table. siguiente: -1 none, -2 none and the credits.
struct Fila {
  int id;
  // objetos counts the non-zero cells of the initial grid, boss cells included. finitas and
  // infinitas are rows, not troops, and their sum must equal the rows held in the reinforcement
  // array, as 6 + 7 = 13 for 4-12.
  uint32_t filas, objetos, finitas, infinitas;
  // Compared element by element, zeros included, so {0, 1} and {1} are different lists.
  std::vector<int> bloques;
  std::optional<Jefe> jefe;
  // A hechizo of 0 means the level grants none; granted spells have negative ids. mana is checked
  // on every level, so a row without a spell must still state its 0.
  int hechizo, mana;
  // The slots follow the order in which objetivos() looks at the fields, not an order of choice:
  // "spears" must come before "curses", for example, or a correct level fails.
  Objetivo slot1, slot2;
  int siguiente;
};

// Built on the first call and then shared by reference. The rows must keep the order of
// Campania::niveles(), because the first test compares the two lists index by index.
const std::vector<Fila>& tabla() {
  static const std::vector<Fila> t{
    {101, 4, 21, 3, 0, {0, 0, 1, 1, 1}, {}, 0, 0, {"lives", 5}, {"time", 60}, 102},
    {102, 3, 17, 3, 0, {1, 1, 1}, {}, 0, 0, {"wizards", 9}, {"spears", 14}, 103},
    {103, 7, 51, 6, 0, {1, 0, 2, 0, 0, 3}, {}, 0, 0, {"time", 100}, {"spears", 18}, 104},
    {104, 6, 15, 11, 0, {3, 4, 0, 2, 0, 2}, {}, 0, 0, {"lives", 5}, {"obstacles", 1}, 105},
    {105, 6, 36, 4, 0, {3, 1}, {}, -1, 80, {"wizards", 6}, {"time", 70}, 106},
    {106, 9, 35, 7, 0, {5, 1, 1}, {}, 0, 0, {"unhurt", 10}, {"spears", 24}, 107},
    {107, 7, 63, 0, 0, {}, {}, 0, 0, {"lives", 3}, {"time", 80}, 108},
    {108, 7, 54, 1, 3, {0, 1}, Jefe{1, 10, 3, 0}, 0, 0, {"wizards", 6}, {"spears", 30}, 201},
    {201, 8, 8, 7, 0, {1, 0, 2, 0, 2, 0, 2}, {}, 0, 0, {"lives", 5}, {"curses", 0}, 202},
    {202, 6, 54, 2, 0, {}, {}, 0, 0, {"wizards", 3}, {"obstacles", 1}, 203},
    {203, 7, 48, 4, 0, {1, 1, 0, 2}, {}, 0, 0, {"lives", 4}, {"spells", 0}, 204},
    {204, 6, 45, 5, 0, {2, 0, 0, 3}, {}, -2, 90, {"lives", 3}, {"wizards", 7}, 205},
    {205, 8, 64, 0, 0, {}, {}, 0, 0, {"time", 70}, {"curses", 1}, 206},
    {206, 8, 64, 6, 0, {0, 2, 1, 1, 1, 1}, {}, 0, 0, {"spears", 22}, {"curses", 0}, 207},
    {207, 7, 55, 4, 0, {3, 1}, {}, 0, 0, {"time", 90}, {"curses", 1}, 208},
    {208, 7, 36, 5, 0, {0, 3, 0, 1, 1}, {}, 0, 0, {"curses", 0}, {"obstacles", 1}, 209},
    {209, 7, 63, 4, 0, {}, {}, 0, 0, {"lives", 4}, {"spells", 1}, 210},
    {210, 6, 48, 2, 3, {}, Jefe{2, 20, 3, 0}, 0, 0, {"time", 180}, {"curses", 2}, 301},
    {301, 5, 28, 2, 0, {}, {}, 0, 0, {"wizards", 8}, {"last line", 1}, 302},
    {302, 9, 43, 8, 0, {}, {}, 0, 0, {"unhurt", 20}, {"spears", 16}, 303},
    {303, 8, 36, 7, 0, {1, 1, 0, 2, 0, 0, 3}, {}, 0, 0, {"time", 100}, {"spells", 1}, 304},
    {304, 7, 63, 0, 0, {}, {}, 0, 0, {"time", 110}, {"obstacles", 1}, 305},
    {305, 6, 54, 2, 0, {1, 1}, {}, 0, 0, {"time", 140}, {"spears", 28}, 306},
    {306, 9, 53, 12, 0, {0, 2, 0, 0, 3, 0, 0, 3, 0, 0, 0, 4}, {}, 0, 0, {"unhurt", 70}, {"obstacles", 1}, 307},
    {307, 6, 36, 6, 0, {0, 2, 0, 2, 0, 2}, {}, -3, 60, {"wizards", 4}, {"spears", 42}, 308},
    {308, 5, 13, 5, 0, {0, 0, 0, 4, 1}, {}, 0, 0, {"wizards", 7}, {"cannonballs", 4}, 309},
    {309, 8, 65, 3, 0, {2, 1}, {}, 0, 0, {"wizards", 5}, {"time", 120}, 310},
    {310, 5, 27, 0, 4, {}, Jefe{3, 30, 3, 0}, 0, 0, {"spears", 44}, {"cannonballs", 28}, 401},
    {401, 3, 27, 1, 0, {}, {}, 0, 0, {"spears", 20}, {"curses", 0}, 402},
    {402, 7, 43, 4, 0, {1, 0, 0, 3}, {}, 0, 0, {"unhurt", 80}, {"last line", 1}, 403},
    {403, 7, 45, 1, 0, {}, {}, 0, 0, {"time", 120}, {"last line", 1}, 404},
    {404, 5, 27, 4, 0, {0, 1, 1, 0, 1, 1}, {}, 0, 0, {"lives", 2}, {"spells", 2}, 405},
    {405, 7, 43, 3, 0, {2, 1}, {}, 0, 0, {"lives", 3}, {"spears", 48}, 406},
    {406, 8, 33, 5, 0, {0, 0, 0, 3, 1, 1}, {}, -4, 120, {"wizards", 4}, {"time", 140}, 407},
    {407, 5, 28, 5, 0, {0, 0, 1, 1, 1, 0, 2}, {}, 0, 0, {"time", 130}, {"spells", 2}, 408},
    {408, 9, 65, 2, 0, {0, 0, 2}, {}, 0, 0, {"spears", 32}, {"spells", 3}, 409},
    {409, 7, 59, 4, 0, {0, 0, 2, 1, 1}, {}, 0, 0, {"spears", 36}, {"last line", 1}, 410},
    {410, 5, 37, 5, 0, {0, 1, 1, 1, 1, 1}, {}, 0, 0, {"unhurt", 50}, {"last line", 1}, 411},
    {411, 4, 18, 7, 0, {0, 2, 1, 1, 1, 1, 0, 2}, {}, 0, 0, {"time", 140}, {"cannonballs", 20}, 412},
    {412, 6, 37, 6, 7, {0, 0, 0, 3, 0, 0, 3, 0, 1, 1, 1}, Jefe{4, 40, 4, 1}, 0, 0, {"wizards", 4}, {"curses", 3}, -1},
    {501, 8, 22, 0, 0, {}, {}, 0, 0, {"time", 50}, {"spears", 12}, 502},
    {502, 6, 48, 3, 0, {}, {}, 0, 0, {"time", 130}, {"spears", 46}, 503},
    {503, 6, 33, 2, 0, {0, 0, 0, 2}, {}, 0, 0, {"time", 170}, {"obstacles", 1}, 504},
    {504, 7, 56, 0, 0, {}, {}, 0, 0, {"spells", 2}, {"obstacles", 1}, 505},
    {505, 8, 57, 0, 0, {}, {}, 0, 0, {"spears", 38}, {"spells", 1}, 506},
    {506, 8, 56, 0, 0, {}, {}, 0, 0, {"wizards", 3}, {"time", 90}, 507},
    {507, 7, 50, 0, 0, {}, {}, 0, 0, {"wizards", 3}, {"curses", 0}, 508},
    {508, 7, 63, 2, 0, {}, {}, 0, 0, {"unhurt", 40}, {"spells", 2}, 509},
    {509, 7, 25, 4, 0, {0, 1, 1, 1, 1}, {}, -5, 100, {"lives", 3}, {"time", 110}, 510},
    {510, 8, 56, 3, 0, {2, 1}, {}, 0, 0, {"time", 110}, {"last line", 1}, 511},
    {511, 9, 71, 4, 0, {}, {}, 0, 0, {"lives", 4}, {"obstacles", 1}, 512},
    {512, 9, 78, 2, 0, {0, 1, 1}, {}, 0, 0, {"time", 150}, {"curses", 2}, 513},
    {513, 7, 63, 5, 0, {1, 2, 1, 1}, {}, 0, 0, {"wizards", 4}, {"obstacles", 1}, 514},
    {514, 6, 54, 0, 0, {}, {}, 0, 0, {"time", 190}, {"cannonballs", 16}, 515},
    {515, 6, 33, 2, 1, {}, Jefe{5, 50, 3, 0}, 0, 0, {"unhurt", 90}, {"spears", 40}, -1},
    {601, 8, 30, 2, 0, {0, 1, 1}, {}, 0, 0, {"spells", 0}, {"obstacles", 1}, 602},
    {602, 7, 45, 5, 0, {0, 3, 2}, {}, 0, 0, {"spells", 1}, {"last line", 1}, 603},
    {603, 8, 37, 30, 0, {6, 0, 6, 0, 6, 0, 6, 0, 6}, {}, 0, 0, {"wizards", 3}, {"obstacles", 1}, 604},
    {604, 7, 45, 5, 0, {1, 1, 1, 0, 2}, {}, 0, 0, {"wizards", 3}, {"curses", 4}, 605},
    {605, 9, 41, 9, 0, {2, 0, 2, 0, 0, 3, 0, 2}, {}, 0, 0, {"spells", 3}, {"last line", 1}, 606},
    {606, 7, 57, 4, 0, {1, 1, 0, 2}, {}, 0, 0, {"spears", 26}, {"spells", 1}, 607},
    {607, 8, 69, 5, 0, {0, 1, 1, 1, 1, 0, 1}, {}, 0, 0, {"curses", 1}, {"obstacles", 1}, 608},
    {608, 8, 30, 6, 0, {2, 2, 2}, {}, 0, 0, {"cannonballs", 12}, {"last line", 1}, 609},
    {609, 6, 46, 0, 0, {}, {}, 0, 0, {"lives", 3}, {"spears", 34}, 610},
    {610, 8, 72, 4, 0, {0, 1, 1, 1, 1}, {}, 0, 0, {"unhurt", 30}, {"obstacles", 1}, 611},
    {611, 8, 42, 1, 0, {0, 1}, {}, 0, 0, {"curses", 2}, {"last line", 1}, 612},
    {612, 7, 63, 4, 0, {}, {}, 0, 0, {"wizards", 2}, {"time", 160}, 613},
    {613, 7, 49, 2, 0, {}, {}, 0, 0, {"cannonballs", 8}, {"spells", 4}, 614},
    {614, 7, 58, 1, 0, {0, 1}, {}, 0, 0, {"unhurt", 60}, {"cannonballs", 24}, 615},
    {615, 5, 28, 4, 11, {0, 1}, Jefe{6, 60, 4, 4}, 0, 0, {"time", 240}, {"spears", 50}, -2},
  };
  return t;
}

// Turns an id into the name used in failure traces: 412 gives 412 / 100 = 4 and 412 % 100 = 12, so
// "4-12".
std::string nombre(int id) { return std::to_string(id / 100) + "-" + std::to_string(id % 100); }

// The result is a key into the zone tables, which start at 1. The test level 0 would give zone 0,
// for which their at() throws, so it must not be passed through those checks.
int zonaDe(int id) { return id / 100; }

// The aims a record sets, by label, in their check order.
std::vector<Objetivo> objetivos(const GestionObjetivos& g) {
  std::vector<Objetivo> r;
  // -1 marks an aim that is not set, while 0 is a real limit: 2-1 asks for "curses" 0 and 2-3 for
  // "spells" 0. Testing for non-zero here would lose both.
  auto num = [&](const char* e, int32_t v) { if (v != -1) r.push_back({e, v}); };
  num("lives", g.estrella_por_numeroMinDeVidas);
  num("wizards", g.estrella_por_numeroMinDeMagos);
  num("time", g.estrella_por_tiempoMenorOIgual);
  num("unhurt", g.estrella_por_tiempoMinSinPerderVidaMenorOIgual);
  num("spears", g.estrella_por_numeroMinDeLanzasRecogidas);
  num("cannonballs", g.estrella_por_numeroMinDeBalasRecogidas);
  num("curses", g.estrella_por_numeroDeMaldicionesRecibidasMenorOIgual);
  num("spells", g.estrella_por_numeroDeHechizosLanzadosMenorOIgual);
  // The last two aims are flags without a number, so they enter the list with a fixed 1 to match
  // the table's rows.
  if (g.estrella_por_noLleguenLosEnemigosALaUltimaLinea) r.push_back({"last line", 1});
  if (g.estrella_por_DestruirTodasLasBarricadas) r.push_back({"obstacles", 1});
  return r;
}

// Boss cells by level: index to code.
std::map<int, int> celdasJefe(int id) {
  std::map<int, int> m;
  // Fills the 3 x 3 square of columns 3 to 5 and rows 0 to 2, that is the indices 3-5, 12-14 and
  // 21-23. Cells with another code are overwritten afterwards, so the call has to come first in
  // each case.
  auto bloque = [&](int codigo) {
    for (int f = 0; f < 3; ++f)
      for (int c = 3; c <= 5; ++c) m[c + 9 * f] = codigo;
  };
  switch (id) {
    case 108: bloque(60); break;
    // Indices 21 and 23 are the two lower corners of the square; its lower middle cell, 22, keeps
    // 50.
    case 210: bloque(50); m[3 + 18] = 52; m[5 + 18] = 52; break;
    case 310: bloque(60); m[3] = 62; m[5] = 62; break;
    // Index 13 is column 4 of row 1, the same cell the table gives for this boss.
    case 412: m[4 + 9] = 76; break;
    case 515: bloque(40); m[4] = 42; break;
    // Two cells in column 4: index 31 in row 3 and index 40 in row 4. The second is the cell the
    // table gives for the boss.
    case 615: m[4 + 27] = 70; m[4 + 36] = 71; break;
    // A level without an entry returns an empty map, which makes the caller demand a code below 40
    // in each of its cells.
    default: break;
  }
  return m;
}

// Codes by zone, without the 0 of an empty cell. The lists are checked both ways: a code missing
// here fails where it is used, and a code listed here but used nowhere in the zone's grids fails
// too.
const std::map<int, std::set<int>> kCodigosRejilla{
    {1, {1, 2, 3, 60}},
    {2, {1, 2, 3, 4, 50, 52}},
    {3, {1, 2, 3, 4, 5, 7, 60, 62}},
    {4, {1, 2, 3, 4, 5, 6, 7, 8, 76}},
    {5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 40, 42}},
    {6, {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 70, 71}},
};
// Checked both ways like the grid lists, but against finite and endless rows together, since both
// lie in the same array.
const std::map<int, std::set<int>> kCodigosRefuerzos{
    {1, {1, 2}}, {2, {1, 2, 4}}, {3, {1, 2, 4, 5}}, {4, {1, 2, 4, 5, 6, 8}},
    {5, {2, 4, 5, 6, 8, 10}}, {6, {1, 2, 4, 5, 6, 8, 13}},
};
// Code to the first level that holds it, in its grid or in its reinforcements. The whole map is
// compared, so a new code needs an entry, and moving a code to an earlier level means changing its
// entry.
const std::map<int, int> kPrimerUso{
    {1, 101}, {2, 102}, {3, 104}, {60, 108}, {4, 201}, {50, 210}, {52, 210},
    {5, 301}, {7, 308}, {62, 310}, {6, 401}, {8, 407}, {76, 412}, {10, 501},
    {9, 503}, {40, 515}, {42, 515}, {13, 601}, {14, 609}, {70, 615}, {71, 615},
};
// Compared as a whole set: making one of these levels symmetric breaks the test just as an uneven
// row in another level does.
const std::set<int> kAsimetricos{303, 304, 306, 411, 505, 611};

// Compares columns 0 to 3 with 8 to 5 in each row; column 4 is its own mirror. The grid must
// consist of whole rows, or the mirrored index would run past its end. An empty grid counts as
// symmetric.
bool simetrica(const std::vector<int>& g) {
  for (size_t f = 0; f * 9 < g.size(); ++f)
    for (size_t c = 0; c < 4; ++c)
      if (g[f * 9 + c] != g[f * 9 + 8 - c]) return false;
  return true;
}

// f must name a complete row of the grid, as nothing here checks the bound.
bool filaVacia(const std::vector<int>& g, size_t f) {
  for (size_t c = 0; c < 9; ++c)
    if (g[f * 9 + c] != 0) return false;
  return true;
}

// Finds the first and last filled rows, then looks for an empty one between them. Empty rows above
// the first or below the last are not gaps: with rows 1 and 2 filled out of four the answer is
// false, with rows 0 and 2 it is true.
bool huecoEntreFilas(const std::vector<int>& g) {
  const size_t n = g.size() / 9;
  std::optional<size_t> primera, ultima;
  for (size_t f = 0; f < n; ++f)
    if (!filaVacia(g, f)) {
      if (!primera) primera = f;
      ultima = f;
    }
  // A grid with nothing in it has no gap; leaving here also keeps the empty optionals from being
  // dereferenced below.
  if (!primera) return false;
  for (size_t f = *primera; f < *ultima; ++f)
    if (filaVacia(g, f)) return true;
  return false;
}

std::set<int> columnasVaciasEnRefuerzos(const std::vector<int>& r) {
  std::set<int> vacias;
  // Without reinforcements the answer is the empty set, not all nine columns. Otherwise the levels
  // with no rows at all would be counted among those that leave a column free.
  if (r.empty()) return vacias;
  for (int c = 0; c < 9; ++c) {
    bool vacia = true;
    // Steps of nine stay in one column: for column 3 the indices are 3, 12, 21 and so on through
    // finite and endless rows alike.
    for (size_t i = static_cast<size_t>(c); i < r.size(); i += 9)
      if (r[i] != 0) vacia = false;
    if (vacia) vacias.insert(c);
  }
  return vacias;
}

// Game is a single shared instance, so a level number written by one test would still be there in
// the next. Resetting it on both sides makes the tests independent of their order and of other
// suites in the same program.
class Catalogo : public ::testing::Test {
 protected:
  void SetUp() override { Game::instance().nivel_actual = 0; }
  void TearDown() override { Game::instance().nivel_actual = 0; }
};

}  // namespace

TEST_F(Catalogo, TheTableHasSeventyLevelsInSixZones) {
  // An assertion that stops the test, because the loop below uses the table's size to index the
  // catalogue too.
  ASSERT_EQ(tabla().size(), 70u);
  EXPECT_EQ(Campania::niveles().size(), 70u);
  for (size_t i = 0; i < tabla().size(); ++i) EXPECT_EQ(tabla()[i].id, Campania::niveles()[i]);
  for (int id : Campania::niveles()) EXPECT_TRUE(Campania::existe(id)) << id;
  // The test level exists and can be defined, yet it is not among the seventy that niveles()
  // lists.
  EXPECT_TRUE(Campania::existe(0));
  // Mostly the numbers just outside each zone: 100 lies before 1-1, 109 follows the eight levels
  // of zone 1, 413 the twelve of zone 4, and 701 would open a seventh zone.
  for (int id : {-1, 1, 100, 109, 211, 311, 413, 516, 616, 701, 9999}) EXPECT_FALSE(Campania::existe(id)) << id;
}

TEST_F(Catalogo, EveryLevelMatchesItsRowOfTheTable) {
  for (const auto& fila : tabla()) {
    SCOPED_TRACE(nombre(fila.id));
    // A fresh record for each row, so starts, bosses and spells counted for one level cannot leak
    // into the next.
    Registro r;
    // Back to 0 before each definition; the spell check further down relies on it to tell that the
    // grant came before the level number was set.
    Game::instance().nivel_actual = 0;
    ASSERT_TRUE(Campania::definir(r, fila.id));
    ASSERT_EQ(r.inicios, 1) << "the definition starts its level exactly once";
    EXPECT_EQ(r.game.nivel_actual, fila.id);
    // The record does not change once the level has been asked to start.
    EXPECT_EQ(r.formacionInicial_array, r.alIniciar.formacionInicial);
    EXPECT_EQ(r.formacionRefuerzos_array, r.alIniciar.formacionRefuerzos);
    EXPECT_EQ(r.situacionBloquesRefuerzos_array, r.alIniciar.bloques);
    EXPECT_EQ(r.game.nivel_actual, r.alIniciar.nivelActual);

    // Initial grid: whole rows, the size and object count of the table, its last row used.
    const auto& g = r.formacionInicial_array;
    // Whole rows come first, as the row arithmetic below divides by nine and would silently drop a
    // partial row.
    ASSERT_EQ(g.size() % 9, 0u);
    EXPECT_LE(g.size(), 81u);
    EXPECT_EQ(g.size() / 9, fila.filas);
    uint32_t objetos = 0;
    // Each comparison adds 0 or 1. In 1-1 three rows of seven troops give the 21 of the table.
    for (int c : g) objetos += c != 0;
    EXPECT_EQ(objetos, fila.objetos);
    // Without this an extra empty row at the bottom could raise the row count and still match a
    // table row changed along with it.
    EXPECT_FALSE(filaVacia(g, g.size() / 9 - 1)) << "a grid's last row holds something";

    // Reinforcement rows: whole rows, finite and endless counts, only advancing kinds.
    ASSERT_EQ(r.formacionRefuerzos_array.size() % 9, 0u);
    EXPECT_EQ(r.numRefuerzosInfinitos, fila.infinitas);
    EXPECT_EQ(r.numFilasRefuerzos(), fila.finitas + fila.infinitas);
    // The zeros of empty cells go through this check as well, so the rule has to admit them.
    for (int c : r.formacionRefuerzos_array) EXPECT_TRUE(CodigosCelda::admitidoEnRefuerzos(c)) << c;
    EXPECT_EQ(r.situacionBloquesRefuerzos_array, fila.bloques);

    // Boss: addBoss once with number, life 10 x number, cell; its cells exactly where it stands.
    const auto celdas = celdasJefe(fila.id);
    if (fila.jefe) {
      // Stops here if there is not exactly one boss, since the lines below read element 0.
      ASSERT_EQ(r.jefes.size(), 1u);
      EXPECT_EQ(r.jefes[0].id, fila.jefe->numero);
      EXPECT_EQ(r.jefes[0].vida, fila.jefe->vida);
      EXPECT_EQ(r.jefes[0].vida, static_cast<int>(10 * fila.jefe->numero));
      EXPECT_EQ(r.jefes[0].x, fila.jefe->columna);
      EXPECT_EQ(r.jefes[0].y, fila.jefe->fila);
      EXPECT_GT(fila.infinitas, 0u) << "every boss level has an endless block";
    } else {
      EXPECT_TRUE(r.jefes.empty());
    }
    for (size_t i = 0; i < g.size(); ++i) {
      const auto it = celdas.find(static_cast<int>(i));
      if (it != celdas.end()) EXPECT_EQ(g[i], it->second) << "cell " << i;
      else EXPECT_LT(g[i], 40) << "cell " << i << " is no boss cell";
    }

    // Spell: granted first, while nivel_actual still holds 0, with exactly its cost in mana.
    if (fila.hechizo != 0) {
      // Comparing with a one-element list checks the spell and also that it was granted once.
      EXPECT_EQ(r.hechizos, std::vector<int>{fila.hechizo});
      EXPECT_EQ(r.nivelAlConceder, 0);
      EXPECT_EQ(r.tutorial_id_hechizo, fila.hechizo);
    } else {
      EXPECT_TRUE(r.hechizos.empty());
    }
    EXPECT_EQ(r.mana_inicial, fila.mana);

    // Exactly the two aims of the table, in slot order.
    const auto obj = objetivos(*r.gobj);
    // Must stop the test on another count, because both slots are read by index next.
    ASSERT_EQ(obj.size(), 2u);
    EXPECT_EQ(obj[0].etiqueta, fila.slot1.etiqueta);
    EXPECT_EQ(obj[0].valor, fila.slot1.valor);
    EXPECT_EQ(obj[1].etiqueta, fila.slot2.etiqueta);
    EXPECT_EQ(obj[1].valor, fila.slot2.valor);
    EXPECT_EQ(r.gobj->challenge_activado, 0u);
    // -1 stands for no countdown, as in the challenge that has none.
    EXPECT_EQ(r.gobj->cuenta_atras_tiempo, -1);

    // Next level: its definition, none at the end of a chain, the credits after 6-15.
    if (fila.siguiente > 0) {
      ASSERT_TRUE(r.p_set_proximo_nivel);
      EXPECT_FALSE(r.p_set_presentacion_al_terminar_nivel);
      // Puts the level number back so that the next definition starts from 0, as the first one
      // did.
      Game::instance().nivel_actual = 0;
      // This refills the same record with the next level, and g refers to an array in that record.
      // Checks on the current row therefore have to stand above this call.
      r.p_set_proximo_nivel();
      EXPECT_EQ(r.game.nivel_actual, fila.siguiente);
    } else {
      EXPECT_FALSE(r.p_set_proximo_nivel);
      // Separates the two kinds of ending: -1 must leave the credits unset, -2 must set them.
      EXPECT_EQ(static_cast<bool>(r.p_set_presentacion_al_terminar_nivel), fila.siguiente == -2);
      if (fila.siguiente == -2) {
        r.p_set_presentacion_al_terminar_nivel();
        EXPECT_EQ(r.creditos, 1);
      }
    }
  }
}

TEST_F(Catalogo, ZoneMakeUpCodesAndFirstUses) {
  std::map<int, std::set<int>> rejilla, refuerzos;
  std::map<int, int> primerUso;
  for (int id : Campania::niveles()) {
    SCOPED_TRACE(nombre(id));
    Registro r;
    Campania::definir(r, id);
    const int z = zonaDe(id);
    for (int c : r.formacionInicial_array) {
      // Empty cells are not a code in the lists above and would fail the lookup.
      if (c == 0) continue;
      EXPECT_TRUE(kCodigosRejilla.at(z).count(c)) << "grid code " << c;
      rejilla[z].insert(c);
      // Keeps the first level met. This is the earliest one because niveles() runs in campaign
      // order; grid and reinforcements share the map, so either can be the first use.
      if (!primerUso.count(c)) primerUso[c] = id;
    }
    for (int c : r.formacionRefuerzos_array) {
      if (c == 0) continue;
      EXPECT_TRUE(kCodigosRefuerzos.at(z).count(c)) << "reinforcement code " << c;
      refuerzos[z].insert(c);
      if (!primerUso.count(c)) primerUso[c] = id;
    }
  }
  for (int z = 1; z <= 6; ++z) {
    SCOPED_TRACE(z);
    // The checks inside the loop name the level with a forbidden code; this equality adds the
    // other half, that each listed code really occurs in its zone.
    EXPECT_EQ(rejilla[z], kCodigosRejilla.at(z));
    EXPECT_EQ(refuerzos[z], kCodigosRefuerzos.at(z));
  }
  EXPECT_EQ(primerUso, kPrimerUso);
}

TEST_F(Catalogo, ZoneAveragesOfRowsAndObjects) {
  // Rows and objects per level, rounded to one decimal. Zone 1 has 49 rows and 292 objects in 8
  // levels: 6.125 becomes 6.1, and 36.5 stays.
  const std::map<int, std::pair<double, double>> medias{
      {1, {6.1, 36.5}}, {2, {7.0, 48.5}}, {3, {6.8, 41.8}},
      {4, {6.1, 38.5}}, {5, {7.3, 51.0}}, {6, {7.3, 47.5}}};
  std::map<int, std::vector<double>> filas, objetos;
  for (int id : Campania::niveles()) {
    Registro r;
    Campania::definir(r, id);
    filas[zonaDe(id)].push_back(static_cast<double>(r.formacionInicial_array.size() / 9));
    double n = 0;
    for (int c : r.formacionInicial_array) n += c != 0;
    objetos[zonaDe(id)].push_back(n);
  }
  auto media = [](const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    // Scales by ten, rounds to a whole number and scales back, so 6.125 goes through 61.25 and 61
    // to 6.1, the same double as the literal it is compared with.
    return std::round(s / static_cast<double>(v.size()) * 10) / 10;
  };
  for (const auto& [z, m] : medias) {
    SCOPED_TRACE(z);
    // The array counts zones from 0 and the map from 1, hence z - 1.
    EXPECT_EQ(filas[z].size(), Campania::NIVELES_POR_ZONA[z - 1]);
    EXPECT_DOUBLE_EQ(media(filas[z]), m.first);
    EXPECT_DOUBLE_EQ(media(objetos[z]), m.second);
  }
}

TEST_F(Catalogo, SymmetryGapsAndEmptyColumns) {
  std::set<int> asimetricos, conHueco, columnasVacias;
  uint32_t conBloques = 0, sinRefuerzos = 0;
  std::set<int> sinNada;
  for (int id : Campania::niveles()) {
    Registro r;
    Campania::definir(r, id);
    if (!simetrica(r.formacionInicial_array)) asimetricos.insert(id);
    if (huecoEntreFilas(r.formacionInicial_array)) conHueco.insert(id);
    // Counts a level when at least one column stays free in its reinforcements; levels without any
    // are left out because the helper returns an empty set for them.
    if (!columnasVaciasEnRefuerzos(r.formacionRefuerzos_array).empty()) columnasVacias.insert(id);
    if (!r.situacionBloquesRefuerzos_array.empty()) ++conBloques;
    if (r.formacionRefuerzos_array.empty()) sinNada.insert(id);
  }
  sinRefuerzos = static_cast<uint32_t>(sinNada.size());
  EXPECT_EQ(asimetricos, kAsimetricos);
  EXPECT_EQ(conHueco.size(), 11u);
  EXPECT_TRUE(conHueco.count(108)) << "1-8 leaves row 3 empty";
  EXPECT_EQ(columnasVacias.size(), 27u);
  EXPECT_EQ(conBloques, 46u);
  EXPECT_EQ(sinRefuerzos, 10u);
  // Levels with neither finite nor endless rows. 3-10 has no finite row but is absent here, since
  // its four endless rows fill the array.
  EXPECT_EQ(sinNada, (std::set<int>{107, 205, 304, 501, 504, 505, 506, 507, 514, 609}));
  // Reinforcements never enter where the big bosses stand.
  for (int id : {108, 210, 310, 515}) {
    SCOPED_TRACE(nombre(id));
    Registro r;
    Campania::definir(r, id);
    const auto vacias = columnasVaciasEnRefuerzos(r.formacionRefuerzos_array);
    for (int c : {3, 4, 5}) EXPECT_TRUE(vacias.count(c)) << c;
  }
}

TEST_F(Catalogo, AimsAreUsedAsOftenAsTheTableSays) {
  std::map<std::string, int> usos;
  for (int id : Campania::niveles()) {
    Registro r;
    Campania::definir(r, id);
    for (const auto& o : objetivos(*r.gobj)) ++usos[o.etiqueta];
  }
  // Two aims in each of seventy levels make 140 uses, which is the sum of these counts. Swapping
  // an aim in one level therefore changes two entries.
  const std::map<std::string, int> esperado{
      {"time", 25}, {"spears", 20}, {"wizards", 17}, {"spells", 14}, {"curses", 13},
      {"obstacles", 13}, {"lives", 12}, {"last line", 10}, {"unhurt", 9}, {"cannonballs", 7}};
  EXPECT_EQ(usos, esperado);
}

TEST_F(Catalogo, ChainsRunFromOneOneToFourTwelveAndZonesFiveAndSixAlone) {
  auto recorrer = [](int desde) {
    std::vector<int> visto;
    Registro r;
    Game::instance().nivel_actual = 0;
    Campania::definir(r, desde);
    visto.push_back(r.game.nivel_actual);
    // The limit of 100 ends the walk if a definition ever led back to an earlier level; the
    // comparison below then fails instead of the test hanging.
    while (r.p_set_proximo_nivel && visto.size() < 100) {
      Game::instance().nivel_actual = 0;
      // Copied before it is called, because the call redefines the record and so replaces the very
      // member that holds it.
      auto siguiente = r.p_set_proximo_nivel;
      siguiente();
      visto.push_back(r.game.nivel_actual);
    }
    return visto;
  };
  // Expands pairs of zone and level count into ids: {1, 8} becomes 101 to 108.
  auto rango = [](std::vector<std::pair<int, int>> zonas) {
    std::vector<int> v;
    for (auto [z, n] : zonas)
      for (int i = 1; i <= n; ++i) v.push_back(z * 100 + i);
    return v;
  };
  EXPECT_EQ(recorrer(101), rango({{1, 8}, {2, 10}, {3, 10}, {4, 12}}));
  EXPECT_EQ(recorrer(501), rango({{5, 15}}));
  EXPECT_EQ(recorrer(601), rango({{6, 15}}));
  EXPECT_EQ(recorrer(310).at(1), 401) << "3-10 leads straight into 4-1";
}

TEST_F(Catalogo, FirstLevelTeachesByItsForm) {
  Registro r;
  r.set_Nivel_1_1();
  const auto& g = r.formacionInicial_array;
  ASSERT_EQ(g.size(), 36u);
  for (int f = 0; f < 4; ++f)
    for (int c = 0; c < 9; ++c) {
      // Rows 1 to 3 and columns 1 to 7 hold troops, 3 x 7 = 21, with the top row and both side
      // columns left free.
      const bool dentro = f >= 1 && c >= 1 && c <= 7;
      EXPECT_EQ(g[static_cast<size_t>(c + 9 * f)], dentro ? 1 : 0) << c << "," << f;
    }
  // Three more such rows, one at a time after two lulls.
  EXPECT_EQ(r.formacionRefuerzos_array, std::vector<int>(g.begin() + 9, g.end()));
}

TEST_F(Catalogo, BossOneStandsOnAnEmptyRowWithDrummersAtItsSides) {
  Registro r;
  r.set_Nivel_1_8();
  const auto& g = r.formacionInicial_array;
  EXPECT_EQ(g[0 + 9 * 1], 1);
  int tamboresFila1 = 0, tamboresAbajo = 0;
  for (int c = 0; c < 9; ++c) {
    tamboresFila1 += g[static_cast<size_t>(c + 9)] == 2;
    EXPECT_EQ(g[static_cast<size_t>(c + 27)], 0) << "row 3 is empty";
    for (int f = 4; f <= 6; ++f) {
      const int k = g[static_cast<size_t>(c + 9 * f)];
      // Rows 4 to 6 have no empty cell. With row 3 empty, the table's 54 objects are the other six
      // rows completely filled.
      EXPECT_TRUE(k == 1 || k == 2);
      tamboresAbajo += k == 2;
    }
  }
  EXPECT_EQ(tamboresFila1, 2);
  EXPECT_EQ(tamboresAbajo, 2);
  EXPECT_EQ(r.numFilasRefuerzos(), 4u);
}

TEST_F(Catalogo, ThreeTensFirstReinforcementIsItsEndlessBlocksLastRow) {
  Registro r;
  r.set_Nivel_3_10();
  uint32_t refuerzos = r.numFilasRefuerzos();
  ASSERT_EQ(refuerzos, 4u);
  const auto& f = r.formacionRefuerzos_array;
  // Rows are taken from the end of the array: with four rows the first one to enter starts at
  // index 3 x 9 = 27.
  EXPECT_EQ(r.tomarFilaRefuerzos(refuerzos), std::vector<int>(f.begin() + 27, f.end()));
  // Together with the take above this makes four, one full pass through the block, using the same
  // counter throughout.
  for (int i = 0; i < 3; ++i) r.tomarFilaRefuerzos(refuerzos);
  EXPECT_EQ(refuerzos, 4u) << "the endless block comes round again";
}

TEST_F(Catalogo, SixFifteensEndlessBlockDrawsFortyNineTroopsAnewEachTime) {
  // Seeds the generator before defining the level, because the troops are drawn during the
  // definition. It returns the first 99 cells, the 11 endless rows that stand ahead of the finite
  // ones.
  auto bloque = [](uint64_t semilla) {
    Utils::sembrar(semilla);
    Registro r;
    r.set_Nivel_6_15();
    EXPECT_EQ(r.numRefuerzosInfinitos, 11u);
    return std::vector<int>(r.formacionRefuerzos_array.begin(), r.formacionRefuerzos_array.begin() + 99);
  };
  const auto a = bloque(7), a2 = bloque(7);
  EXPECT_EQ(a, a2) << "the draws come from the seeded generator";
  std::vector<std::vector<int>> otros;
  for (uint64_t semilla : {8u, 9u, 10u, 11u}) otros.push_back(bloque(semilla));
  const std::set<int> sorteables{1, 2, 4, 5, 6, 13};
  int sorteadas = 0, filasFijas = 0;
  for (size_t f = 0; f < 11; ++f) {
    bool cambia = false;
    // A row counts as drawn if one of its cells differs between seed 7 and another seed. Four
    // other seeds are compared so that a drawn row is very unlikely to pass for a fixed one by
    // coming out equal each time.
    for (const auto& o : otros)
      for (size_t c = 0; c < 9; ++c) cambia = cambia || o[f * 9 + c] != a[f * 9 + c];
    if (!cambia) {
      ++filasFijas;
      continue;
    }
    for (const auto& o : otros) {
      // Even in the drawn rows columns 3 and 5 are constant, which leaves seven drawn cells per
      // row.
      EXPECT_EQ(o[f * 9 + 3], 13);
      EXPECT_EQ(o[f * 9 + 5], 13);
    }
    for (size_t c : {0u, 1u, 2u, 4u, 6u, 7u, 8u}) {
      EXPECT_TRUE(sorteables.count(a[f * 9 + c])) << a[f * 9 + c];
      ++sorteadas;
    }
  }
  EXPECT_EQ(filasFijas, 4);
  // 11 rows less the 4 fixed ones leave 7, with 7 drawn cells each: 49.
  EXPECT_EQ(sorteadas, 49);
}

TEST_F(Catalogo, TestLevelHasOneKindPerRowAndTwoReinforcementRows) {
  Registro r;
  // A number other than the 0 left by SetUp, so that the 0 expected after the definition has to
  // come from the definition.
  Game::instance().nivel_actual = 55;
  ASSERT_TRUE(Campania::definir(r, 0));
  EXPECT_EQ(r.game.nivel_actual, 0);
  EXPECT_EQ(r.inicios, 1);
  const std::vector<int> tipos{8, 6, 5, 4, 3, 2, 1};
  ASSERT_EQ(r.formacionInicial_array.size(), 63u);
  // i / 9 is the row, so cell 30 lies in row 3 and must hold tipos[3], which is 4.
  for (size_t i = 0; i < 63; ++i) EXPECT_EQ(r.formacionInicial_array[i], tipos[i / 9]) << i;
  std::vector<int> refuerzos(9, 13);
  refuerzos.insert(refuerzos.end(), 9, 10);
  EXPECT_EQ(r.formacionRefuerzos_array, refuerzos);
  uint32_t n = r.numFilasRefuerzos();
  EXPECT_EQ(r.tomarFilaRefuerzos(n), std::vector<int>(9, 10)) << "the shield orcs enter first";
  EXPECT_TRUE(r.situacionBloquesRefuerzos_array.empty());
  EXPECT_TRUE(r.jefes.empty());
  EXPECT_TRUE(r.hechizos.empty());
  EXPECT_TRUE(objetivos(*r.gobj).empty());
  EXPECT_FALSE(r.p_set_proximo_nivel);
  EXPECT_EQ(r.numRefuerzosInfinitos, 0u);
  EXPECT_EQ(r.mana_inicial, 0);
}

TEST_F(Catalogo, NothingStandsForEverWhereReinforcementsEnter) {
  // An indestructible obstacle or an immobile boss cell in the top row would hold back, for the
  // rest of the level, every reinforcement row with a troop in its column.
  for (int id : Campania::niveles()) {
    SCOPED_TRACE(nombre(id));
    Registro r;
    Campania::definir(r, id);
    const auto& f = r.formacionRefuerzos_array;
    for (int c = 0; c < 9; ++c) {
      const int k = r.codigoInicial(static_cast<uint32_t>(c), 0);
      // Code 76 is a boss cell that does not count as immobile, so it is exempted from the range
      // of boss codes.
      const bool fijo = k == 7 || k == 14 || (k >= 40 && k != 76);
      if (!fijo) continue;
      // Goes down the whole column of the reinforcement array. In 1-8 the 60s in columns 3 to 5 of
      // the top row require zeros there in all four rows, endless ones included.
      for (size_t i = static_cast<size_t>(c); i < f.size(); i += 9) EXPECT_EQ(f[i], 0) << "column " << c;
    }
  }
}
