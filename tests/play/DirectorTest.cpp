// The enemy director's decisions on prepared boards: the snapshot and the actions' answers are
// the test's, the rules are the level's.
#include <gtest/gtest.h>

#include "Soporte.h"
#include "core/Utils.h"

namespace prueba = brakmoor::prueba;

namespace {

using brakmoor::Nivel;

// A level whose board and actions the test sets.
struct NivelDirigido : Nivel {
  // The snapshot handed to the rules and the answers of the three actions. The actions change
  // nothing on the board, so a change in the counters or the block list comes from the decision
  // itself.
  Instantanea s;
  bool refuerzoOk = false, avanceOk = false, ordenOk = false;
  // Actions in the order they were tried: 1 reinforcement, 2 advance, 3 shooting order, 5 forced
  // reinforcement.
  std::vector<int> llamadas;
  Instantanea tomarInstantanea(int cicloAnterior) const override {
    Instantanea r = s;
    // primero follows from the argument and not from the prepared snapshot, so a case asks for a
    // first cycle by passing CICLO_NINGUNO.
    r.primero = cicloAnterior == CICLO_NINGUNO;
    return r;
  }
  bool gestionarRefuerzos() override { llamadas.push_back(1); return refuerzoOk; }
  bool avanzarEnemigos(int) override { llamadas.push_back(2); return avanceOk; }
  bool gestionarOrdenDisparo() override { llamadas.push_back(3); return ordenOk; }
  // None of the cases expects a 5, so a forced reinforcement would fail the comparison of
  // llamadas.
  bool colocarRefuerzoForzadoAletorio() override { llamadas.push_back(5); return true; }
};

// One row of the decision table: the board, the call, the answers of the actions and the expected
// outcome. The fields are filled by position, so a new one must go in at the same place in each
// row.
struct Caso {
  const char* nombre;
  // board
  uint32_t T, V, D, L, A, U, O, R;
  bool E;
  std::vector<int> bloques;
  // arguments and counters
  int hacer, anterior;
  bool comprobar;
  uint32_t regAv, regDis, regPau;
  // actions' answers
  bool refuerzo, avance, orden;
  // expected
  int tipo, mn, mx, siguiente;
  bool comprobarSiguiente;
  std::vector<int> llamadas;
  uint32_t regAvFin, regDisFin, regPauFin;
  std::vector<int> bloquesFin;
};

class Director : public ::testing::TestWithParam<Caso> {};

TEST_P(Director, Decides) {
  const Caso& c = GetParam();
  prueba::Partida p;
  auto n = std::make_shared<NivelDirigido>();
  p.game->ponerNivel(n);
  n->s.T = c.T, n->s.V = c.V, n->s.D = c.D, n->s.L = c.L, n->s.A = c.A, n->s.U = c.U;
  n->s.O = c.O, n->s.R = c.R, n->s.E = c.E;
  n->situacionBloquesRefuerzos_array = c.bloques;
  // X repeats the head of the block list, or 1 when the list is empty, so the snapshot agrees with
  // the level's own list.
  n->s.X = c.bloques.empty() ? 1 : static_cast<uint32_t>(c.bloques.front());
  const auto entradas = static_cast<uint32_t>(c.bloques.size());
  // For a finite level Vmin is 8 with a block list and 20 without. The thin-board check has the
  // list {2, 1}, so its 5 enemies lie below 8 and a reinforcement follows.
  n->s.Vmin = c.E ? 15u - entradas : !c.bloques.empty() ? 8u : 20u;
  n->regulacionAvances = c.regAv, n->regulacionDisparos = c.regDis, n->regulacionPausas = c.regPau;
  n->refuerzoOk = c.refuerzo, n->avanceOk = c.avance, n->ordenOk = c.orden;
  brakmoor::Utils::sembrar(7);

  n->gestionarNivel(c.hacer, c.anterior, c.comprobar);

  ASSERT_TRUE(n->ultimaDecision);
  const auto& d = *n->ultimaDecision;
  EXPECT_EQ(d.tipo, c.tipo);
  EXPECT_EQ(d.minSegundos, c.mn);
  EXPECT_EQ(d.maxSegundos, c.mx);
  // The bounds may come in reverse: the fast advance expects 5 and 4, so the drawn seconds are
  // held between the smaller and the larger.
  EXPECT_GE(d.segundos, std::min(c.mn, c.mx));
  EXPECT_LE(d.segundos, std::max(c.mn, c.mx));
  EXPECT_EQ(d.siguiente, c.siguiente);
  EXPECT_EQ(d.comprobar, c.comprobarSiguiente);
  // The order matters: {3, 1, 2} means that the order was refused, then the reinforcement, then
  // the advance, which leaves the lull.
  EXPECT_EQ(n->llamadas, c.llamadas);
  EXPECT_EQ(n->regulacionAvances, c.regAvFin);
  EXPECT_EQ(n->regulacionDisparos, c.regDisFin);
  EXPECT_EQ(n->regulacionPausas, c.regPauFin);
  // A 0 at the head is used up by the decision, so {0, 1, 1} leaves {1, 1}. A reinforcement leaves
  // the list alone here, because its action is replaced: {3} stays {3}.
  EXPECT_EQ(n->situacionBloquesRefuerzos_array, c.bloquesFin);
  // Exactly one next cycle, for frame rate x the seconds drawn.
  auto t = n->multiTimer.getTimer("gestionarNivel");
  ASSERT_TRUE(t);
  // At 60 frames a second, a draw of 3 seconds must give a timer of 180 frames.
  EXPECT_EQ(t->nFrames, static_cast<uint32_t>(60 * d.segundos));
  EXPECT_EQ(n->multiTimer.nTimers(), 1u);
}

// Level 1-1 in numbers: 21 spear orcs, 3 rows to come, a block list that starts with 0.
INSTANTIATE_TEST_SUITE_P(
    Tablas, Director,
    ::testing::Values(
        Caso{"RestingEntryOpensWithALull", 21, 21, 0, 21, 21, 0, 0, 3, false, {0, 1, 1},
             -1, -1, false, 0, 0, 0, false, false, false,
             4, 3, 3, 3, false, {}, 0, 0, 1, {1, 1}},
        Caso{"FirstAttackOrder", 24, 24, 2, 22, 22, 0, 0, 0, false, {},
             -1, -1, false, 0, 0, 0, false, false, true,
             3, 6, 8, 2, true, {3}, 0, 1, 0, {}},
        Caso{"NoDrummerTriesReinforcementAdvanceThenLull", 21, 21, 0, 21, 21, 0, 0, 3, false, {},
             -1, -1, false, 0, 0, 0, false, false, false,
             4, 3, 3, 3, true, {3, 1, 2}, 1, 0, 1, {}},
        Caso{"AdvanceAfterAnOrder", 25, 25, 1, 25, 25, 0, 0, 3, false, {},
             2, 3, false, 1, 1, 0, false, true, false,
             2, 2, 2, 1, true, {2}, 2, 0, 0, {}},
        Caso{"AdvanceNeedsAnOrderOrLullSinceTheLast", 30, 30, 1, 30, 30, 0, 0, 3, false, {},
             2, 1, false, 1, 0, 0, false, false, true,
             3, 3, 5, 2, true, {3}, 1, 1, 0, {}},
        Caso{"FastAdvanceWithManyUnconventional", 20, 20, 0, 4, 20, 16, 0, 0, false, {},
             2, 3, false, 0, 1, 0, false, true, false,
             2, 5, 4, 1, true, {2}, 1, 0, 0, {}},
        Caso{"ReinforcementAfterAnAdvance", 30, 30, 1, 30, 30, 0, 0, 3, false, {},
             1, 2, false, 1, 0, 0, true, false, false,
             1, 5, 7, 3, false, {1}, 0, 0, 0, {}},
        Caso{"BlockReinforcementUsesItsHead", 10, 10, 1, 10, 10, 0, 0, 3, false, {3},
             1, 2, false, 1, 0, 0, true, false, false,
             1, 7, 8, 3, false, {1}, 0, 0, 0, {3}},
        Caso{"ReinforcementNeedsAnAdvanceSinceTheLast", 30, 30, 1, 30, 30, 0, 0, 3, false, {},
             1, 3, false, 0, 1, 0, true, true, false,
             2, 3, 3, 1, true, {2}, 1, 0, 0, {}},
        Caso{"CheckFindsThinBoardAndReinforces", 5, 5, 1, 5, 5, 0, 0, 2, false, {2, 1},
             3, 2, true, 0, 0, 0, true, false, false,
             1, 5, 5, 3, false, {1}, 0, 0, 0, {2, 1}},
        Caso{"OrderOnAThinFiniteLevelIsRaisedToOneSecond", 5, 5, 1, 5, 5, 0, 0, 2, false, {},
             3, 2, false, 0, 0, 0, false, false, true,
             3, 1, 1, 2, true, {3}, 0, 1, 0, {}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

TEST(DirectorReglas, ChallengeWithLittleLifeSkipsTheFirstOrder) {
  prueba::Partida p;
  auto n = std::make_shared<NivelDirigido>();
  p.game->ponerNivel(n);
  n->gobj->challenge_activado = 1;
  n->s.T = 10, n->s.V = 10, n->s.D = 1, n->s.L = 10, n->s.A = 10, n->s.R = 5, n->s.X = 1;
  // Set here as well as in the aims, because the prepared snapshot is returned as it stands and
  // does not read them.
  n->s.challenge = 1;
  // The reinforcement succeeds, so no advance is tried after it and llamadas ends at 1.
  n->refuerzoOk = true;
  n->gestionarNivel();
  const auto& d = *n->ultimaDecision;
  // No order: the counters rise and a reinforcement is tried at once; a challenge's
  // reinforcement is followed by exactly one second.
  EXPECT_EQ(n->llamadas, std::vector<int>({1}));
  EXPECT_EQ(d.tipo, 1);
  EXPECT_EQ(d.minSegundos, 1);
  EXPECT_EQ(d.maxSegundos, 1);
  // The counter rises although no order was given, so the skipped order counts as one for the
  // later cycles.
  EXPECT_EQ(n->regulacionDisparos, 1u);
}

TEST(DirectorReglas, EndlessVminWrapsSoEveryCheckNeedsReinforcements) {
  prueba::Partida p;
  // This is an ordinary level and not the prepared one, so the snapshot comes from the level's own
  // code.
  auto n = p.nivelNuevo();
  n->numRefuerzosInfinitos = 2;
  n->situacionBloquesRefuerzos_array.assign(43, 1);
  const auto s = n->tomarInstantanea(-1);
  EXPECT_TRUE(s.E);
  // With 43 entries 15 - 43 is -28, which as an unsigned 32-bit number is 4294967268, far above
  // the number of enemies a board can hold.
  EXPECT_EQ(s.Vmin, 15u - 43u);  // unsigned wrap
  EXPECT_GT(s.Vmin, 1000000u);
}

}  // namespace
