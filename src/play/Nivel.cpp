/*
 * Builds a level from its formation, announces it, summons the ball and starts play. The start
 * chain runs through transicionInicioNivel, whose steps pass the next step number to a fade or
 * ribbon as a callback, and ends in animacionCrearBola, whose last animation calls crearBola;
 * iniciarJuego then sets the waiting level moving. Each object lives in two places, the Escenario
 * grid that holds the cells and the display list of game.MAIN: colocarObjeto fills the first and
 * anclaEnMain picks the position in the second. The steps share the play-area bounds, the boss and
 * the head-up display through game and the level's own fields, so the order inside crearNivel
 * matters.
 */
#include "play/Nivel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <span>
#include <utility>
#include <vector>
#include <stdexcept>

#include "core/Fotograma.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Boss.h"
#include "entities/BossCasilla.h"
#include "entities/Enemigo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/CodigosCelda.h"
#include "play/InterfazHechizos.h"
#include "play/Pausa.h"
#include "platform/SmallBlocks.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

Nivel::Nivel() {
  // The pause starts switched off and crearBola switches it on, so the build and the announcements
  // run without it.
  game.pausa = std::make_shared<Pausa>();
  game.pausa->desactivarPausa();
  // A plain pointer that owns nothing; the destructor sets it back to null so that it does not
  // outlive the level.
  gobj->nivel = this;
  if (game.system == "PC_DEBUG" || game.system == "PC_RELEASE") {
    if (auto s = Fotograma::stage())
      teclas_ = s->addEventListener(plat::EventType::KeyUp, {this, "teclaSoltada"},
                                    [this](plat::Event& e) { teclaSoltada(e); });
  }
  registrarEstado();
}

Nivel::~Nivel() { gobj->nivel = nullptr; }

// ---- Mana ---------------------------------------------------------------------------------------

void Nivel::mana(int32_t valor) {
  // While a spell is active, or without the spells button, the new value is dropped altogether:
  // neither stored nor written. The head-up display must therefore exist before a level sets its
  // starting mana.
  if (hechizo_activo || !hud || !hud->botonHechizos) return;
  // Only the top is limited: 1200 becomes 999, while a negative value passes through unchanged.
  const int32_t v = std::min<int32_t>(valor, 999);
  NivelGestion::mana(v);
  if (flechaInteractiva && v >= 200) flechaInteractiva->visible = true;
  if (hud->mana_txt) Hud::escribir(*hud->mana_txt, std::to_string(v));
}

// ---- Start chain --------------------------------------------------------------------------------

std::string Nivel::nombreNivel(int id) {
  // Otherwise the identifier is zone times 100 plus the level in it: 305 gives "3-5" and 412 gives
  // "4-12".
  if (id == 0) return "Test level";
  return Idioma::cogerTraduccion("level") + " " + std::to_string(id / 100) + "-" +
         std::to_string(id % 100);
}

std::string Nivel::tituloPausa() const {
  switch (gobj->challenge_activado) {
    case 1: return Idioma::cogerTraduccion("level_challenge1");
    case 2: return Idioma::cogerTraduccion("level_challenge2");
    case 3: return Idioma::cogerTraduccion("level_challenge3");
    default: return nombreNivel(game.nivel_actual);
  }
}

// Wraps a step of the start chain for a fade or ribbon that ends later. It holds the level weakly,
// so a level destroyed in the meantime is neither kept alive nor called.
Callback Nivel::pasoInicio(int ID) {
  std::weak_ptr<Nivel> weak = weak_from_this();
  return Callback(this, "transicionInicioNivel", [weak, ID] {
    if (auto n = weak.lock()) n->transicionInicioNivel(ID);
  });
}

