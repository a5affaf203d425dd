/*
 * Runs the life of whatever occupies one grid cell. A hit enters through objetoImpactado, which
 * turns the impact identifier into damage and ends either in impactoNoLetal (sparks, interrupt,
 * freezing, hit frames) or in eliminarObjeto, which opens the neighbours' faces, empties the cell
 * and calls kill. The ability runs beside this on multiTimer: delayHabilidad waits,
 * iniciarCargaHabilidad charges and lanzarHabilidad ends the charge. Freezing, burning and pausing
 * act on the same timers by name, so habilidad, congelado and quemado are state shared between the
 * methods.
 */
#include "entities/Objeto.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>
#include <stdexcept>

#include "core/EnumID.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/BossCasilla.h"
#include "entities/BloqueHielo.h"
#include "entities/Canon.h"
#include "entities/Enemigo.h"
#include "entities/OrcoBomba.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor {

namespace {
// A repeated entry holds its frame longer: frame 7 stays for four of the eight steps.
const std::vector<int> kFramesGolpe{5, 5, 6, 7, 7, 7, 7, 8};
constexpr uint32_t kTinteHielo = 0x66FFFF;
constexpr uint32_t kTinteFuego = 0xFF3300;
constexpr double kFuerzaTinte = 0.2;
constexpr int kFilaBrilloDelante = 0;
constexpr int kFilaBrilloDetras = 1;
constexpr int kFilaHielo = 15;
constexpr int kFilaFuego = 16;


ParametrosAnimacion enBucle(double intervalo) {
  ParametrosAnimacion p;
  p.intervalo = intervalo;
  return p;
}

// Every walking enemy restarts this cycle at each advance: one list for all of them.
const Tile::Fotogramas& framesAndar() {
  static const Tile::Fotogramas frames =
      std::make_shared<const std::vector<int>>(std::vector<int>{1, 0, 2, 0});
  return frames;
}
}  // namespace

Objeto::Objeto(const EstructuraSpritesPtr& sheet, int row)
    : SpriteTile(sheet, row), game(Game::instance()) {
  // An invisible box of one cell; comprobarContacto tests the balls against it, and eliminarObjeto
  // places the death effect from its size.
  area = plat::Shape::rect(0, 0, anchoAlto, anchoAlto, 0xFF0000);
  area->name = "area";
  area->visible = false;
  addChild(area);
}

Objeto::~Objeto() { soltarSuscripciones(); }

namespace {
// The casts' answers for one dynamic type. Every object of a type gives the same ones, and the
// same offsets from the grid object to its enemy and bomb-orc parts (no kind inherits virtually),
// so a level's build works them out once per kind, not once per object.
struct ClasesDeTipo {
  // Compared by address, not by value. A second type_info for the same type would merely add
  // another row with the same answers.
  const std::type_info* tipo;
  uint8_t clases;
  std::ptrdiff_t enemigo, orcoBomba;  // bytes from the object; only meaningful with the kind
};

// The byte distance from an object to one of its base parts. It holds for another object only if
// that one has the same dynamic type.
std::ptrdiff_t desplazamiento(const void* de, const void* a) {
  return static_cast<const char*>(a) - static_cast<const char*>(de);
}
}  // namespace

