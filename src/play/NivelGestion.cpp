#include "play/NivelGestion.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "entities/BloqueHielo.h"
#include "entities/BossCasilla.h"
#include "entities/Canon.h"
#include "entities/Enemigo.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {
constexpr int kNumFilas = 9;

void registrarDumpEscenario() {
  plat::StateDump::registerSection("escenario", [] {
    return Game::hasInstance() ? NivelGestion::estadoEscenario() : nlohmann::json();
  });
}

bool esEnemigoNoJefe(const Objeto* o) {
  return dynamic_cast<const Enemigo*>(o) && !dynamic_cast<const BossCasilla*>(o);
}
}  // namespace

NivelGestion::NivelGestion() { registrarDumpEscenario(); }

NivelGestion::~NivelGestion() { eliminarDepthsFila(); }

// ---- Grid queries -----------------------------------------------------------------------------

ObjetoPtr NivelGestion::celda(int64_t i) {
  const auto& grid = Game::instance().escenario_array;
  if (i < 0 || i >= static_cast<int64_t>(NUM_CELDAS) || i >= static_cast<int64_t>(grid.size()))
    return nullptr;
  return grid[static_cast<size_t>(i)];
}

void NivelGestion::ponerEnCelda(uint32_t i, ObjetoPtr objeto) {
  if (i >= NUM_CELDAS) return;
  auto& grid = Game::instance().escenario_array;
  if (grid.size() < NUM_CELDAS) grid.resize(NUM_CELDAS);
  grid[i] = std::move(objeto);
}

Vecino NivelGestion::getVecino(uint32_t direccion, uint32_t posicion) {
  // Wide arithmetic, so that the unsigned -1 of an object off the grid finds no cell rather
  // than wrapping onto one.
  const int64_t p = posicion;
  auto contenido = [](int64_t i) { return Vecino{celda(i), 0}; };
  const Vecino fuera{nullptr, Vecino::FUERA_DE_REJILLA};
  switch (direccion) {
    case Objeto::IZDA: return p % 9 == 0 ? fuera : contenido(p - 1);
    case Objeto::DCHA: return (p + 1) % 9 == 0 ? fuera : contenido(p + 1);
    case Objeto::ARRIBA: return p < 9 ? fuera : contenido(p - 9);
    case Objeto::ABAJO: return p >= 72 ? fuera : contenido(p + 9);
    default: return Vecino{nullptr, Vecino::DIRECCION_INVALIDA};
  }
}

std::vector<ObjetoPtr> NivelGestion::getTodosVecinos(uint32_t posicion) {
  std::vector<ObjetoPtr> r;
  for (uint32_t d = 1; d <= 4; ++d)
    if (auto v = getVecino(d, posicion); v.objeto) r.push_back(v.objeto);
  return r;
}

std::vector<ObjetoPtr> NivelGestion::getTodosVecinosVulnerablesRayo(uint32_t posicion) {
  std::vector<ObjetoPtr> r;
  if (dynamic_cast<BossCasilla*>(celda(posicion).get())) return r;
  for (auto& o : getTodosVecinos(posicion)) {
    if (dynamic_cast<BloqueHielo*>(o.get()) || o->golpes() == -1) continue;
    if (auto* c = dynamic_cast<BossCasilla*>(o.get()); c && !c->esVulnerableALaMagia) continue;
    if (o->canalizandoEnergiaBoss2()) continue;
    r.push_back(o);
  }
  return r;
}

void NivelGestion::setVecinosDesde(int pos) {
  const uint32_t p = static_cast<uint32_t>(pos);
  auto propio = celda(pos);
  if (propio) propio->setVecinos(pos);
  const bool libre = !propio;
  if (auto v = getVecino(Objeto::IZDA, p); v.objeto) v.objeto->dchaLibre = libre;
  if (auto v = getVecino(Objeto::DCHA, p); v.objeto) v.objeto->izdaLibre = libre;
  if (auto v = getVecino(Objeto::ARRIBA, p); v.objeto) v.objeto->abajoLibre = libre;
  if (auto v = getVecino(Objeto::ABAJO, p); v.objeto) v.objeto->arribaLibre = libre;
}

void NivelGestion::calcularVecinos() {
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (auto o = celda(i)) o->setVecinos(static_cast<int>(i));
}

void NivelGestion::changeAllBossCasilla(bool _esVulnerableFisico, bool _esVulnerableALaMagia) {
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (auto* c = dynamic_cast<BossCasilla*>(celda(i).get())) {
      c->esVulnerableFisico = _esVulnerableFisico;
      c->esVulnerableALaMagia = _esVulnerableALaMagia;
    }
}

// ---- Display layers ---------------------------------------------------------------------------

void NivelGestion::crearDepthsFila() {
  eliminarDepthsFila();
  auto& MAIN = game.MAIN;
  if (!MAIN) return;
  for (int f = 0; f < kNumFilas; ++f) {
    auto marcador = std::make_shared<plat::Sprite>();
    MAIN->addChild(marcador);
    depthsFila.push_back(marcador);
  }
}

void NivelGestion::eliminarDepthsFila() {
  for (auto& m : depthsFila)
    if (m) m->removeFromParent();
  depthsFila.clear();
}

