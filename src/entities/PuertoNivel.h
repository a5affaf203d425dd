#pragma once
// What the ball, the board and the wizards need from the running level beyond its grid side
// (NivelGestion: mana, bolaLanzada, setDepth, the grid queries, tutorial_id_hechizo). The level
// object derives from this too; the current one is the hub's `nivel`.
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace brakmoor {

class Bola;
class Tabla;
class NivelGestion;

class PuertoNivel {
 public:
  virtual ~PuertoNivel() = default;

  // The hub's level, or null when there is none or it does not answer these.
  static PuertoNivel* actual();
  // The hub's level as its grid side, or null.
  static NivelGestion* gestion();

  // `bolas`: the balls in play, in order of creation.
  virtual std::vector<std::shared_ptr<Bola>>& listaBolas() = 0;
  // `tabla_mc`, or null.
  virtual std::shared_ptr<Tabla> tablaNivel() const = 0;
  virtual void vidaPerdida(bool actualizar_hud = true) = 0;
  virtual void iniciarJuego() = 0;

  // `tutorialInteractivoActivado`, `tutorial_ya_mostrado`, `tutorialInteractivo()`.
  virtual bool tutorialInteractivoActivadoNivel() const = 0;
  virtual bool tutorialYaMostrado() const = 0;
  virtual void tutorialInteractivo() = 0;
  // `flechaInteractiva` and `dedoTutorial`, or null.
  virtual plat::DisplayObjectPtr flechaInteractivaNivel() const = 0;
  virtual plat::DisplayObjectPtr dedoTutorialNivel() const = 0;
  // `info_maldicionesRecibidas` of the aims, plus one.
  virtual void contarMaldicionRecibida() = 0;
};

}  // namespace brakmoor
