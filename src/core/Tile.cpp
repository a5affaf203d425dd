/*
 * Shows one cell of a sheet row and animates it by stepping through columns on frame-counted
 * timers. The animar overloads and animarFotogramas all end in animarPaso, which shows a column
 * and arms a timer that calls it again with the next step, until the passes run out and
 * terminarAnimacion applies the chosen ending. Pending callbacks hold the tile weakly, so they do
 * not keep it alive. After kill the sheet is gone, and cell changes and new animations do nothing.
 */
#include "core/Tile.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "core/SpriteTile.h"
#include "platform/SmallBlocks.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {
int gVivos = 0;

// The timers' names, made once: every animation step passes them.
const std::string& kAnimacion() {
  // Allocated once and never freed, so the name outlives tiles destroyed at exit. The delay has
  // its own name, so a delayed animation can wait while another plays.
  static const std::string* n = new std::string("animacion");
  return *n;
}
const std::string& kDelay() {
  static const std::string* n = new std::string("delay");
  return *n;
}

bool quitarDeEfectos(ListaEfectos* lista_, const plat::DisplayObject* pieza,
                     plat::DisplayObjectPtr& encontrada) {
  if (!lista_) return false;
  auto& lista = *lista_;
  auto it = std::find_if(lista.begin(), lista.end(),
                         [&](const plat::DisplayObjectPtr& e) { return e.get() == pieza; });
  if (it == lista.end()) return false;
  // Copied before the erase: the list may hold the last owner, and the caller still has to kill
  // the piece.
  encontrada = *it;
  lista.erase(it);
  return true;
}
}  // namespace

void quitarTweensDe(const plat::DisplayObject* objeto) { plat::TargetTweens::removeAll(objeto); }

Tile::Tile(EstructuraSpritesPtr sheet, int row, int escala) : sheet_(std::move(sheet)) {
  if (!sheet_) throw std::invalid_argument("Tile: no sprite sheet");
  const EstructuraPosicion& p = sheet_->posicion(row);
  fila = row;
  columna = 0;
  celda = {0, p.y, p.ancho, p.alto};
  setImage(sheet_->spriteSheet, celda);
  double s = escala == -1 ? escalaDefault : escala;
  scaleX = scaleY = s;
  ++gVivos;
}

Tile::~Tile() { --gVivos; }

int Tile::vivos() { return gVivos; }

void Tile::cambiarTile(int column) {
  if (!sheet_ || column == columna) return;
  columna = column;
  celda.x = column * celda.w;
  setCell(celda);
}

void Tile::cambiarFila(int row) {
  if (!sheet_) return;
  const EstructuraPosicion& p = sheet_->posicion(row);
  fila = row;
  celda = {columna * p.ancho, p.y, p.ancho, p.alto};
  setCell(celda);
}

uint32_t Tile::toFrames(double seconds) {
  if (frameRate == 0)
    throw std::runtime_error("Tile not configured, please use Tile.frameRate to configure frameRate");
  // Rounding up gives a short positive time at least one frame: at 30 frames per second, 0.04 s is
  // 1.2, hence 2. Negative results become 0 before the unsigned cast.
  double f = std::ceil(frameRate * seconds);
  return f <= 0 ? 0u : static_cast<uint32_t>(f);
}

void Tile::animar(const std::vector<int>& tiles, const ParametrosAnimacion& parametros) {
  if (killed_ || tiles.empty()) return;  // nothing to play
  animarPaso(plat::makeSmallShared<std::vector<int>>(tiles),
             plat::makeSmallShared<ParametrosAnimacion>(parametros), 0);
}

void Tile::animarFotogramas(Fotogramas tiles, const ParametrosAnimacion& parametros) {
  // A walk restarts at every advance: its block is refilled once no step holds it any more. Only
  // blocks without a completion are kept, so no callback outlives its animation.
  if (parametros.alCompletar) {
    animarPaso(tiles, plat::makeSmallShared<ParametrosAnimacion>(parametros), 0);
    return;
  }
  // A count of 1 means no pending timer holds the block. Refilling it also restores the delay,
  // which the previous run may have set to 0.
  if (parametrosCiclo_ && parametrosCiclo_.use_count() == 1) *parametrosCiclo_ = parametros;
  else parametrosCiclo_ = plat::makeSmallShared<ParametrosAnimacion>(parametros);
  animarPaso(tiles, parametrosCiclo_, 0);
}

void Tile::animar(const std::vector<int>& tiles, std::shared_ptr<ParametrosAnimacion> p,
                  uint32_t ITERACION) {
  if (killed_ || tiles.empty()) return;  // nothing to play
  animarPaso(plat::makeSmallShared<std::vector<int>>(tiles), std::move(p), ITERACION);
}

