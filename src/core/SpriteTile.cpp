/*
 * Gives a game object one owned tile as its child and passes pause, resume and kill on to it,
 * doing nothing there when it has no tile.
 */
#include "core/SpriteTile.h"

namespace brakmoor {

namespace {
int gVivos = 0;
}

SpriteTile::SpriteTile(const EstructuraSpritesPtr& sheet, int row, int escala) {
  ++gVivos;
  if (sheet) {
    tile = Tile::crear(sheet, row, escala);
    addChild(tile);
  }
}

SpriteTile::~SpriteTile() { --gVivos; }

int SpriteTile::vivos() { return gVivos; }

void SpriteTile::setTileSheet(EstructuraSpritesPtr sheet, int row, int escala) {
  int indice = -1;
  if (tile) {
    // Read before kill(), which detaches the old tile and so loses its place among the children.
    indice = getChildIndex(tile.get());
    tile->kill();
  }
  tile = Tile::crear(std::move(sheet), row, escala);
  if (indice >= 0) addChildAt(tile, indice);
  else addChild(tile);
}

void SpriteTile::kill() {
  if (tile) tile->kill();
  tile.reset();
  quitarTweensDe(this);
  removeFromParent();
}

void SpriteTile::pausar() {
  if (tile) tile->pausar();
}

void SpriteTile::reanudar() {
  if (tile) tile->reanudar();
}

}  // namespace brakmoor