int NivelGestion::filaDepth(int fila) const {
  if (!game.MAIN || fila < 0 || fila >= static_cast<int>(depthsFila.size())) return -1;
  return game.MAIN->getChildIndex(depthsFila[fila].get());
}

void NivelGestion::setDepth(plat::DisplayObject& objeto, int fila) {
  auto* MAIN = game.MAIN.get();
  if (!MAIN || objeto.parent() != MAIN) return;
  fila = std::clamp(fila, 0, kNumFilas - 1);
  const int marcador = filaDepth(fila);
  if (marcador < 0) return;
  const int actual = MAIN->getChildIndex(&objeto);
  // From above the marker it goes just over it; from below, the marker slides down one when the
  // object leaves, so the marker's own index is then just over it.
  MAIN->setChildIndex(&objeto, actual > marcador ? marcador + 1 : marcador);
}

int NivelGestion::indexBackground() const {
  if (!backGround || !backGround->parent()) return -1;
  return backGround->parent()->getChildIndex(backGround.get());
}

int NivelGestion::indexTabla() const {
  auto t = vistaTabla();
  if (!t || !t->parent()) return -1;
  return t->parent()->getChildIndex(t.get());
}

// ---- Board counters ---------------------------------------------------------------------------

bool NivelGestion::hayEnemigosEnPantalla() {
  const Game& g = Game::instance();
  return !g.rasos_array.empty() || !g.tambores_array.empty() || !g.chamanes_array.empty() ||
         !g.balistas_array.empty() || !g.fantasmas_array.empty() || !g.orcosEscudo_array.empty() ||
         !g.orcosBomba_array.empty();
}

bool NivelGestion::hayObstaculosEnPantalla() {
  const Game& g = Game::instance();
  return !g.barricadas_array.empty() || !g.bloquesHielo_array.empty();
}

uint32_t NivelGestion::numTamboresEnPantalla() {
  // Over the grid, which holds every drummer of the registry: the kind says whether it drums.
  uint32_t n = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    auto o = celda(i);
    if (!o) continue;
    if (auto* c = dynamic_cast<BossCasilla*>(o.get())) {
      if (c->esTambor) ++n;
    } else if (o->codigo() == 2 && !o->congelado) {
      ++n;
    }
  }
  return n;
}

uint32_t NivelGestion::numEnemigosEnPantalla() {
  uint32_t n = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i)
    if (dynamic_cast<Enemigo*>(celda(i).get())) ++n;
  return n;
}

uint32_t NivelGestion::vidaEnemigosEnPantalla() {
  uint32_t vida = 0;
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    auto o = celda(i);
    if (esEnemigoNoJefe(o.get())) vida += static_cast<uint32_t>(std::max(0, o->golpes()));
    else if (dynamic_cast<Canon*>(o.get())) vida += 3;
  }
  return vida;
}

uint32_t NivelGestion::hayEnemigosDesdeLaLinea(uint32_t linea_comienzo) {
  for (int i = static_cast<int>(NUM_CELDAS) - 1; i >= 0; --i) {
    const uint32_t fila = static_cast<uint32_t>(i / 9) + 1;  // rows counted 1 to 9 here
    if (fila < linea_comienzo) return 0;
    if (esEnemigoNoJefe(celda(i).get())) return fila - linea_comienzo + 1;
  }
  return 0;
}

// ---- Dump -------------------------------------------------------------------------------------

nlohmann::json NivelGestion::estadoEscenario() {
  const Game& g = Game::instance();
  nlohmann::json celdas = nlohmann::json::array();
  for (uint32_t i = 0; i < NUM_CELDAS; ++i) {
    auto o = celda(i);
    if (!o) {
      celdas.push_back(nullptr);
      continue;
    }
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
  nlohmann::json efectos = nlohmann::json::array();
  for (const auto& p : Tile::efectos_array) {
    nlohmann::json e = {{"x", p->x}, {"y", p->y}, {"enPantalla", p->parent() != nullptr}};
    if (auto* t = dynamic_cast<Tile*>(p.get())) {
      e["fila"] = t->fila;
      e["columna"] = t->columna;
    }
    efectos.push_back(std::move(e));
  }
  return {
      {"escenario_array", celdas},
      {"registros",
       {{"rasos_array", g.rasos_array.size()},
        {"tambores_array", g.tambores_array.size()},
        {"barricadas_array", g.barricadas_array.size()},
        {"chamanes_array", g.chamanes_array.size()},
        {"balistas_array", g.balistas_array.size()},
        {"canones_array", g.canones_array.size()},
        {"fantasmas_array", g.fantasmas_array.size()},
        {"bloquesHielo_array", g.bloquesHielo_array.size()},
        {"orcosEscudo_array", g.orcosEscudo_array.size()},
        {"orcosBomba_array", g.orcosBomba_array.size()},
        {"rocasVolcanicas_array", g.rocasVolcanicas_array.size()},
        {"bossCasilla_array", g.bossCasilla_array.size()}}},
      {"efectos_array", efectos},
  };
}

}  // namespace brakmoor
