// Boss 2: a shield fed by channelling shamans; curse orbs of confusion at the board.
#include "core/Game.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/Maldicion.h"
#include "entities/OrcoChaman.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

namespace {
constexpr int kFilaEscudo = 10;
}

// Puts one more shaman to work on the shield and counts it; chamanCanalizadorEliminado takes it
// off the count again. Returns false, with nothing changed, when every shaman is already sending
// or there is none.
bool Boss::hacerCanalizar_Boss2() {
  auto& chamanes = escenario().chamanes_array;
  if (chamanes.empty()) return false;
  std::vector<std::shared_ptr<OrcoChaman>> libres, ociosos;
  for (auto& c : chamanes) {
    if (!c || c->enviandoEnergia_Boss2) continue;
    libres.push_back(c);
    if (c->puedeUsarHabilidad) ociosos.push_back(c);
  }
  // Shamans that can use their ability are preferred; any other free one serves when there are
  // none.
  auto& candidatos = ociosos.empty() ? libres : ociosos;
  if (candidatos.empty()) return false;
  auto elegido =
      candidatos[static_cast<size_t>(Utils::aleatorio(0, static_cast<int32_t>(candidatos.size()) - 1))];
  elegido->enviarEnergia();
  nCanalizadores_Boss2 += 1;
  return true;
}

// Starts the raise; the shield only protects once the animation ends in efectoEscudo. A false
// return leaves timers and animation as they were, because hacerCanalizar_Boss2 is tried before
// anything is touched.
bool Boss::crearEscudo() {
  if (campoDeFuerzaActivado_Boss2) return false;
  if (!hacerCanalizar_Boss2()) return false;
  if (tile) tile->eliminarAnimacion();
  multiTimer.removeTimer("delay");
  multiTimer.removeTimer("ataque");
  // Clears the -1 mark with which disponerCreacionEscudo asks for a shield after the current
  // attack.
  nAtaques = 1;
  elevando_ = true;
  animar({1, 2, 3, 4, 3, 4, 3, 4, 3}, 0.2, false, [this] { efectoEscudo(); });
  armarDelay(habilidadDelay());
  if (game.opciones_efectos_activados) {
    // The old channel is stopped before its number is overwritten, or that sound could no longer
    // be reached to stop it.
    Sonido::stopChannel(sonido_channel_Boss2);
    sonido_channel_Boss2 = Sonido::playFileIDFreeChannel("sonido_boss2_escudo", 11,
                                                         game.opciones_volumen_efectos * 0.7, true);
  }
  return true;
}

void Boss::efectoEscudo() {
  elevando_ = false;
  if (campoDeFuerzaActivado_Boss2 || !tile) return;
  matarEscudo_Boss2();
  spriteEscudo_Boss2 = Tile::crear(game.spritesProyectilesParticulas, kFilaEscudo);
  spriteEscudo_Boss2->alpha = 0.8;
  // This sprite is a child of the boss, so it is centred in the boss's own coordinates. The floor
  // sprite hangs from MAIN and needs the boss's x and y added.
  spriteEscudo_Boss2->x = tile->x + (tile->width() - spriteEscudo_Boss2->width()) / 2;
  spriteEscudo_Boss2->y = tile->y + (tile->height() - spriteEscudo_Boss2->height()) / 2;
  addChildAt(spriteEscudo_Boss2, getChildIndex(tile.get()) + 1);
  ParametrosAnimacion bucle;
  bucle.intervalo = 0.1;
  spriteEscudo_Boss2->animar({1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0}, bucle);

  spriteEscudoSuelo_Boss2 = Tile::crear(game.spritesProyectilesParticulas, kFilaEscudo);
  spriteEscudoSuelo_Boss2->cambiarTile(6);
  spriteEscudoSuelo_Boss2->alpha = 0.8;
  spriteEscudoSuelo_Boss2->x = x + spriteEscudo_Boss2->x;
  spriteEscudoSuelo_Boss2->y = y + spriteEscudo_Boss2->y;
  if (game.MAIN) {
    auto* n = puerto();
    const int fondo = n ? n->indexBackground() : -1;
    // Just above the background, or at the very bottom when there is no background index.
    game.MAIN->addChildAt(spriteEscudoSuelo_Boss2, fondo >= 0 ? fondo + 1 : 0);
  }

  animar({2, 1, 0}, 0.2);
  // From here bossImpactado_Boss2 refuses damage, until the last channelling shaman is gone.
  campoDeFuerzaActivado_Boss2 = true;
  Escenario::changeAllBossCasilla(false, false);
  armarDelay(habilidadDelay());
}

