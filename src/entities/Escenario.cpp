/*
 * Holds the level's grid together with registries of its objects by kind, creates and tears down
 * that world, and answers questions about it. The static queries work on the hub's current world.
 * Objects cache which of their four sides are free, so a change to a cell must be followed by
 * setVecinosDesde or calcularVecinos. Some counters read the registries and others walk the grid,
 * which decides whether boss cells are included. The last part describes the whole state as JSON
 * for the dump.
 */
#include "entities/Escenario.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Tile.h"
#include "entities/Animaciones.h"
#include "entities/BloqueHielo.h"
#include "entities/Boss.h"
#include "entities/BossCasilla.h"
#include "entities/Canon.h"
#include "entities/Enemigo.h"
#include "entities/Mago.h"
#include "entities/Proyectil.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {
// Boss cells are enemies by type too, so they have to be excluded explicitly.
bool esEnemigoNoJefe(const Objeto* o) {
  return o && o->comoEnemigo() && !o->esBossCasilla();
}
}  // namespace

// ---- The hub's grid ---------------------------------------------------------------------------

Escenario& Escenario::crear(Game& game) {
  // The size report below looks up game.escenario at each call, so it follows the world the hub
  // holds at that moment.
  game.escenario = std::make_shared<Escenario>();
  game.registrosEscenario = [&game] {
    nlohmann::json r = game.escenario->tamanosRegistros();
    r["efectos_array"] = game.escenario->efectos_array->size();
    return r;
  };
  return *game.escenario;
}

// The order matters: objects and effects are killed while their world is still in place, then the
// boss, and only then is the world emptied. The boss is copied to a local pointer because its kill
// clears the hub's.
void Escenario::terminar(Game& game) {
  if (const Escenario* vivo = game.escenario.get()) {
    killEach(vivo->escenario_array);
    killEach(vivo->magos_array);
    killEach(vivo->proyectiles_array);
    Animaciones::killEfectos(*vivo);
  }
  // The boss's own kill clears its shared values and the hub's boss.
  if (auto boss = game.boss) boss->kill();
  game.boss.reset();
  // The hub's world keeps its place (whoever holds it keeps a valid one); the old level's world
  // is moved out and destroyed here.
  Escenario viejo;
  // Swapping contents rather than the pointer keeps the weak handles in EntornoNivel from
  // expiring; they now see the empty world.
  std::swap(viejo, de(game));
}

// estadoEscenario erases three of these entries by name, so a renamed key must be changed there as
// well; erasing an unknown key fails silently.
nlohmann::json Escenario::tamanosRegistros() const {
  return {
      {"escenario_array", escenario_array.size()},
      {"rasos_array", rasos_array.size()},
      {"tambores_array", tambores_array.size()},
      {"barricadas_array", barricadas_array.size()},
      {"chamanes_array", chamanes_array.size()},
      {"balistas_array", balistas_array.size()},
      {"canones_array", canones_array.size()},
      {"fantasmas_array", fantasmas_array.size()},
      {"bloquesHielo_array", bloquesHielo_array.size()},
      {"orcosEscudo_array", orcosEscudo_array.size()},
      {"orcosBomba_array", orcosBomba_array.size()},
      {"rocasVolcanicas_array", rocasVolcanicas_array.size()},
      {"magos_array", magos_array.size()},
      {"proyectiles_array", proyectiles_array.size()},
      {"bossCasilla_array", bossCasilla_array.size()},
  };
}

// ---- Geometry ---------------------------------------------------------------------------------

plat::Point Escenario::esquina(int64_t i) { return {xColumna(columna(i)), yFila(fila(i))}; }

plat::Point Escenario::centro(int64_t i) {
  const auto e = esquina(i);
  return {e.x + MITAD_CASILLA, e.y + MITAD_CASILLA};
}

// ---- Grid queries -----------------------------------------------------------------------------


Vecino Escenario::getVecino(uint32_t direccion, uint32_t posicion) {
  const int64_t i = indiceVecino(direccion, posicion);
  // The negative index goes along in the second field, which tells the edge of the grid from an
  // empty cell, where that field is 0.
  if (i < 0) return Vecino{nullptr, static_cast<int>(i)};
  return Vecino{celda(i), 0};
}

