#pragma once
// The game's one button: a sprite tile showing a cell of one sheet row, with an idle frame, a
// hover frame (idle + 1) and an optional fixed frame. It calls `funcion` with itself when it
// fires; the owning screen tells its buttons apart by name.
//
// Trigger modes: 0 (default) fires on release over the button, on "MOBILE" on the press
// instead; 1 always fires on release; 2 fires on release only after a press on the button
// without leaving it in between.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/SpriteTile.h"

namespace brakmoor {

class Game;

class Boton : public SpriteTile {
 public:
  using Funcion = std::function<void(Boton&)>;

  // Build it with std::make_shared (the pointer reactions keep it alive while they run).
  Boton(EstructuraSpritesPtr sheet, uint32_t sheetIndex, Funcion _funcion,
        const std::string& _nombre = "", int _fixedTileIndex = -1, uint32_t mouseUPMode = 0);
  ~Boton() override;

  int fixedTileIndex = -1;  // -1: none, so hover frames apply
  uint32_t baseIndex = 0;   // the idle frame
  int checkPhase = 0;       // mode 2: 1 waiting for a press on it, -1 pressed on it; else 0
  Funcion funcion;          // nothing fires while it is empty
  bool disabled = false;    // no firing, no frame change on hover or release
  Game* game;

  int getSheetIndex() const;
  // Another row of the same sheet, same column; nothing for -1 or the current row.
  void setSheetIndex(int eSheetIndex = -1);
  int getTileIndex() const { return fixedTileIndex; }
  // Stores and shows the fixed frame; -1 only clears it (the frame stays until the next hover).
  void setTileIndex(int _fixedTileIndex = -1);
  // Stores the idle frame and shows it at once, even under a fixed frame.
  void setBaseIndex(uint32_t _baseIndex = 0);
  // Fires on the press, without hover frames.
  void setOnlyMouseDown();
  // Connects or disconnects the roll-over reaction; nothing on "MOBILE".
  void botonOverCambiarEstado(bool estado_on);

  void kill() override;

 private:
  void disparar();  // trigger step
  void pulsar();    // press step (mode 2)
  void encima();    // hover step
  void salir();     // leave step
  // The reactions, by operation; each op listens to one event type.
  enum Op { kDisparar, kDispararAlPulsar, kSoltarSalir, kPulsar, kEncima, kSalir, kNumOps };
  void conectar(plat::EventType tipo, Op op, void (Boton::*paso)());

  std::array<plat::Connection, kNumOps> conexiones_;

  bool movil_;
};

using BotonPtr = std::shared_ptr<Boton>;

}  // namespace brakmoor
