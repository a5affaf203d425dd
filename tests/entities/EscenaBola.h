#pragma once
// The shared grid scene with a stand-in level for the ball, the board and the wizards: the parts
// of the level they call (balls, board, mana with its lock and cap, lives, launch, tutorial
// state), and helpers that build balls and grid objects.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "EscenaRejilla.h"
#include "NivelFalso.h"
#include "core/Game.h"
#include "core/Soporte.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/LanzadorBola.h"
#include "entities/Mago.h"
#include "entities/Objeto.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"
#include "play/Nivel.h"

namespace brakmoor::prueba {

// The level with its play replaced by counters: lives, launches and tutorials are counted, a
// lost life recalls every ball (as the wait does), and mana keeps only its lock and its cap.
class NivelPruebaBola : public Nivel {
 public:
  int vidasPerdidas = 0;
  int juegosIniciados = 0;
  int tutorialesLanzados = 0;

  void vidaPerdida(bool) override {
    ++vidasPerdidas;
    bolaLanzada = false;
    auto copia = bolas;
    for (auto it = copia.rbegin(); it != copia.rend(); ++it) (*it)->desconvocarBola();
  }
  void iniciarJuego() override {
    bolaLanzada = true;
    ++juegosIniciados;
  }
  void tutorialInteractivo() override { ++tutorialesLanzados; }

  int32_t mana() const override { return manaPrueba_; }
  void mana(int32_t valor) override {
    if (hechizo_activo) return;
    manaPrueba_ = std::min(valor, 999);
  }
  std::vector<plat::DisplayObjectPtr> areasBolas() const override {
    std::vector<plat::DisplayObjectPtr> v;
    for (auto& b : bolas) v.push_back(b->area);
    return v;
  }

 private:
  int32_t manaPrueba_ = 0;
};

struct OpcionesBola {
  double fps = 20;
  bool movil = true;  // the phone's ball speeds: 16 and 1
};

class EscenaBola : public EscenaRejilla<NivelPruebaBola> {
 public:
  explicit EscenaBola(OpcionesBola o = {})
      : EscenaRejilla(OpcionesRejilla{o.fps, "PC_RELEASE", carpetaHojas(), false, true}) {
    if (o.movil) {
      game->VELOCIDAD_INICIAL_BOLA = 16;
      game->INCREMENTO_VELOCIDAD_BOLA = 1;
    }
    game->opciones_efectos_activados = false;
  }
  ~EscenaBola() {
    for (auto& b : std::vector(falso->bolas)) b->kill();
  }
  EscenaBola(const EscenaBola&) = delete;
  EscenaBola& operator=(const EscenaBola&) = delete;

  // A ball resting on its arrow, as the level makes it.
  BolaPtr crearBolaEnTabla() {
    return enTabla(std::make_shared<Bola>(), nivel->bolas, nivel->tabla_mc, nivel->bolaLanzada);
  }

  // A moving ball at a point with a heading; its frame step is not running (tests step it).
  BolaPtr crearBolaLibre(double x, double y, double direccion) {
    return libre(std::make_shared<Bola>(), nivel->bolas, x, y, direccion);
  }

  // The board of the small fake level; play's level keeps it too, for the teardown.
  TablaPtr crearTablaEnFalso(double x = 320, double y = 712) {
    auto t = std::make_shared<Tabla>();
    t->conocerEntorno(entornoDe(falso, *game));
    t->x = x;
    t->y = y;
    MAIN->addChild(t);
    nivel->tabla_mc = t;
    falso->tabla = t;
    return t;
  }

  // The nine wizards, made for the small fake level.
  void crearMagosEnFalso() {
    crearMagos();
    for (auto& m : Escenario::de(*game).magos_array) m->conocerEntorno(entornoDe(falso, *game));
  }

  // A ball resting on the fake level's board (made first), as the level makes it.
  BolaPtr crearBolaEnTablaEnFalso() {
    return enTabla(bolaEnFalso(), falso->bolas, falso->tabla, falso->bolaLanzada);
  }

  // A moving ball as crearBolaLibre makes it, in the small fake level: what the ball pays, loses
  // or bounces on is the fake's.
  BolaPtr crearBolaEnFalso(double x, double y, double direccion) {
    return libre(bolaEnFalso(), falso->bolas, x, y, direccion);
  }

  template <class T, class... A>
  std::shared_ptr<T> ponerObjeto(int columna, int fila, A&&... args) {
    auto o = ponerEnCelda(std::make_shared<T>(std::forward<A>(args)...), columna, fila);
    Escenario::calcularVecinos();
    return o;
  }

  std::shared_ptr<NivelFalso> falso = std::make_shared<NivelFalso>();

 private:
  BolaPtr bolaEnFalso() {
    auto b = std::make_shared<Bola>();
    b->conocerEntorno(entornoDe(falso, *game));
    return b;
  }
  BolaPtr enTabla(BolaPtr b, std::vector<BolaPtr>& bolas, const TablaPtr& tabla,
                  bool& bolaLanzada) {
    bolas.push_back(b);
    MAIN->addChildAt(b, MAIN->getChildIndex(tabla.get()));
    b->iniciarLanzadorBola();
    tabla->reanudar();
    bolaLanzada = false;
    return b;
  }
  BolaPtr libre(BolaPtr b, std::vector<BolaPtr>& bolas, double x, double y, double direccion) {
    b->enTabla = false;
    b->x = x;
    b->y = y;
    b->direccion(direccion);
    bolas.push_back(b);
    MAIN->addChild(b);
    return b;
  }
};

// A plain grid object that records the hits it takes.
class ObjetoPrueba : public Objeto {
 public:
  explicit ObjetoPrueba(int32_t vida = 50, int fila = 2)
      : Objeto(Game::instance().spritesObjetosHabilidad, fila) {
    golpes(vida);
  }
  std::vector<std::pair<int, uint32_t>> impactos;
  std::function<void()> alImpactar;  // runs before the hit is applied
  void objetoImpactado(int impacto, uint32_t cara = 0) override {
    impactos.emplace_back(impacto, cara);
    if (alImpactar) alImpactar();
    Objeto::objetoImpactado(impacto, cara);
  }
};

}  // namespace brakmoor::prueba