// The text is due only if one exists for this level, it has not been shown since the build and the
// option for it is on. With the no-repeat option also on, a level already in
// nivel_tut_terminado_dictionary gets none.
bool Nivel::tutorialTextoPendiente() const {
  const int id = game.nivel_actual;
  if (!Idioma::existsKey("tut_msg" + std::to_string(id))) return false;
  if (tutorial_ya_mostrado || !game.opciones_showtutinfo_activado) return false;
  return !game.opciones_tutnorepeat_activado || !game.nivel_tut_terminado_dictionary.count(id);
}

// The steps run 0, 1, 2, 4; a challenge goes from 1 straight to 4 and so has no tutorial text. Any
// other number does nothing.
void Nivel::transicionInicioNivel(int ID) {
  switch (ID) {
    case 0:
      crearNivel();
      tutorial_ya_mostrado = false;
      estado_ = EstadoJuego::Anunciando;
      if (game.contenedor && game.MAIN) game.MAIN->addChild(game.contenedor);
      if (game.contenedor) game.pantallaNegroOut(pasoInicio(1), 0.5);
      else transicionInicioNivel(1);  // nothing black to fade: go on at once
      break;
    case 1: {
      game.eliminarContenedor();
      if (gobj->challenge_activado != 0) {
        // Step 4 is named directly here, which skips the tutorial check of step 2.
        game.transicionCinta(Idioma::cogerTraduccion("level_challenge_starts"), pasoInicio(4));
      } else {
        game.transicionCinta(nombreNivel(game.nivel_actual), pasoInicio(2));
      }
      break;
    }
    case 2:
      if (tutorialTextoPendiente()) {
        game.eliminarContenedor();
        // The chain stops here while the text is up; step 4 is not called from this branch.
        mostrarTutorial();
      } else {
        transicionInicioNivel(4);
      }
      break;
    case 4:
      game.eliminarContenedor();
      animacionCrearBola();
      break;
    default: break;
  }
}

// ---- Build --------------------------------------------------------------------------------------

