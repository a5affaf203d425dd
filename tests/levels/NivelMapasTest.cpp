// The level record: the cell codes and what they place, the initial grid's layout, and the order
// in which reinforcement rows enter, with and without an endless block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entities/EscenaObjetos.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"
#include "entities/Objeto.h"
#include "entities/Boss.h"
#include "entities/CodigosCelda.h"
#include "levels/NivelMapas.h"

using namespace brakmoor;

namespace {

// Turns a list's name, as written in the case table, into its current size. An unknown name
// records a failure and returns 0, so a misspelt entry cannot pass unnoticed.
size_t tamRegistro(Game& g, const std::string& nombre) {
  const Escenario& e = Escenario::de(g);
  if (nombre == "barricadas_array") return e.barricadas_array.size();
  if (nombre == "canones_array") return e.canones_array.size();
  if (nombre == "bloquesHielo_array") return e.bloquesHielo_array.size();
  if (nombre == "rocasVolcanicas_array") return e.rocasVolcanicas_array.size();
  if (nombre == "bossCasilla_array") return e.bossCasilla_array.size();
  ADD_FAILURE() << "unknown registry " << nombre;
  return 0;
}

// Adds up all twelve lists. Together with tamRegistro it shows that an object went into the
// expected list and no other: the named size and this total must both be 1.
size_t totalRegistros(Game& g) {
  const Escenario& e = Escenario::de(g);
  return e.rasos_array.size() + e.tambores_array.size() + e.barricadas_array.size() +
         e.chamanes_array.size() + e.balistas_array.size() + e.canones_array.size() +
         e.fantasmas_array.size() + e.bloquesHielo_array.size() + e.orcosEscudo_array.size() +
         e.orcosBomba_array.size() + e.rocasVolcanicas_array.size() + e.bossCasilla_array.size();
}

// A cell code with what its object must report. The field registro holds a name that tamRegistro
// understands.
struct CasoCodigo {
  int codigo;
  std::string tipo;
  int golpes;
  int mana;
  std::string registro;
};

TEST(CodigosCelda, EachCodeMakesItsKindWithItsHitsManaAndRegistry) {
  // Boss cells have no hit points of their own: they read the boss's shared life.
  constexpr int VIDA = 30;
  const std::vector<CasoCodigo> casos{
      {3, "Barricada", 4, 0, "barricadas_array"},
      {7, "Canon", -1, 0, "canones_array"},
      {9, "BloqueHielo", 6, 0, "bloquesHielo_array"},
      {14, "Roca", -1, 0, "rocasVolcanicas_array"},
      {40, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {42, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {50, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {52, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {60, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {62, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {70, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {71, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {72, "BossCasilla", VIDA, 0, "bossCasilla_array"},
      {76, "BossCasilla", VIDA, 0, "bossCasilla_array"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    prueba::EscenaObjetos e;
    // Set before the object is made, so that boss cells report 30, a value that no other row of
    // the table uses. The new scene in each pass starts the lists empty, which the counts of 1
    // rely on.
    Boss::vidaBoss() = VIDA;
    auto o = CodigosCelda::crearObjeto(EntornoNivel::actual(), c.codigo);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->nombreClase(), c.tipo);
    EXPECT_EQ(o->codigo(), c.codigo);
    EXPECT_EQ(o->golpes(), c.golpes);
    EXPECT_EQ(o->mana_asignado, c.mana);
    EXPECT_EQ(tamRegistro(*e.game, c.registro), 1u);
    EXPECT_EQ(totalRegistros(*e.game), 1u);
    o->kill();
  }
}

TEST(CodigosCelda, BossCellCodesCarryTheirFlags) {
  struct Caso {
    int codigo;
    bool fisico, magia, tambor, objetivo, inmovil;
  };
  // The tens give the vulnerability: 40s to both kinds of hit, 50s to neither, 60s to physical
  // only, 70s to magic only. Codes ending in 2 are drummers, 71 and 76 are targets for magic
  // bolts, and 76 alone can move.
  const std::vector<Caso> casos{
      {40, true, true, false, false, true},   {42, true, true, true, false, true},
      {50, false, false, false, false, true}, {52, false, false, true, false, true},
      {60, true, false, false, false, true},  {62, true, false, true, false, true},
      {70, false, true, false, false, true},  {71, false, true, false, true, true},
      {72, false, true, true, false, true},   {76, false, true, false, true, false},
  };
  prueba::EscenaObjetos e;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    auto o = std::dynamic_pointer_cast<BossCasilla>(CodigosCelda::crearObjeto(EntornoNivel::actual(), c.codigo));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->esVulnerableFisico, c.fisico);
    EXPECT_EQ(o->esVulnerableALaMagia, c.magia);
    EXPECT_EQ(o->esTambor, c.tambor);
    EXPECT_EQ(o->esObjetivoProyectilMagico, c.objetivo);
    EXPECT_EQ(o->inmovil(), c.inmovil);
  }
}

// Such a code must give null and also leave every list untouched, so a bad value in a level record
// adds nothing. The values cover the empty cell, gaps between used codes, numbers past the last
// one and a negative.
TEST(CodigosCelda, EmptyUnusedAndUnknownCodesMakeNothing) {
  prueba::EscenaObjetos e;
  for (int c : {0, 11, 12, 15, 39, 41, 77, 99, -1}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(CodigosCelda::crearObjeto(EntornoNivel::actual(), c), nullptr);
    EXPECT_EQ(totalRegistros(*e.game), 0u);
  }
}

TEST(CodigosCelda, ReinforcementRowsAdmitOnlyEmptyAndAdvancingCodes) {
  std::vector<int> admitidos;
  // The whole range is scanned, so a code wrongly admitted fails as surely as one wrongly refused.
  // Codes 3, 7, 9 and 14, which make the barricade, cannon, ice block and rock, are left out, as
  // are all the boss cells.
  for (int c = -1; c <= 80; ++c)
    if (CodigosCelda::admitidoEnRefuerzos(c)) admitidos.push_back(c);
  EXPECT_EQ(admitidos, (std::vector<int>{0, 1, 2, 4, 5, 6, 8, 10, 13}));
}

// A row whose nine codes all carry its tag, so the order of entry can be read back.
std::vector<int> fila(int tag) { return std::vector<int>(9, tag); }
// Joins whole rows of nine in the order given, so two tags make 18 codes and the first tag sits at
// the front of the array.
std::vector<int> filas(std::initializer_list<int> tags) {
  std::vector<int> v;
  for (int t : tags) {
    auto f = fila(t);
    v.insert(v.end(), f.begin(), f.end());
  }
  return v;
}

// Tags of the rows entering, one reinforcement after another.
std::vector<int> entradas(const NivelMapas& n, uint32_t& refuerzos, int veces) {
  // tomarFilaRefuerzos updates the count through the reference, so successive calls carry on from
  // one another. The first code is enough to identify a row, as all nine are equal.
  std::vector<int> v;
  for (int i = 0; i < veces; ++i) v.push_back(n.tomarFilaRefuerzos(refuerzos)[0]);
  return v;
}

TEST(NivelMapas, FiniteRowsEnterFromTheLastRowAndTheCountFallsToZero) {
  prueba::EscenaObjetos e;
  NivelMapas& n = *e.nivel;
  n.formacionRefuerzos_array = filas({100, 101, 102, 103, 104, 105});  // F0 .. F5
  // The count also marks the position: with 6 left, row 5 enters and the count becomes 5, down to
  // row 0. At zero the call returns an empty row and leaves the count alone, so the unsigned value
  // never wraps.
  uint32_t refuerzos = n.numFilasRefuerzos();
  EXPECT_EQ(refuerzos, 6u);
  std::vector<uint32_t> cuentas;
  std::vector<int> orden;
  for (int i = 0; i < 6; ++i) {
    orden.push_back(n.tomarFilaRefuerzos(refuerzos)[0]);
    cuentas.push_back(refuerzos);
  }
  EXPECT_EQ(orden, (std::vector<int>{105, 104, 103, 102, 101, 100}));
  EXPECT_EQ(cuentas, (std::vector<uint32_t>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(n.tomarFilaRefuerzos(refuerzos), fila(0));  // nothing left: an empty row
  EXPECT_EQ(refuerzos, 0u);
}

TEST(NivelMapas, TheEndlessBlockGoesAheadOfTheFiniteRowsAndReturnsForEver) {
  prueba::EscenaObjetos e;
  NivelMapas& n = *e.nivel;
  n.formacionRefuerzos_array = filas({100, 101});  // F0, F1
  n.unirBloqueInfinito(filas({200, 201, 202}));    // E0, E1, E2
  EXPECT_EQ(n.numRefuerzosInfinitos, 3u);
  EXPECT_EQ(n.formacionRefuerzos_array, filas({200, 201, 202, 100, 101}));
  // Five rows are stored and read from the end: F1, F0, then E2, E1, E0. When the block runs out
  // it starts again at E2, so the 11 entries are two finite rows and three turns of the block, and
  // the count never stays at zero.
  uint32_t refuerzos = n.numFilasRefuerzos();
  EXPECT_EQ(entradas(n, refuerzos, 11),
            (std::vector<int>{101, 100, 202, 201, 200, 202, 201, 200, 202, 201, 200}));
  EXPECT_GT(refuerzos, 0u);
}

TEST(NivelMapas, AnEndlessBlockWithoutFiniteRowsAndPartialRows) {
  prueba::EscenaObjetos e;
  NivelMapas& n = *e.nivel;
  // Nineteen codes hold two whole rows of nine. The leftover one is dropped, leaving 18, as
  // otherwise every later row would be read out of step.
  std::vector<int> bloque = filas({200, 201});
  bloque.push_back(7);  // a stray code past the last whole row is not a row
  n.unirBloqueInfinito(bloque);
  EXPECT_EQ(n.numRefuerzosInfinitos, 2u);
  EXPECT_EQ(n.formacionRefuerzos_array.size(), 18u);
  uint32_t refuerzos = n.numFilasRefuerzos();
  EXPECT_EQ(entradas(n, refuerzos, 5), (std::vector<int>{201, 200, 201, 200, 201}));
}

TEST(NivelMapas, InitialGridCodesByColumnAndRowWithShortGridsLeavingTheRestEmpty) {
  prueba::EscenaObjetos e;
  NivelMapas& n = *e.nivel;
  // These are the values of a level before anything is loaded into it, so they must be read before
  // the grid is filled.
  EXPECT_EQ(n.numFilasRefuerzos(), 0u);
  EXPECT_EQ(n.numRefuerzosInfinitos, 0u);
  EXPECT_EQ(n.mana_inicial, 0);
  EXPECT_EQ(n.tutorial_id_hechizo, 0);
  EXPECT_TRUE(n.situacionBloquesRefuerzos_array.empty());
  EXPECT_FALSE(n.p_set_proximo_nivel);
  EXPECT_EQ(n.gobj->challenge_activado, 0u);
  n.formacionInicial_array.resize(27);
  // Each cell holds its index plus one, and the index is row * 9 + column: column 8 of row 2 is
  // index 26, so 27.
  for (int i = 0; i < 27; ++i) n.formacionInicial_array[i] = i + 1;
  EXPECT_EQ(n.codigoInicial(0, 0), 1);
  EXPECT_EQ(n.codigoInicial(8, 0), 9);
  EXPECT_EQ(n.codigoInicial(0, 1), 10);
  EXPECT_EQ(n.codigoInicial(8, 2), 27);
  for (uint32_t f = 3; f < 9; ++f)
    for (uint32_t c = 0; c < 9; ++c) EXPECT_EQ(n.codigoInicial(c, f), 0);
  // Column 9 is refused on its own account: by index alone it would fall on the first cell of row
  // 1 and return 10. Row 9 lies past the grid in the same way.
  EXPECT_EQ(n.codigoInicial(9, 0), 0);
  EXPECT_EQ(n.codigoInicial(0, 9), 0);
}

}  // namespace
