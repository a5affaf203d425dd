#pragma once
// The grid: the hub's 81 cells and registries of live objects, the queries over them (neighbours,
// free faces, the boss's cells, the wizard of a column, the board counters) and the cell geometry,
// written here once: index = column + 9 * row, cells ANCHO_CASILLA wide from the play area's
// corner.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Game.h"
#include "entities/Objeto.h"

namespace brakmoor {

class Mago;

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
  // The corner of a column, a row or a cell on the stage.
  static double xColumna(double columna);
  static double yFila(double fila);
  static plat::Point esquina(int64_t i);
  // The centre of cell i on the stage.
  static plat::Point centro(int64_t i);

  // ---- Cells ---------------------------------------------------------------------------------
  // The content of cell i; none outside 0 to 80 or past the grid's current length.
  static ObjetoPtr celda(int64_t i);
  // Puts an object (or none) into cell i, giving the grid its 81 cells first.
  static void ponerEnCelda(uint32_t i, ObjetoPtr objeto);

  // ---- Neighbours ----------------------------------------------------------------------------
  // Direction 1 left, 2 right, 3 up, 4 down. The position is unsigned: -1 reads as 2^32 - 1.
  static Vecino getVecino(uint32_t direccion, uint32_t posicion);
  static std::vector<ObjetoPtr> getTodosVecinos(uint32_t posicion);
  static std::vector<ObjetoPtr> getTodosVecinosVulnerablesRayo(uint32_t posicion);
  static void setVecinosDesde(int pos);
  static void calcularVecinos();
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
  static void registrarEstado();
};

}  // namespace brakmoor