void Boss::prepararAtaque_Boss2() {
  animar({5, 6, 7}, 0.1, false, [this] { animarTrasRetraso(0.1, {8, 7}, 0.1); });
}

void Boss::lanzarAtaque_Boss2() {
  animar({9, 10, 11, 11, 11, 10, 10, 9, 9, 8, 8, 6, 6, 5, 5, 0}, 0.05);
  auto orbe = std::make_shared<Maldicion>(2);
  orbe->conocerEntorno(entorno());
  orbe->x = x + 81;
  orbe->y = y + 159;
  lanzarProyectil(orbe);
  orbe->setDirigida();
  // A wounded boss adds channellers while shamans are plentiful: with one channelling it takes at
  // least 7 on the board, with two at least 9.
  if (campoDeFuerzaActivado_Boss2 && vidaBoss() <= 10 &&
      escenario().chamanes_array.size() > 4 + 2 * static_cast<size_t>(nCanalizadores_Boss2))
    hacerCanalizar_Boss2();
  if (nAtaques == -1) {
    // Must go before the call below, which would otherwise find "ataque" and merely set the mark
    // again instead of raising the shield.
    multiTimer.removeTimer("ataque");
    disponerCreacionEscudo();
  }
}

bool Boss::bossImpactado_Boss2(int, uint32_t, Bola* bola) {
  if (!campoDeFuerzaActivado_Boss2) {
    // The first unshielded hit starts the countdown and later hits do not restart it. A mark of -1
    // means a shield is already due after the attack.
    if (!multiTimer.exists("disponerEscudo") && nAtaques != -1)
      multiTimer.addTimer(framesDe(5),
                          llamada("disponerCreacionEscudo", [this] { disponerCreacionEscudo(); }),
                          "disponerEscudo");
    return true;
  }
  if (bola) Animaciones::crearExplosionChispas(entorno(), bola->x, bola->y, 7, 15);
  return false;
}

// Raises the shield at a moment that fits the attack cycle: at once while waiting between attacks,
// or after the throw when an attack is being prepared.
void Boss::disponerCreacionEscudo() {
  if (campoDeFuerzaActivado_Boss2) return;
  if (multiTimer.exists("delay")) {
    // The shield arms the next wait once it is up.
    if (crearEscudo()) multiTimer.removeTimer("delay");
  } else if (multiTimer.exists("ataque")) {
    nAtaques = -1;
  } else if (!crearEscudo()) {
    armarDelay(habilidadDelay());
  }
}

void Boss::chamanCanalizadorEliminado() {
  // The count is unsigned, so a call at zero must not decrement it.
  if (nCanalizadores_Boss2 == 0) return;
  nCanalizadores_Boss2 -= 1;
  if (nCanalizadores_Boss2 > 0) return;
  if (elevando_) {
    // The raise is cut; the shield never comes up, so its loop goes too.
    elevando_ = false;
    animar({2, 1, 0}, 0.1);
    // Without a sprite there is no fade below to call quitarEfectoEscudo at its end, so it is
    // called directly.
    if (!spriteEscudo_Boss2) quitarEfectoEscudo();
  }
  // Protection ends now, before the fade plays, so the boss can be hurt while the shield is still
  // visible.
  campoDeFuerzaActivado_Boss2 = false;
  Escenario::changeAllBossCasilla(true, true);
  if (spriteEscudo_Boss2) {
    spriteEscudo_Boss2->eliminarAnimacion();
    spriteEscudo_Boss2->alpha = 1;
    ParametrosAnimacion p;
    p.intervalo = 0.05;
    p.repeticiones = 1;
    // The sprite must outlive its animation, since matarEscudo_Boss2 disposes of it together with
    // the floor sprite.
    p.killOnEnd = false;
    p.alCompletar = llamada("quitarEfectoEscudo", [this] { quitarEfectoEscudo(); });
    spriteEscudo_Boss2->animar({5, 4, 3, 2, 1, 0}, p);
  }
}

void Boss::quitarEfectoEscudo() {
  matarEscudo_Boss2();
  Sonido::stopChannel(sonido_channel_Boss2);
  sonido_channel_Boss2 = -1;
  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_boss2_fin_escudo", 11, game.opciones_volumen_efectos * 0.7);
}

void Boss::matarEscudo_Boss2() {
  // Walks pointers to the two members so that the reset empties the members themselves; an empty
  // one is skipped, so repeated calls do nothing.
  for (auto* t : {&spriteEscudo_Boss2, &spriteEscudoSuelo_Boss2}) {
    if (!*t) continue;
    (*t)->eliminarAnimacion();
    (*t)->kill();
    (*t)->removeFromParent();
    t->reset();
  }
}

}  // namespace brakmoor
