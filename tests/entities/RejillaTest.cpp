// The grid's geometry and queries: neighbours on the edges and with the unsigned position of an object
// off the grid, the free faces, the lightning neighbours, the boss cells' switch, the row
// layers and the board counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "EscenaObjetos.h"
#include "entities/Barricada.h"
#include "entities/BloqueHielo.h"
#include "entities/BossCasilla.h"
#include "entities/Canon.h"
#include "entities/Escenario.h"
#include "entities/OrcoBomba.h"
#include "entities/Roca.h"

using namespace brakmoor;
using prueba::EscenaObjetos;

namespace {

TEST(Rejilla, CellGeometryFromIndexToRowColumnCornerAndCentre) {
  EscenaObjetos e;  // play area from (8, 12), cells 69 wide
  struct Caso {
    int indice, columna, fila;
    double x, y;  // the corner on the stage
  };
  for (const auto& c : std::vector<Caso>{{0, 0, 0, 8, 12},
                                         {8, 8, 0, 560, 12},
                                         {9, 0, 1, 8, 81},
                                         {40, 4, 4, 284, 288},
                                         {80, 8, 8, 560, 564}}) {
    SCOPED_TRACE(c.indice);
    EXPECT_EQ(Escenario::columna(c.indice), c.columna);
    EXPECT_EQ(Escenario::fila(c.indice), c.fila);
    EXPECT_EQ(Escenario::indice(c.columna, c.fila), c.indice);
    EXPECT_DOUBLE_EQ(Escenario::esquina(c.indice).x, c.x);
    EXPECT_DOUBLE_EQ(Escenario::esquina(c.indice).y, c.y);
    EXPECT_DOUBLE_EQ(Escenario::centro(c.indice).x, c.x + 34.5);
    EXPECT_DOUBLE_EQ(Escenario::centro(c.indice).y, c.y + 34.5);
  }
}

TEST(Rejilla, GetVecinoOnTheEdgesOfAnEmptyGrid) {
  EscenaObjetos e;
  struct Caso {
    uint32_t direccion, posicion;
    int codigo;  // -1 past the edge, -2 bad direction, 0 an empty cell
  };
  const uint32_t fuera = static_cast<uint32_t>(-1);
  const std::vector<Caso> casos{
      {1, 0, -1}, {3, 0, -1}, {2, 0, 0},  {4, 0, 0},  {2, 80, -1}, {4, 80, -1}, {1, 80, 0},
      {3, 80, 0}, {2, 8, -1}, {1, 9, -1}, {1, 72, -1}, {4, 72, -1}, {4, 71, 0}, {3, 9, 0},
      {3, 8, -1}, {5, 40, -2}, {0, 40, -2},
      // An object off the grid reads -1 as 2^32 - 1: nothing beside or above it, the edge below.
      {1, fuera, 0}, {2, fuera, 0}, {3, fuera, 0}, {4, fuera, -1}, {5, fuera, -2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "dir " << c.direccion << " pos " << c.posicion);
    Vecino v = Escenario::getVecino(c.direccion, c.posicion);
    EXPECT_EQ(v.objeto, nullptr);
    EXPECT_EQ(v.codigo, c.codigo);
  }
}

TEST(Rejilla, GetVecinoAndGetTodosVecinosFindTheNeighboursInDirectionOrder) {
  EscenaObjetos e;
  auto centro = e.codigo(3, 4, 4);
  auto izda = e.codigo(3, 3, 4), dcha = e.codigo(9, 5, 4);
  auto arriba = e.codigo(14, 4, 3), abajo = e.codigo(7, 4, 5);
  EXPECT_EQ(Escenario::getVecino(1, 40).objeto, izda);
  EXPECT_EQ(Escenario::getVecino(2, 40).objeto, dcha);
  EXPECT_EQ(Escenario::getVecino(3, 40).objeto, arriba);
  EXPECT_EQ(Escenario::getVecino(4, 40).objeto, abajo);
  EXPECT_EQ(Escenario::getTodosVecinos(40), (std::vector<ObjetoPtr>{izda, dcha, arriba, abajo}));
  EXPECT_EQ(centro->vecinoIzda().objeto, izda);
  EXPECT_EQ(Escenario::getTodosVecinos(0).size(), 0u);
  // A grid still shorter than 81 cells reads as empty cells.
  Escenario::de(*e.game).escenario_array.resize(10);
  EXPECT_TRUE(Escenario::getVecino(4, 5).vacio());
}

TEST(Rejilla, FaceFlagsAtTheGridEdgesAndBetweenNeighbours) {
  EscenaObjetos e;
  auto esquina = e.codigo(3, 0, 0);  // top-left
  auto fondo = e.codigo(3, 8, 8);    // bottom-right, last line
  auto a = e.codigo(3, 3, 4), b = e.codigo(3, 4, 4), debajo = e.codigo(3, 3, 5);
  Escenario::calcularVecinos();
  EXPECT_FALSE(esquina->izdaLibre);
  EXPECT_FALSE(esquina->arribaLibre);
  EXPECT_TRUE(esquina->dchaLibre);
  EXPECT_TRUE(esquina->abajoLibre);
  EXPECT_TRUE(fondo->abajoLibre);  // the bottom edge counts as free
  EXPECT_FALSE(fondo->dchaLibre);
  EXPECT_TRUE(fondo->izdaLibre);
  EXPECT_FALSE(a->dchaLibre);
  EXPECT_FALSE(b->izdaLibre);
  EXPECT_FALSE(a->abajoLibre);
  EXPECT_FALSE(debajo->arribaLibre);
  // Emptying a cell and refreshing from it frees the faces that looked at it.
  Escenario::ponerEnCelda(39, nullptr);
  Escenario::setVecinosDesde(39);
  EXPECT_TRUE(b->izdaLibre);
  EXPECT_TRUE(debajo->arribaLibre);
  // Filling it again covers them, and the new object refreshes its own flags.
  Escenario::ponerEnCelda(39, a);
  Escenario::setVecinosDesde(39);
  EXPECT_FALSE(b->izdaLibre);
  EXPECT_FALSE(a->dchaLibre);
  EXPECT_FALSE(a->abajoLibre);
}

TEST(Rejilla, LightningNeighboursLeaveOutWhatLightningCannotHurt) {
  EscenaObjetos e;
  e.codigo(7, 3, 4);                                  // cannon, left
  e.codigo(9, 5, 4);                                  // ice block, right
  e.codigo(14, 4, 3);                                 // rock, above
  auto orco = e.poner(std::make_shared<prueba::OrcoPrueba>(), 4, 5);  // below
  e.codigo(3, 4, 4);
  EXPECT_EQ(Escenario::getTodosVecinosVulnerablesRayo(40), (std::vector<ObjetoPtr>{orco}));

  auto inmune = e.codigo(60, 1, 1);  // not vulnerable to magic
  auto vulnerable = e.codigo(70, 2, 1);
  auto barricada = e.codigo(3, 1, 2);
  EXPECT_EQ(Escenario::getTodosVecinosVulnerablesRayo(1 + 9 * 1),
            (std::vector<ObjetoPtr>{}));  // from a boss cell: nothing
  EXPECT_EQ(Escenario::getTodosVecinosVulnerablesRayo(0 + 9 * 1), (std::vector<ObjetoPtr>{}));
  EXPECT_EQ(Escenario::getTodosVecinosVulnerablesRayo(1 + 9 * 0), (std::vector<ObjetoPtr>{}));
  EXPECT_EQ(Escenario::getTodosVecinosVulnerablesRayo(2 + 9 * 2),
            (std::vector<ObjetoPtr>{barricada, vulnerable}));
  (void)inmune;
}

TEST(Rejilla, ChangeAllBossCasillaRewritesBothFlagsOfEveryCell) {
  EscenaObjetos e;
  auto a = std::static_pointer_cast<BossCasilla>(e.codigo(40, 3, 1));
  auto b = std::static_pointer_cast<BossCasilla>(e.codigo(50, 4, 1));
  Escenario::changeAllBossCasilla();
  EXPECT_FALSE(a->esVulnerableFisico);
  EXPECT_FALSE(a->esVulnerableALaMagia);
  Escenario::changeAllBossCasilla(true, true);
  EXPECT_TRUE(b->esVulnerableFisico);
  EXPECT_TRUE(b->esVulnerableALaMagia);
  Escenario::changeAllBossCasilla(false, true);
  EXPECT_FALSE(a->esVulnerableFisico);
  EXPECT_TRUE(a->esVulnerableALaMagia);
}

// Display indices of the row objects on MAIN.
int indice(EscenaObjetos& e, const plat::DisplayObject& o) { return e.game->MAIN->getChildIndex(&o); }

TEST(Rejilla, SetDepthKeepsLowerRowsDrawnOverUpperOnes) {
  EscenaObjetos e;
  std::vector<ObjetoPtr> porFila;
  for (int f = 0; f < 9; ++f) porFila.push_back(e.codigo(3, f, f));
  for (int f = 0; f < 9; ++f) {
    EXPECT_GT(indice(e, *porFila[f]), e.nivel->filaDepth(f));
    if (f < 8) {
      EXPECT_LT(indice(e, *porFila[f]), e.nivel->filaDepth(f + 1));
    }
  }
  // Moving an object down, up, and past the last row.
  auto o = porFila[2];
  e.nivel->setDepth(*o, 6);
  EXPECT_EQ(indice(e, *o), e.nivel->filaDepth(6) + 1);
  EXPECT_LT(indice(e, *o), e.nivel->filaDepth(7));
  e.nivel->setDepth(*o, 1);
  EXPECT_EQ(indice(e, *o), e.nivel->filaDepth(1) + 1);
  EXPECT_GT(indice(e, *porFila[3]), indice(e, *o));
  e.nivel->setDepth(*o, 12);
  EXPECT_EQ(indice(e, *o), e.nivel->filaDepth(8) + 1);
  EXPECT_GT(indice(e, *o), indice(e, *porFila[7]));
  // Off the display: nothing.
  auto suelto = std::make_shared<Barricada>(1);
  e.nivel->setDepth(*suelto, 3);
  EXPECT_EQ(suelto->parent(), nullptr);
  EXPECT_EQ(e.nivel->filaDepth(9), -1);
  EXPECT_EQ(e.nivel->indexBackground(), 0);
  EXPECT_EQ(e.nivel->indexTabla(), -1);
}

TEST(Rejilla, CountersOfEnemiesDrummersLifeAndDepth) {
  EscenaObjetos e;
  EXPECT_FALSE(Escenario::hayEnemigosEnPantalla());
  EXPECT_FALSE(Escenario::hayObstaculosEnPantalla());
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(7), 0u);
  // Boss cells and obstacles in the last rows.
  e.codigo(42, 0, 8);
  e.codigo(60, 1, 8);
  e.codigo(7, 2, 8);
  e.codigo(14, 3, 7);
  e.codigo(3, 4, 6);
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(7), 0u);
  EXPECT_EQ(Escenario::numEnemigosEnPantalla(), 2u);  // boss cells count here
  EXPECT_FALSE(Escenario::hayEnemigosEnPantalla());   // but not here
  EXPECT_TRUE(Escenario::hayObstaculosEnPantalla());
  EXPECT_EQ(Escenario::numTamboresEnPantalla(), 1u);  // the drummer boss cell
  EXPECT_EQ(Escenario::vidaEnemigosEnPantalla(), 3u);  // the cannon's 3

  auto orco = e.poner(std::make_shared<prueba::OrcoPrueba>(2), 5, 6);
  EXPECT_EQ(Escenario::vidaEnemigosEnPantalla(), 5u);
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(7), 1u);  // row 6 is line 7
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(0), 8u);
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(9), 0u);
  e.poner(std::make_shared<prueba::OrcoPrueba>(), 8, 8);
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(7), 3u);
  EXPECT_EQ(Escenario::hayEnemigosDesdeLaLinea(5), 5u);
  EXPECT_EQ(Escenario::numEnemigosEnPantalla(), 4u);
  (void)orco;
}

}  // namespace

