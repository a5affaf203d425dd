#pragma once
// A display container holding one Tile: the base of every on-screen game object.
#include <memory>

#include "core/Tile.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

class SpriteTile : public plat::Sprite {
 public:
  // The sheet is passed down by reference: only the tile keeps a copy.
  explicit SpriteTile(const EstructuraSpritesPtr& sheet = nullptr, int row = 0, int escala = -1);
  ~SpriteTile() override;

  TilePtr tile;

  // Kills the current tile and puts a new one of that sheet row at its place in the child
  // order (on top when there was none).
  virtual void setTileSheet(EstructuraSpritesPtr sheet, int row = 0, int escala = -1);
  virtual void kill();
  virtual void pausar();
  virtual void reanudar();

  // Sprite tiles alive in the process (leak checks in tests).
  static int vivos();
};

using SpriteTilePtr = std::shared_ptr<SpriteTile>;

}  // namespace brakmoor