void Nivel::crearNivel() {
  auto& MAIN = game.MAIN;
  const int id = game.nivel_actual;
  const int zona = id / 100;

  // 1. Debug trace.
  game.ctrace.clean();
  game.customTrace("Contador num Hechizos:", std::to_string(gobj->info_hechizosLanzados));

  // 2. The zone the map returns to.
  mundo = static_cast<uint32_t>(zona);
  // Integer division drops the level part: 305 belongs to zone 3.
  if (game.menus) game.menus->mundo = mundo;

  // 3. Music.
  for (int c = 0; c <= 2; ++c) Sonido::stopChannel(c);
  // The boss has to be added before the build: the music, its layer, its life bar and its shift to
  // the play area are all settled here from game.boss.
  const bool jefe = game.boss != nullptr;
  std::string musica;
  // Only zones 1 to 3 have a separate boss track; 4 to 6 play their own with or without a boss.
  // Outside these zones a challenge has its track, and a level that is neither stays silent.
  if (zona >= 1 && zona <= 3) musica = jefe ? "musica_mundo_1_2_3_boss" : "musica_mundo_1_2_3";
  else if (zona >= 4 && zona <= 6) musica = "musica_mundo_" + std::to_string(zona);
  else if (gobj->challenge_activado != 0) musica = "musica_desafio";
  if (game.opciones_musica_activada && !musica.empty()) {
    Sonido::playFileID(musica, 2, true);
    Sonido::setChannelVolume(2, game.opciones_volumen_musica);
  }

  // 4. Background.
  int filaFondo = 0;
  // Zones 1 to 6 use rows 0 to 5. Challenges 2 and 3 borrow rows 4 and 5, and everything else
  // falls back to row 0.
  if (zona >= 1 && zona <= 6) filaFondo = zona - 1;
  else if (gobj->challenge_activado == 2) filaFondo = 4;
  else if (gobj->challenge_activado == 3) filaFondo = 5;
  if (backGround) backGround->removeFromParent();
  backGround = Tile::crear(game.spritesFondo, filaFondo);
  backGround->name = "ESCENARIO";
  if (MAIN) MAIN->addChildAt(backGround, 0);

  // 5. Row markers; 6. the boss's layer.
  crearDepthsFila();
  if (game.boss) setDepth(*game.boss, Boss::idBossActual() == 6 ? 4 : 2);

  // 7. Clock and reinforcements.
  relojFrames = 0;
  // Counted before crearHUD, which writes the number on its counter.
  refuerzos = numFilasRefuerzos();

  // 8. Heads-up display.
  crearHUD();

  // 9. Play-area bounds; the boss first follows the new top of the play area.
  const double h = hud->heightBarraVida;
  // AREA_Y1 still holds the bounds from before this build, which tell where the boss was placed.
  // It moves by the bar's height only if the option now calls for the other top, so this must come
  // before AREA_Y1 is overwritten below.
  if (game.boss) {
    if (game.opciones_showbosslife_activado && game.AREA_Y1 != 12) game.boss->y -= h;
    else if (!game.opciones_showbosslife_activado && game.AREA_Y1 == 12) game.boss->y += h;
  }
  // Both layouts end the play area at the same height but start it differently. With a bar of 20
  // and the display at 500, the option on gives 12 to 480 and leaves the display at 500; off gives
  // 32 to 480 and lifts the display to 480.
  if (game.opciones_showbosslife_activado) {
    game.AREA_Y1 = 12;
    game.AREA_Y2 = static_cast<uint32_t>(hud->y - h);
  } else {
    game.AREA_Y1 = static_cast<uint32_t>(12 + h);
    hud->y -= h;
    game.AREA_Y2 = static_cast<uint32_t>(hud->y);
  }

  // 10, 11.
  hasGanado = false;
  bolaLanzada = false;
  vidas = static_cast<uint32_t>(Game::VIDAS_INICIALES);
  mana(mana_inicial);

  // 12 to 15.
  crearEnemigos();
  crearTabla();
  crearMagos();
  crearFlechaInteractiva();

  // 16, 17.
  if (MAIN) MAIN->addChild(hud);
  // With no timers left, the first launch finds no "gestionarNivel" and iniciarJuego starts it
  // afresh instead of resuming an old one.
  multiTimer.removeAll();
  estado_ = EstadoJuego::Construido;
}

void Nivel::crearHUD() {
  hud = plat::makeSmallShared<Hud>();
  hud->y = game.guiSize.h - game.bannerHeight - hud->height();
  if (game.MAIN) game.MAIN->addChild(hud);
  if (game.boss) hud->crearBarraVidaBoss();
  // The infinity sign stands in for the count when reinforcements never run out.
  Hud::escribir(*hud->refuerzos_txt,
                numRefuerzosInfinitos > 0 ? "\u221E" : std::to_string(refuerzos));
  Hud::escribir(*hud->vidas_txt, std::to_string(vidas));
  gobj->showObjetivo(1, 2, 5);
  gobj->showObjetivo(2, 2, 5);
}

void Nivel::crearEnemigos() {
  Escenario& escenario = Escenario::de(game);
  auto& grid = escenario.escenario_array;
  if (grid.size() < Escenario::NUM_CELDAS) grid.resize(Escenario::NUM_CELDAS);
  // Made from the last cell to the first (the draws and the registries follow that order).
  std::vector<std::pair<ObjetoPtr, int>> hechos;  // and its row
  hechos.reserve(Escenario::NUM_CELDAS);
  for (int i = static_cast<int>(Escenario::NUM_CELDAS) - 1; i >= 0; --i) {
    // A formation may be shorter than the grid; the cells past its end are emptied.
    if (i >= static_cast<int>(formacionInicial_array.size())) {
      escenario.ponerEn(static_cast<uint32_t>(i), nullptr);
      continue;
    }
    // Code 0 yields no object and is skipped. A cell with any other code must be empty beforehand,
    // since colocarObjeto throws on an occupied one.
    if (auto o = colocarObjeto(formacionInicial_array[static_cast<size_t>(i)], Escenario::columna(i),
                               Escenario::fila(i), false))
      hechos.emplace_back(std::move(o), Escenario::fila(i));
  }
  if (game.MAIN) mostrarRejilla(hechos);
  // Neighbours depend on the whole grid, so they are worked out once after the last cell is
  // filled.
  Escenario::calcularVecinos();
}