// Every step shares one frame list and one parameter block: a step only re-arms its timer.
void Tile::animarPaso(const Fotogramas& tiles, std::shared_ptr<ParametrosAnimacion> p,
                      uint32_t ITERACION) {
  if (killed_ || !tiles || tiles->empty()) return;  // nothing to play
  auto keep = weak_from_this().lock();             // a callback below may drop the last owner
  // Step 0 may run before the tile is on display, so callers can animate first and insert later.
  // From step 1 on, a tile without a parent and grandparent stops.
  if (ITERACION >= 1 && (!parent() || !parent()->parent())) {
    eliminarAnimacion();
    return;
  }
  if (!p) p = plat::makeSmallShared<ParametrosAnimacion>();
  if (ITERACION == 1 && p->delay != 0) p->delay = 0;

  const auto n = static_cast<uint32_t>(tiles->size());
  uint32_t paso = ITERACION;
  // A pass begins here. With 3 frames and 2 passes, steps 0 to 5 show cells and step 6 ends the
  // animation because 6 / 3 == 2, so the last frame keeps its full interval. An endless loop
  // returns to 0, which keeps the step count from growing.
  if (paso % n == 0) {
    if (p->repeticiones > 0 && paso / n == p->repeticiones) {
      terminarAnimacion(*p);
      return;
    }
    if (p->repeticiones == 0) paso = 0;
  }

  std::weak_ptr<Tile> weak = std::static_pointer_cast<Tile>(keep);
  if (p->delay > 0) {
    uint32_t frames = toFrames(p->delay);
    timers_.addTimer(frames, Callback(this, "animar", [weak, tiles, p] {
                       if (auto t = weak.lock()) t->animarPaso(tiles, p, 0);
                     }),
                     kDelay());
    // Cleared so that the timer's step 0 shows the first frame instead of waiting again. The block
    // is shared, so a caller that passed its own sees the change.
    p->delay = 0;
    return;
  }

  uint32_t frames = toFrames(p->intervalo);
  cambiarTile((*tiles)[paso % n]);
  timers_.addTimer(frames, Callback(this, "animar", [weak, tiles, p, paso] {
                     if (auto t = weak.lock()) t->animarPaso(tiles, p, paso + 1);
                   }),
                   kAnimacion());
}

void Tile::terminarAnimacion(const ParametrosAnimacion& p) {
  if (p.alCompletar) p.alCompletar();
  // The list entry is either this tile or the SpriteTile that contains it, tried in that order.
  // killOnEnd is not consulted for effects.
  if (p.efecto) {
    const auto lista = p.efectos.lock();
    plat::DisplayObjectPtr entrada;
    if (quitarDeEfectos(lista.get(), this, entrada)) {
      killEfecto(entrada);
      return;
    }
    auto* padre = dynamic_cast<SpriteTile*>(parent());
    if (!padre) std::cerr << "ERROR? - TILE: el efecto no es ni Tile ni SpriteTile\n";
    if (padre && quitarDeEfectos(lista.get(), padre, entrada)) {
      killEfecto(entrada);
      return;
    }
    std::cerr << "ERROR? - TILE: el efecto no esta en el array de efectos\n";
    return;
  }
  if (p.killOnEnd) kill();
}

void Tile::eliminarAnimacion() {
  timers_.removeTimer(kAnimacion());
  timers_.removeTimer(kDelay());
}

// Only the frame timer counts: a tile waiting out its delay with nothing else playing answers
// false.
bool Tile::animando() const { return timers_.exists(kAnimacion()); }

void Tile::pausar() { timers_.pauseAll(); }

void Tile::reanudar() { timers_.resumeAll(); }

void Tile::kill() {
  quitarTweensDe(this);
  timers_.removeAll();
  releaseImage();
  sheet_.reset();
  killed_ = true;
  // Last, because the parent may hold the last owner; no member may be touched afterwards.
  removeFromParent();
}

void Tile::eliminarAlTerminarAnimacion(const plat::DisplayObjectPtr& piece) {
  if (!piece) return;
  quitarTweensDe(piece.get());
  piece->removeFromParent();
}

void Tile::pausarEfecto(const plat::DisplayObjectPtr& piece) {
  if (auto t = dynamic_cast<Tile*>(piece.get())) t->pausar();
  else if (auto s = dynamic_cast<SpriteTile*>(piece.get())) s->pausar();
}

void Tile::reanudarEfecto(const plat::DisplayObjectPtr& piece) {
  if (auto t = dynamic_cast<Tile*>(piece.get())) t->reanudar();
  else if (auto s = dynamic_cast<SpriteTile*>(piece.get())) s->reanudar();
}

void Tile::killEfecto(const plat::DisplayObjectPtr& piece) {
  if (auto t = dynamic_cast<Tile*>(piece.get())) t->kill();
  else if (auto s = dynamic_cast<SpriteTile*>(piece.get())) s->kill();
}

}  // namespace brakmoor
