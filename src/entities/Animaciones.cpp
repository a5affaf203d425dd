/*
 * Creates the explosions, sparks and debris of the play field, and pauses, resumes or kills them
 * all for the level. Each piece is registered in the world's effect list by pieza, then inserted
 * in the root display, placed and given its motion or animation. A piece ends in one of two ways:
 * an animation built with comoEfecto takes it off the list after its passes, or, for pieces that
 * fly on a tween, alTerminarVuelo does so when the flight ends. The creating methods do nothing
 * while there is no game root.
 */
#include "entities/Animaciones.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/EnumID.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "core/SpriteTile.h"
#include "core/Tile.h"
#include "core/Utils.h"
#include "platform/tween/TargetTweens.h"
#include "entities/Escenario.h"
#include "entities/EntornoNivel.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

namespace {

// These are rows of spritesBolaExplosion, while the kFila constants below are rows of
// spritesProyectilesParticulas. The 9 in each group is a different picture, so a row must go with
// its own sheet.
constexpr int kChispaNormal = 1;
constexpr int kChispaSegunda = 2;
constexpr int kExplosionMagica = 3;
constexpr int kExplosionSuelo = 4;
constexpr int kChispaElectrica = 7;
constexpr int kExplosionElectrica = 9;
constexpr int kChispaHielo = 11;
constexpr int kChispaFuego = 13;
constexpr int kFilaEscombrosMadera = 5;
constexpr int kFilaExplosionGrande = 7;
constexpr int kFilaEscombrosPiedra = 9;

plat::DisplayObjectContainer* raiz() {
  if (!Game::hasInstance()) return nullptr;
  return Game::instance().MAIN.get();
}

// Inserts at a display index of the root, clamped to the list; -1 or past the end puts it on top.
void insertar(const TilePtr& t, int indice) {
  // There is no null check here: callers must have tested raiz() first.
  auto* MAIN = raiz();
  if (indice < 0 || indice >= MAIN->numChildren()) MAIN->addChild(t);
  else MAIN->addChildAt(t, indice);
}

// The piece is registered before it is displayed, so the level can already pause or kill it. The
// caller must still insert it, since an animation stops at step 1 without a parent.
TilePtr pieza(const EntornoNivel& entorno, const EstructuraSpritesPtr& hoja, int fila) {
  auto t = Tile::crear(hoja, fila);
  entorno.escenario().efectos_array->push_back(t);
  return t;
}

std::vector<int> secuencia(int desde, int hasta) {
  std::vector<int> v;
  for (int i = desde; i <= hasta; ++i) v.push_back(i);
  return v;
}

// The end of a piece's flight: it leaves the display and the effect list for good, so that a
// long level does not keep every spent piece until its teardown.
std::function<void()> alTerminarVuelo(const EntornoNivel& entorno, const TilePtr& t) {
  std::weak_ptr<Tile> weak = t;
  // The tile is captured weakly, so the completion does not keep it alive. Once locked, p holds it
  // through the erase, which may drop the list's owner, and through kill.
  return [weak, entorno] {
    auto p = weak.lock();
    if (!p) return;
    auto& lista = *entorno.escenario().efectos_array;
    std::erase_if(lista, [&](const plat::DisplayObjectPtr& e) { return e.get() == p.get(); });
    p->kill();
  };
}

void bolasYTablaAlFrente(const EntornoNivel& entorno) {
  auto* n = entorno.puerto();
  // Balls go first and the board last, so the board ends up in front of them.
  if (!n) return;
  for (auto& b : n->vistasBolas())
    if (b) Utils::toFront(*b);
  if (auto t = n->vistaTabla()) Utils::toFront(*t);
}

bool azar() { return Utils::aleatorio(0, 1) == 1; }

using Accion = void (*)(const plat::DisplayObjectPtr&);
void paraCadaEfecto(const Escenario& escenario, Accion accion, bool tambienTweens,
                    void (*tweens)(const plat::DisplayObject*)) {
  // The loop runs on a copy, so an action that changes the list cannot invalidate the iteration,
  // and the copied owners keep each piece alive until the end. A wrong type throws when reached,
  // after the earlier entries have been handled.
  const std::vector<plat::DisplayObjectPtr> copia = *escenario.efectos_array;
  for (const auto& e : copia) {
    if (!dynamic_cast<Tile*>(e.get()) && !dynamic_cast<SpriteTile*>(e.get()))
      throw std::runtime_error(
          "ERROR? - Nivel: hay un efecto que no es un SpriteTile o un Tile. Lo siguiente va a "
          "petar");
    accion(e);
    if (tambienTweens) tweens(e.get());
  }
}

}  // namespace

Animaciones::Animaciones() { throw std::logic_error("¡Clase estática!"); }

