/*
 * Runs what the bosses have in common, handing the particular attacks and hits to per-boss methods
 * chosen by id. Bosses 1 to 5 live on a chain of timers: "delay" leads to prepararAtaque(), which
 * sets "ataque", and lanzarAtaque() normally arms "delay" again. Id, life and delay are kept in
 * the scenery's valoresBoss instead of the object, so the id must be set before anything that
 * looks up the picture and cleared after it. Boss 4 is drawn by a grid cell, which is why the code
 * asks tileBoss() for the picture.
 */
#include "entities/Boss.h"

#include <cmath>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Bola.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/Proyectil.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {
struct Arte {
  int fila;
  double x, y;
};
// Row of spritesBoss and tile offset per boss; boss 4 has no picture of its own.
constexpr Arte kArte[7] = {{-1, 0, 0},   {0, -24, 60}, {1, -24, 0}, {2, -9, 0},
                           {-1, 0, 0},   {4, -18, 0},  {5, -36, -132}};
// Seconds, indexed by boss id, as in the table below. Entries 0 and 6 are placeholders that the id
// checks keep from being read.
constexpr int kEspera[7] = {0, 10, 6, 4, 9, 5, 0};
constexpr double kPreparacion[7] = {0, 5, 2, 4, 3, 3, 0};
constexpr uint32_t kTinteFlash = 0xFF0000;
constexpr double kFuerzaFlash = 0.3;
constexpr uint32_t kFramesFlash = 3;
constexpr int kExplosionesMuerte = 15;

// The values are the hub's, read from play as well as by the boss.
Escenario::ValoresBoss& valores() { return Escenario::actual().valoresBoss; }
}  // namespace

uint32_t& Boss::idBossActual() { return valores().idBossActual; }
int& Boss::vidaBossInicial() { return valores().vidaBossInicial; }
int& Boss::vidaBoss() { return valores().vidaBoss; }
int& Boss::habilidadDelay() { return valores().habilidadDelay; }

Boss::Boss(uint32_t id, int vida) : SpriteTile(nullptr, 0), game(Game::instance()) {
  // Must come first: setSpriteBoss() chooses the picture from this shared value, not from the
  // argument.
  idBossActual() = id;
  vidaBossInicial() = vidaBoss() = vida;
  if (id >= 1 && id <= 5) habilidadDelay() = kEspera[id];
  big = id != 4 && id != 6;
  setSpriteBoss();
  // Boss 2 opens by raising its shield after 5 frames, under the same "delay" name, so the pause
  // below holds it as well.
  if (id == 2) {
    multiTimer.addTimer(5, llamada("crearEscudo", [this] { crearEscudo(); }), "delay");
  } else if (id >= 1 && id <= 5) {
    multiTimer.addTimer(framesDe(habilidadDelay()),
                        llamada("prepararAtaque", [this] { prepararAtaque(); }), "delay");
  }
  // Held until the first launch of the ball.
  multiTimer.pause("delay");
}

Boss::~Boss() { soltarSuscripciones(); }

void Boss::soltarSuscripciones() {
  vigilancia_.reset();
  multiTimer.removeAll();
  if (tile) tile->eliminarAnimacion();
}

Callback Boss::llamada(const std::string& op, std::function<void()> f) {
  // Boss 4's cell carries some of these timers: once the boss is gone they do nothing. The lock
  // keeps the boss alive through the call.
  return vigencia_.llamada(this, op, [this, f = std::move(f)] {
    auto keep = weak_from_this().lock();
    if (keep) f();
  });
}

std::shared_ptr<Boss> Boss::propio() {
  return std::static_pointer_cast<Boss>(weak_from_this().lock());
}

uint32_t Boss::framesDe(double segundos) {
  auto s = Fotograma::stage();
  double fps = s ? s->frameRate() : Tile::frameRate;
  // Fractions of a frame are dropped: 2.5 s at 30 fps is 75 frames, and 0.05 s is 1. Negative
  // durations give 0, because a negative double must not be cast to unsigned.
  double f = std::trunc(fps * segundos);
  return f <= 0 ? 0u : static_cast<uint32_t>(f);
}

std::shared_ptr<Mago> Boss::magoAleatorio() const {
  auto& magos = escenario().magos_array;
  // An empty list would make the random range run from 0 to -1, so callers get null and must check
  // for it.
  if (magos.empty()) return nullptr;
  return magos[static_cast<size_t>(Utils::aleatorio(0, static_cast<int32_t>(magos.size()) - 1))];
}

// May return null, for boss 4 without its cell or a boss without a tile, so callers test it.
TilePtr Boss::tileBoss() const {
  if (idBossActual() == 4) {
    auto c = casillaBoss4();
    return c ? c->tile : nullptr;
  }
  return tile;
}

std::shared_ptr<BossCasilla> Boss::casillaBoss4() const {
  // The remembered cell is a weak reference; once it has expired, the scenery is searched for the
  // cell with attack type 6.
  if (auto c = casilla_Boss4.lock()) return c;
  for (auto& c : escenario().bossCasilla_array)
    if (c && c->tipoAtaque == 6) return c;
  return nullptr;
}

