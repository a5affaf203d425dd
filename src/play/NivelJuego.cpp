// The running level's play loop, pause, wait, lost lives, teardown, desktop keys and the entry
// of the end chain.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Fotograma.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "entities/Animaciones.h"
#include "entities/Boss.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "play/Nivel.h"
#include "play/Pausa.h"
#include "play/PuenteEntidades.h"

namespace brakmoor {

namespace {
constexpr int kTeclaP = 80, kTeclaR = 82, kTecla1 = 49, kTecla3 = 51, kTeclaM = 77, kTeclaV = 86,
              kTeclaK = 75, kTecla4 = 52;
}  // namespace

// ---- Frame step ---------------------------------------------------------------------------------

// The game's one frame order, the same every frame: the level's frame step runs first (the
// scheduler's first band); then the timer sets and the objects' own frame steps, in the order
// in which they started listening (a set that runs empty, or is paused as a whole and resumed,
// starts listening again and so moves to the end; whatever starts listening during a frame
// first runs in the next one); the tweens run last, when the stage advances its tween clock.
void Nivel::iniciarPasoFrame() {
  auto s = Fotograma::stage();
  if (!s) return;
  std::weak_ptr<Nivel> weak = weak_from_this();
  pasoFrame_ = s->frames().subscribeFirst({this, "accionesFrame"}, [weak] {
    if (auto n = weak.lock()) n->accionesFrame();
  });
}

void Nivel::detenerPasoFrame() {
  pasoFrame_.reset();
}

bool Nivel::pasoFrameActivo() const {
  return pasoFrame_.connected();
}

void Nivel::accionesFrame() {
  auto keep = shared_from_this();
  actualizarDatosHud(1);
  // A challenge that has just ended (its countdown ran out) has nothing left to test.
  if (!pasoFrameActivo()) return;
  comprobacionesNivel();
}

void Nivel::actualizarDatosHud(uint32_t frames_transcurridos) {
  relojFrames += frames_transcurridos;
  if (hud) Hud::escribir(*hud->tiempo_txt, game.formatearReloj(relojFrames));
  gobj->actualizarObjetivo(1);
  gobj->actualizarObjetivo(2);
  // One challenge second per whole second of play; the end chain's refresh passes 0 frames.
  const auto r = static_cast<uint32_t>(game.STAGE ? game.STAGE->frameRate() : 0);
  if (gobj->challenge_activado != 0 && frames_transcurridos >= 1 && r > 0 && relojFrames % r == 0)
    gobj->especialChallenge();
}

void Nivel::comprobacionesNivel() {
  if (Escenario::de(game).magos_array.empty()) {
    vidas = 1;
    vidaPerdida(false);
    return;
  }
  if (refuerzos == 0 && !Escenario::hayEnemigosEnPantalla() && Escenario::de(game).bossCasilla_array.empty()) {
    hasGanado = true;
    transicionFinalNivel();
  }
}

// ---- Lives and waiting --------------------------------------------------------------------------

void Nivel::vidaPerdida(bool actualizar_hud) {
  auto keep = shared_from_this();
  // A second loss in the same frame (two balls out at once) cannot take lives below zero.
  if (vidas == 0) return;
  vidas -= 1;
  if (actualizar_hud && hud) Hud::escribir(*hud->vidas_txt, std::to_string(vidas));
  bolaLanzada = false;
  if (vidas == 0) {
    transicionFinalNivel(0);
    return;
  }
  esperarJuego();
  const double r = game.STAGE ? game.STAGE->frameRate() : 30;
  const auto segundos = static_cast<int64_t>(std::floor(relojFrames / r));
  if (segundos < gobj->estrella_por_tiempoMinSinPerderVidaMenorOIgual)
    gobj->info_perderUnaVidaAntesDeTiempo += 1;
  std::string texto = Idioma::cogerTraduccion("remaining_balls");
  if (auto p = texto.find("{0}"); p != std::string::npos) texto.replace(p, 3, std::to_string(vidas));
  std::weak_ptr<Nivel> weak = weak_from_this();
  game.transicionCinta(texto, Callback(this, "animacionCrearBola", [weak] {
                         if (auto n = weak.lock()) n->animacionCrearBola();
                       }));
}

void Nivel::esperarJuego() {
  auto keep = shared_from_this();
  if (tabla_mc) tabla_mc->esperar();
  detenerPasoFrame();
  if (hud) hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_NO_DISPONIBLE);
  multiTimer.pauseAll();
  if (game.boss) game.boss->esperar();
  cadaObjetoDeLaRejilla(&Objeto::esperar);
  puente::killProyectiles();
  for (auto it = bolas.size(); it > 0; --it) {
    if (it - 1 < bolas.size())
      if (auto b = bolas[it - 1]) b->desconvocarBola();
  }
  if (tabla_mc) tabla_mc->eliminarMaldiciones();
  multiTimer.finish("finDeTiempoSinHechizos");
  if (game.pausa) game.pausa->desactivarPausa();
  if (estado_ != EstadoJuego::Terminado) estado_ = EstadoJuego::Esperando;
}

