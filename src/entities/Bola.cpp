/*
 * Carries a ball from riding the board, through its launch by a mouse release, to its removal in
 * kill(). Once per tick accionesFrame() fixes the order: the walls correct the position, the ball
 * advances, and then wizards, bottom, board and grid objects are tested. Headings are degrees with
 * y growing downwards, and the setter keeps them off the angles where the bounce arithmetic would
 * divide by zero or blow up. The level reached through puerto() holds the list of balls, and its
 * calls can remove this one midway, hence the local shared references.
 */
#include "entities/Bola.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Escenario.h"
#include "entities/LanzadorBola.h"
#include "entities/Animaciones.h"
#include "entities/Mago.h"
#include "entities/PuertoNivel.h"
#include "entities/Tabla.h"
#include "platform/FastPaths.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {

constexpr double kGradosARad = std::numbers::pi / 180;
constexpr double kParedDerecha = Configuracion::WIDTHAPP - 3;

// The result is greater than zero whatever the source, which distanciaFrame() needs because it
// divides by it.
double frameRateJuego() {
  if (Tile::frameRate > 0) return Tile::frameRate;
  auto s = Fotograma::stage();
  return s && s->frameRate() > 0 ? s->frameRate() : 30;
}

// Rows of spritesBolaExplosion per mode: look, trail spark.
int filaAspecto(int modo) {
  switch (modo) {
    case EnumID::RAYO_HECHIZO: return 6;
    case EnumID::HIELO_HECHIZO: return 10;
    case EnumID::FUEGO_HECHIZO: return 12;
    default: return 0;
  }
}

int filaChispa(int modo) {
  switch (modo) {
    case EnumID::RAYO_HECHIZO: return 7;
    case EnumID::HIELO_HECHIZO: return 11;
    case EnumID::FUEGO_HECHIZO: return 13;
    default: return 1;
  }
}

}  // namespace

Bola::Bola() {
  auto& game = Game::instance();
  // Speed grows with the wizards missing from a full set of nine: with seven left the ball starts
  // two increments faster. The max keeps a longer list from slowing it.
  const double muertos = 9.0 - static_cast<double>(escenario().magos_array.size());
  velocidad = game.VELOCIDAD_INICIAL_BOLA + game.INCREMENTO_VELOCIDAD_BOLA * std::max(0.0, muertos);
  // The hit box is centred on the ball's origin, from -12 to 12 on both axes. It is hidden but
  // still used in the overlap tests.
  area = plat::Shape::rect(-LADO_AREA / 2, -LADO_AREA / 2, LADO_AREA, LADO_AREA, 0x00FF00);
  area->visible = false;
  area->name = "area";
  addChild(area);
  setSprites(EnumID::GOLPE_FISICO);
  registrarEstado();
}

Bola::~Bola() = default;

bool Bola::bolaLanzada() const {
  auto* nivel = puerto();
  return nivel && nivel->bolaLanzadaNivel();
}

std::shared_ptr<Bola> Bola::propia() {
  // Needs a shared_ptr that already owns the ball, so it cannot be called from the constructor,
  // where shared_from_this() throws.
  return std::static_pointer_cast<Bola>(shared_from_this());
}

// ---- Heading and motion ----------------------------------------------------------------------

double Bola::normalizarDireccion(double v) {
  // One turn at most is added or removed: 365 becomes 5 and -10 becomes 350. The ranges below then
  // act on that result, giving 20 and 340.
  if (v > 360) v -= 360;
  else if (v < 0) v += 360;
  else if (v == 360) v = 0;
  // Near-horizontal headings would leave the ball bouncing between the side walls and make the
  // tangent almost zero; near-vertical ones would make it huge. The bands are not symmetric: 170
  // goes back to 160, while 180 jumps on to 210.
  if (v < 20) return 20;
  if (v > 340) return 340;
  if (v > 160 && v < 180) return 160;
  if (v >= 180 && v < 210) return 210;
  if (v > 88 && v < 90) return 88;
  if (v >= 90 && v < 92) return 92;
  if (v > 268 && v < 270) return 268;
  if (v >= 270 && v < 272) return 272;
  return v;
}

void Bola::direccion(double valor) { direccion_ = normalizarDireccion(valor); }

double Bola::direccionRad() const { return direccion_ * kGradosARad; }

// Speed is expressed in pixels per thirtieth of a second, so the pace does not depend on the frame
// rate: a speed of 10 moves 10 px at 30 fps and 5 px at 60.
double Bola::distanciaFrame() const { return velocidad * 30 / frameRateJuego(); }

double Bola::avanceX(double distancia) const { return std::cos(direccionRad()) * distancia; }

