/*
 * Runs the spear in its two modes, fixed at construction: a flying one with speed, hit area and
 * targets, and a stuck one that is only a picture on the board. When a flying spear touches the
 * board it leaves a stuck one there as a child and dies itself. The stuck one fades by a tween,
 * and both modes end in kill, which does the cleaning up.
 */
#include "entities/Lanza.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Sonido.h"
#include "entities/Mago.h"
#include "entities/Tabla.h"
#include "platform/tween/TargetTweens.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor {

namespace {
constexpr int kFila = 0;
}  // namespace

Lanza::Lanza(bool clavada_) : Proyectil(kFila), clavada(clavada_) {
  // Centres the picture on x, so x is the shaft's middle and y its top.
  colocarImagen(-anchoImagen() / 2, 0);
  if (clavada) {
    velocidad = 0;
    return;
  }
  velocidad = VELOCIDAD;
  // The tip: the lowest 20 px of the picture.
  crearArea(-7.5, altoImagen() - 20, 15, 20);
  impactaConTabla();
  impactaConMagos();
  ParametrosAnimacion p;
  p.intervalo = 0.1;
  tile->animar({0, 1, 2, 3}, p);
}

std::shared_ptr<Lanza> Lanza::lanzarDesde(const EntornoNivel& entorno, double posX, double posY, int32_t v) {
  auto l = std::make_shared<Lanza>();
  l->conocerEntorno(entorno);
  l->x = posX;
  l->y = posY;
  // Replaces the constructor's default speed, and must come before the spear is launched.
  l->velocidad = v;
  lanzar(l);
  return l;
}

int32_t Lanza::ajustePorFila(int fila, bool conBonusArriba) {
  // Tested from the bottom up: row 8 stops here with -2. Rows 3 and 4, and rows 0 to 2 without the
  // bonus, fall through to 0.
  if (fila >= 7) return -2;
  if (fila >= 5) return -1;
  if (fila <= 2 && conBonusArriba) return 1;
  return 0;
}

int32_t Lanza::ajusteMovil() { return Game::instance().system == "MOBILE" ? -2 : 0; }

void Lanza::impacto(const std::shared_ptr<plat::DisplayObject>& objeto) {
  // Holds the spear until the end of the call, since kill may drop its last owner.
  auto keep = weak_from_this().lock();
  if (auto* tabla = dynamic_cast<Tabla*>(objeto.get())) {
    if (auto* n = puerto()) n->objetivos().info_lanzasRecogidas += 1;
    clavarEscudo(*tabla);
  } else if (auto* mago = dynamic_cast<Mago*>(objeto.get())) {
    mago->matarMago();
  }
  kill();
}

void Lanza::clavarEscudo(Tabla& tabla) {
  auto clavada = std::make_shared<Lanza>(true);
  clavada->conocerEntorno(entorno());
  // A child's x is relative to the board: a spear at 500 on a board at 400 gives 100, which is cut
  // to 75 so that it stays on the wood.
  clavada->x = std::clamp(x - tabla.x, -LIMITE_CLAVADA, LIMITE_CLAVADA);
  clavada->y = 9 - clavada->height();
  // Index 0 draws it behind the board's other children.
  tabla.addChildAt(clavada, 0);
  tabla.lanzasClavadas.push_back(clavada);
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_lanza_impacto_tabla", 5,
                                  game.opciones_volumen_efectos * 0.5);
  ParametrosAnimacion p;
  p.intervalo = 0.03;
  p.repeticiones = 1;
  // The shake lasts about 0.3 s, so the tile must outlive it for the wait and the fade.
  p.killOnEnd = false;
  clavada->tile->animar({4, 5, 4, 5, 6, 7, 6, 7, 0}, p);
  std::weak_ptr<Lanza> weak = clavada;
  plat::TargetTweens::add(clavada, {.alpha = 0}, 3, 2, plat::Transition::EaseInCubic, [weak] {
    if (auto l = weak.lock()) l->killClavada();
  });
}

void Lanza::killClavada() { kill(); }

void Lanza::kill() {
  auto keep = weak_from_this().lock();
  // Goes first, so that no pending fade calls back into a spear that is ending.
  plat::TargetTweens::removeAll(this);
  // However a stuck spear ends, the board's list must not keep it.
  if (auto* tabla = clavada ? dynamic_cast<Tabla*>(parent()) : nullptr) {
    auto& lista = tabla->lanzasClavadas;
    // May release the list's reference to this very spear; keep holds it for the call below.
    std::erase_if(lista, [this](const LanzaPtr& l) { return l.get() == this; });
  }
  Proyectil::kill();
}

void Lanza::pausar() {
  Proyectil::pausar();
  plat::TargetTweens::pause(this);
}

void Lanza::reanudar() {
  Proyectil::reanudar();
  plat::TargetTweens::resume(this);
}

}  // namespace brakmoor