// Takes the objects in the order they were made, last cell first, and walks them backwards to get
// rows from left to right. Adding them singly gives the same picture: with B placed just above the
// anchor, A placed there next pushes B up, leaving anchor, A, B.
void Nivel::mostrarRejilla(const std::vector<std::pair<ObjetoPtr, int>>& hechos) {
  // As anadirObjeto would have shown each as it was made, just above its anchor, so that a row
  // reads left to right: every row in one pass, each at its anchor's place before any went in.
  auto& MAIN = game.MAIN;
  struct Fila {
    int indice;  // of its anchor in MAIN
    size_t desde, hasta;
  };
  std::vector<plat::DisplayObjectPtr> orden;  // from the first cell to the last
  orden.reserve(hechos.size());
  std::array<Fila, Escenario::NFILAS> filas;  // the cells come row by row
  size_t nFilas = 0;
  bool anclados = true;
  for (auto it = hechos.rbegin(); it != hechos.rend(); ++it) {
    // A new row number opens a new range in orden; the objects that follow only extend its end.
    if (it == hechos.rbegin() || it->second != std::prev(it)->second) {
      const plat::DisplayObject* ancla = anclaEnMain(it->second, false);
      // One row without an anchor gives up the whole batch before anything has been added, so the
      // fallback below starts from an untouched display list.
      if (!ancla || nFilas == filas.size()) {
        anclados = false;
        break;
      }
      filas[nFilas++] = {MAIN->getChildIndex(ancla), orden.size(), orden.size()};
    }
    orden.push_back(it->first);
    filas[nFilas - 1].hasta = orden.size();
  }
  if (anclados) {
    const auto usadas = std::span(filas).first(nFilas);
    // Highest anchor first, so that a row put in above index 9 does not move an anchor at index 4.
    // Row order alone would not do, since row 3 may be anchored to a big boss instead of its
    // marker.
    std::sort(usadas.begin(), usadas.end(), [](const Fila& a, const Fila& b) { return a.indice > b.indice; });
    std::array<plat::DisplayObjectContainer::Tanda, Escenario::NFILAS> tandas;
    for (size_t k = 0; k < nFilas; ++k)
      tandas[k] = {usadas[k].indice + 1, std::span(orden).subspan(usadas[k].desde, usadas[k].hasta - usadas[k].desde)};
    MAIN->addChildrenAt(std::span(tandas).first(nFilas));
  } else {
    // Some row without its marker: each as it was made, on top when it has no anchor.
    for (auto& [o, fila] : hechos) {
      const plat::DisplayObject* ancla = anclaEnMain(fila, false);
      MAIN->addChildAt(o, ancla ? MAIN->getChildIndex(ancla) + 1 : MAIN->numChildren());
    }
  }
}

void Nivel::crearTabla() {
  tabla_mc = plat::makeSmallShared<Tabla>();
  if (game.MAIN) game.MAIN->addChild(tabla_mc);
  tabla_mc->x = Configuracion::WIDTHAPP / 2.0;
  tabla_mc->y = Game::YDIST_TABLA + game.AREA_Y1;
}

void Nivel::crearMagos() {
  auto& magos = Escenario::de(game).magos_array;
  // The new wizards are appended to whatever the list already holds; nothing is cleared here.
  magos.reserve(magos.size() + Escenario::NCOLUMNAS);
  for (int i = 0; i < Escenario::NCOLUMNAS; ++i) {
    auto m = plat::makeSmallShared<Mago>();
    m->x = Escenario::xColumna(i);
    m->y = game.AREA_Y2 - Escenario::ANCHO_CASILLA;
    // The wizard's column, counted from 0 like the x above.
    m->posicion = i;
    magos.push_back(m);
    if (game.MAIN) game.MAIN->addChild(m);
  }
}