double Bola::avanceY(double distancia) const { return std::sin(direccionRad()) * distancia; }

void Bola::avanzar() { avanzar(distanciaFrame()); }

void Bola::avanzar(double distancia) {
  x += avanceX(distancia);
  y += avanceY(distancia);
}

// ---- Frame step ------------------------------------------------------------------------------

void Bola::suscribirFrame() {
  auto s = Fotograma::stage();
  if (!s) return;
  // The subscription holds a weak reference, so it does not keep a removed ball alive.
  std::weak_ptr<Bola> weak = propia();
  paso_ = s->frames().subscribe({this, "accionesFrame"}, [weak] {
    if (auto b = weak.lock()) b->accionesFrame();
  });
}

void Bola::desuscribirFrame() {
  if (Fotograma::stage()) paso_.reset();
}

void Bola::accionesFrame() {
  if (!parent()) return;
  auto keep = propia();  // a loss below may drop the level's hold on this ball
  auto& game = Game::instance();
  // The box in the parent's space, once: its size is width() and height() at half the cost.
  const plat::Rect caja = getBounds(parent());
  const double w = caja.w, h = caja.h;

  // Turning a wizard's head changes no list: no copy of it needed every frame.
  for (const auto& m : escenario().magos_array)
    if (m && !m->lanzandoHechizo) m->mirarHacia(x + w / 2, y + h / 2);

  auto* nivel = puerto();
  auto tabla = nivel ? nivel->tablaNivel() : nullptr;
  // On the board the ball copies the board's x and takes the launcher along; none of the flight
  // steps below may run before the launch.
  if (enTabla) {
    if (tabla) x = tabla->x;
    if (lanzadorBola) lanzadorBola->x = x;
    return;
  }

  // Flips between 0 and 1, so a spark is left on every second frame of flight, shifted by -6 to 6
  // px on each axis.
  contadorChispitas = 1 - contadorChispitas;
  if (contadorChispitas == 0 && parent()) {
    const int r = Utils::aleatorio(0, 12);
    const int s = Utils::aleatorio(0, 12);
    Animaciones::crearChispaRastro(entorno(), x - 6 + r, y - 6 + s, filaChispa(modoBola),
                                   parent()->getChildIndex(this));
  }

  destello();
  // When a wall has already placed the ball, ajustado suppresses this frame's advance; moving as
  // well would carry it away from the contact point before the tests below.
  paredes();
  if (!ajustado) avanzar();
  ajustado = false;

  // After touching a wizard the ball may be gone or the life lost, so the rest of the step is
  // skipped.
  if (tocarMagos()) return;

  // The ball counts as lost when its top edge has passed the limit, not its centre. A life goes
  // only if it was the last one in the list, and that size must be read before kill() shortens it.
  if (y - h / 2 > game.AREA_Y2) {
    if (nivel && nivel->listaBolas().size() == 1) nivel->vidaPerdida();
    kill();
    return;
  }

  if (tabla) rebotarEnTabla();
  // The board's handler receives the ball, so its parent is checked again before the grid test,
  // which works in the parent's space.
  if (!parent()) return;
  colisionObjetos();
  actualizarCapa();
}