namespace {

// The faces worked out for a whole grid at once agree with the neighbour queries, cell by cell,
// over grids filled in several patterns (edges, holes, full rows).
TEST(Rejilla, FaceFlagsOfAWholeGridAgreeWithTheNeighbourQueries) {
  for (int patron = 0; patron < 4; ++patron) {
    SCOPED_TRACE(patron);
    EscenaObjetos e;
    std::vector<std::pair<ObjetoPtr, uint32_t>> puestos;
    for (uint32_t i = 0; i < Escenario::NUM_CELDAS; ++i)
      if ((i * 7 + patron * 3) % (patron + 2) != 0)
        puestos.emplace_back(e.codigo(3, Escenario::columna(i), Escenario::fila(i)), i);
    Escenario::calcularVecinos();
    for (auto& [o, i] : puestos) {
      SCOPED_TRACE(i);
      EXPECT_EQ(o->izdaLibre, Escenario::vecinoVacio(Objeto::IZDA, i));
      EXPECT_EQ(o->dchaLibre, Escenario::vecinoVacio(Objeto::DCHA, i));
      EXPECT_EQ(o->arribaLibre, Escenario::vecinoVacio(Objeto::ARRIBA, i));
      EXPECT_EQ(o->abajoLibre, Escenario::vecinoVacio(Objeto::ABAJO, i) || Escenario::enUltimaFila(i));
    }
  }
}

// The kinds the grid reads without a dynamic_cast agree with it for every object a cell code
// makes, and for an enemy the tests define; the second of each kind reads what the first worked
// out for its type.
TEST(Rejilla, KindsReadWithoutACastAgreeWithDynamicCast) {
  EscenaObjetos escena;
  std::vector<ObjetoPtr> objetos;
  for (int vez = 0; vez < 2; ++vez) {
    for (int c = 1; c <= 80; ++c)
      if (auto o = CodigosCelda::crearObjeto(EntornoNivel::actual(), c)) objetos.push_back(o);
    objetos.push_back(std::make_shared<prueba::OrcoPrueba>());
  }
  ASSERT_GT(objetos.size(), 30u);
  for (const ObjetoPtr& o : objetos) {
    SCOPED_TRACE(o->nombreClase());
    const Objeto& c = *o;
    EXPECT_EQ(o->comoEnemigo(), dynamic_cast<Enemigo*>(o.get()));
    EXPECT_EQ(c.comoEnemigo(), dynamic_cast<const Enemigo*>(&c));
    EXPECT_EQ(c.comoOrcoBomba(), dynamic_cast<const OrcoBomba*>(&c));
    EXPECT_EQ(c.esBossCasilla(), dynamic_cast<const BossCasilla*>(&c) != nullptr);
    EXPECT_EQ(c.esCanon(), dynamic_cast<const Canon*>(&c) != nullptr);
  }
}

}  // namespace
