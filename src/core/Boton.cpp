/*
 * Turns pointer events into button presses and frame changes. The constructor picks the listeners
 * by platform and trigger mode, and each is kept in conexiones_ under its Op so that later calls
 * can drop or replace it alone. Press, leave and release share checkPhase, which decides whether a
 * release may call funcion.
 */
#include "core/Boton.h"

#include <utility>

#include "core/Game.h"

namespace brakmoor {

namespace {
// The listener names, by Boton::Op.
constexpr const char* kNombres[] = {"disparar", "dispararAlPulsar", "soltarSalir",
                                    "pulsar",   "encima",           "salir"};
}  // namespace

Boton::Boton(EstructuraSpritesPtr sheet, uint32_t sheetIndex, Funcion _funcion,
             const std::string& _nombre, int _fixedTileIndex, uint32_t mouseUPMode)
    : SpriteTile(std::move(sheet), int(sheetIndex)),
      funcion(std::move(_funcion)),
      game(&Game::instance()),
      movil_(game->system == "MOBILE") {
  if (!_nombre.empty()) name = _nombre;
  fixedTileIndex = _fixedTileIndex;
  if (fixedTileIndex != -1) tile->cambiarTile(fixedTileIndex);

  // In mode 2 disparar has to run before salir on a mobile release: salir turns checkPhase from -1
  // to 1, which blocks firing.
  conectar(plat::EventType::MouseUp, kDisparar, &Boton::disparar);
  conectar(plat::EventType::RollOver, kEncima, &Boton::encima);
  conectar(plat::EventType::RollOut, kSalir, &Boton::salir);
  // A lifted finger rolls nothing out, so the release itself shows the idle frame again.
  if (movil_) conectar(plat::EventType::MouseUp, kSoltarSalir, &Boton::salir);
  // Must follow the connections above, since it drops three of them; otherwise one tap would fire
  // on both press and release.
  if (movil_ && mouseUPMode == 0) setOnlyMouseDown();
  if (mouseUPMode == 2) {
    conectar(plat::EventType::MouseDown, kPulsar, &Boton::pulsar);
    checkPhase = 1;
  }
}

Boton::~Boton() = default;

// Each reaction holds the button for the duration of its run, since `funcion` may remove it
// from the screen.
void Boton::conectar(plat::EventType tipo, Op op, void (Boton::*paso)()) {
  // op indexes both the slot and kNombres, so the names must keep the enum's order.
  conexiones_[op] = addEventListener(tipo, {this, kNombres[op]}, [this, paso](plat::Event&) {
    auto mantener = weak_from_this().lock();
    (this->*paso)();
  });
}

void Boton::disparar() {
  if (!disabled && checkPhase <= 0 && funcion) funcion(*this);
  // Re-arms mode 2: a press moves 1 to -1, the release fires and returns it to 1, and a release
  // without a new press is then ignored.
  if (checkPhase == -1) checkPhase = 1;
}

void Boton::pulsar() {
  if (checkPhase == 1) checkPhase = -1;
}

void Boton::encima() {
  if (!disabled && fixedTileIndex == -1 && tile) tile->cambiarTile(int(baseIndex) + 1);
}

void Boton::salir() {
  if (!disabled && fixedTileIndex == -1 && tile) tile->cambiarTile(int(baseIndex));
  // Outside the frame check, so leaving cancels a pending press even when the button is disabled
  // or has a fixed frame.
  if (checkPhase == -1) checkPhase = 1;
}

int Boton::getSheetIndex() const { return tile ? tile->fila : -1; }

void Boton::setSheetIndex(int eSheetIndex) {
  if (eSheetIndex == -1 || !tile || eSheetIndex == tile->fila) return;
  tile->cambiarFila(eSheetIndex);
}

void Boton::setTileIndex(int _fixedTileIndex) {
  fixedTileIndex = _fixedTileIndex;
  if (fixedTileIndex != -1 && tile) tile->cambiarTile(fixedTileIndex);
}

void Boton::setBaseIndex(uint32_t _baseIndex) {
  baseIndex = _baseIndex;
  if (tile) tile->cambiarTile(int(baseIndex));
}

void Boton::setOnlyMouseDown() {
  // kSoltarSalir stays connected, so on mobile the release still restores the idle frame.
  for (Op op : {kDisparar, kEncima, kSalir}) conexiones_[op].reset();
  conectar(plat::EventType::MouseDown, kDispararAlPulsar, &Boton::disparar);
}

void Boton::botonOverCambiarEstado(bool estado_on) {
  if (movil_) return;
  // The leave reaction is untouched, so a button already showing its hover frame can still return
  // to idle.
  if (estado_on) conectar(plat::EventType::RollOver, kEncima, &Boton::encima);
  else conexiones_[kEncima].reset();
}

void Boton::kill() {
  for (auto& c : conexiones_) c.reset();
  SpriteTile::kill();
}

}  // namespace brakmoor