void Boss::setSpriteBoss() {
  // Ids above 6 fall back to entry 0, whose row of -1 means no picture, so the table is not read
  // past its end.
  const auto& a = kArte[idBossActual() <= 6 ? idBossActual() : 0];
  if (a.fila < 0) return;
  setTileSheet(game.spritesBoss, a.fila);
  tile->x = a.x;
  tile->y = a.y;
}

void Boss::animar(const std::vector<int>& frames, double intervalo, bool bucle,
                  std::function<void()> alTerminar) {
  auto t = tileBoss();
  if (!t) return;
  ParametrosAnimacion p;
  p.intervalo = intervalo;
  p.repeticiones = bucle ? 0 : 1;
  p.killOnEnd = false;
  // The ending goes through llamada() because the tile may belong to boss 4's cell and outlive the
  // boss.
  if (alTerminar) p.alCompletar = llamada("finAnimacion", std::move(alTerminar));
  t->animar(frames, p);
}

void Boss::animarTrasRetraso(double retraso, const std::vector<int>& frames, double intervalo) {
  auto t = tileBoss();
  if (!t) return;
  ParametrosAnimacion p;
  p.intervalo = intervalo;
  p.delay = retraso;
  p.killOnEnd = false;
  t->animar(frames, p);
}

void Boss::lanzarProyectil(const std::shared_ptr<Proyectil>& p, bool encima) {
  auto* n = puerto();
  auto tabla = n ? n->tablaNivel() : nullptr;
  if (!encima && game.MAIN && tabla && tabla->parent() == game.MAIN.get()) {
    // Inserting at the board's index places the projectile just beneath it. This path has to add
    // it to proyectiles_array itself; the other leaves the launch to Proyectil.
    game.MAIN->addChildAt(p, game.MAIN->getChildIndex(tabla.get()));
    escenario().proyectiles_array.push_back(p);
  } else {
    Proyectil::lanzar(p);
  }
}

// ---- Attack cycle -------------------------------------------------------------------------------

void Boss::armarDelay(double segundos) {
  multiTimer.addTimer(framesDe(segundos), llamada("prepararAtaque", [this] { prepararAtaque(); }),
                      "delay");
}

void Boss::prepararAtaque() {
  switch (idBossActual()) {
    case 1: prepararAtaque_Boss1(); break;
    case 2: prepararAtaque_Boss2(); break;
    case 3: prepararAtaque_Boss3(); break;
    case 4: prepararAtaque_Boss4(); break;
    case 5: prepararAtaque_Boss5(); break;
    default: return;
  }
  // Reached only by bosses 1 to 5. With the table values, boss 1 waits 10 s, prepares for 5 and
  // launches, so its launches come 15 s apart.
  multiTimer.addTimer(framesDe(kPreparacion[idBossActual()]),
                      llamada("lanzarAtaque", [this] { lanzarAtaque(); }), "ataque");
}

void Boss::lanzarAtaque() {
  switch (idBossActual()) {
    case 1: lanzarAtaque_Boss1(); break;
    case 2: lanzarAtaque_Boss2(); break;
    case 3: lanzarAtaque_Boss3(); break;
    case 4: lanzarAtaque_Boss4(); break;
    case 5:
      // A true result leaves the method before "delay" is armed, so the next round is not
      // scheduled here.
      if (lanzarAtaque_Boss5()) return;
      break;
    default: return;
  }
  // With its field down, boss 2 waits 2 s instead of its usual delay.
  const bool sinEscudo = idBossActual() == 2 && !campoDeFuerzaActivado_Boss2;
  armarDelay(sinEscudo ? 2 : habilidadDelay());
}

// ---- Damage gate, flash, life bar ---------------------------------------------------------------

bool Boss::bossImpactado(int impacto, uint32_t cara, Bola* bola) {
  if (!game.boss) return false;
  // A hit may end in kill(), which clears game.boss; this reference keeps the object valid until
  // the handler returns.
  auto keep = propio();
  switch (idBossActual()) {
    case 1: return bossImpactado_Boss1(impacto, cara, bola);
    case 2: return bossImpactado_Boss2(impacto, cara, bola);
    case 3: return bossImpactado_Boss3(impacto, cara, bola);
    case 4: return bossImpactado_Boss4(impacto, cara, bola);
    case 5: return bossImpactado_Boss5(impacto, cara, bola);
    case 6: return bossImpactado_Boss6(impacto, cara, bola);
    default: return false;
  }
}

void Boss::aplicarFlashRojo() {
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_boss_recibir_golpe", 4,
                                  (game.opciones_volumen_efectos + 0.2) * 0.8);
  // A hit during a flash restarts its three frames, and the tint already applied is left as it is.
  if (multiTimer.exists("flash")) {
    multiTimer.reset("flash");
    return;
  }
  if (auto t = tileBoss()) t->colorTransform = plat::ColorTransform::tint(kTinteFlash, kFuerzaFlash);
  multiTimer.addTimer(kFramesFlash, llamada("quitarFlashRojo", [this] { quitarFlashRojo(); }),
                      "flash");
}