int Animaciones::chispaIndexByIDImpacto(int IDImpacto) {
  switch (IDImpacto) {
    case EnumID::RAYO_HECHIZO:
    case EnumID::ELECTRICIDAD_ENVIADA: return kChispaElectrica;
    case EnumID::HIELO_HECHIZO: return kChispaHielo;
    case EnumID::FUEGO_HECHIZO: return kChispaFuego;
    default: return kChispaNormal;
  }
}

void Animaciones::crearExplosionMagica(const EntornoNivel& entorno, double posXr, double posYr,
                                       int IDImpacto) {
  if (!raiz()) return;
  const int posX = static_cast<int>(posXr), posY = static_cast<int>(posYr);
  Game& game = Game::instance();
  auto* n = entorno.puerto();

  auto suelo = pieza(entorno, game.spritesBolaExplosion, kExplosionSuelo);
  suelo->x = posX - 40.5;
  suelo->y = posY - 6;
  // The ground picture goes just above the background. Without a level port the index is -1 + 1 =
  // 0, the bottom of the root.
  insertar(suelo, (n ? n->indexBackground() : -1) + 1);
  // Frame 0 is listed three times to hold it for three intervals before the rest plays.
  suelo->animar({0, 0, 0, 1, 2, 3, 4, 5, 6, 7}, ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, 0.04));

  auto explosion = pieza(entorno, game.spritesBolaExplosion, kExplosionMagica);
  explosion->x = posX - 40.5;
  explosion->y = posY - 75;
  raiz()->addChild(explosion);
  explosion->animar(secuencia(0, 13), ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, 0.04));

  if (IDImpacto == EnumID::RAYO_HECHIZO || IDImpacto == EnumID::ELECTRICIDAD_ENVIADA) {
    auto rayo = pieza(entorno, game.spritesBolaExplosion, kExplosionElectrica);
    rayo->x = explosion->x - 9;
    rayo->y = explosion->y - 6;
    raiz()->addChild(rayo);
    rayo->animar(secuencia(0, 12), ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, 0.03));
  }
  // The blast was added on top of everything, so the balls and the board are raised again to stay
  // visible.
  bolasYTablaAlFrente(entorno);
}

void Animaciones::crearEscombros(const EntornoNivel& entorno, double posXr, double posYr,
                                 int spriteIndex, int ancho, int nEscombros) {
  if (!raiz()) return;
  const int posX = static_cast<int>(posXr), posY = static_cast<int>(posYr);
  Game& game = Game::instance();
  auto* n = entorno.puerto();
  if (nEscombros == 0) nEscombros = Utils::aleatorio(6, 10);
  // The wood row plays columns 0 to 7; other debris rows stop at 5.
  const int ultimoFrame = spriteIndex == kFilaEscombrosMadera ? 7 : 5;
  for (int i = 0; i < nEscombros; ++i) {
    auto t = pieza(entorno, game.spritesProyectilesParticulas, spriteIndex);
    // Taking the board's index pushes the board up one place, so the debris is drawn behind it.
    insertar(t, n ? n->indexTabla() : -1);
    t->x = posX - ancho / 2.0 + Utils::aleatorio(0, ancho);
    t->y = posY - ancho / 2.0 + Utils::aleatorio(0, ancho);
    const int desvio = Utils::aleatorio(40, 80);
    // Pieces fly away from the centre. With posX 200, a piece starting at x 180 with a desvio of
    // 50 ends at 130; its control point is x 155, 40 above the start, which bends the path into an
    // arc.
    const double finX = t->x < posX ? t->x - desvio : t->x + desvio;
    const double finY = Utils::aleatorio(static_cast<int>(t->y) - 20, static_cast<int>(t->y) + 10);
    const plat::Point control{std::trunc((t->x + finX) / 2), t->y - 40};
    const double tiempo = Utils::aleatorio(3, 10) / 10.0;
    plat::TargetTweens::add(t, {.bezier = plat::BezierPath{control, {finX, finY}}}, tiempo, 0,
                       plat::Transition::Linear, alTerminarVuelo(entorno, t));
    std::vector<int> frames = secuencia(0, ultimoFrame);
    if (azar()) std::reverse(frames.begin(), frames.end());
    // The default of 0 passes makes the piece spin for as long as it flies; the tween's completion
    // is what ends it.
    ParametrosAnimacion p;
    p.intervalo = Utils::aleatorio(4, 8) / 100.0;
    t->animar(frames, p);
  }
}

void Animaciones::crearChispaRastro(const EntornoNivel& entorno, double origenX, double origenY,
                                    int indexChispa, int childIndex) {
  if (!raiz()) return;
  auto t = pieza(entorno, Game::instance().spritesBolaExplosion, indexChispa);
  insertar(t, childIndex);
  t->x = static_cast<int>(origenX) - t->width() / 2;
  t->y = static_cast<int>(origenY) - t->height() / 2;
  if (indexChispa == kChispaFuego) {
    t->animar(secuencia(0, 4), ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, Utils::aleatorio(3, 8) / 100.0));
  } else {
    // Each pass shows column 1 or 2 and then column 0, so a trail spark lasts two to six steps of
    // 0.06 s.
    const int primero = Utils::aleatorio(1, 2);
    const auto pasadas = static_cast<uint32_t>(Utils::aleatorio(1, 3));
    t->animar({primero, 0}, ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, 0.06, pasadas));
  }
}