// ---- Pause --------------------------------------------------------------------------------------

void Nivel::pausarJuego() {
  auto keep = shared_from_this();
  if (estado_ != EstadoJuego::Pausado) estadoAntesDePausa_ = estado_;
  detenerPasoFrame();
  multiTimer.pauseAll();
  if (game.boss) game.boss->pausar();
  game.pausarTransiciones();
  if (tabla_mc) tabla_mc->pausar();
  for (auto& m : std::vector(Escenario::de(game).magos_array)) m->pausar();
  for (auto& b : std::vector(bolas)) b->pausar();
  puente::pausarProyectiles();
  cadaObjetoDeLaRejilla(&Objeto::pausar);
  Animaciones::pausarEfectos(Escenario::de(game));
  if (estado_ != EstadoJuego::Terminado) estado_ = EstadoJuego::Pausado;
}

void Nivel::reanudarJuego() {
  auto keep = shared_from_this();
  game.reanudarTransiciones();
  if (tabla_mc) tabla_mc->reanudar();
  if (game.boss) game.boss->reanudar();
  for (auto& m : std::vector(Escenario::de(game).magos_array)) m->reanudar();
  puente::reanudarProyectiles();
  for (auto& b : std::vector(bolas)) b->reanudar();
  cadaObjetoDeLaRejilla(&Objeto::reanudar);
  Animaciones::reanudarEfectos(Escenario::de(game));
  if (estado_ == EstadoJuego::Pausado) estado_ = estadoAntesDePausa_;
  if (!bolaLanzada) return;
  iniciarPasoFrame();
  multiTimer.resumeAll();
}

void Nivel::cadaObjetoDeLaRejilla(void (Objeto::*accion)()) {
  const auto& rejilla = Escenario::de(game).escenario_array;
  std::array<ObjetoPtr, Escenario::NUM_CELDAS> copia;
  if (rejilla.size() > copia.size()) {
    for (auto& o : std::vector<ObjetoPtr>(rejilla))
      if (o) (*o.*accion)();
    return;
  }
  const size_t n = rejilla.size();
  std::copy(rejilla.begin(), rejilla.end(), copia.begin());
  for (size_t i = 0; i < n; ++i)
    if (copia[i]) (*copia[i].*accion)();
}

// ---- Teardown -----------------------------------------------------------------------------------

void Nivel::terminarNivel() {
  auto keep = shared_from_this();
  // 1, 2.
  if (hasGanado && game.nivel_actual != 0) game.saveGame();
  game.nivel_actual = 0;
  // 3.
  vidas = static_cast<uint32_t>(Game::VIDAS_INICIALES);
  mana(0);
  hechizo_activo = false;
  // 4.
  detenerPasoFrame();
  if (game.pausa) game.pausa->desactivarPausa();
  // 5.
  if (hud) hud->kill();
  // 7.
  quitarTutorial();
  if (flechaInteractiva) flechaInteractiva->kill();
  flechaInteractiva.reset();
  if (tabla_mc) tabla_mc->kill();
  tabla_mc.reset();
  bolaLanzada = false;
  // 8.
  Escenario::killEach(bolas);
  // 9.
  if (backGround) backGround->removeFromParent();
  backGround.reset();
  // 10.
  Sonido::stopAll();
  // 11.
  bolas = {};
  // 12.
  eliminarDepthsFila();
  depthsFila = {};
  // 13. The world ends with what lives in it: the grid objects, wizards, projectiles, visual
  // effects and the boss; a fresh empty one replaces it.
  Escenario::terminar(game);
  // 14.
  multiTimer.removeAll();
  // 15.
  formacionInicial_array = {};
  formacionRefuerzos_array = {};
  situacionBloquesRefuerzos_array = {};
  numRefuerzosInfinitos = 0;
  numSituacionBloquesRefuerzosInfinitos = 0;
  bloque.reset();
  hud.reset();
  estado_ = EstadoJuego::Desmontado;
}

// ---- Desktop keys -------------------------------------------------------------------------------

