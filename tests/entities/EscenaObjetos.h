#pragma once
// A play field for the grid tests: the shared grid scene with blank sheets on a 20 fps stage and
// a level standing in for the real one (balls, board and mana are plain test values).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EscenaRejilla.h"
#include "NivelFalso.h"
#include "core/Game.h"
#include "core/Tile.h"
#include "entities/Enemigo.h"
#include "entities/CodigosCelda.h"
#include "platform/display/Shape.h"
#include "play/Nivel.h"

namespace brakmoor::prueba {

// Stands in for the level: the balls, the board and the mana are whatever the test sets.
struct NivelPrueba : brakmoor::Nivel {
  std::vector<plat::DisplayObjectPtr> bolas;
  plat::DisplayObjectPtr tabla;
  std::vector<plat::DisplayObjectPtr> vistasBolas() const override { return bolas; }
  plat::DisplayObjectPtr vistaTabla() const override { return tabla; }
  // A plain value: these tests are about what objects pay, not the level's spell rules.
  int32_t mana() const override { return manaPrueba; }
  void mana(int32_t valor) override { manaPrueba = valor; }
  int32_t manaPrueba = 0;
};

// An enemy of the spear orc's art that counts its shots.
struct OrcoPrueba : brakmoor::Enemigo {
  explicit OrcoPrueba(int golpesIniciales = 1, int mana = 1)
      : Enemigo(brakmoor::Game::instance().spritesObjetosHabilidad, 2) {
    golpes(golpesIniciales);
    mana_asignado = mana;
  }
  int disparos = 0;
  void lanzarHabilidad() override {
    Enemigo::lanzarHabilidad();
    ++disparos;
  }
  std::string nombreClase() const override { return "OrcoPrueba"; }
};

class EscenaObjetos : public EscenaRejilla<NivelPrueba> {
  static OpcionesRejilla opciones(double fps) {
    OpcionesRejilla o;
    o.fps = fps;
    return o;
  }

 public:
  explicit EscenaObjetos(double fps = 20) : EscenaRejilla(opciones(fps)) { nivel->bolaLanzada = true; }

  template <class T>
  std::shared_ptr<T> poner(std::shared_ptr<T> o, int columna, int fila) {
    return ponerEnCelda(std::move(o), columna, fila);
  }
  brakmoor::ObjetoPtr codigo(int c, int columna, int fila) {
    auto o = brakmoor::CodigosCelda::crearObjeto(brakmoor::EntornoNivel::actual(), c);
    return o ? poner(o, columna, fila) : nullptr;
  }

  // The same for the small fake level: the object plays there instead of in play's level.
  brakmoor::EntornoNivel enFalso() const { return entornoDe(falso, *game); }
  template <class T>
  std::shared_ptr<T> ponerEnFalso(std::shared_ptr<T> o, int columna, int fila) {
    o->conocerEntorno(enFalso());
    return poner(std::move(o), columna, fila);
  }
  brakmoor::ObjetoPtr codigoEnFalso(int c, int columna, int fila) {
    auto o = brakmoor::CodigosCelda::crearObjeto(enFalso(), c);
    return o ? poner(o, columna, fila) : nullptr;
  }

  // A ball stand-in on MAIN: a 24 x 24 box.
  plat::DisplayObjectPtr bola(double bx, double by) {
    auto b = plat::Shape::rect(0, 0, 24, 24, 0xFFFFFF);
    b->x = bx;
    b->y = by;
    game->MAIN->addChild(b);
    nivel->bolas.push_back(b);
    return b;
  }

  std::shared_ptr<NivelFalso> falso = std::make_shared<NivelFalso>();
};

}  // namespace brakmoor::prueba
