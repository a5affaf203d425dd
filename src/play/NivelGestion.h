#pragma once
// The level's grid side: neighbour queries over the hub's grid, the free-face refresh, the nine
// row markers that keep lower rows drawn over upper ones, the board counters, and the parts of
// the level that the grid objects and the visual effects read.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Tile.h"
#include "entities/Objeto.h"
#include "levels/NivelMapas.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

class NivelGestion : public NivelMapas {
 public:
  static constexpr uint32_t NUM_CELDAS = 81;

  NivelGestion();
  ~NivelGestion() override;

  // ---- Parts of the level read by the grid objects and the effects ---------------------------
  // The ball is in play: object timers resume only while it is.
  bool bolaLanzada = false;
  TilePtr backGround;
  // Row markers, row 0 first; on MAIN from the build to the teardown.
  std::vector<plat::SpritePtr> depthsFila;

  virtual int32_t mana() const { return mana_; }
  virtual void mana(int32_t valor) { mana_ = valor; }
  // The live balls, in order of creation, and their hit boxes; the board. The ball and board
  // classes fill these in.
  virtual std::vector<plat::DisplayObjectPtr> vistasBolas() const { return {}; }
  virtual std::vector<plat::DisplayObjectPtr> areasBolas() const { return vistasBolas(); }
  virtual plat::DisplayObjectPtr vistaTabla() const { return nullptr; }

  // ---- Grid queries (the hub's 81 cells) -----------------------------------------------------
  // The content of cell i; none outside 0 to 80 or past the grid's current length.
  static ObjetoPtr celda(int64_t i);
  // Puts an object (or none) into cell i, giving the grid its 81 cells first.
  static void ponerEnCelda(uint32_t i, ObjetoPtr objeto);
  // Direction 1 left, 2 right, 3 up, 4 down. The position is unsigned: -1 reads as 2^32 - 1.
  static Vecino getVecino(uint32_t direccion, uint32_t posicion);
  static std::vector<ObjetoPtr> getTodosVecinos(uint32_t posicion);
  static std::vector<ObjetoPtr> getTodosVecinosVulnerablesRayo(uint32_t posicion);
  static void setVecinosDesde(int pos);
  static void calcularVecinos();
  static void changeAllBossCasilla(bool _esVulnerableFisico = false,
                                   bool _esVulnerableALaMagia = false);

  // ---- Display layers --------------------------------------------------------------------------
  // Appends the nine markers on top of MAIN, row 0 first (the build).
  void crearDepthsFila();
  // Takes them off the display (the teardown).
  void eliminarDepthsFila();
  int filaDepth(int fila) const;
  void setDepth(plat::DisplayObject& objeto, int fila);
  int indexBackground() const;
  int indexTabla() const;

  // ---- Board counters --------------------------------------------------------------------------
  static bool hayEnemigosEnPantalla();
  static bool hayObstaculosEnPantalla();
  static uint32_t numTamboresEnPantalla();
  static uint32_t numEnemigosEnPantalla();
  static uint32_t vidaEnemigosEnPantalla();
  static uint32_t hayEnemigosDesdeLaLinea(uint32_t linea_comienzo = 0);

  // The grid, registries and live effects for the headless dump.
  static nlohmann::json estadoEscenario();

 private:
  int32_t mana_ = 0;
};

}  // namespace brakmoor
