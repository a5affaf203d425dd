/*
 * Moves the board after the pointer and plays what happens on it. While awake, a frame
 * subscription runs movimientoTabla, which picks a target x, moves and clamps the board, then
 * passes a decision to aplicarDecision so the porters' animation matches. Curses act through flags
 * read there: lentitud limits the step, confusion mirrors the target, and debilidad makes a bounce
 * stun the board through aturdido. reanudar starts listening; esperar, pausar and kill stop it.
 */
#include "entities/Tabla.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/Lanza.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor {

namespace {
double frameRateJuego() {
  // Falls back from the tile rate to the stage's and then to 30, so the result is always above
  // zero and can be divided by.
  if (Tile::frameRate > 0) return Tile::frameRate;
  auto s = Fotograma::stage();
  return s && s->frameRate() > 0 ? s->frameRate() : 30;
}
}  // namespace

Tabla::Tabla() {
  auto& game = Game::instance();
  // The hit box runs from -75 to 75, so x is the board's centre; the clamping in movimientoTabla
  // relies on this.
  area = plat::Shape::rect(-MEDIO_ANCHO, 0, 2 * MEDIO_ANCHO, 30, 0x0000FF);
  area->visible = false;
  area->name = "area";
  addChild(area);
  spriteTabla = Tile::crear(game.spritesTablaPorteadores, 0);
  spriteTabla->x = -90;
  spriteTabla->y = -21;
  addChild(spriteTabla);
  spritePorteadores = Tile::crear(game.spritesTablaPorteadores, 1);
  spritePorteadores->x = -69;
  spritePorteadores->y = -6;
  addChild(spritePorteadores);
}

Tabla::~Tabla() = default;

std::shared_ptr<Tabla> Tabla::propia() {
  // Needs the board to be owned by a shared_ptr already, so it cannot be used from the
  // constructor.
  return std::static_pointer_cast<Tabla>(shared_from_this());
}

bool Tabla::despierta() const {
  return movimiento_.connected();
}

// ---- Listening -------------------------------------------------------------------------------

void Tabla::pararEscucha() {
  if (!Fotograma::stage()) return;
  movimiento_.reset();
  toque_.reset();
}

void Tabla::reanudar() {
  if (auto s = Fotograma::stage()) {
    // The handlers hold the board weakly, so listening to the stage does not keep it alive.
    std::weak_ptr<Tabla> weak = propia();
    toque_ = s->addEventListener(plat::EventType::MouseDown, {this, "toqueIniciado"},
                                 [weak](plat::Event& e) {
                                   if (auto t = weak.lock()) t->toqueIniciado(e);
                                 });
    movimiento_ = s->frames().subscribe({this, "movimientoTabla"}, [weak] {
      if (auto t = weak.lock()) t->movimientoTabla();
    });
  }
  spritePorteadores->reanudar();
  // Loops over a copy, so a spear that changes the list during its call cannot break the
  // iteration.
  for (auto& l : std::vector(lanzasClavadas)) l->reanudar();
  for (auto& m : maldiciones) m->reanudar();
}

void Tabla::esperar() {
  pararEscucha();
  // Unlike pausar, this drops the running animation and leaves the porters standing, so the next
  // move starts a new one.
  porteadoresParados();
  for (auto& l : std::vector(lanzasClavadas)) l->esperar();
  for (auto& m : maldiciones) m->pausar();
}

void Tabla::pausar() {
  pararEscucha();
  spritePorteadores->pausar();
  for (auto& l : std::vector(lanzasClavadas)) l->pausar();
  for (auto& m : maldiciones) m->pausar();
}

void Tabla::kill() {
  // Holds the board until the end, since removeFromParent may release its last owner. The two
  // loops below end only if each call takes its own entry out of the list.
  auto keep = propia();
  pararEscucha();
  spriteTabla->eliminarAnimacion();
  spritePorteadores->eliminarAnimacion();
  while (!lanzasClavadas.empty()) lanzasClavadas.back()->killClavada();
  while (!maldiciones.empty()) maldiciones.back()->eliminarMaldicion();
  removeFromParent();
}