void Bola::destello() {
  // A flash starts only from column 0, so a running one is not restarted. Both sequences end on 0,
  // which makes the next flash possible.
  if (!tile || tile->columna != 0) return;
  ParametrosAnimacion p;
  p.repeticiones = 1;
  p.killOnEnd = false;
  if (modoBola == EnumID::GOLPE_FISICO) {
    if (Utils::aleatorio(0, 49) != 0) return;
    p.intervalo = 0.03;
    tile->animar({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}, p);
  } else if (modoBola == EnumID::RAYO_HECHIZO) {
    if (Utils::aleatorio(0, 19) != 0) return;
    p.intervalo = 0.05;
    tile->animar({1, 2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, p);
  }
}

// Besides adding the mana, this marks the frame as already moved, so each wall branch must call it
// after placing the ball.
void Bola::sumarManaRebote() {
  ajustado = true;
  if (auto* nivel = puerto())
    nivel->mana(nivel->mana() + static_cast<int32_t>(manaPorRebote));
}

void Bola::paredes() {
  auto& game = Game::instance();
  const double w = width(), h = height();
  const double pasoX = avanceX();
  // The test looks one step ahead, so the ball is stopped at the wall instead of being pulled back
  // from beyond it.
  if (x + pasoX + w / 2 > kParedDerecha) {
    // Slides the ball along its path to the contact point: at heading 45 with 4 px of room, y
    // gains 4, the right edge lands on the wall and the heading becomes 135.
    y += std::tan(direccionRad()) * (kParedDerecha - (x + w / 2));
    x = kParedDerecha - w / 2;
    direccion(180 - direccion_);
    sumarManaRebote();
  } else {
    const auto L = static_cast<int>(w / 2 + 2);
    if (x + pasoX < L) {
      y -= std::tan(direccionRad()) * (x - w / 2);
      x = L;
      direccion(180 - direccion_);
      sumarManaRebote();
    }
  }
  // Worked out after the side walls, from the heading they may have changed. In a corner both
  // parts apply, the ball turns twice and the mana is added twice.
  const double pasoY = avanceY();
  const auto T = static_cast<int>(h / 2 + game.AREA_Y1);
  if (y + pasoY < T) {
    // Dividing by the tangent relies on the clamped heading. At 315 the tangent is -1, so a ball 6
    // px below the limit moves 6 px right and leaves at 45.
    x -= (y - T) / std::tan(direccionRad());
    y = T;
    direccion(360 - direccion_);
    sumarManaRebote();
  }
}

bool Bola::tocarMagos() {
  // Wizards beside the ball in its parent compare boxes in that space, where the overlap test
  // would compare them, with the ball's box worked out once.
  const plat::DisplayObject* espacio = parent();
  const bool rapido = espacio && plat::fastPathsEnabled();
  const plat::Rect cajaBola = rapido ? area->getBounds(espacio) : plat::Rect{};
  for (const auto& tocado : escenario().magos_array) {
    if (!tocado) continue;
    const bool toca = rapido && tocado->parent() == espacio
                          ? tocado->getBounds(espacio).intersectsInclusive(cajaBola)
                          : tocado->hitTestObject(*area);
    if (!toca) continue;
    // The loss below may take the wizard out of the list.
    const auto m = tocado;
    auto* nivel = puerto();
    // With other balls in play the touch costs the wizard and this ball; with a single ball it
    // costs a life instead.
    if (nivel && nivel->listaBolas().size() > 1) {
      m->matarMago();
      kill();
    } else if (nivel) {
      nivel->vidaPerdida();
    }
    // The list being walked may have changed, so the loop must not go on; one touch is handled per
    // frame.
    return true;
  }
  return false;
}

void Bola::rebotarEnTabla() {
  auto* nivel = puerto();
  auto tabla = nivel ? nivel->tablaNivel() : nullptr;
  if (!tabla) return;
  const double h = height();
  // contacto lets one touch bounce once. Without it, a ball still overlapping the board on the
  // next frame would be turned back down. It is cleared when the ball's bottom edge is above the
  // board's y.
  if (!contacto && area->hitTestObject(*tabla->area)) {
    tabla->impactoBola(*this);
    contacto = true;
    const double desvio = x - tabla->x;
    const double borde = Tabla::MEDIO_ANCHO;
    // The outer zones bend the heading before the reflection: 60 on the right becomes 35 and
    // leaves at 325, while on the left it becomes 85 and leaves at 275. Beyond the board's end and
    // below its y the heading is forced, and after the mirror and the clamp the ball leaves at 210
    // on the left or 340 on the right.
    if (desvio < -double(Tabla::X_REBOTE_CON_ANGULO)) {
      if (x < tabla->x - borde && y > tabla->y) direccion(160);
      else direccion(direccion_ + 25);
    } else if (desvio > double(Tabla::X_REBOTE_CON_ANGULO)) {
      if (x > tabla->x + borde && y > tabla->y) direccion(20);
      else direccion(direccion_ - 25);
    }
    direccion(360 - direccion_);
  } else if (contacto && y + h / 2 < tabla->y) {
    contacto = false;
  }
}

void Bola::actualizarCapa() {
  auto& game = Game::instance();
  const double filaReal = std::floor((y - game.AREA_Y1) / Escenario::ANCHO_CASILLA);
  // A ball above or below the grid is held in row 0 or 8, since a negative value must not reach
  // the unsigned cast. One and a half cells down gives row 1.
  const auto fila = static_cast<uint32_t>(std::clamp(filaReal, 0.0, 8.0));
  // The level is asked to reorder the ball only when the row changes.
  if (fila == filaDepth) return;
  if (auto* nivel = puerto()) nivel->setDepth(*this, static_cast<int>(fila));
  filaDepth = fila;
}

// ---- Launch ----------------------------------------------------------------------------------

void Bola::iniciarLanzadorBola() {
  auto* nivel = puerto();
  auto tabla = nivel ? nivel->tablaNivel() : nullptr;
  if (tabla) {
    x = tabla->x;
    y = tabla->y - 32;
  }
  lanzadorBola = std::make_shared<LanzadorBola>(propia());
  lanzadorBola->x = x;
  lanzadorBola->y = y;
  // Inserting at the ball's own index pushes the ball up one place, so the launcher is drawn
  // beneath it.
  if (auto* padre = parent()) padre->addChildAt(lanzadorBola, padre->getChildIndex(this));
  lanzadorBola->iniciar();
  // The frame step is needed before the launch too, because it makes the ball follow the board.
  suscribirFrame();
}

bool Bola::lanzamientoArmado() const {
  return Fotograma::stage() && lanzar_.connected();
}

void Bola::armarLanzamiento() {
  auto s = Fotograma::stage();
  if (!s || !enTabla) return;
  // While the resume latch waits, its release arms the launch; a press alone does not.
  if (activar_) return;
  armar(*s);
}

void Bola::armar(plat::Stage& s) {
  std::weak_ptr<Bola> weak = propia();
  lanzar_ = s.addEventListener(plat::EventType::MouseUp, {this, "lanzarBola"}, [weak](plat::Event& e) {
    if (auto b = weak.lock()) b->lanzarBola(&e);
  });
}

// The first release after a resume ends up here and only arms the launch; a later release
// launches. The latch is dropped because armarLanzamiento() refuses to arm while it is held.
void Bola::activarListenerMouseUp(plat::Event*) {
  auto s = Fotograma::stage();
  if (!s) return;
  activar_.reset();
  armar(*s);
}

void Bola::lanzarBola(plat::Event*) {
  // Each arming serves for one release, so the listener goes before anything else, even if the
  // checks below reject the launch.
  if (Fotograma::stage()) lanzar_.reset();
  if (!enTabla || !lanzadorBola) return;
  auto keep = propia();
  suscribirFrame();
  auto* gestion = puerto();
  if (auto* nivel = puerto(); nivel && gestion) {
    nivel->iniciarJuego();
    const int hechizo = gestion->tutorialIdHechizo();
    if (nivel->tutorialInteractivoActivadoNivel() && hechizo != 0) {
      nivel->tutorialInteractivo();
    } else if (auto flecha = nivel->flechaInteractivaNivel()) {
      if (gestion->mana() >= 200 || (hechizo != 0 && nivel->tutorialYaMostrado()))
        flecha->visible = true;
    }
  }
  // Checked again because the level calls above may end in kill(), which clears the launcher.
  if (!lanzadorBola) return;
  // The rotation must be read before the launcher is released. It passes through the clamp:
  // straight up, -90, becomes 270 and is stored as 272.
  direccion(lanzadorBola->rotation);
  enTabla = false;
  lanzadorBola->kill();
  lanzadorBola.reset();
}

// ---- Spell modes -----------------------------------------------------------------------------

void Bola::setSprites(int modo) {
  auto& game = Game::instance();
  setTileSheet(game.spritesBolaExplosion, filaAspecto(modo));
  // Centres the picture on the origin, so that x and y are the ball's centre, as the half-size
  // arithmetic of the bounces expects.
  tile->x = -tile->width() / 2;
  tile->y = -tile->height() / 2;
  if (modo == EnumID::HIELO_HECHIZO) {
    ParametrosAnimacion p;
    p.intervalo = 0.2;
    tile->animar({5, 6, 7, 8, 9}, p);
  }
}

void Bola::activarHechizo(int ID) {
  auto& game = Game::instance();
  modoBola = ID;
  setSprites(ID);
  if (ID == EnumID::HIELO_HECHIZO) {
    // The amount is added to a running total, not stored once: two ice spells take six increments
    // away, and hechizoConcluso() returns all six.
    const double reduccion = 3 * game.INCREMENTO_VELOCIDAD_BOLA;
    velocidad -= reduccion;
    reduccionHielo_ += reduccion;
  }
  std::weak_ptr<Bola> weak = propia();
  // The timer counts frames, so the seconds are multiplied by the frame rate.
  multiTimer.addTimer(static_cast<uint32_t>(frameRateJuego() * Game::NSEGUNDOSHECHIZOS),
                      Callback(this, "hechizoConcluso", [weak] {
                        if (auto b = weak.lock()) b->hechizoConcluso();
                      }),
                      "hechizo");
}

void Bola::hechizoConcluso() {
  // Every ice slowdown of the spell is given back, whatever mode came after it.
  velocidad += reduccionHielo_;
  reduccionHielo_ = 0;
  modoBola = EnumID::GOLPE_FISICO;
  setSprites(EnumID::GOLPE_FISICO);
}

// ---- Recall, pause, removal ------------------------------------------------------------------

void Bola::desconvocarBola() {
  auto keep = propia();
  if (auto* padre = parent()) {
    // The puff needs the ball's parent and position, so it is created before kill(). It is also
    // listed in efectos_array, the list its animation parameters refer to.
    auto puff = Tile::crear(Game::instance().spritesBolaExplosion, 5);
    puff->cambiarTile(11);
    puff->x = x - puff->height() / 2;
    puff->y = y - puff->height() / 2;
    padre->addChild(puff);
    escenario().efectos_array->push_back(puff);
    puff->animar({11}, ParametrosAnimacion::comoEfecto(escenario().efectos_array, 0.05));
    Animaciones::crearExplosionChispas(entorno(), x, y);
  }
  kill();
}

void Bola::pausar() {
  desuscribirFrame();
  // While the ball waits on the board both listeners are dropped, so a release during the pause
  // neither launches nor arms it.
  if (lanzadorBola && !bolaLanzada()) {
    if (Fotograma::stage()) {
      lanzar_.reset();
      activar_.reset();
    }
    lanzadorBola->pausar();
  }
  SpriteTile::pausar();
  multiTimer.pauseAll();
}

void Bola::reanudar() {
  suscribirFrame();
  if (lanzadorBola && !bolaLanzada()) {
    lanzadorBola->reanudar();
    if (auto s = Fotograma::stage()) {
      // Resuming does not restore an armed launch: the latch replaces it, and the player has to
      // release once to arm and again to launch.
      lanzar_.reset();
      std::weak_ptr<Bola> weak = propia();
      activar_ = s->addEventListener(plat::EventType::MouseUp, {this, "activarListenerMouseUp"},
                                     [weak](plat::Event& e) {
                                       if (auto b = weak.lock()) b->activarListenerMouseUp(&e);
                                     });
    }
  }
  SpriteTile::reanudar();
  multiTimer.resumeAll();
}

void Bola::kill() {
  auto* nivel = puerto();
  // With no level, an empty list or no parent there is nothing to undo, so a call on a detached
  // ball returns here.
  if (!nivel || nivel->listaBolas().empty() || !parent()) return;
  // Erasing the list entry may drop the last owner while members are still in use below.
  auto keep = propia();
  if (lanzadorBola) {
    lanzadorBola->kill();
    lanzadorBola.reset();
  }
  auto& bolas = nivel->listaBolas();
  bolas.erase(std::remove_if(bolas.begin(), bolas.end(),
                             [this](const BolaPtr& b) { return b.get() == this; }),
              bolas.end());
  desuscribirFrame();
  if (Fotograma::stage()) {
    lanzar_.reset();
    activar_.reset();
  }
  // Removes a pending end of spell, which would otherwise still be counted for a ball out of play.
  multiTimer.removeAll();
  SpriteTile::kill();
}

// ---- Dump ------------------------------------------------------------------------------------

nlohmann::json Bola::estadoDump() const {
  return {{"x", x},
          {"y", y},
          {"direccion", direccion_},
          {"velocidad", velocidad},
          {"enTabla", enTabla},
          {"modoBola", modoBola},
          {"contacto", contacto}};
}

void Bola::registrarEstado() {
  // The callback captures nothing and looks up the level when the dump is taken, so it does not
  // depend on the ball that registered it.
  plat::StateDump::registerSection("bolas_tabla_magos", [] {
    nlohmann::json j;
    j["bolas"] = nlohmann::json::array();
    j["tabla"] = nullptr;
    // The dump shows the hub's running level, whichever ball registered it.
    const EntornoNivel entorno = EntornoNivel::actual();
    if (auto* nivel = entorno.puerto()) {
      for (auto& b : nivel->listaBolas())
        if (b) j["bolas"].push_back(b->estadoDump());
      if (auto t = nivel->tablaNivel()) j["tabla"] = t->estadoDump();
    }
    j["magos"] = nlohmann::json::array();
    if (Game::hasInstance()) {
      const auto& magos = entorno.escenario().magos_array;
      // One entry is written per column, in order, so the positions stay fixed; a column without a
      // wizard gives vivo false and frame -1.
      for (int columna = 0; columna < Escenario::NCOLUMNAS; ++columna) {
        auto it = std::find_if(magos.begin(), magos.end(),
                               [columna](const MagoPtr& m) { return m && m->posicion == columna; });
        const bool vivo = it != magos.end();
        j["magos"].push_back(
            {{"columna", columna}, {"vivo", vivo}, {"frame", vivo ? (*it)->frame() : -1}});
      }
    }
    return j;
  });
}

}  // namespace brakmoor
