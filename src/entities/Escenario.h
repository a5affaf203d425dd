#pragma once
// The grid: the 81 cells and the registries of live objects, owned by one object that the hub
// holds as `escenario`; the queries over them (neighbours, free faces, the boss's cells, the wizard
// of a column, the board counters), which read the hub's grid; and the cell geometry, written here
// once: index = column + 9 * row, cells ANCHO_CASILLA wide from the play area's corner.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Game.h"
#include "core/Tile.h"
#include "entities/Objeto.h"

namespace brakmoor {

class Mago;
class OrcoRaso;
class OrcoTambor;
class Barricada;
class OrcoChaman;
class Balista;
class Canon;
class OrcoFantasma;
class BloqueHielo;
class OrcoEscudo;
class OrcoBomba;
class Roca;
class Proyectil;
class BossCasilla;

class Escenario {
 public:
  static constexpr int NCOLUMNAS = static_cast<int>(Game::NCOLUMNAS);
  static constexpr int NFILAS = static_cast<int>(Game::NFILAS);
  static constexpr uint32_t NUM_CELDAS = NCOLUMNAS * NFILAS;
  static constexpr int ANCHO_CASILLA = Game::ANCHO_CASILLA;
  // From a cell's corner to its centre.
  static constexpr double MITAD_CASILLA = ANCHO_CASILLA / 2.0;

  // ---- Geometry ------------------------------------------------------------------------------
  static constexpr int fila(int64_t i) { return static_cast<int>(i / NCOLUMNAS); }
  static constexpr int columna(int64_t i) { return static_cast<int>(i % NCOLUMNAS); }
  static constexpr int indice(int columna, int fila) { return columna + NCOLUMNAS * fila; }
  static constexpr int ULTIMA_COLUMNA = NCOLUMNAS - 1;
  static constexpr int ULTIMA_FILA = NFILAS - 1;
  static constexpr int ULTIMA_CELDA = static_cast<int>(NUM_CELDAS) - 1;
  // The cell under i; past the grid from the last row.
  static constexpr int64_t debajo(int64_t i) { return i + NCOLUMNAS; }
  static constexpr bool enUltimaFila(int64_t i) { return fila(i) >= ULTIMA_FILA; }
  // The corner of a column, a row or a cell on the stage.
  static double xColumna(double columna) { return xColumna(Game::instance(), columna); }
  static double yFila(double fila) { return yFila(Game::instance(), fila); }
  // The same with the hub at hand.
  static double xColumna(const Game& game, double columna) {
    return game.AREA_X1 + columna * ANCHO_CASILLA;
  }
  static double yFila(const Game& game, double fila) { return game.AREA_Y1 + fila * ANCHO_CASILLA; }
  static plat::Point esquina(int64_t i);
  // The centre of cell i on the stage.
  static plat::Point centro(int64_t i);

  // ---- The grid and the registries (in order of addition) --------------------------------------
  std::vector<ObjetoPtr> escenario_array;  // indice(column, row) once built
  std::vector<std::shared_ptr<OrcoRaso>> rasos_array;
  std::vector<std::shared_ptr<OrcoTambor>> tambores_array;
  std::vector<std::shared_ptr<Barricada>> barricadas_array;
  std::vector<std::shared_ptr<OrcoChaman>> chamanes_array;
  std::vector<std::shared_ptr<Balista>> balistas_array;
  std::vector<std::shared_ptr<Canon>> canones_array;
  std::vector<std::shared_ptr<OrcoFantasma>> fantasmas_array;
  std::vector<std::shared_ptr<BloqueHielo>> bloquesHielo_array;
  std::vector<std::shared_ptr<OrcoEscudo>> orcosEscudo_array;
  std::vector<std::shared_ptr<OrcoBomba>> orcosBomba_array;
  std::vector<std::shared_ptr<Roca>> rocasVolcanicas_array;
  std::vector<std::shared_ptr<Mago>> magos_array;
  std::vector<std::shared_ptr<Proyectil>> proyectiles_array;
  std::vector<std::shared_ptr<BossCasilla>> bossCasilla_array;
  // The visual effects alive in the level; their animations hold it weakly (core/Tile.h).
  std::shared_ptr<ListaEfectos> efectos_array = std::make_shared<ListaEfectos>();
  // The boss's values, shared by the boss and its cells (Boss reads them by name); 0 without one.
  struct ValoresBoss {
    uint32_t idBossActual = 0;
    int vidaBossInicial = 0;
    int vidaBoss = 0;
    int habilidadDelay = 0;
  };
  ValoresBoss valoresBoss;

  // The hub's grid, made on first use.
  static Escenario& de(Game& game) { return game.escenario ? *game.escenario : crear(game); }
  static Escenario& actual() { return de(Game::instance()); }
  // The end of the level's world (the last step of its teardown): every grid object, then every
  // wizard, projectile and visual effect, then the boss is killed, and the old world is
  // destroyed, a fresh empty one in its place. What the old one held is freed after the hub's
  // world is empty, so an object that leaves on the way finds nothing of the old level.
  static void terminar(Game& game);
  // Kills every element of a list that is not empty, over a copy: a dying object may leave it.
  template <class L>
  static void killEach(const L& lista) {
    if (lista.empty()) return;
    auto copia = lista;
    for (auto& o : copia)
      if (o) o->kill();
  }