void Tabla::porteadoresParados() {
  corriendo = -1;
  spritePorteadores->eliminarAnimacion();
  spritePorteadores->cambiarTile(0);
}

// ---- Pointer ---------------------------------------------------------------------------------

void Tabla::toqueIniciado(plat::Event&) {
  auto* nivel = puerto();
  auto* gestion = puerto();
  if (!nivel || !gestion || gestion->bolaLanzadaNivel()) return;
  if (nivel->tutorialInteractivoActivadoNivel() && gestion->tutorialIdHechizo() == 0) return;
  // One press arms one ball: the first in the list that rests on the board.
  for (auto& b : nivel->listaBolas()) {
    if (b && b->enTabla) {
      b->armarLanzamiento();
      return;
    }
  }
}

void Tabla::movimientoTabla() {
  if (aturdido > 0) {
    --aturdido;
    // Clearing the flag with the last stunned frame lets the next bounce stun again; movement
    // resumes on the following frame.
    if (aturdido == 0) animDebilidad = false;
    return;
  }
  auto& game = Game::instance();
  const plat::DisplayObject* espacio = game.MAIN ? game.MAIN.get() : parent();
  if (!espacio) return;
  const plat::Point p = espacio->mousePosition();
  // A pointer at exactly (0, 0) is not followed: the porters stop and the board stays where it is.
  if (p.x == 0 && p.y == 0) {
    aplicarDecision(Decision::Parado);
    return;
  }
  // Only the vertical range is tested; a pointer past the left or right edge is still followed,
  // and the clamp below holds the board in.
  if (p.y < 0 || p.y > game.guiSize.h) {
    aplicarDecision(Decision::Parado);
    return;
  }

  double objetivo = p.x;
  auto* nivel = puerto();
  if (confusion) {
    // On a width of 600, a pointer at 100 sends the board to 500. Confusion also takes precedence
    // over the tutorial finger.
    objetivo = Configuracion::WIDTHAPP - p.x;
  } else if (nivel && game.system != "MOBILE" && nivel->tutorialInteractivoActivadoNivel() &&
             game.nivel_actual == 101) {
    if (auto dedo = nivel->dedoTutorialNivel()) objetivo = dedo->x;
  }

  Decision d = Decision::SinCambio;
  // Must be decided before x changes, as the move below may reach the target at once. Porters
  // already running the right way give SinCambio, so their animation is not restarted each frame.
  if (x < objetivo && corriendo != 1) d = Decision::Derecha;
  else if (x > objetivo && corriendo != 0) d = Decision::Izquierda;
  else if (x == objetivo) d = Decision::Parado;

  if (lentitud) {
    const double paso =
        EfectoMaldicion::datos(EfectoMaldicion::LENTITUD).propiedades.velocidad * 30 /
        frameRateJuego();
    // Landing exactly on a target closer than one step keeps the board from swinging around it. A
    // speed of 10 at 60 frames per second gives steps of 5 pixels.
    if (std::fabs(objetivo - x) < paso) x = objetivo;
    else x += objetivo > x ? paso : -paso;
  } else {
    x = objetivo;
  }

  const double ancho = Configuracion::WIDTHAPP;
  // On a width of 600, x stays within 75 and 525. Reaching past an edge also overrides the
  // decision, so the porters do not run on the spot.
  if (x + MEDIO_ANCHO > ancho) {
    x = ancho - MEDIO_ANCHO;
    d = Decision::Parado;
  } else if (x - MEDIO_ANCHO < 0) {
    x = MEDIO_ANCHO;
    d = Decision::Parado;
  }
  aplicarDecision(d);
}

void Tabla::aplicarDecision(Decision d) {
  if (d == Decision::SinCambio) return;
  if (d == Decision::Parado) {
    if (corriendo != -1) porteadoresParados();
    return;
  }
  ParametrosAnimacion p;
  // The interval is read only when a run starts, so a slowness gained or lost midway shows at the
  // next change of direction or start.
  p.intervalo = lentitud ? 0.2 : 0.1;
  if (d == Decision::Derecha) {
    corriendo = 1;
    spritePorteadores->animar({4, 5, 4, 6}, p);
  } else {
    corriendo = 0;
    spritePorteadores->animar({1, 2, 1, 3}, p);
  }
}

