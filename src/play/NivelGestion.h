#pragma once
// The level's grid side: the nine row markers that keep lower rows drawn over upper ones, and the
// parts of the level that the grid objects and the visual effects read through its port.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Tile.h"
#include "entities/PuertoNivel.h"
#include "levels/NivelMapas.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

class NivelGestion : public NivelMapas, public PuertoNivel {
 public:
  NivelGestion();
  ~NivelGestion() override;

  // ---- Parts of the level read by the grid objects and the effects ---------------------------
  // The ball is in play: object timers resume only while it is.
  bool bolaLanzada = false;
  TilePtr backGround;
  // Row markers, row 0 first; on MAIN from the build to the teardown.
  std::vector<plat::SpritePtr> depthsFila;

  int32_t mana() const override { return mana_; }
  void mana(int32_t valor) override { mana_ = valor; }
  // The live balls, in order of creation, and their hit boxes; the board.
  std::vector<plat::DisplayObjectPtr> vistasBolas() const override { return {}; }
  std::vector<plat::DisplayObjectPtr> areasBolas() const override { return vistasBolas(); }
  plat::DisplayObjectPtr vistaTabla() const override { return nullptr; }
  bool bolaLanzadaNivel() const override { return bolaLanzada; }
  int32_t tutorialIdHechizo() const override { return tutorial_id_hechizo; }
  GestionObjetivos& objetivos() override { return *gobj; }

  // ---- Display layers --------------------------------------------------------------------------
  // Appends the nine markers on top of MAIN, row 0 first (the build).
  void crearDepthsFila();
  // Takes them off the display (the teardown).
  void eliminarDepthsFila();
  int filaDepth(int fila) const;
  void setDepth(plat::DisplayObject& objeto, int fila) override;
  int indexBackground() const override;

 private:
  int32_t mana_ = 0;
};

}  // namespace brakmoor