// Fills the cached kinds and cast pointers from a table with one row per dynamic type. Only the
// first object of a type pays for the dynamic_casts; later ones add the stored offsets to their
// own address.
void Objeto::calcularClases() const {
  // A handful of kinds (and the bases seen while constructing): a short list beats a map.
  static std::vector<ClasesDeTipo> tabla;
  const std::type_info& tipo = typeid(*this);
  // A grid is built kind by kind more often than not: the last kind found is tried first.
  static size_t ultimo = 0;
  // The size test comes first because the table starts empty, when index 0 is not yet valid.
  auto it = ultimo < tabla.size() && tabla[ultimo].tipo == &tipo
                ? tabla.begin() + static_cast<std::ptrdiff_t>(ultimo)
                : std::find_if(tabla.begin(), tabla.end(),
                               [&](const ClasesDeTipo& c) { return c.tipo == &tipo; });
  if (it == tabla.end()) {
    auto* e = dynamic_cast<const Enemigo*>(this);
    auto* b = dynamic_cast<const OrcoBomba*>(this);
    const auto clases = uint8_t((e ? kEnemigo : 0) | (b ? kOrcoBomba : 0) |
                                (dynamic_cast<const BossCasilla*>(this) ? kBossCasilla : 0) |
                                (dynamic_cast<const Canon*>(this) ? kCanon : 0));
    tabla.push_back({&tipo, clases, e ? desplazamiento(this, e) : 0, b ? desplazamiento(this, b) : 0});
    it = tabla.end() - 1;
  }
  // Kept as an index and not an iterator, because a later push_back may move the table's storage.
  ultimo = static_cast<size_t>(it - tabla.begin());
  char* propio = const_cast<char*>(reinterpret_cast<const char*>(this));
  clases_ = it->clases;
  enemigo_ = (clases_ & kEnemigo) ? propio + it->enemigo : nullptr;
  orcoBomba_ = (clases_ & kOrcoBomba) ? propio + it->orcoBomba : nullptr;
  // conocerClases compares this with the current dynamic type, so answers worked out inside a base
  // constructor are replaced once the full object exists.
  tipo_ = &tipo;
}

// After this no timer or contact check can call back into the object. It can run twice, from kill
// and then from the destructor, and the second run finds nothing left to drop.
void Objeto::soltarSuscripciones() {
  contacto_.reset();
  multiTimer.removeAll();
  // A tile that outlives its object stops animating for it.
  Objeto::eliminarAnimaciones();
}

int Objeto::magicDamageAndOther(int IDImpacto, const Objeto& objeto) {
  // A channelling object takes 1 from whatever non-physical impact arrives, so even an explosion,
  // worth 4 below, costs it a single point.
  if (objeto.canalizandoEnergiaBoss2()) return 1;
  const bool hielo = dynamic_cast<const BloqueHielo*>(&objeto) != nullptr;
  switch (IDImpacto) {
    case EnumID::PROYECTIL_MAGICO_HECHIZO:
    case EnumID::RAYO_HECHIZO:
    case EnumID::ELECTRICIDAD_ENVIADA:
      return 1;
    // Ice does nothing to an ice block while fire costs it 3; other objects lose 1 to either. A
    // result of 0 sends objetoImpactado down the non-lethal path.
    case EnumID::HIELO_HECHIZO:
      return hielo ? 0 : 1;
    case EnumID::FUEGO_HECHIZO:
      return hielo ? 3 : 1;
    case EnumID::METAL_HECHIZO:
      return 2;
    case EnumID::EXPLOSION:
      return 4;
    default:
      return 0;
  }
}

int Objeto::magicDamageAndOtherBoss(int IDImpacto) {
  switch (IDImpacto) {
    case EnumID::PROYECTIL_MAGICO_HECHIZO: return 1;
    case EnumID::RAYO_HECHIZO: return 2;
    case EnumID::HIELO_HECHIZO: return 1;
    case EnumID::FUEGO_HECHIZO: return 3;
    case EnumID::METAL_HECHIZO: return 3;
    case EnumID::ELECTRICIDAD_ENVIADA: return 1;
    case EnumID::EXPLOSION: return 4;
    default: return 0;
  }
}

uint32_t Objeto::framesDe(double segundos) {
  auto s = Fotograma::stage();
  double fps = s ? s->frameRate() : Tile::frameRate;
  // Truncated, not rounded: at 30 frames a second, 0.25 s gives 7.5 and so 7 frames. Zero or
  // negative times give 0, which also keeps the unsigned cast in range.
  double f = std::trunc(fps * segundos);
  return f <= 0 ? 0u : static_cast<uint32_t>(f);
}