// Edges and empty cells are both left out, so a corner cell yields at most two objects, in order
// of direction.
std::vector<ObjetoPtr> Escenario::getTodosVecinos(uint32_t posicion) {
  std::vector<ObjetoPtr> r;
  for (uint32_t d = 1; d <= 4; ++d)
    if (auto v = getVecino(d, posicion); v.objeto) r.push_back(v.objeto);
  return r;
}

std::vector<ObjetoPtr> Escenario::getTodosVecinosVulnerablesRayo(uint32_t posicion) {
  std::vector<ObjetoPtr> r;
  // Nothing spreads from a boss cell, whatever stands beside it.
  if (dynamic_cast<BossCasilla*>(celda(posicion).get())) return r;
  for (auto& o : getTodosVecinos(posicion)) {
    // Ice and objects with life -1, such as cannons, are passed over.
    if (dynamic_cast<BloqueHielo*>(o.get()) || o->golpes() == -1) continue;
    if (auto* c = dynamic_cast<BossCasilla*>(o.get()); c && !c->esVulnerableALaMagia) continue;
    if (o->canalizandoEnergiaBoss2()) continue;
    r.push_back(o);
  }
  return r;
}

// Refreshes the object in the cell and the facing flag of each neighbour. A move needs two calls,
// for the cell left and the cell entered, as in Enemigo::ordenarAvance.
void Escenario::setVecinosDesde(int pos) {
  Escenario& e = actual();
  const uint32_t p = static_cast<uint32_t>(pos);
  const auto& propio = e.celdaEn(pos);
  if (propio) propio->setVecinos(pos, e);
  const bool libre = !propio;
  auto vecino = [p, &e](uint32_t direccion) -> Objeto* {
    const int64_t i = indiceVecino(direccion, p);
    return i < 0 ? nullptr : e.celdaEn(i).get();
  };
  // The sides are mirrored: the neighbour on the left has this cell on its right.
  if (Objeto* o = vecino(Objeto::IZDA)) o->dchaLibre = libre;
  if (Objeto* o = vecino(Objeto::DCHA)) o->izdaLibre = libre;
  if (Objeto* o = vecino(Objeto::ARRIBA)) o->abajoLibre = libre;
  if (Objeto* o = vecino(Objeto::ABAJO)) o->arribaLibre = libre;
}

void Escenario::calcularVecinos() {
  Escenario& e = actual();
  // Raw indexing is used only when the array has all NUM_CELDAS slots; a shorter one would be read
  // past its end, so it goes through celdaEn below.
  if (e.escenario_array.size() >= NUM_CELDAS) {
    const ObjetoPtr* celdas = e.escenario_array.data();
    for (int i = 0; i < static_cast<int>(NUM_CELDAS); ++i)
      if (celdas[i]) fijarCaras(*celdas[i], celdas, i);
    return;
  }
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (const auto& o = e.celdaEn(i)) o->setVecinos(static_cast<int>(i), e);
}

// The code of a cell is worked out from these flags, so it changes too: a cell made as 60 and
// switched to magic only reports 70.
void Escenario::changeAllBossCasilla(bool _esVulnerableFisico, bool _esVulnerableALaMagia) {
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (auto* c = dynamic_cast<BossCasilla*>(celda(i).get())) {
      c->esVulnerableFisico = _esVulnerableFisico;
      c->esVulnerableALaMagia = _esVulnerableALaMagia;
    }
}

// Returns null when no wizard stands in that column.
std::shared_ptr<Mago> Escenario::buscarMagoByPos(int columna) {
  for (auto& m : actual().magos_array)
    if (m && m->posicion == columna) return m;
  return nullptr;
}

// ---- Board counters ---------------------------------------------------------------------------

bool Escenario::hayEnemigosEnPantalla() {
  // Boss cells, cannons and volcanic rocks are not looked at, so a board holding only those counts
  // as having no enemies.
  const Escenario& g = actual();
  return !g.rasos_array.empty() || !g.tambores_array.empty() || !g.chamanes_array.empty() ||
         !g.balistas_array.empty() || !g.fantasmas_array.empty() || !g.orcosEscudo_array.empty() ||
         !g.orcosBomba_array.empty();
}

bool Escenario::hayObstaculosEnPantalla() {
  // Only barricades and ice blocks count as obstacles here.
  const Escenario& g = actual();
  return !g.barricadas_array.empty() || !g.bloquesHielo_array.empty();
}