// ---- Bounce feedback -------------------------------------------------------------------------

void Tabla::impactoBola(const Bola& bola) {
  auto& game = Game::instance();
  ParametrosAnimacion rebote;
  rebote.intervalo = 0.05;
  rebote.repeticiones = 1;
  rebote.killOnEnd = false;
  spriteTabla->animar({1, 2, 0}, rebote);
  Animaciones::crearExplosionChispas(entorno(), bola.x, bola.y);
  if (game.opciones_efectos_activados && game.opciones_bouncesounds_activado)
    Sonido::playFileIDFreeChannel("sonido_bola_rebotar", 6, game.opciones_volumen_efectos * 0.8);

  // Bounces during a stun still get the sparks and sound but do not restart the stumble or
  // lengthen the stun.
  if (!debilidad || animDebilidad) return;
  animDebilidad = true;
  ParametrosAnimacion tambaleo;
  tambaleo.intervalo = 0.05;
  tambaleo.repeticiones = 1;
  tambaleo.killOnEnd = false;
  spritePorteadores->animar({7, 8, 9, 10, 9, 10, 10, 10, 10, 11, 12, 13, 0}, tambaleo);
  std::vector<int> golpe{3};
  // One 3, eleven 4s and a 0 make 13 frames, matching the porters' 13, so both sequences last 0.65
  // s at 0.05 s each.
  golpe.insert(golpe.end(), 11, 4);
  golpe.push_back(0);
  spriteTabla->animar(golpe, tambaleo);

  auto polvo = Tile::crear(game.spritesTablaPorteadores, 3);
  polvo->x = -90;
  polvo->y = 24;
  // Inserted just above the board's picture, the dust is drawn over it.
  addChildAt(polvo, getChildIndex(spriteTabla.get()) + 1);
  escenario().efectos_array->push_back(polvo);
  auto nube = ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.1);
  nube.delay = 0.1;
  polvo->animar({0, 1, 2, 3, 4}, nube);
  // Counted in frames: 0.9 s is 27 at 30 frames per second and 54 at 60. movimientoTabla counts it
  // down.
  aturdido = static_cast<uint32_t>(frameRateJuego() * SEGUNDOS_ATURDIDO);
}

// ---- Curses ----------------------------------------------------------------------------------

int Tabla::indexMaldicion(uint32_t id) const {
  for (size_t i = 0; i < maldiciones.size(); ++i)
    if (maldiciones[i]->id == id) return static_cast<int>(i);
  return -1;
}

void Tabla::anadirMaldicion(uint32_t id) {
  // Counts every curse received, including one that only renews a curse already carried.
  if (auto* nivel = puerto()) nivel->objetivos().info_maldicionesRecibidas += 1;
  const int i = indexMaldicion(id);
  if (i >= 0) {
    // Restarting the existing entry keeps at most one curse per id, which indexMaldicion relies
    // on.
    maldiciones[size_t(i)]->reset();
    return;
  }
  maldiciones.push_back(EfectoMaldicion::crear(id, propia()));
}

void Tabla::eliminarMaldiciones() {
  // The starting count bounds the loop, so it ends even if a call leaves its entry in the list.
  for (size_t n = maldiciones.size(); n > 0 && !maldiciones.empty(); --n)
    maldiciones.front()->eliminarMaldicion();
}

nlohmann::json Tabla::estadoDump() const {
  nlohmann::json curses = nlohmann::json::array();
  for (auto& m : maldiciones)
    curses.push_back({{"id", m->id}, {"tiempoRestante", m->tiempoRestante()}});
  return {{"x", x},
          {"y", y},
          {"aturdido", aturdido},
          {"corriendo", corriendo},
          {"maldiciones", curses}};
}

}  // namespace brakmoor