void Animaciones::crearExplosionChispas(const EntornoNivel& entorno, double origenXr,
                                        double origenYr, int indexChispa, int nChispas) {
  if (!raiz()) return;
  const int origenX = static_cast<int>(origenXr), origenY = static_cast<int>(origenYr);
  auto* MAIN = raiz();
  auto* n = entorno.puerto();
  if (nChispas == 0) nChispas = Utils::aleatorio(4, 6);
  for (int i = 0; i < nChispas; ++i) {
    auto t = pieza(entorno, Game::instance().spritesBolaExplosion, indexChispa);
    const double tiempo = Utils::aleatorio(2, 6) / 10.0;
    ParametrosAnimacion una;
    una.repeticiones = 1;
    // The flight's completion kills the spark, so the animation must not. The fire frames take
    // about 0.5 s: a 0.6 s flight finishes on the last frame, and a 0.2 s one cuts them short.
    una.killOnEnd = false;
    if (indexChispa == kChispaElectrica) {
      una.intervalo = tiempo / 2;
      t->animar({1, 2, 3}, una);
    } else if (indexChispa == kChispaFuego) {
      una.intervalo = 0.1;
      t->animar(secuencia(0, 4), una);
    } else if (indexChispa == kChispaSegunda) {
      t->cambiarTile(Utils::aleatorio(1, 3));
    } else {
      t->cambiarTile(Utils::aleatorio(0, 5));
    }
    // Finds the lowest ball among the root's direct children: with balls at 12 and 9 the spark
    // goes in at 9, behind both. It is searched again for each spark because every insertion
    // shifts the indexes. With no ball found, -1 puts the spark on top.
    int debajoDeBolas = -1;
    if (n)
      for (auto& b : n->vistasBolas()) {
        int k = b && b->parent() == MAIN ? MAIN->getChildIndex(b.get()) : -1;
        if (k >= 0 && (debajoDeBolas < 0 || k < debajoDeBolas)) debajoDeBolas = k;
      }
    insertar(t, debajoDeBolas);
    t->x = origenX - t->width() / 2;
    t->y = origenY - t->height() / 2;
    // Both axes move at least 35, so sparks leave along the four diagonals and never straight up
    // or sideways.
    const double dx = Utils::aleatorio(35, 70) * (azar() ? 1 : -1);
    const double dy = Utils::aleatorio(35, 70) * (azar() ? 1 : -1);
    plat::TargetTweens::add(t, {.x = t->x + dx, .y = t->y + dy}, tiempo, 0,
                       plat::Transition::EaseOutQuad, alTerminarVuelo(entorno, t));
  }
  bolasYTablaAlFrente(entorno);
}

void Animaciones::crearExplosionGrande(const EntornoNivel& entorno, double posXr, double posYr,
                                       int childIndex) {
  auto* MAIN = raiz();
  if (!MAIN) return;
  const int posX = static_cast<int>(posXr), posY = static_cast<int>(posYr);
  Game& game = Game::instance();
  auto t = pieza(entorno, game.spritesProyectilesParticulas, kFilaExplosionGrande);
  // By default the blast goes just under the topmost child: with 20 children it takes index 19 and
  // the top one moves to 20. The max covers an empty root.
  insertar(t, childIndex == -1 ? std::max(0, MAIN->numChildren() - 1) : childIndex);
  t->x = posX - 102;
  t->y = posY - 192;
  t->animar(secuencia(0, 15), ParametrosAnimacion::comoEfecto(entorno.escenario().efectos_array, 0.04));
  crearEscombros(entorno, posX, posY, kFilaEscombrosPiedra, 140, Utils::aleatorio(8, 12));
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_explosion", 7, game.opciones_volumen_efectos + 0.2);
  bolasYTablaAlFrente(entorno);
}

void Animaciones::pausarEfectos(const Escenario& escenario) {
  paraCadaEfecto(escenario, Tile::pausarEfecto, true, [](const plat::DisplayObject* o) {
    plat::TargetTweens::pause(o);
  });
}

void Animaciones::reanudarEfectos(const Escenario& escenario) {
  paraCadaEfecto(escenario, Tile::reanudarEfecto, true, [](const plat::DisplayObject* o) {
    plat::TargetTweens::resume(o);
  });
}

void Animaciones::killEfectos(const Escenario& escenario) {
  // No tween function is needed here, since Tile::kill drops the tile's own tweens.
  paraCadaEfecto(escenario, Tile::killEfecto, false, nullptr);
  // Killing a piece does not take it off the list. The list is emptied rather than replaced, so
  // the weak handles held by animations still refer to it.
  escenario.efectos_array->clear();
}

}  // namespace brakmoor