  // The queries below read the hub's grid.

  // ---- Cells ---------------------------------------------------------------------------------
  // The content of cell i; none outside 0 to 80 or past the grid's current length. A reference
  // (asked for many times a frame): copy it to keep it past a change of the grid.
  static const ObjetoPtr& celda(int64_t i) { return actual().celdaEn(i); }
  // The same on this grid (loops over the grid fetch the hub once).
  const ObjetoPtr& celdaEn(int64_t i) const {
    if (i < 0 || i >= static_cast<int64_t>(NUM_CELDAS) ||
        i >= static_cast<int64_t>(escenario_array.size()))
      return ninguno_;
    return escenario_array[static_cast<size_t>(i)];
  }
  // Puts an object (or none) into cell i, giving the grid its 81 cells first.
  static void ponerEnCelda(uint32_t i, ObjetoPtr objeto) { actual().ponerEn(i, std::move(objeto)); }
  void ponerEn(uint32_t i, ObjetoPtr objeto) {
    if (i >= NUM_CELDAS) return;
    if (escenario_array.size() < NUM_CELDAS) escenario_array.resize(NUM_CELDAS);
    if (objeto) objeto->conocerClases();
    escenario_array[i] = std::move(objeto);
  }

  // ---- Neighbours ----------------------------------------------------------------------------
  // Direction 1 left, 2 right, 3 up, 4 down. The position is unsigned: -1 reads as 2^32 - 1.
  static Vecino getVecino(uint32_t direccion, uint32_t posicion);
  // The index of that neighbouring cell (0 or more, perhaps past the grid), or the failure code
  // getVecino gives (Vecino::FUERA_DE_REJILLA, Vecino::DIRECCION_INVALIDA); no object is copied.
  static constexpr int64_t indiceVecino(uint32_t direccion, uint32_t posicion) {
    // Wide arithmetic, so that the unsigned -1 of an object off the grid finds no cell rather
    // than wrapping onto one. Each step stays at 0 or above: it is taken only away from the edge
    // it would cross.
    const int64_t p = posicion;
    constexpr int64_t fuera = Vecino::FUERA_DE_REJILLA;
    switch (direccion) {
      case Objeto::IZDA: return columna(p) == 0 ? fuera : p - 1;
      case Objeto::DCHA: return columna(p + 1) == 0 ? fuera : p + 1;
      case Objeto::ARRIBA: return fila(p) == 0 ? fuera : p - NCOLUMNAS;
      case Objeto::ABAJO: return fila(p) >= NFILAS - 1 ? fuera : p + NCOLUMNAS;
      default: return Vecino::DIRECCION_INVALIDA;
    }
  }
  // getVecino(direccion, posicion).vacio(), read without copying the neighbour.
  static bool vecinoVacio(uint32_t direccion, uint32_t posicion) {
    return actual().vecinoVacioEn(direccion, posicion);
  }
  bool vecinoVacioEn(uint32_t direccion, uint32_t posicion) const {
    const int64_t i = indiceVecino(direccion, posicion);
    return i >= 0 && !celdaEn(i);
  }
  static std::vector<ObjetoPtr> getTodosVecinos(uint32_t posicion);
  static std::vector<ObjetoPtr> getTodosVecinosVulnerablesRayo(uint32_t posicion);
  static void setVecinosDesde(int pos);
  static void calcularVecinos();
  // The exposed faces of the object in cell i of a whole grid (81 cells from `celdas`), read
  // straight from the neighbouring cells.
  static void fijarCaras(Objeto& o, const ObjetoPtr* celdas, int i) {
    const ObjetoPtr* c = celdas + i;
    const int col = columna(i), fil = fila(i);
    o.izdaLibre = col > 0 && !c[-1];
    o.dchaLibre = col < ULTIMA_COLUMNA && !c[1];
    o.arribaLibre = fil > 0 && !c[-NCOLUMNAS];
    o.abajoLibre = fil == ULTIMA_FILA || !c[NCOLUMNAS];
  }
  static void changeAllBossCasilla(bool _esVulnerableFisico = false,
                                   bool _esVulnerableALaMagia = false);
  // The living wizard standing under a column, or none.
  static std::shared_ptr<Mago> buscarMagoByPos(int columna);

  // ---- Board counters ------------------------------------------------------------------------
  static bool hayEnemigosEnPantalla();
  static bool hayObstaculosEnPantalla();
  static uint32_t numTamboresEnPantalla();
  static uint32_t numEnemigosEnPantalla();
  static uint32_t vidaEnemigosEnPantalla();
  static uint32_t hayEnemigosDesdeLaLinea(uint32_t linea_comienzo = 0);

  // The grid, registries and live effects for the headless dump (section "escenario").
  static nlohmann::json estadoEscenario();
  // Every registry's size, for the hub's part of the dump.
  nlohmann::json tamanosRegistros() const;
  static void registrarEstado();

 private:
  static Escenario& crear(Game& game);
  static inline const ObjetoPtr ninguno_;
};

}  // namespace brakmoor