uint32_t Escenario::numTamboresEnPantalla() {
  // Over the grid, which holds every drummer of the registry: the kind says whether it drums.
  uint32_t n = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    const auto& o = celda(i);
    if (!o) continue;
    // Tested first because a drumming boss cell has a code such as 42 or 72, not 2. Frozen orc
    // drummers are left out; boss cells are never frozen, as Enemigo::congelar turns them away.
    if (o->esBossCasilla()) {
      if (static_cast<const BossCasilla&>(*o).esTambor) ++n;
    } else if (o->codigo() == 2 && !o->congelado) {
      ++n;
    }
  }
  return n;
}

// Boss cells are included one by one, so a boss covering four cells adds four.
uint32_t Escenario::numEnemigosEnPantalla() {
  uint32_t n = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (const auto& o = celda(i); o && o->comoEnemigo()) ++n;
  return n;
}

uint32_t Escenario::vidaEnemigosEnPantalla() {
  uint32_t vida = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    const auto& o = celda(i);
    // The floor of 0 keeps a life of -1 from turning into 4294967295 when made unsigned. Boss
    // cells stay out, since each would add the same shared life again. Orcs with 3 and 2 lives and
    // one cannon give 3 + 2 + 3 = 8.
    if (esEnemigoNoJefe(o.get())) vida += static_cast<uint32_t>(std::max(0, o->golpes()));
    else if (o && o->esCanon()) vida += 3;
  }
  return vida;
}

uint32_t Escenario::hayEnemigosDesdeLaLinea(uint32_t linea_comienzo) {
  // Goes from the last cell upwards, so the first enemy met is the lowest and the search can stop
  // above the starting line. The index is signed so that it can pass below 0 and end the loop.
  for (int i = static_cast<int>(NUM_CELDAS) - 1; i >= 0; --i) {
    const uint32_t linea = static_cast<uint32_t>(fila(i)) + 1;  // rows counted 1 to 9 here
    if (linea < linea_comienzo) return 0;
    if (esEnemigoNoJefe(celda(i).get())) return linea - linea_comienzo + 1;
  }
  return 0;
}

// ---- Dump -------------------------------------------------------------------------------------

void Escenario::registrarEstado() {
  // The function runs when a dump is taken, not now, so it checks for a game each time and gives
  // null without one.
  plat::StateDump::registerSection("escenario", [] {
    return Game::hasInstance() ? estadoEscenario() : nlohmann::json();
  });
}

nlohmann::json Escenario::estadoEscenario() {
  const Escenario& g = actual();
  nlohmann::json celdas = nlohmann::json::array();
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    auto o = celda(i);
    if (!o) {
      // Empty cells are written as null, so a position in the list equals the cell's index.
      celdas.push_back(nullptr);
      continue;
    }
    // Objects that are not enemies report inmovil as null rather than false, but avanzando as
    // plain false.
    auto* e = dynamic_cast<Enemigo*>(o.get());
    celdas.push_back({
        {"tipo", o->nombreClase()},
        {"codigo", o->codigo()},
        {"golpes", o->golpes()},
        {"congelado", o->congelado},
        {"quemado", o->quemandose()},
        {"inmovil", e ? nlohmann::json(e->inmovil()) : nlohmann::json()},
        {"avanzando", e ? e->avanzando() : false},
        {"izdaLibre", o->izdaLibre},
        {"dchaLibre", o->dchaLibre},
        {"arribaLibre", o->arribaLibre},
        {"abajoLibre", o->abajoLibre},
    });
  }
  // The grid's registries, less the grid itself, the wizards and the projectiles.
  nlohmann::json registros = g.tamanosRegistros();
  for (const char* aparte : {"escenario_array", "magos_array", "proyectiles_array"})
    registros.erase(aparte);
  nlohmann::json efectos = nlohmann::json::array();
  for (const auto& p : *g.efectos_array) {
    // enPantalla is false for an effect that is still listed but has no parent on the display.
    nlohmann::json e = {{"x", p->x}, {"y", p->y}, {"enPantalla", p->parent() != nullptr}};
    if (auto* t = dynamic_cast<Tile*>(p.get())) {
      e["fila"] = t->fila;
      e["columna"] = t->columna;
    }
    efectos.push_back(std::move(e));
  }
  return {
      {"escenario_array", celdas},
      {"registros", registros},
      {"efectos_array", efectos},
  };
}

}  // namespace brakmoor
