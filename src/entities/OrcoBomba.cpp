/*
 * Drives an orc that acts as a plain enemy until its ability fires and then walks down its column
 * to the last row. lanzarHabilidad sets kamikaze, and ordenarAvance and avanceConcluido call each
 * other step by step while the way is free. On the last row animacionLanzamiento and lanzarBomba
 * take turns through timers until bombasPorLanzar is empty, and matarMagos settles each landing.
 * Its death explodes onto the four neighbouring cells, which can set off further orcs.
 */
#include "entities/OrcoBomba.h"

#include <algorithm>

#include "core/EnumID.h"
#include "core/Game.h"
#include "entities/EstadoOrcos.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Mago.h"
#include "platform/tween/TargetTweens.h"
#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"
#include "levels/GestionObjetivos.h"

namespace brakmoor {

namespace {
constexpr int kFila = 12;
constexpr int kFilaBomba = 14;

bool pausaActiva(PuertoNivel* n) {
  return n && n->pausado();
}

}  // namespace

OrcoBomba::OrcoBomba() : Enemigo(Game::instance().spritesObjetosHabilidad, kFila) {
  EstadoOrcos::registrar();
  tile->x = -12;
  tile->y = -12;
  golpes(3);
  mana_asignado = 3;
  tiempoHabilidad = 4;
}

// Looks at each cell below this one in the same column: from cell 58 of the 9 x 9 grid, 67 and 76.
// It is false on the last row, where no step is left, and for an orc outside the grid.
bool OrcoBomba::estaElCaminoLibre() const {
  const int pos = myPos();
  if (pos < 0 || Escenario::enUltimaFila(pos)) return false;
  for (int64_t i = Escenario::debajo(pos); i <= Escenario::ULTIMA_CELDA; i = Escenario::debajo(i))
    if (escenario().celdaEn(i)) return false;
  return true;
}

// ---- The walk ---------------------------------------------------------------------------------

void OrcoBomba::lanzarHabilidad() {
  // Set before ordenarAvance, which applies the walking rules only while this flag is true.
  kamikaze = true;
  cargandoHabilidad = false;
  eliminarAnimaciones();  // the charge pose gives way to the walk
  eliminarEfectoHabilidad();
  ordenarAvance();
}

void OrcoBomba::ordenarAvance(int destino) {
  // The walk takes a step only with the level running, the ball launched, no step under way and
  // the whole column below empty. A refused order is silent, so callers check avanzando
  // afterwards.
  if (kamikaze) {
    auto* n = puerto();
    if (pausaActiva(puerto()) || inmovil() || avanzando() || !n || !n->bolaLanzadaNivel() ||
        !estaElCaminoLibre())
      return;
  }
  Enemigo::ordenarAvance(destino);
}

void OrcoBomba::animAndar() {
  if (!kamikaze) {
    Enemigo::animAndar();
    return;
  }
  // The step time changes once, at the first walk animation, and stays at 1.5 from then on.
  if (!yaHaAndado_) {
    yaHaAndado_ = true;
    SEGUNDOS_AVANCE = 1.5;
  }
  if (!tile) return;
  // A tile plays one animation at a time: restarting the walk must not run two.
  tile->eliminarAnimacion();
  ParametrosAnimacion p;
  p.intervalo = 0.3;
  tile->animar({12, 13, 12, 14}, p);
}

void OrcoBomba::parado() {
  if (!kamikaze) {
    Enemigo::parado();
    return;
  }
  // Whatever asks for the standing pose in mid-step gets the walk back, so the orc does not slide
  // along on a still frame.
  if (avanzando()) {
    animAndar();
  } else if (tile) {
    tile->eliminarAnimacion();
    tile->cambiarTile(12);
  }
}

void OrcoBomba::avanceConcluido() {
  if (!tile) return;
  auto keep = propio();
  actualizarDepth();
  if (!kamikaze) Enemigo::avanceConcluido();
  avance.reset();
  if (Escenario::fila(myPos()) == Escenario::NFILAS - 1) {
    if (auto* n = puerto()) n->objetivos().info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea += 1;
    // If the level is paused the throw is put off: kamikaze stays set, and reanudar reaches it
    // through continuarCamino.
    if (!pausaActiva(puerto())) animacionLanzamiento();
  } else if (kamikaze) {
    ordenarAvance();
    if (!avanzando()) parado();  // the path is blocked: it stands and waits
  }
}

void OrcoBomba::continuarCamino() {
  if (Escenario::fila(myPos()) == Escenario::NFILAS - 1) {
    animacionLanzamiento();
    return;
  }
  ordenarAvance();
  if (!avanzando()) parado();
}

void OrcoBomba::reanudar() {
  Enemigo::reanudar();
  // A walk held up by the pause has no step to finish, so it needs this push to go on.
  if (kamikaze && tile && !avanzando()) continuarCamino();
}

void OrcoBomba::descongelar() {
  // Read first because the base method clears the flag.
  const bool estabaCongelado = congelado;
  Enemigo::descongelar();
  if (!estabaCongelado) return;
  // Once started, the ability never comes back.
  if (kamikaze || bombasPorLanzar) puedeUsarHabilidad = false;
  if (kamikaze) continuarCamino();
}

// ---- The bombs --------------------------------------------------------------------------------

void OrcoBomba::animacionLanzamiento() {
  eliminarAnimaciones();
  // Ends the walking rules; from here the orc only throws.
  kamikaze = false;
  puedeUsarHabilidad = false;
  // The target columns are worked out on the first call only, so later calls see just what is
  // left. Column 4 gives 3 and 5, while column 0 gives only 1.
  if (!bombasPorLanzar) {
    const int columna = Escenario::columna(myPos());
    bombasPorLanzar.emplace();
    if (columna > 0) bombasPorLanzar->push_back(columna - 1);
    if (columna < Escenario::ULTIMA_COLUMNA) bombasPorLanzar->push_back(columna + 1);
  }
  if (bombasPorLanzar->empty()) return;
  if (tile) tile->animar({9, 10, 10, 11, 11, 11, 12}, ParametrosAnimacion::unaVez(0.1));
  multiTimer.addTimer(FRAMES_BOOM, llamada("lanzarBomba", [this] {
                        auto& cols = *bombasPorLanzar;
                        // An orc may find its list already empty when the timer fires, and the
                        // random index needs at least one entry.
                        if (cols.empty()) return;
                        const int i = Utils::aleatorio(0, static_cast<int32_t>(cols.size()) - 1);
                        lanzarBomba(cols[static_cast<size_t>(i)]);
                      }),
                      "boom");
}

// The height at which bombs land: the bottom of the screen less the banner, the HUD and half a
// cell. Without a level the HUD counts as 0.
double OrcoBomba::lineaMagos() const {
  auto* n = puerto();
  const double hud = n ? n->altoHud() : 0;
  return game.guiSize.h - game.bannerHeight - hud - Escenario::MITAD_CASILLA;
}

void OrcoBomba::lanzarBomba(int columna) {
  auto& cols = *bombasPorLanzar;
  // Removed before the throw, so each column is bombed at most once.
  std::erase(cols, columna);
  if (game.MAIN) {
    auto bomba = std::make_shared<SpriteTile>(game.spritesProyectilesParticulas, kFilaBomba);
    bomba->tile->x = -bomba->tile->width() / 2;
    bomba->tile->y = -bomba->tile->height() / 2;
    bomba->x = centro().x;
    bomba->y = centro().y;
    game.MAIN->addChild(bomba);
    escenario().efectos_array->push_back(bomba);
    // Not an effect animation: its end would remove the bomb before the tween lands it.
    bomba->tile->animar({0, 1, 2, 3, 4}, ParametrosAnimacion::unaVez(0.3));
    std::weak_ptr<SpriteTile> weak = bomba;
    // The landing callback holds the level's entorno and a weak pointer to the bomb, not the orc,
    // so a bomb in flight still lands after its thrower dies.
    plat::TargetTweens::add(bomba, {.x = Escenario::xColumna(columna) + 35, .y = lineaMagos()},
                       SEGUNDOS_BOMBA, 0, plat::Transition::EaseOutQuad, [weak, columna, entorno = entorno()] {
                         if (auto b = weak.lock()) matarMagos(entorno, b, columna);
                       });
  }
  // Throws the next bomb a second later; an orc beside the edge has one to throw, the others two.
  if (!cols.empty())
    multiTimer.addTimer(framesDe(1), llamada("animacionLanzamiento", [this] {
                          animacionLanzamiento();
                        }),
                        "lanzamiento");
}

void OrcoBomba::matarMagos(const EntornoNivel& entorno, const std::shared_ptr<SpriteTile>& bomba,
                           int columna) {
  Animaciones::crearExplosionGrande(entorno, bomba->x, bomba->y);
  // Taken off the effects list before its kill, so the list does not keep a dead sprite.
  std::erase_if(*entorno.escenario().efectos_array,
                [&](const auto& e) { return e.get() == bomba.get(); });
  bomba->kill();
  // Iterates over a copy, so a mage's death may change the original array. A bomb on column 5 hits
  // positions 4 to 6.
  auto magos = entorno.escenario().magos_array;
  for (auto& m : magos)
    if (m && m->posicion >= columna - 1 && m->posicion <= columna + 1) m->matarMago(false);
}

// ---- The explosion ----------------------------------------------------------------------------

void OrcoBomba::eliminarObjeto(int) {
  // Stops a second explosion when a chain of blasts comes back to this orc.
  if (muerto()) return;
  auto keep = propio();
  // Read now because the base removal empties the cell, after which myPos gives -1 and the
  // neighbours could not be found.
  const int pos = myPos();
  Animaciones::crearExplosionGrande(entorno(), centro().x, centro().y);
  // Whatever the cause of death, it is passed on as an explosion, for which Objeto adds no sparks
  // or magic burst.
  Enemigo::eliminarObjeto(EnumID::EXPLOSION);
  std::erase_if(escenario().orcosBomba_array, [this](const auto& o) { return o.get() == this; });
  if (pos < 0) return;
  // Each neighbour is read when its turn comes: a chain explosion may have emptied a cell.
  for (uint32_t dir : {DCHA, IZDA, ARRIBA, ABAJO})
    if (auto v = Escenario::getVecino(dir, static_cast<uint32_t>(pos)); v.objeto)
      v.objeto->objetoImpactado(EnumID::EXPLOSION, 0);
}

}  // namespace brakmoor