void Nivel::teclaSoltada(plat::Event& e) {
  if (game.nivel.get() != this) return;
  auto keep = shared_from_this();
  const int k = e.keyCode;
  const bool construido = estado_ != EstadoJuego::Desmontado && tabla_mc != nullptr;
  if (k == kTeclaP) {
    if (!bolaLanzada || !game.pausa) return;
    // The launch flag outlives a win; the disarmed pause is what tells that the level has ended.
    if (game.pausa->pausado) game.pausa->reanudar();
    else if (game.pausa->activada) game.pausa->pausar();
    return;
  }
  if (game.system != "PC_DEBUG") return;
  if (k == kTeclaR && construido) {
    hasGanado = true;
    transicionFinalNivel();
  } else if (k >= kTecla1 && k <= kTecla3 && bolaLanzada && tabla_mc) {
    tabla_mc->anadirMaldicion(static_cast<uint32_t>(k - kTecla1 + 1));
  } else if (k == kTeclaM && bolaLanzada) {
    mana(mana() + 100);
  } else if (k == kTeclaV && bolaLanzada && !bolas.empty()) {
    bolas.front()->direccion(-90);
  } else if (k == kTeclaK && game.boss) {
    hasGanado = true;
    transicionFinalNivel();
  }
  if (k == kTecla4 && bolaLanzada && game.boss && Boss::idBossActual() == 4)
    game.boss->convocarFantasmas();
}

// ---- End of level -------------------------------------------------------------------------------

Callback Nivel::pasoFinal(int ID) {
  std::weak_ptr<Nivel> weak = weak_from_this();
  return Callback(this, "transicionFinalNivel", [weak, ID] {
    if (auto n = weak.lock()) n->transicionFinalNivel(ID);
  });
}

void Nivel::transicionFinalNivel(int ID) {
  auto keep = shared_from_this();
  switch (ID) {
    case 10: {
      if (!hasGanado) {
        transicionFinalNivel(0);
        return;
      }
      esperarJuego();
      if (game.boss) game.boss->animMuerteBoss();
      const double r = game.STAGE ? game.STAGE->frameRate() : 30;
      multiTimer.addTimer(static_cast<uint32_t>(r * (game.boss ? 3 : 1)), pasoFinal(0),
                          "esperaTrasGanar", true);
      break;
    }
    case 0:
      if (game.pausa) game.pausa->desactivarPausa();
      pausarJuego();
      actualizarDatosHud(0);
      if (flechaInteractiva) flechaInteractiva->visible = false;
      multiTimer.removeAll();
      estado_ = EstadoJuego::Terminado;
      game.crearCinta(400, pasoFinal(gobj->challenge_activado != 0 ? 8 : hasGanado ? 1 : 3));
      break;
    case 5:
    case 6:
    case 7: {
      game.eliminarContenedor();
      terminarNivel();
      std::weak_ptr<Nivel> weak = weak_from_this();
      game.pantallaNegroIn(Callback(this, "trasTerminar", [weak, ID] {
        auto n = weak.lock();
        if (!n) return;
        if (ID == 5) n->resetearElNivel();
        else if (ID == 6) n->volverAlMapa();
        else n->cargarSiguienteNivel();
      }));
      break;
    }
    default: transicionResultado(ID); break;
  }
}

void Nivel::resetVariablesNivel() {
  gobj->reset();
  mana_inicial = 0;
}

void Nivel::resetearElNivel() {
  resetVariablesNivel();
  // Without a retry entry of its own, the level chosen at the start is run again.
  if (p_set_resetear_nivel) p_set_resetear_nivel();
  else if (game.nivelElegido) game.nivelElegido(*this);
  tutorial_ya_mostrado = true;
}

void Nivel::volverAlMapa() {
  if (auto menus = game.menus) {
    resetVariablesNivel();
    if (menus->mundo != 0) menus->gotoMenuLevelSelect();
    else menus->gotoMenuDesafios();
    if (game.system == "MOBILE") game.checkScreenSettings(true, false);
    return;
  }
  // A game without its menus: the map is the level chosen at the start, which becomes the retry
  // entry again after a next-level chain.
  if (auto elegido = game.nivelElegido) {
    std::weak_ptr<Nivel> weak = weak_from_this();
    p_set_resetear_nivel = [weak, elegido] {
      if (auto n = weak.lock()) elegido(*n);
    };
  }
  resetearElNivel();
  if (game.system == "MOBILE") game.checkScreenSettings(true, false);
}

void Nivel::cargarSiguienteNivel() {
  resetVariablesNivel();
  if (p_set_presentacion_al_terminar_nivel) {
    p_set_presentacion_al_terminar_nivel();
  } else if (p_set_proximo_nivel) {
    p_set_resetear_nivel = p_set_proximo_nivel;
    p_set_resetear_nivel();
  } else {
    std::weak_ptr<Nivel> weak = weak_from_this();
    game.pantallaNegroIn(Callback(this, "volverAlMapa", [weak] {
      if (auto n = weak.lock()) n->volverAlMapa();
    }));
  }
}

}  // namespace brakmoor