// Callers keep the result in a local so that the object outlives a method that may remove it from
// the grid. It is null while no shared_ptr owns the object, as during construction.
std::shared_ptr<Objeto> Objeto::propio() {
  return std::static_pointer_cast<Objeto>(weak_from_this().lock());
}

// ---- Contact latch ----------------------------------------------------------------------------

void Objeto::contactoBola() {
  contactoConBola = true;
  iniciarComprobacionContacto();
}

void Objeto::iniciarComprobacionContacto() {
  auto s = Fotograma::stage();
  // An existing subscription is kept, so repeated contacts do not stack several checks per frame.
  if (!s || contacto_) return;
  contacto_ = s->frames().subscribe({this, "comprobarContacto"}, [this] {
    auto keep = weak_from_this().lock();
    comprobarContacto();
  });
}

void Objeto::detenerComprobacionContacto() { contacto_.reset(); }

// Releases the latch on the first check in which no ball area overlaps this cell, or when there is
// no level to ask. One ball still touching is enough to hold it.
void Objeto::comprobarContacto() {
  if (auto* n = puerto())
    for (const auto& a : n->areasBolas())
      if (a && a->hitTestObject(*area)) return;
  contactoConBola = false;
  detenerComprobacionContacto();
}

// ---- Layers and pause protocol ----------------------------------------------------------------

void Objeto::actualizarDepth() {
  if (auto* n = puerto()) n->setDepth(*this, Escenario::fila(myPos()));
}

void Objeto::reanudar() {
  if (tile) {
    tile->reanudar();
    for (auto* t : {&tileHabBack, &tileHabFront, &fuego})
      if (*t) (*t)->reanudar();
    // pausar dropped the per-frame check but left the flag set, so the check must be restarted or
    // the latch would never clear.
    if (contactoConBola) iniciarComprobacionContacto();
  }
  auto* n = puerto();
  // Animations resume at once, but timers stay paused until the ball has been launched.
  if (n && n->bolaLanzadaNivel()) {
    multiTimer.resumeAll();
    // resumeAll also wakes the ability timer, which has to stay stopped until descongelar restarts
    // it.
    if (congelado) multiTimer.pause("habilidad");
  }
}

// Stops only the timers; unlike pausar, it leaves the animations and the contact check running.
void Objeto::esperar() { multiTimer.pauseAll(); }

void Objeto::pausar() {
  if (tile) tile->pausar();
  for (auto* t : {&tileHabBack, &tileHabFront, &fuego})
    if (*t) (*t)->pausar();
  detenerComprobacionContacto();
  multiTimer.pauseAll();
}

// ---- Ability cycle ----------------------------------------------------------------------------

bool Objeto::isTimerActive() const {
  // True during the wait and during the charge alike, since both phases use the timer name
  // habilidad.
  return multiTimer.exists("habilidad") && !multiTimer.isFinished("habilidad");
}

// Starts the waiting phase. The ability must be available and no habilidad timer may be running,
// or it throws, so a caller that replaces a wait has to remove the old timer first, as interrumpir
// does.
void Objeto::delayHabilidad(double segundos) {
  if (!puedeUsarHabilidad)
    throw std::runtime_error(
        "Objeto- ERROR?: ha llamado a esta funcion estando puedeUsarHabilidad a false");
  if (isTimerActive())
    throw std::runtime_error("ERROR?: hemos llamado a delayHabilidad con un delay ya en marcha");
  puedeUsarHabilidad = false;
  multiTimer.addTimer(framesDe(segundos),
                      llamada("cargarHabilidad", [this] { iniciarCargaHabilidad(); }),
                      "habilidad");
}