void Nivel::crearFlechaInteractiva() {
  if (flechaInteractiva) flechaInteractiva->kill();
  flechaInteractiva.reset();
  // Without a spells button there is nothing to point at, and flechaInteractiva stays null, which
  // mana checks for.
  if (!hud->botonHechizos || !game.opciones_smartpointer_activado) return;
  flechaInteractiva = plat::makeSmallShared<SpriteTile>(game.spritesObjetosMenu, 23);
  flechaInteractiva->x = game.opciones_magicbright_activado ? 573 : 29;
  flechaInteractiva->y = game.AREA_Y2 - 60.0;
  // Hidden until mana sets a value of at least 200.
  flechaInteractiva->visible = false;
  ParametrosAnimacion p;
  p.intervalo = 0.17;
  flechaInteractiva->tile->animar({0, 1, 2}, p);
  if (game.MAIN) game.MAIN->addChild(flechaInteractiva);
}

// ---- Object factory -----------------------------------------------------------------------------

ObjetoPtr Nivel::anadirObjeto(int id_Objeto, int posX, int posY, bool fueraPantalla) {
  // Placing can fail with null, for code 0 or a code that makes no object; then nothing is shown
  // and null goes back to the caller.
  auto objeto = colocarObjeto(id_Objeto, posX, posY, fueraPantalla);
  if (objeto && game.MAIN) {
    const plat::DisplayObject* ancla = anclaEnMain(posY, fueraPantalla);
    game.MAIN->addChildAt(objeto, ancla ? game.MAIN->getChildIndex(ancla) + 1 : game.MAIN->numChildren());
  }
  return objeto;
}

// Creates the object and registers it in its cell but does not show it, so that crearEnemigos can
// show the whole formation in one batch while anadirObjeto shows a single object at once.
ObjetoPtr Nivel::colocarObjeto(int id_Objeto, int posX, int posY, bool fueraPantalla) {
  if (id_Objeto == 0) return nullptr;
  const int indice = Escenario::indice(posX, posY);
  Escenario& grid = Escenario::de(game);
  // An occupied cell is an error, not a replacement: the throw comes before anything is created,
  // so the object already there is untouched.
  if (grid.celdaEn(indice))
    throw std::runtime_error("Nivel - anadirObjeto: No podemos anadir objeto la posición está ocupada");
  auto objeto = CodigosCelda::crearObjeto(EntornoNivel::actual(), id_Objeto);
  if (!objeto) return nullptr;
  objeto->x = Escenario::xColumna(game, posX);
  auto* enemigo = objeto->comoEnemigo();
  // Only enemies walk in from above the stage, starting a full height over the top edge. Anything
  // else asked for off screen appears directly in its row.
  if (fueraPantalla && enemigo) {
    objeto->y = -objeto->height();
    enemigo->ordenarAvance(static_cast<int>(game.AREA_Y1));
    enemigo->avanzamosComoRefuerzos = true;
  } else {
    objeto->y = Escenario::yFila(game, posY);
  }
  // The cell is taken at once, even while a reinforcement is still off screen, so no second object
  // can be given the same place.
  grid.ponerEn(static_cast<uint32_t>(indice), objeto);
  // Only the boss cell at index 22 is marked as a magic bolt target here; esBossCasilla has to
  // hold before the cast below.
  if (indice == 22 && objeto->esBossCasilla())
    static_cast<BossCasilla&>(*objeto).esObjetivoProyectilMagico = true;
  return objeto;
}