void Boss::quitarFlashRojo() {
  if (auto t = tileBoss()) t->colorTransform = plat::ColorTransform{};
}

void Boss::actualizarContadorVida() {
  auto* n = puerto();
  if (n) n->actualizarVidaBoss(vidaBoss(), vidaBossInicial());
}

// ---- Pause protocol -----------------------------------------------------------------------------

void Boss::esperar() {
  // Stops the timers and boss 1's watch but leaves the pictures moving; pausar() stops those as
  // well.
  multiTimer.pauseAll();
  detenerVigilancia_Boss1();
}

void Boss::pausar() {
  if (tile) tile->pausar();
  if (idBossActual() == 4)
    if (auto c = casillaBoss4(); c && c->tile) c->tile->pausar();
  esperar();
  for (auto* t : {&spriteEscudo_Boss2, &spriteEscudoSuelo_Boss2})
    if (*t) (*t)->pausar();
}

void Boss::reanudar() {
  if (tile) tile->reanudar();
  auto* n = puerto();
  // Before the launch the timers stay paused, as the constructor left them, so resuming from a
  // pause does not start the attacks early.
  if (n && n->bolaLanzadaNivel()) {
    multiTimer.resumeAll();
    // Boss 1's watch restarts only if no attack is already being prepared.
    if (idBossActual() == 1 && !multiTimer.exists("ataque")) iniciarVigilancia_Boss1();
  }
  for (auto* t : {&spriteEscudo_Boss2, &spriteEscudoSuelo_Boss2})
    if (*t) (*t)->reanudar();
}

// ---- Death and end ------------------------------------------------------------------------------

void Boss::animMuerteBoss() {
  auto keep = propio();
  detenerVigilancia_Boss1();
  matarEscudo_Boss2();
  // Clears the attack timers before temblar() adds its own, so no attack can fire during the death
  // scene.
  multiTimer.removeAll();
  auto t = tileBoss();
  if (!t || !game.MAIN) return;
  t->eliminarAnimacion();
  t->colorTransform = plat::ColorTransform::tint(0x202020, 1);

  // The tile's box in MAIN's space.
  const auto* padre = t->parent();
  const double bx = (padre ? padre->x : 0) + t->x, by = (padre ? padre->y : 0) + t->y;
  const double bw = t->width(), bh = t->height();
  for (int i = 0; i < kExplosionesMuerte; ++i) {
    auto e = Tile::crear(game.spritesBolaExplosion, 3);
    e->cambiarTile(14);
    // Explosion centres stay 30 px inside the box. Their delays grow by 0.15 s, so the fifteenth
    // starts at 2.1 s.
    const int px = Utils::aleatorio(static_cast<int32_t>(bx + 30), static_cast<int32_t>(bx + bw - 30));
    const int py = Utils::aleatorio(static_cast<int32_t>(by + 30), static_cast<int32_t>(by + bh - 30));
    e->x = px - e->width() / 2;
    e->y = py - e->height() / 2;
    game.MAIN->addChild(e);
    escenario().efectos_array->push_back(e);
    auto p = ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.02);
    p.delay = i * 0.15;
    e->animar({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, p);
  }
  // Both tweens finish together at 3 s: 3 plus 0 for the tint, 0.5 plus 2.5 for the fade.
  plat::TargetTweens::add(t, {.tint = 0xF8F8F8}, 3, 0, plat::Transition::Linear);
  plat::TargetTweens::add(t, {.alpha = 0}, 0.5, 2.5, plat::Transition::Linear);

  // The shake: 2 px right, then every 2 frames 4 px the other way.
  t->x += 2;
  temblar(-4);
  // The timers may be paused when the boss dies, and the shake would then stand still.
  multiTimer.resumeAll();
}

// Each run arms the next with the opposite sign, so the offset from rest goes 2, -2, 2 and so on
// until the timers are removed.
void Boss::temblar(double dx) {
  multiTimer.addTimer(2, llamada("shake", [this, dx] {
                        if (auto t = tileBoss()) t->x += dx;
                        temblar(-dx);
                      }),
                      "shake");
}

void Boss::kill() {
  auto keep = propio();
  soltarSuscripciones();
  matarEscudo_Boss2();
  Sonido::stopChannel(sonido_channel_Boss2);
  sonido_channel_Boss2 = -1;
  plat::TargetTweens::removeAll(this);
  // The picture has to be found before the id is zeroed below, because tileBoss() uses the id to
  // recognise boss 4.
  if (auto t = tileBoss()) {
    plat::TargetTweens::removeAll(t.get());
    t->eliminarAnimacion();
  }
  idBossActual() = 0;
  vidaBoss() = 0;
  vidaBossInicial() = 0;
  habilidadDelay() = 0;
  removeFromParent();
  SpriteTile::kill();
  // The global reference is cleared only if it still points here, so a successor already in place
  // is kept. The local reference holds this object until the return.
  if (game.boss.get() == this) game.boss.reset();
}

}  // namespace brakmoor
