/*
 * Swings an arrow under the ball and marks its line with short-lived sparks. iniciar builds the
 * tween and calls reanudar, which also subscribes the frame step; pausar undoes both. Each frame
 * follows the ball, may add a spark and turns the sparks upright. A spark is both a child and an
 * entry in chispas until its animation ends or the arrow is killed.
 */
#include "entities/LanzadorBola.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"

namespace brakmoor {

LanzadorBola::LanzadorBola(const std::shared_ptr<Bola>& bola) : bola_(bola) {}

LanzadorBola::~LanzadorBola() = default;

void LanzadorBola::iniciar() {
  // Needs a shared owner, so this cannot be done in the constructor.
  auto self = std::static_pointer_cast<LanzadorBola>(shared_from_this());
  tween = plat::PropertyTween::create(self, plat::TweenProperty::Rotation, plat::Transition::Linear,
                                    ROTACION_INICIAL, ROTACION_FINAL, SEGUNDOS_GIRO);
  std::weak_ptr<plat::PropertyTween> weak = tween;
  // Each end of the swing sends it back the other way, so it goes on until stopped. The tween is
  // held weakly because a strong copy in its own callback would keep it alive for good.
  tween->setOnFinish([weak] {
    if (auto t = weak.lock()) t->yoyo();
  });
  reanudar();
}

void LanzadorBola::accionesFrame() {
  auto bola = bola_.lock();
  if (!bola) return;
  x = bola->x;
  y = bola->y;
  if (Utils::aleatorio(0, 2) == 0) {
    const int r = Utils::aleatorio(0, 99);
    auto chispa = std::make_shared<SpriteTile>(Game::instance().spritesBolaExplosion, 1);
    chispa->tile->x = -chispa->tile->width() / 2;
    chispa->tile->y = -chispa->tile->height() / 2;
    // Placed along the arrow's own x axis, so the arrow's rotation carries it onto the aiming
    // line.
    chispa->x = r;
    addChild(chispa);
    chispas.push_back(chispa);
    std::weak_ptr<LanzadorBola> weakSelf =
        std::static_pointer_cast<LanzadorBola>(shared_from_this());
    // Serves only as a key to compare, and is not dereferenced. A strong pointer here would let
    // the spark own itself through its animation.
    const SpriteTile* clave = chispa.get();
    ParametrosAnimacion p;
    p.intervalo = 0.1;
    p.repeticiones = 2;
    p.alCompletar = Callback(this, "quitarChispa", [weakSelf, clave] {
      if (auto l = weakSelf.lock()) l->quitarChispa(clave);
    });
    chispa->tile->animar({2, 1, 0}, p);
    if (auto* padre = bola->parent()) {
      // The trail spark does not turn with the arrow, so its point is worked out: at -90 degrees
      // with r 50 it lies 50 px straight above the ball.
      const double rad = rotation * std::numbers::pi / 180;
      Animaciones::crearChispaRastro(bola->entorno(), x + std::cos(rad) * r, y + std::sin(rad) * r, 1,
                                     padre->getChildIndex(bola.get()));
    }
  }
  // Cancels the parent's turn: with the arrow at -90 a spark gets +90 and stays upright.
  for (auto& c : chispas) c->rotation = -rotation;
}

void LanzadorBola::quitarChispa(const SpriteTile* chispa) {
  auto it = std::find_if(chispas.begin(), chispas.end(),
                         [chispa](const auto& c) { return c.get() == chispa; });
  // Nothing is found once kill has emptied the list.
  if (it == chispas.end()) return;
  auto keep = *it;
  chispas.erase(it);
  keep->kill();
}

void LanzadorBola::pausar() {
  if (tween) tween->stop();
  for (auto& c : chispas) c->pausar();
  paso_.reset();
}

void LanzadorBola::reanudar() {
  if (tween) tween->resume();
  for (auto& c : chispas) c->reanudar();
  auto s = Fotograma::stage();
  if (!s) return;
  std::weak_ptr<LanzadorBola> weak = std::static_pointer_cast<LanzadorBola>(shared_from_this());
  paso_ = s->frames().subscribe({this, "accionesFrame"}, [weak] {
    if (auto l = weak.lock()) l->accionesFrame();
  });
}

void LanzadorBola::kill() {
  // Moved out first, so that a quitarChispa call during the loop finds an empty list and cannot
  // upset the iteration.
  auto lista = std::move(chispas);
  chispas.clear();
  for (auto& c : lista) c->kill();
  if (tween) {
    // Cleared before the stop, so that the end of a swing cannot start another.
    tween->clearOnFinish();
    tween->stop();
  }
  paso_.reset();
  removeFromParent();
}

}  // namespace brakmoor