// Second phase: reuses the name habilidad for the charge, which lets freezing and interrupting
// treat both phases the same way.
void Objeto::iniciarCargaHabilidad() {
  animacionHabilidadObjeto();
  crearEfectoHabilidad();
  cargandoHabilidad = true;
  puedeUsarHabilidad = false;
  multiTimer.addTimer(framesDe(tiempoHabilidad),
                      llamada("lanzarHabilidad", [this] { lanzarHabilidad(); }), "habilidad");
}

// Closes the cycle and makes the ability available again, but books no new wait; the next one
// starts with another call to delayHabilidad.
void Objeto::lanzarHabilidad() {
  eliminarAnimaciones();
  cargandoHabilidad = false;
  puedeUsarHabilidad = true;
  eliminarEfectoHabilidad();
}

// ---- Grid -------------------------------------------------------------------------------------

plat::Point Objeto::centro() const {
  return {x + Escenario::MITAD_CASILLA, y + Escenario::MITAD_CASILLA};
}

// A linear search of the grid, so callers in loops should pass the cell along. It gives -1 once
// the object has left the grid.
int Objeto::myPos() const {
  const auto& grid = escenario().escenario_array;
  for (size_t i = 0; i < grid.size(); ++i)
    if (grid[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Objeto::setVecinos(int posicion) { setVecinos(posicion, escenario()); }

void Objeto::setVecinos(int posicion, const Escenario& e) {
  // The grid passes the cell it found the object in; looking it up again for each of the four
  // faces made a full grid update quadratic.
  const auto& grid = e.escenario_array;
  // The given cell counts only if the grid really holds this object there. The default -1 or a
  // stale index falls back to the search below.
  const bool dada = posicion >= 0 && static_cast<size_t>(posicion) < grid.size() &&
                    grid[static_cast<size_t>(posicion)].get() == this;
  if (dada && static_cast<uint32_t>(posicion) < Escenario::NUM_CELDAS &&
      grid.size() >= Escenario::NUM_CELDAS) {
    Escenario::fijarCaras(*this, grid.data(), posicion);
    return;
  }
  const auto pos = static_cast<uint32_t>(dada ? posicion : myPos());
  izdaLibre = e.vecinoVacioEn(IZDA, pos);
  dchaLibre = e.vecinoVacioEn(DCHA, pos);
  arribaLibre = e.vecinoVacioEn(ARRIBA, pos);
  // The lower face also counts as open when the cell below is past the edge, so an object in the
  // bottom row can be reached from underneath.
  abajoLibre = e.vecinoVacioEn(ABAJO, pos) ||
               Escenario::indiceVecino(ABAJO, pos) == Vecino::FUERA_DE_REJILLA;
}

Vecino Objeto::vecinoIzda() const {
  return Escenario::getVecino(IZDA, static_cast<uint32_t>(myPos()));
}
Vecino Objeto::vecinoDcha() const {
  return Escenario::getVecino(DCHA, static_cast<uint32_t>(myPos()));
}
Vecino Objeto::vecinoArriba() const {
  return Escenario::getVecino(ARRIBA, static_cast<uint32_t>(myPos()));
}
Vecino Objeto::vecinoAbajo() const {
  return Escenario::getVecino(ABAJO, static_cast<uint32_t>(myPos()));
}

// ---- Hits -------------------------------------------------------------------------------------

void Objeto::objetoImpactado(int impacto, uint32_t) {
  // An object already taken off the display ignores further hits.
  if (!parent()) return;
  // eliminarObjeto empties the grid slot, which may be the last owner, while this method is still
  // running.
  auto keep = propio();
  if (game.opciones_efectos_activados && game.opciones_bouncesounds_activado)
    Sonido::playFileIDFreeChannel("sonido_barricada_astillas", 6,
                                  game.opciones_volumen_efectos + 0.2);
  if (golpes() == -1) {
    impactoNoLetal(impacto);
    return;
  }
  // A plain ball hit costs 1. Other impacts go through the damage tables, except on a boss cell
  // that is not vulnerable to magic, which also loses 1.
  int dano = 1;
  if (impacto != EnumID::GOLPE_FISICO) {
    if (auto* casilla = dynamic_cast<BossCasilla*>(this))
      dano = casilla->esVulnerableALaMagia ? magicDamageAndOtherBoss(impacto) : 1;
    else
      dano = magicDamageAndOther(impacto, *this);
  }
  if (dano == 0) {
    impactoNoLetal(impacto);
    return;
  }
  golpes(golpes() - dano);
  if (golpes() > 0) {
    impactoNoLetal(impacto);
    return;
  }
  // Needed because -1 means indestructible: an explosion on 3 hit points gives 3 - 4 = -1, and
  // eliminarObjeto would then refuse to remove the object.
  if (golpes() < 0) golpes(0);
  eliminarObjeto(impacto);
}

void Objeto::impactoNoLetal(int impacto) {
  // Comes before the -1 test, so metal interrupts even an indestructible object.
  if (impacto == EnumID::METAL_HECHIZO) interrumpir();
  if (golpes() == -1) return;
  crearChispasExplosion(impacto);
  if (tile) tile->eliminarAnimacion();
  // Freezing goes before the hit frames: animGolpe returns at once for a frozen object, so the
  // frozen pose is not overwritten.
  if (impacto == EnumID::HIELO_HECHIZO) congelar();
  animGolpe(impacto);
}

void Objeto::crearChispasExplosion(int impacto, int nChispas) {
  // Zero means that the row decides: row 8 gives no sparks, row 7 one, row 6 three, and higher
  // rows pass the 0 on. An explicit count, such as the 5 of a thaw, skips this.
  if (nChispas == 0) {
    int fila = Escenario::fila(myPos());
    if (fila == 8) return;
    if (fila == 7) nChispas = 1;
    else if (fila == 6) nChispas = 3;
  }
  Animaciones::crearExplosionChispas(entorno(), centro().x, centro().y, Animaciones::chispaIndexByIDImpacto(impacto),
                                     nChispas);
}

void Objeto::eliminarObjeto(int impacto) {
  if (golpes() == -1) {
    animGolpe(impacto);
    return;
  }
  auto keep = propio();
  // Explosions bring their own effect and NINGUNO is a silent removal, so neither adds sparks or
  // the magic burst here.
  if (impacto != EnumID::EXPLOSION && impacto != EnumID::NINGUNO) {
    crearChispasExplosion(impacto);
    Animaciones::crearExplosionMagica(entorno(), x + area->width() / 2, y + area->height() - 6, impacto);
  }
  // The neighbours behind covered faces become exposed on their side facing this cell.
  if (!izdaLibre)
    if (auto v = vecinoIzda(); v.objeto) v.objeto->dchaLibre = true;
  if (!dchaLibre)
    if (auto v = vecinoDcha(); v.objeto) v.objeto->izdaLibre = true;
  if (!arribaLibre)
    if (auto v = vecinoArriba(); v.objeto) v.objeto->abajoLibre = true;
  if (!abajoLibre)
    if (auto v = vecinoAbajo(); v.objeto) v.objeto->arribaLibre = true;
  // The slot is cleared only after the neighbours are updated, because the vecino calls find this
  // cell by searching the grid for the object.
  int pos = myPos();
  if (pos >= 0) escenario().escenario_array[pos].reset();
  kill();
}

// ---- Burning, freezing, interrupt -------------------------------------------------------------

void Objeto::quemar(uint32_t cara) {
  if (golpes() == -1) return;
  auto keep = propio();
  // Boss cells and channelling objects take a single fire hit and never catch fire.
  if (dynamic_cast<BossCasilla*>(this) || canalizandoEnergiaBoss2()) {
    objetoImpactado(EnumID::FUEGO_HECHIZO, cara);
    return;
  }
  // Thawing must come before the fire tint, since descongelar resets colorTransform and would wipe
  // it.
  if (congelado) descongelar();
  if (!multiTimer.exists("quemado")) {
    colorTransform = plat::ColorTransform::tint(kTinteFuego, kFuerzaTinte);
    int indice = tile ? getChildIndex(tile.get()) + 1 : -1;
    fuego = crearOverlay(kFilaFuego, 0, indice);
    fuego->animar({0, 1, 2}, enBucle(0.1));
  }
  // Each tick calls quemar again, which books the next. At 1 damage a tick and 3 s between ticks,
  // 3 hit points last for the ignition and the ticks at 3 and 6 s. Booking before the hit lets a
  // lethal one drop the timer in kill.
  multiTimer.addTimer(framesDe(segundosEntreQuemaduras()), llamada("quemar", [this] { quemar(0); }),
                      "quemado");
  objetoImpactado(EnumID::FUEGO_HECHIZO, cara);
}

void Objeto::congelar() {
  if (golpes() == -1 || dynamic_cast<BossCasilla*>(this) || canalizandoEnergiaBoss2()) return;
  congelado = true;
  // Hitting a frozen object with ice again restarts its 9 seconds without a second overlay.
  if (multiTimer.exists("congelado")) {
    multiTimer.reset("congelado");
    return;
  }
  multiTimer.addTimer(framesDe(9), llamada("descongelar", [this] { descongelar(); }), "congelado");
  puedeUsarHabilidad = false;
  if (multiTimer.exists("habilidad")) {
    eliminarEfectoHabilidad();
    // Paused and not removed, so that descongelar can still find the timer and run it again.
    multiTimer.pause("habilidad");
    cargandoHabilidad = false;
  }
  colorTransform = plat::ColorTransform::tint(kTinteHielo, kFuerzaTinte);
  // The field is shared with the ability glow, so whatever it holds is removed before the ice
  // takes its place.
  matarTile(tileHabFront);
  tileHabFront = crearOverlay(kFilaHielo, 0, -1);
  // Lines the overlay's lower edge up with the bottom of the cell.
  tileHabFront->y = anchoAlto - tileHabFront->height();
  if (tile) {
    tile->eliminarAnimacion();
    if (muestraFrameCongelado()) tile->cambiarTile(5);
  }
}

void Objeto::descongelar() {
  if (!congelado) return;
  // A thaw by fire leaves no pending thaw behind, so a later freeze starts afresh.
  multiTimer.removeTimer("congelado");
  colorTransform = plat::ColorTransform{};
  // Removes the ice as well, since it sits in tileHabFront.
  eliminarEfectoHabilidad();
  crearChispasExplosion(EnumID::HIELO_HECHIZO, 5);
  if (tile && muestraFrameCongelado())
    tile->animar(kFramesGolpe, ParametrosAnimacion::unaVez(0.1, llamada("parado", [this] { parado(); })));
  // The phase that was frozen starts over from zero instead of going on from where it stopped.
  // Without a timer there is nothing to wait for, so the ability is simply available again.
  if (multiTimer.exists("habilidad")) {
    multiTimer.reset("habilidad");
    multiTimer.resume("habilidad");
  } else {
    puedeUsarHabilidad = true;
  }
  congelado = false;
}

void Objeto::interrumpir() {
  if (dynamic_cast<BossCasilla*>(this)) return;
  // An available ability has no wait or charge to break off.
  if (puedeUsarHabilidad) return;
  parado();
  // This and the timer's removal must both precede delayHabilidad, which throws otherwise.
  puedeUsarHabilidad = true;
  if (!multiTimer.exists("habilidad")) return;
  multiTimer.removeTimer("habilidad");
  eliminarAnimaciones();
  cargandoHabilidad = false;
  eliminarEfectoHabilidad();
  if (rearmaTrasInterrupcion())
    delayHabilidad(Utils::aleatorio(static_cast<int32_t>(minSegundosDisparo),
                                    static_cast<int32_t>(maxSegundosDisparo)));
}

// ---- Animations -------------------------------------------------------------------------------

void Objeto::animGolpe(int) {
  if (congelado || !tile) return;
  tile->animar(kFramesGolpe, ParametrosAnimacion::unaVez(0.1, llamada("finAnimGolpe", [this] { finAnimGolpe(); })));
}

// The hit frames replaced whatever the tile was playing, so the pose is chosen afresh: the ability
// pose while a habilidad timer exists, frame 5 when frozen, else standing.
void Objeto::finAnimGolpe() {
  if (multiTimer.exists("habilidad")) {
    if (!tileHabFront && !tileHabBack) crearEfectoHabilidad();
    animacionHabilidadObjeto();
  } else if (congelado) {
    if (tile) tile->cambiarTile(5);
  } else {
    parado();
  }
}

void Objeto::eliminarAnimaciones() {
  for (auto* t : {&tile, &tileHabBack, &tileHabFront, &fuego})
    if (*t) (*t)->eliminarAnimacion();
}

TilePtr Objeto::crearOverlay(int fila, double yOverlay, int indice) {
  auto t = Tile::crear(game.spritesObjetosHabilidad, fila);
  t->y = yOverlay;
  // An index equal to numChildren is still valid and also puts the overlay on top.
  if (indice < 0 || indice > numChildren()) addChild(t);
  else addChildAt(t, indice);
  return t;
}

// Takes the pointer by reference and empties it, because other methods read a null field as no
// overlay.
void Objeto::matarTile(TilePtr& t) {
  if (t) t->kill();
  t.reset();
}

void Objeto::crearEfectoHabilidad() {
  eliminarEfectoHabilidad();
  int indice = tile ? getChildIndex(tile.get()) : -1;
  tileHabBack = crearOverlay(kFilaBrilloDetras, 30, indice < 0 ? 0 : indice);
  // The tile's index is looked up again because the back overlay has just pushed it up. With the
  // tile at 0, the back takes 0, the tile moves to 1 and the front goes in at 2.
  tileHabFront = crearOverlay(kFilaBrilloDelante, 45, tile ? getChildIndex(tile.get()) + 1 : -1);
  tileHabFront->animar({0, 1, 2, 3}, enBucle(0.1));
  tileHabBack->animar({0, 1, 2, 3}, enBucle(0.1));
}

void Objeto::eliminarEfectoHabilidad() {
  matarTile(tileHabFront);
  matarTile(tileHabBack);
}

void Objeto::animAndar() {
  if (tile) tile->animarFotogramas(framesAndar(), enBucle(0.2));
}

void Objeto::animacionHabilidadObjeto() {
  if (tile) tile->animar({3, 4}, enBucle(0.7));
}

// Stops on the current frame, whereas parado also returns to frame 0.
void Objeto::animParado() {
  if (tile) tile->eliminarAnimacion();
}

void Objeto::parado() {
  if (!tile) return;
  tile->eliminarAnimacion();
  tile->cambiarTile(0);
}

// ---- End of life ------------------------------------------------------------------------------

void Objeto::kill() {
  // Kill is reached by several paths (death, the teardown); the reward is paid once.
  if (muerto_) return;
  // Set before the clean-up, so a nested call to kill returns at once.
  muerto_ = true;
  auto keep = propio();
  eliminarAnimaciones();
  soltarSuscripciones();
  matarTile(tileHabBack);
  matarTile(tileHabFront);
  matarTile(fuego);
  if (auto* n = puerto()) {
    const bool challenge = n->objetivos().challenge_activado != 0;
    // In a challenge the mana is only counted, not paid, and an object worth 0 counts as 6.
    // Outside one, an object worth 3 adds 3 to both the level's mana and the counter.
    if (!challenge) n->mana(n->mana() + mana_asignado);
    n->objetivos().info_manaRecogidoEnemigosMuertos +=
        (challenge && mana_asignado == 0) ? 6 : mana_asignado;
  }
  SpriteTile::kill();
}

}  // namespace brakmoor