// Finds the display object that a row's objects go just above. Null means a row out of range or a
// marker that is not in game.MAIN, and callers then add on top.
plat::DisplayObject* Nivel::anclaEnMain(int posY, bool fueraPantalla) const {
  // A big boss's row-3 objects go just above the boss, which reaches down over them.
  if (game.boss && game.boss->big && posY == 3 && !fueraPantalla && game.boss->parent() == game.MAIN.get())
    return game.boss.get();
  if (posY < 0 || posY >= static_cast<int>(depthsFila.size())) return nullptr;
  plat::DisplayObject* marcador = depthsFila[static_cast<size_t>(posY)].get();
  return game.MAIN && marcador->parent() == game.MAIN.get() ? marcador : nullptr;
}

void Nivel::addBoss(uint32_t id_Boss, int vida, int posX, int posY) {
  // A second boss is ignored, together with its life and position.
  if (game.boss) return;
  game.boss = std::make_shared<Boss>(id_Boss, vida);
  game.boss->x = Escenario::xColumna(posX);
  game.boss->y = Escenario::yFila(posY);
  if (game.MAIN) game.MAIN->addChild(game.boss);
}

void Nivel::activarNuevaMagia(int id_hechizo) {
  tutorial_id_hechizo = id_hechizo;
  // Recorded before saveGame runs, so the spell is already in the dictionary at that point.
  game.nivel_id_hechizos_conseguidos_dictionary[id_hechizo] = 1;
  game.saveGame();
}

// ---- Summoning and the ball ---------------------------------------------------------------------

void Nivel::animacionCrearBola(int nChispas) {
  // Sparks gather at a point 30 pixels above the board's position, then a burst plays there and
  // its end creates the ball. Without a board or stage nothing starts and the state stays as it
  // was.
  if (!tabla_mc || !game.MAIN) return;
  estado_ = EstadoJuego::Invocando;
  auto& MAIN = game.MAIN;
  const double px = std::trunc(tabla_mc->x), py = std::trunc(tabla_mc->y - 30);
  constexpr double kGrados = 3.14159265358979323846 / 180.0;

  for (int i = 0; i < nChispas; ++i) {
    auto chispa = Tile::crear(game.spritesBolaExplosion, 1);
    chispa->cambiarTile(Utils::aleatorio(0, 3));
    chispa->alpha = 0;
    MAIN->addChild(chispa);
    Escenario::de(game).efectos_array->push_back(chispa);
    // A random angle and a distance of 25 to 60 scatter the sparks in a ring around the point. The
    // tween's target is shifted by half the tile's size, so the spark ends centred on it.
    const double a = Utils::aleatorio(0, 359) * kGrados;
    const double d = Utils::aleatorio(25, 60);
    chispa->x = px + d * std::cos(a);
    chispa->y = py + d * std::sin(a);
    plat::TweenProps props{.x = px - chispa->width() / 2, .y = py - chispa->height() / 2,
                           .tint = 0x99FFFF};
    // The callbacks hold the spark weakly, so they do nothing once it is gone. It stays
    // transparent until its own tween begins.
    std::weak_ptr<Tile> weak = chispa;
    props.onStart = [weak] {
      if (auto c = weak.lock()) c->alpha = 1;
    };
    plat::TargetTweens::add(chispa, props, 0.1 + 0.01 * i, (nChispas - i) / 29.0,
                       plat::Transition::EaseInQuad, [weak] {
                         if (auto c = weak.lock()) Tile::eliminarAlTerminarAnimacion(c);
                       });
  }

  if (game.opciones_efectos_activados)
    Sonido::playFileIDFreeChannel("sonido_invocar_bola", 10, game.opciones_volumen_efectos * 0.8);

  // The wizards cast along with the sparks until crearBola ends their animation.
  for (auto& m : Escenario::de(game).magos_array) m->animacionHechizo();

  auto estallido = Tile::crear(game.spritesBolaExplosion, 5);
  estallido->x = px - estallido->width() / 2;
  estallido->y = py - estallido->height() / 2;
  estallido->visible = false;
  MAIN->addChild(estallido);
  std::weak_ptr<Nivel> weak = weak_from_this();
  std::weak_ptr<Tile> weakEstallido = estallido;
  plat::TweenProps aparecer;
  aparecer.visibleAtStart = true;
  aparecer.onStart = [weakEstallido, weak] {
    // If the burst or the level has gone by now, the animation does not start and no ball is made.
    auto e = weakEstallido.lock();
    if (!e || weak.expired()) return;
    std::vector<int> cuadros;
    // Nineteen frames, 0 to 18, at intervals of 0.05 come to 0.95 before crearBola is called.
    for (int c = 0; c <= 18; ++c) cuadros.push_back(c);
    ParametrosAnimacion p;
    p.intervalo = 0.05;
    p.repeticiones = 1;
    p.killOnEnd = true;
    p.alCompletar = Callback(e.get(), "crearBola", [weak] {
      if (auto n = weak.lock()) n->crearBola();
    });
    e->animar(cuadros, p);
  };
  plat::TargetTweens::add(estallido, aparecer, 0, nChispas / 60.0);
}

