#pragma once
// The one way the entities reach the running level: its balls and board, mana, timers, HUD, the
// end transition and its display layers. The level derives from this and the hub hands it out;
// the entities never see the play layer's classes.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace brakmoor {

class Bola;
class Tabla;
class GestionObjetivos;
class MultiTimer;

class PuertoNivel {
 public:
  virtual ~PuertoNivel() = default;

  // The hub's running level, or null when there is none.
  static PuertoNivel* actual();

  // ---- Balls and board ------------------------------------------------------------------------
  // `bolas`: the balls in play, in order of creation.
  virtual std::vector<std::shared_ptr<Bola>>& listaBolas() = 0;
  // `tabla_mc`, or null.
  virtual std::shared_ptr<Tabla> tablaNivel() const = 0;
  // The live balls' views and hit boxes, and the board's view, for the effects and contacts.
  virtual std::vector<plat::DisplayObjectPtr> vistasBolas() const = 0;
  virtual std::vector<plat::DisplayObjectPtr> areasBolas() const = 0;
  virtual plat::DisplayObjectPtr vistaTabla() const = 0;
  // `bolaLanzada`: the ball is in play; object timers resume only while it is.
  virtual bool bolaLanzadaNivel() const = 0;
  virtual void vidaPerdida(bool actualizar_hud = true) = 0;
  virtual void iniciarJuego() = 0;

  // ---- Mana, aims, spells ---------------------------------------------------------------------
  virtual int32_t mana() const = 0;
  virtual void mana(int32_t valor) = 0;
  // `gobj`: the aims and their counters.
  virtual GestionObjetivos& objetivos() = 0;
  // `hechizo_activo`: a spell is running.
  virtual bool hechizoActivo() const = 0;
  // `multiTimer`: the level's timers ("gestionarNivel", "finDeTiempoSinHechizos", ...).
  virtual MultiTimer& temporizadores() = 0;

  // ---- Tutorial -------------------------------------------------------------------------------
  // `tutorial_id_hechizo`, `tutorialInteractivoActivado`, `tutorial_ya_mostrado`,
  // `tutorialInteractivo()`.
  virtual int32_t tutorialIdHechizo() const = 0;
  virtual bool tutorialInteractivoActivadoNivel() const = 0;
  virtual bool tutorialYaMostrado() const = 0;
  virtual void tutorialInteractivo() = 0;
  // `flechaInteractiva` and `dedoTutorial`, or null.
  virtual plat::DisplayObjectPtr flechaInteractivaNivel() const = 0;
  virtual plat::DisplayObjectPtr dedoTutorialNivel() const = 0;

  // ---- HUD, pause, end ------------------------------------------------------------------------
  // The HUD's height; 0 without one.
  virtual double altoHud() const = 0;
  virtual void actualizarVidaBoss(double vida, double vidaInicial) = 0;
  // The pause panel holds the game.
  virtual bool pausado() const = 0;
  // `hasGanado` = true, then the end transition.
  virtual void ganarNivel() = 0;

  // ---- Display layers -------------------------------------------------------------------------
  // Moves an object of MAIN just over the marker of its row (0 to 8).
  virtual void setDepth(plat::DisplayObject& objeto, int fila) = 0;
  // MAIN's index of the background and of the board; -1 when absent. The board's follows from
  // its view.
  virtual int indexBackground() const = 0;
  int indexTabla() const;
};

}  // namespace brakmoor
