#pragma once
// A small level of its own for entity tests: it implements only the port the entities see, with
// plain values a test sets and counters it reads, and none of play's level. An entity handed it
// (through its entorno) acts on it instead of the hub's running level.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/MultiTimer.h"
#include "entities/Bola.h"
#include "entities/EntornoNivel.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor::prueba {

class NivelFalso : public PuertoNivel {
 public:
  std::vector<std::shared_ptr<Bola>> bolas;
  std::shared_ptr<Tabla> tabla;
  bool bolaLanzada = true;
  bool hechizo = false;
  bool enPausa = false;
  int32_t manaNivel = 0;
  int vidasPerdidas = 0;
  int juegosIniciados = 0;
  int victorias = 0;
  int tutorialesLanzados = 0;
  bool tutorialInteractivoActivado = false;
  int32_t tutorialIdHechizoNivel = 0;
  plat::DisplayObjectPtr flecha;
  GestionObjetivos gobj;
  MultiTimer timers;

  std::vector<std::shared_ptr<Bola>>& listaBolas() override { return bolas; }
  std::shared_ptr<Tabla> tablaNivel() const override { return tabla; }
  std::vector<plat::DisplayObjectPtr> vistasBolas() const override {
    return {bolas.begin(), bolas.end()};
  }
  std::vector<plat::DisplayObjectPtr> areasBolas() const override { return vistasBolas(); }
  plat::DisplayObjectPtr vistaTabla() const override { return tabla; }
  bool bolaLanzadaNivel() const override { return bolaLanzada; }
  void vidaPerdida(bool) override { ++vidasPerdidas; }
  void iniciarJuego() override { ++juegosIniciados; }

  int32_t mana() const override { return manaNivel; }
  void mana(int32_t valor) override { manaNivel = valor; }
  GestionObjetivos& objetivos() override { return gobj; }
  bool hechizoActivo() const override { return hechizo; }
  MultiTimer& temporizadores() override { return timers; }

  int32_t tutorialIdHechizo() const override { return tutorialIdHechizoNivel; }
  bool tutorialInteractivoActivadoNivel() const override { return tutorialInteractivoActivado; }
  bool tutorialYaMostrado() const override { return true; }
  void tutorialInteractivo() override { ++tutorialesLanzados; }
  plat::DisplayObjectPtr flechaInteractivaNivel() const override { return flecha; }
  plat::DisplayObjectPtr dedoTutorialNivel() const override { return nullptr; }

  double altoHud() const override { return 0; }
  void actualizarVidaBoss(double, double) override {}
  bool pausado() const override { return enPausa; }
  void ganarNivel() override { ++victorias; }

  void setDepth(plat::DisplayObject&, int) override {}
  int indexBackground() const override { return -1; }
};

// The entorno of a fake level in the hub's world.
inline EntornoNivel entornoDe(const std::shared_ptr<NivelFalso>& nivel, Game& game) {
  Escenario::de(game);
  return EntornoNivel(nivel, game.escenario);
}

}  // namespace brakmoor::prueba
