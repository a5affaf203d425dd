#include "entities/Escenario.h"
#include "play/Autopiloto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumID.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "entities/Boss.h"
#include "entities/Enemigo.h"
#include "entities/Maldicion.h"
#include "entities/ProyectilDirigido.h"
#include "entities/ProyectilMagico.h"
#include "entities/Tabla.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"
#include "play/Pausa.h"

namespace brakmoor {

namespace {

bool gEncendido = false;
const char* const kOp = "autopiloto";
const int kClave = 0;
// The bot's frame step while it is on.
plat::Connection gPaso;

constexpr double kGrados = 3.14159265358979323846 / 180.0;

// Where a ball at (x, y) heading `dir` degrees crosses the height yObjetivo, folding the path at
// the side walls; `dirLlegada`, when given, gets its heading there.
double xDeLlegada(double x, double y, double dir, double yObjetivo, double izda, double dcha,
                  double* dirLlegada = nullptr) {
  if (dirLlegada) *dirLlegada = dir;
  const double t = std::tan(dir * kGrados);
  if (std::fabs(t) < 1e-9) return x;
  double xp = x + (yObjetivo - y) / t;
  const double ancho = dcha - izda;
  if (ancho <= 0) return x;
  double u = std::fmod(xp - izda, 2 * ancho);
  if (u < 0) u += 2 * ancho;
  // Folded an odd number of times, it arrives heading the other way sideways.
  if (dirLlegada && u > ancho) *dirLlegada = Bola::normalizarDireccion(180 - dir);
  return izda + (u <= ancho ? u : 2 * ancho - u);
}

// What the running boss's damage gate lets through, as far as the bot's play goes.
struct ReglasBoss {
  bool soloHechizos = false;     // the plain ball never hurts it
  bool abajoInutil = false;      // a hit on its underside never hurts it
  bool explosionHiere = false;   // a bomb orc's blast beside it hurts it
  // How many hits along a bounce's path count toward its choice; each later one is worth a point
  // less, so past the third not even a spell on the boss counts.
  int golpesMirados = 1;
};

ReglasBoss reglasBoss() {
  if (!Game::hasInstance() || !Game::instance().boss) return {};
  switch (Boss::idBossActual()) {
    case 4: return {true, false, false, 3};
    case 6: return {true, true, true, 1};
    default: return {};
  }
}

// The x the ball should go back toward, as the centre of a cell; -1 with none. The lowest enemy,
// or, while a spell is on the ball and the boss takes only spells, the boss: a spell spent on its
// guard is wasted. Boss 6 is left to the lowest enemy even so: the ball only reaches it from below
// that way (its bounces are chosen by desvioHaciaElBoss).
double xObjetivoRebote(const Bola& bola) {
  const ReglasBoss reglas = reglasBoss();
  const bool aLaCasillaBoss = bola.modoBola < 0 && reglas.soloHechizos && !reglas.abajoInutil;
  for (int i = Escenario::ULTIMA_CELDA; i >= 0; --i) {
    const auto& o = Escenario::celda(i);
    if (o && (aLaCasillaBoss ? o->esBossCasilla() : o->comoEnemigo() != nullptr))
      return Escenario::centro(i).x;
  }
  return -1;
}

// How far off the ball the board meets it to turn it toward a side.
constexpr double kDesvio = 50;

// The first grid cells a ball leaving (x, y) heading `dir` meets, at most `n`, bouncing off each
// face it meets and folding its path at the walls; fewer when it comes back down to yTabla first.
// The ball is taken as a point and the cells as they stand, which is near enough to choose
// between three bounces.
struct Golpe {
  int celda = -1;
  unsigned cara = 0;
};

std::vector<Golpe> golpesDelRecorrido(double x, double y, double dir, double yTabla, int n) {
  constexpr double kPaso = 6, kRecorrido = 4000;
  const double medio = Bola::LADO_AREA / 2;
  const double izda = medio + 2, dcha = Configuracion::WIDTHAPP - medio;
  auto& g = Game::instance();
  const Escenario& rejilla = Escenario::de(g);
  const double techo = g.AREA_Y1 + medio;
  // floor() as an int: truncate, then step down below a negative fraction (cheaper than std::floor).
  const auto piso = [](double v) {
    const int t = static_cast<int>(v);
    return t - (v < t);
  };
  const auto casilla = [&](double px, double py, int& c, int& f) {
    c = piso((px - g.AREA_X1) / Escenario::ANCHO_CASILLA);
    f = piso((py - g.AREA_Y1) / Escenario::ANCHO_CASILLA);
    return c >= 0 && c < Escenario::NCOLUMNAS && f >= 0 && f < Escenario::NFILAS;
  };
  // The empty cell of the last step, shrunk by a hair that the division's rounding cannot cross:
  // a step that stays inside it is in that cell too, with no division to tell.
  struct Caja {
    double x0 = 1, x1 = 0, y0 = 1, y1 = 0;  // none yet
    bool contiene(double px, double py) const { return px > x0 && px < x1 && py > y0 && py < y1; }
  } vacia;
  constexpr double kPelo = 1e-6;
  std::vector<Golpe> golpes;
  int cAntes = 0, fAntes = 0;
  casilla(x, y, cAntes, fAntes);
  // The step's sides change only at a bounce: worked out then, not at every step.
  double cosDir = 0, sinDir = 0;
  const auto girar = [&](double nueva) {
    dir = nueva;
    cosDir = std::cos(dir * kGrados);
    sinDir = std::sin(dir * kGrados);
  };
  girar(dir);
  for (double recorrido = 0; recorrido < kRecorrido; recorrido += kPaso) {
    const double xAntes = x, yAntes = y;
    x += cosDir * kPaso;
    y += sinDir * kPaso;
    const double dirAntes = dir;
    if (x < izda || x > dcha) {
      x = std::clamp(x, izda, dcha);
      dir = 180 - dir;
    }
    if (y < techo) {
      y = techo;
      dir = 360 - dir;
    }
    if (dir != dirAntes) girar(dir);
    if (y > yTabla) break;
    if (vacia.contiene(x, y)) continue;
    int c = 0, f = 0;
    if (casilla(x, y, c, f) && rejilla.celdaEn(Escenario::indice(c, f))) {
      const unsigned cara = fAntes > f   ? Bola::ABAJO
                            : fAntes < f ? Bola::ARRIBA
                            : cAntes < c ? Bola::IZDA
                                         : Bola::DCHA;
      golpes.push_back({Escenario::indice(c, f), cara});
      if (static_cast<int>(golpes.size()) >= n) break;
      // Back out of the cell, turned by the face it met.
      x = xAntes, y = yAntes;
      girar(cara == Bola::ABAJO || cara == Bola::ARRIBA ? 360 - dir : 180 - dir);
      continue;
    }
    cAntes = c, fAntes = f;
    const double x0 = g.AREA_X1 + double(c) * Escenario::ANCHO_CASILLA;
    const double y0 = g.AREA_Y1 + double(f) * Escenario::ANCHO_CASILLA;
    vacia = {x0 + kPelo, x0 + Escenario::ANCHO_CASILLA - kPelo, y0 + kPelo,
             y0 + Escenario::ANCHO_CASILLA - kPelo};
  }
  return golpes;
}

// The last paths worked out, each with all it depends on: its start, heading and end line, how
// many hits it looks for, the grid's corner and which cells are in use. A ball comes down on one
// line for many frames, so the same three bounces are asked for frame after frame.
struct RecorridoGuardado {
  std::array<uint64_t, 6> numeros{};
  std::array<uint64_t, 2> ocupadas{};
  int n = -1;
  std::vector<Golpe> golpes;
};
std::array<RecorridoGuardado, 4> gRecorridos;
size_t gProximoRecorrido = 0;

std::vector<Golpe> golpesRecordados(double x, double y, double dir, double yTabla, int n) {
  auto& g = Game::instance();
  const Escenario& rejilla = Escenario::de(g);
  RecorridoGuardado clave;
  // Compared bit for bit: a zero's sign or the last bit of a start can change a path.
  clave.numeros = {std::bit_cast<uint64_t>(x),   std::bit_cast<uint64_t>(y),
                   std::bit_cast<uint64_t>(dir), std::bit_cast<uint64_t>(yTabla),
                   uint64_t{g.AREA_X1},          uint64_t{g.AREA_Y1}};
  for (uint32_t i = 0; i < Escenario::NUM_CELDAS; ++i)
    if (rejilla.celdaEn(i)) clave.ocupadas[i / 64] |= uint64_t(1) << (i % 64);
  clave.n = n;
  for (const auto& r : gRecorridos)
    if (r.n == clave.n && r.numeros == clave.numeros && r.ocupadas == clave.ocupadas)
      return r.golpes;
  clave.golpes = golpesDelRecorrido(x, y, dir, yTabla, n);
  auto& sitio = gRecorridos[gProximoRecorrido];
  gProximoRecorrido = (gProximoRecorrido + 1) % gRecorridos.size();
  sitio = std::move(clave);
  return sitio.golpes;
}

// Whether a boss cell stands beside, above or below cell i, or, with `esquinas`, across a corner.
bool junto(int i, bool esquinas) {
  const int c = Escenario::columna(i), f = Escenario::fila(i);
  for (int dc = -1; dc <= 1; ++dc)
    for (int df = -1; df <= 1; ++df) {
      if ((dc == 0 && df == 0) || (!esquinas && dc != 0 && df != 0)) continue;
      const int cc = c + dc, ff = f + df;
      if (cc < 0 || cc >= Escenario::NCOLUMNAS || ff < 0 || ff >= Escenario::NFILAS) continue;
      const auto& o = Escenario::celda(Escenario::indice(cc, ff));
      if (o && o->esBossCasilla()) return true;
    }
  return false;
}

// What a hit is worth against the running boss: a spell on a face that it does not shrug off, a
// bomb orc beside it when the blast hurts it, with a spell an enemy next to it (lightning leaps
// on to it); a plain ball on an underside that never hurts only calls in more troops.
int valorGolpe(const Golpe& golpe, bool hechizo, const ReglasBoss& reglas) {
  if (golpe.celda < 0) return 0;
  const auto& o = Escenario::celda(golpe.celda);
  if (!o) return 0;
  if (o->esBossCasilla()) {
    if (reglas.abajoInutil && golpe.cara == Bola::ABAJO) return hechizo ? 0 : -1;
    return hechizo ? 3 : 0;
  }
  if (reglas.explosionHiere && o->comoOrcoBomba() && junto(golpe.celda, false)) return 3;
  if (hechizo && o->comoEnemigo() && o->golpes() != -1 && junto(golpe.celda, true)) return 2;
  return 0;
}

// Of the board's three bounces (it turns the ball 25 degrees when met more than
// X_REBOTE_CON_ANGULO off its centre), the offset from the landing point whose bounce sends the
// ball to a better hit than `porDefecto`'s; none when none does.
std::optional<double> desvioHaciaElBoss(const Bola& bola, double llegada, double dirLlegada,
                                        double yTabla, double porDefecto) {
  const bool hechizo = bola.modoBola != EnumID::GOLPE_FISICO;
  const ReglasBoss reglas = reglasBoss();
  const auto valor = [&](double desvio) {
    // A board `desvio` right of the ball meets it left of its centre: 25 degrees more.
    const double giro = desvio > 0 ? 25 : desvio < 0 ? -25 : 0;
    const double salida =
        Bola::normalizarDireccion(360 - Bola::normalizarDireccion(dirLlegada + giro));
    const auto golpes = golpesRecordados(llegada, yTabla - Bola::LADO_AREA, salida, yTabla,
                                         reglas.golpesMirados);
    // A later hit is worth a little less: the path grows less sure with every bounce.
    int v = golpes.empty() ? 0 : valorGolpe(golpes[0], hechizo, reglas);
    for (size_t k = 1; k < golpes.size(); ++k)
      v = std::max(v, valorGolpe(golpes[k], hechizo, reglas) - static_cast<int>(k));
    return v;
  };
  int mejor = valor(porDefecto);
  std::optional<double> r;
  for (double desvio : {0.0, kDesvio, -kDesvio})
    if (desvio != porDefecto)
      if (const int v = valor(desvio); v > mejor) mejor = v, r = desvio;
  return r;
}

// Frames before a ball at (y) heading `dir` with speed `velocidad` reaches the height yObjetivo;
// infinite when it does not come down.
double framesHasta(double y, double dir, double velocidad, double yObjetivo) {
  const double bajada = std::sin(dir * kGrados) * Proyectil::pasoPorFrame(velocidad);
  if (bajada <= 1e-9) return std::numeric_limits<double>::infinity();
  return std::max(0.0, (yObjetivo - y) / bajada);
}

// The x at which the board should stand to catch the most urgent projectile that is about to
// cross its line, and how many frames away that crossing is; false when none is close.
bool proyectilInminente(const Nivel& nivel, double& x, double& frames) {
  constexpr double kHorizonte = 4;  // the board follows the pointer at once, so late is enough
  const auto& tabla = *nivel.tabla_mc;
  const double arriba = tabla.y, abajo = tabla.y + 30;
  bool hay = false;
  frames = std::numeric_limits<double>::infinity();
  for (auto& p : Escenario::actual().proyectiles_array) {
    // Curse orbs only hurt the board and magic bolts hit grid objects: neither is worth catching.
    if (!p || !p->area || dynamic_cast<Maldicion*>(p.get()) ||
        dynamic_cast<ProyectilMagico*>(p.get()))
      continue;
    const auto* d = dynamic_cast<ProyectilDirigido*>(p.get());
    const double dir = d ? d->direccion() : 90;
    const double fondo = p->y + p->area->y + p->area->height();
    if (fondo > abajo + p->area->height()) continue;  // already past the board
    const double k = framesHasta(fondo, dir, p->velocidad, arriba);
    if (k > kHorizonte || k >= frames) continue;
    const double centro = p->x + p->area->x + p->area->width() / 2;
    frames = k;
    x = centro + std::cos(dir * kGrados) * Proyectil::pasoPorFrame(p->velocidad) * k;
    hay = true;
  }
  return hay;
}

// The running frame rate; the bot's waits are in seconds.
double framesPorSegundo() {
  auto s = Fotograma::stage();
  return s && s->frameRate() > 0 ? s->frameRate() : 60;
}

// Frames since the grid last changed; a ball looping over the same path gets other offsets.
int gFramesSinCambio = 0;
int gCeldasOcupadas = -1;

void vigilarEstancamiento() {
  int n = 0;
  for (uint32_t i = 0; i < Escenario::NUM_CELDAS; ++i)
    if (Escenario::celda(i)) ++n;
  if (n != gCeldasOcupadas) gCeldasOcupadas = n, gFramesSinCambio = 0;
  else ++gFramesSinCambio;
}

// A press or a hold to end: released at this stage point at the start of the next step.
std::optional<plat::Point> gSoltar;

// A press at a stage point, released on the next step.
void pulsar(plat::Stage& s, plat::Point p) {
  s.pointerMove(p.x, p.y);
  s.pointerDown(p.x, p.y);
  gSoltar = p;
}

// Casting: 0 idle, 1 the spells button held (the list should be open), 2 released on the chosen
// spell; when the list is still open then (with the fixed spells menu a release elsewhere does not
// close it), a press on the dim closes it.
int gFaseHechizo = 0;
// The mana to wait for before opening the list again: the cost of the best spell it showed.
int32_t gManaEsperada = InterfazHechizos::COSTE_BOLA_HIELO;

// The spells the bot prefers, best first: fire and lightning hurt bosses most, the magic bolt
// hits up to one target per wizard, ice slows the grid, and an extra ball is hard to keep.
const char* const kPreferencia[] = {"spell_fire_sphere", "spell_electric_sphere",
                                    "spell_magic_arrow", "spell_ice_sphere", "spell_extra_sphere"};
// Against a boss that only spells hurt, the cheaper lightning ball comes first: more of the fight
// is played with a spell on the ball.
const char* const kPreferenciaSoloHechizos[] = {"spell_electric_sphere", "spell_fire_sphere",
                                                "spell_magic_arrow", "spell_ice_sphere",
                                                "spell_extra_sphere"};

// The centre of a node in stage coordinates, where pointer input is given.
plat::Point centroGlobal(const plat::DisplayObject& o, const plat::Stage& s) {
  const plat::Rect r = o.getBounds(&s);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// Where to release or press to close the list without casting: the board, unless a spell button
// lies over it (the list stands over the field, on the phone's side too), else the mirrored point
// on the other side of the field, else a point near its left edge.
plat::Point puntoFueraDeLaLista(const Nivel& nivel, const InterfazHechizos* lista, const plat::Stage& s) {
  const plat::Point tabla = centroGlobal(*nivel.tabla_mc, s);
  const plat::Point candidatos[] = {tabla, {s.stageWidth() - tabla.x, tabla.y},
                                    {s.stageWidth() / 8.0, tabla.y}};
  for (const auto& p : candidatos) {
    bool libre = true;
    if (lista)
      for (const auto& b : lista->botones)
        if (b && b->getBounds(&s).contains(p)) libre = false;
    if (libre) return p;
  }
  return candidatos[2];
}

// The shown spell button the bot wants, or none; `coste` is the cost of the best one shown.
BotonPtr elegirHechizo(const InterfazHechizos& lista, int32_t& coste) {
  const auto& preferencia = reglasBoss().soloHechizos ? kPreferenciaSoloHechizos : kPreferencia;
  for (const char* nombre : preferencia)
    for (const auto& b : lista.botones)
      if (b && b->name == nombre) {
        coste = static_cast<int32_t>(InterfazHechizos::hechizoDeBoton(nombre)->coste);
        return b;
      }
  return nullptr;
}

// Whether the bot goes on from the end panel and through the menus.
bool gSeguir = false;
Autopiloto::PasoMenus gPasoMenus;

// The end panel's live button of that name, or none (the overlay container holds the panel).
BotonPtr botonPanel(const plat::DisplayObjectPtr& o, const std::string& nombre) {
  if (auto b = std::dynamic_pointer_cast<Boton>(o)) return !b->disabled && b->name == nombre ? b : nullptr;
  if (auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(o))
    for (auto& h : c->children())
      if (auto b = botonPanel(h, nombre)) return b;
  return nullptr;
}

// One step on the end panel: the next level when it offers one, else the retry.
void seguirDesdePanel(plat::Stage& s) {
  auto& g = Game::instance();
  if (!g.contenedor) return;
  auto b = botonPanel(g.contenedor, "siguiente");
  if (!b) b = botonPanel(g.contenedor, "reset");
  if (!b) return;  // not there yet
  double alfa = 1;
  for (const plat::DisplayObject* o = b.get(); o; o = o->parent()) alfa *= o->alpha;
  if (alfa < 1) return;  // still fading in
  pulsar(s, centroGlobal(*b, s));
}

// One step of casting through the spells button and the list; true while it holds the pointer.
bool lanzarHechizo(const Nivel& nivel, plat::Stage& s) {
  auto hud = nivel.hud;
  if (!hud || !hud->botonHechizos) {
    gFaseHechizo = 0;
    return false;
  }
  if (gFaseHechizo == 1) {
    gFaseHechizo = 0;
    auto lista = hud->interfazH;
    if (!lista) return false;  // refused
    int32_t coste = 0;
    auto boton = elegirHechizo(*lista, coste);
    plat::Point punto;
    if (boton && nivel.mana() >= coste) {
      punto = centroGlobal(*boton, s);
      gManaEsperada = InterfazHechizos::COSTE_BOLA_HIELO;
    } else {
      // Not yet: release on the dimmed screen, which closes the list.
      punto = puntoFueraDeLaLista(nivel, lista.get(), s);
      gManaEsperada = boton ? coste : std::numeric_limits<int32_t>::max();
    }
    s.pointerMove(punto.x, punto.y);
    gSoltar = punto;
    gFaseHechizo = 2;
    return true;
  }
  if (gFaseHechizo == 2 && hud->interfazH) {
    pulsar(s, puntoFueraDeLaLista(nivel, hud->interfazH.get(), s));
    gFaseHechizo = 0;
    return true;
  }
  gFaseHechizo = 0;
  if (!nivel.bolaLanzada || nivel.hechizo_activo || hud->botonHudPulsado ||
      nivel.estado() != Nivel::EstadoJuego::Jugando || nivel.mana() < gManaEsperada)
    return false;
  const plat::Point p = centroGlobal(*hud->botonHechizos, s);
  s.pointerMove(p.x, p.y);
  s.pointerDown(p.x, p.y);
  gFaseHechizo = 1;
  return true;
}

}  // namespace

void Autopiloto::activar(bool encendido) {
  gEncendido = encendido;
  gSoltar.reset();
  gFaseHechizo = 0;
  gManaEsperada = InterfazHechizos::COSTE_BOLA_HIELO;
  auto s = Fotograma::stage();
  if (!s) return;
  if (encendido) gPaso = s->frames().subscribe({&kClave, kOp}, [] { paso(); });
  else gPaso.reset();
}

bool Autopiloto::activo() { return gEncendido; }

void Autopiloto::seguirCampania(bool seguir) { gSeguir = seguir; }

void Autopiloto::enMenus(PasoMenus paso) { gPasoMenus = std::move(paso); }

bool Autopiloto::objetivo(const Nivel& nivel, double& x) {
  if (!nivel.tabla_mc) return false;
  const double yTabla = nivel.tabla_mc->y;
  const Bola* elegida = nullptr;
  double mejorY = -std::numeric_limits<double>::infinity();
  for (auto& b : nivel.bolas) {
    if (!b || b->enTabla) continue;
    const bool baja = std::sin(b->direccion() * kGrados) > 0;
    const double clave = baja ? b->y : b->y - 10000;  // descending balls first, the lowest wins
    if (clave > mejorY) mejorY = clave, elegida = b.get();
  }
  if (!elegida) return false;
  const double medio = Bola::LADO_AREA / 2;
  const bool baja = std::sin(elegida->direccion() * kGrados) > 0;
  // A projectile about to cross the board's line is caught first when the ball is not due sooner.
  double xProyectil = 0, fProyectil = 0;
  if (proyectilInminente(nivel, xProyectil, fProyectil)) {
    const double fBola =
        baja ? framesHasta(elegida->y + medio, elegida->direccion(), elegida->velocidad, yTabla)
             : std::numeric_limits<double>::infinity();
    if (fBola > fProyectil + 2) {
      x = xProyectil;
      return true;
    }
  }
  double dirLlegada = elegida->direccion();
  const double llegada =
      baja ? xDeLlegada(elegida->x, elegida->y, elegida->direccion(), yTabla, medio + 2,
                        Configuracion::WIDTHAPP - medio, &dirLlegada)
           : elegida->x;
  // Meet it off-centre so that it goes back toward what it should hit.
  double desvio = 0;
  const double enemigo = xObjetivoRebote(*elegida);
  if (enemigo >= 0 && std::fabs(enemigo - llegada) > 40)
    desvio = enemigo < llegada ? kDesvio : -kDesvio;
  // Against a boss the underside never hurts, or with a spell on the ball against one that only
  // spells hurt, the bounce that reaches what hurts it, if one does.
  const ReglasBoss reglas = reglasBoss();
  if (baja && (reglas.abajoInutil || (reglas.soloHechizos && elegida->modoBola < 0)))
    if (auto d = desvioHaciaElBoss(*elegida, llegada, dirLlegada, yTabla, desvio)) desvio = *d;
  // Nothing hit for 20 s: sweep the offset every 2 s so that the bounce angle changes. Counted in
  // seconds, not frames: the phone runs at a third of the desktop's frame rate.
  const double fps = framesPorSegundo();
  if (gFramesSinCambio > 20 * fps)
    desvio = ((static_cast<int>(gFramesSinCambio / (2 * fps))) % 5 - 2) * 30.0;
  x = llegada + desvio;
  return true;
}

void Autopiloto::paso() {
  if (!gEncendido || !Game::hasInstance()) return;
  auto& g = Game::instance();
  auto nivel = g.nivel;
  auto s = g.STAGE;
  if (s && gSoltar) {
    s->pointerUp(gSoltar->x, gSoltar->y);
    gSoltar.reset();
    return;
  }
  if (nivel && s && gSeguir && nivel->estado() == Nivel::EstadoJuego::Terminado) {
    seguirDesdePanel(*s);
    return;
  }
  if (s && gSeguir && gPasoMenus && (!nivel || nivel->estado() == Nivel::EstadoJuego::Desmontado)) {
    if (auto p = gPasoMenus()) pulsar(*s, *p);
    return;
  }
  if (!nivel || !s || !g.MAIN || !nivel->tabla_mc) return;
  // A tutorial window is read and closed through its button; a finger demo is watched out.
  if (auto ventana = g.MAIN->getChildByName("ventanaTutorial")) {
    if (auto b = botonPanel(ventana, "continuar")) pulsar(*s, centroGlobal(*b, *s));
    return;
  }
  if (nivel->dedoTutorial) return;
  if (g.pausa && g.pausa->pausado) return;
  const double yTabla = nivel->tabla_mc->y;
  if (nivel->estado() == Nivel::EstadoJuego::BolaEnTabla) {
    pulsar(*s, g.MAIN->localToGlobal({nivel->tabla_mc->x, yTabla}));
    return;
  }
  if (lanzarHechizo(*nivel, *s)) return;
  vigilarEstancamiento();
  double x = 0;
  if (nivel->estado() == Nivel::EstadoJuego::Jugando && objetivo(*nivel, x)) {
    // A confused board goes to the mirror of the pointer.
    if (nivel->tabla_mc->confusion) x = Configuracion::WIDTHAPP - x;
    const plat::Point p = g.MAIN->localToGlobal({x, yTabla});
    s->pointerMove(p.x, p.y);
  }
}

}  // namespace brakmoor