// Puts a ball on the board and leaves the level waiting for the launch; every call adds one more
// ball to bolas.
void Nivel::crearBola() {
  if (!tabla_mc || !game.MAIN) return;
  for (auto& m : Escenario::de(game).magos_array) m->terminarAnimacion();
  game.eliminarContenedor();
  auto bola = std::make_shared<Bola>();
  bolas.push_back(bola);
  // Inserted at the board's own index, the ball goes just beneath it and the board is drawn over
  // it.
  game.MAIN->addChildAt(bola, game.MAIN->getChildIndex(tabla_mc.get()));
  bola->iniciarLanzadorBola();
  tabla_mc->reanudar();
  if (game.EXTRASACTIVADOS && tutorialInteractivoActivado && game.nivel_actual == 101)
    tutorialInteractivo();
  bolaLanzada = false;
  estado_ = EstadoJuego::BolaEnTabla;
  if (game.pausa && !game.pausa->activada) game.pausa->activarPausa();
}

// Serves the first launch and later ones alike. If the "gestionarNivel" timer already exists, all
// timers resume where they stood; calling gestionarNivel again would start the level's management
// anew.
void Nivel::iniciarJuego() {
  bolaLanzada = true;
  estado_ = EstadoJuego::Jugando;
  iniciarPasoFrame();
  if (hud) hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_LISTO);
  if (game.boss) game.boss->reanudar();
  cadaObjetoDeLaRejilla(&Objeto::reanudar);
  if (!multiTimer.exists("gestionarNivel")) gestionarNivel();
  else multiTimer.resumeAll();
}

std::vector<plat::DisplayObjectPtr> Nivel::vistasBolas() const {
  // The result is a new list that shares ownership of the balls, so the caller can walk it even if
  // bolas changes meanwhile.
  return {bolas.begin(), bolas.end()};
}


double Nivel::altoHud() const { return hud ? hud->height() : 0; }

void Nivel::actualizarVidaBoss(double vida, double vidaInicial) {
  if (hud) hud->actualizarVidaBoss(vida, vidaInicial);
}

bool Nivel::obstaculosEnPantalla() const { return Escenario::hayObstaculosEnPantalla(); }

uint32_t Nivel::magosEnPantalla() const {
  return static_cast<uint32_t>(Escenario::de(game).magos_array.size());
}

NivelMapas::TropasEnTablero Nivel::tropasEnTablero() const {
  const Escenario& e = Escenario::de(game);
  // The values are matched by position, so their order must follow the fields of TropasEnTablero.
  return {e.tambores_array.size(), e.fantasmas_array.size(), e.balistas_array.size(),
          e.orcosBomba_array.size()};
}

bool Nivel::pausado() const { return game.pausa && game.pausa->pausado; }

void Nivel::ganarNivel() {
  // Set first, so that the win is already on record when the final transition runs.
  hasGanado = true;
  transicionFinalNivel();
}

}  // namespace brakmoor
