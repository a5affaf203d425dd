#pragma once
// The pause screen of the running level, and the two flags the rest of the game consults:
// whether pausing is allowed now (armed) and whether the game is paused.
#include <memory>

#include "core/Boton.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

class Game;

class Pausa {
 public:
  Pausa();
  ~Pausa();
  Pausa(const Pausa&) = delete;
  Pausa& operator=(const Pausa&) = delete;

  plat::SpritePtr contenedor;
  bool pausado = false;
  bool activada = false;
  Game& game;

  void activarPausa();
  void desactivarPausa();
  void pausar(plat::Event* event = nullptr);
  void reanudar(plat::Event* event = nullptr);

  // The three buttons' handler, by name: "reset", "menu", "continuar".
  void botonPulsado(Boton& sender);

 private:
  void cerrarPantalla();
};

}  // namespace brakmoor
