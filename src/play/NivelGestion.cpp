/*
 * Keeps the grid's rows in drawing order on MAIN with one empty marker sprite per row.
 * crearDepthsFila stacks the markers, setDepth asks filaDepth where a row's marker stands and
 * moves the object just above it, and eliminarDepthsFila takes them off again, also on
 * destruction. Indexes are looked up at each call, since every move can shift them.
 */
#include "play/NivelGestion.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "entities/Escenario.h"
#include "platform/SmallBlocks.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {
constexpr int kNumFilas = Escenario::NFILAS;
}  // namespace

NivelGestion::NivelGestion() {
  static std::optional<unsigned long> desde;
  if (!plat::StateDump::standing(desde)) Escenario::registrarEstado();
}

NivelGestion::~NivelGestion() { eliminarDepthsFila(); }

// ---- Display layers ---------------------------------------------------------------------------

void NivelGestion::crearDepthsFila() {
  // A second build would otherwise leave the earlier markers on MAIN.
  eliminarDepthsFila();
  auto& MAIN = game.MAIN;
  if (!MAIN) return;
  depthsFila.reserve(kNumFilas);
  for (int f = 0; f < kNumFilas; ++f) {
    auto marcador = plat::makeSmallShared<plat::Sprite>();
    MAIN->addChild(marcador);
    depthsFila.push_back(marcador);
  }
}

void NivelGestion::eliminarDepthsFila() {
  for (auto& m : depthsFila)
    if (m) m->removeFromParent();
  depthsFila.clear();
}

int NivelGestion::filaDepth(int fila) const {
  // Before the build the list is empty, so every row gives -1 and setDepth leaves the order alone.
  if (!game.MAIN || fila < 0 || fila >= static_cast<int>(depthsFila.size())) return -1;
  return game.MAIN->getChildIndex(depthsFila[fila].get());
}

void NivelGestion::setDepth(plat::DisplayObject& objeto, int fila) {
  auto* MAIN = game.MAIN.get();
  if (!MAIN || objeto.parent() != MAIN) return;
  fila = std::clamp(fila, 0, kNumFilas - 1);
  const int marcador = filaDepth(fila);
  if (marcador < 0) return;
  // With the marker at 5, an object at 9 goes to 6; one at 2 goes to 5 while the marker drops to
  // 4.
  const int actual = MAIN->getChildIndex(&objeto);
  // From above the marker it goes just over it; from below, the marker slides down one when the
  // object leaves, so the marker's own index is then just over it.
  MAIN->setChildIndex(&objeto, actual > marcador ? marcador + 1 : marcador);
}

int NivelGestion::indexBackground() const {
  if (!backGround || !backGround->parent()) return -1;
  return backGround->parent()->getChildIndex(backGround.get());
}

}  // namespace brakmoor
