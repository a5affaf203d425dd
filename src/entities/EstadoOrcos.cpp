/*
 * Writes the live orcs of the hub's current grid as one JSON array for the state dump. A shared
 * template walks each registry, fills the fields common to all enemies and then lets a per-class
 * callback add its own. The data is gathered afresh at each dump, so nothing here has to be kept
 * in step with the game.
 */
#include "entities/Escenario.h"
#include "entities/EstadoOrcos.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "entities/Balista.h"
#include "entities/OrcoBomba.h"
#include "entities/OrcoChaman.h"
#include "entities/OrcoEscudo.h"
#include "entities/OrcoFantasma.h"
#include "entities/OrcoRaso.h"
#include "entities/OrcoTambor.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {

nlohmann::json temporizador(const Objeto& o, const char* id) {
  // A timer that does not exist is written as null, which a reader can tell apart from a running
  // one with 0 frames left.
  auto t = o.multiTimer.getTimer(id);
  if (!t) return nullptr;
  return {{"framesRestantes", t->getFramesLeft()}, {"pausado", t->pausado}};
}

nlohmann::json comun(const Enemigo& o) {
  return {{"clase", o.nombreClase()},
          {"myPos", o.myPos()},
          {"golpes", o.golpes()},
          {"puedeUsarHabilidad", o.puedeUsarHabilidad},
          {"cargandoHabilidad", o.cargandoHabilidad},
          {"congelado", o.congelado},
          {"inmovil", o.inmovil()},
          {"avanzando", o.avanzando()},
          {"habilidad", temporizador(o, "habilidad")}};
}

template <class R, class F>
void volcar(const R& registro, nlohmann::json& lista, F extra) {
  for (auto& o : registro) {
    if (!o) continue;
    auto j = comun(*o);
    extra(*o, j);
    lista.push_back(std::move(j));
  }
}

void nada(const Objeto&, nlohmann::json&) {}

}  // namespace

void EstadoOrcos::registrar() {
  // Static, so that a later call can check the earlier registration.
  static std::optional<unsigned long> desde;
  if (plat::StateDump::standing(desde)) return;
  plat::StateDump::registerSection("orcos", [] {
    // With no hub the section is a null value, and no grid is asked for.
    return Game::hasInstance() ? EstadoOrcos::estado() : nlohmann::json();
  });
}

nlohmann::json EstadoOrcos::estado() {
  // The grid is made on first use, so a dump with no orcs about gives an empty array.
  const Escenario& e = Escenario::de(Game::instance());
  nlohmann::json lista = nlohmann::json::array();
  // Entries come out registry by registry, in order of addition within each, not in board order;
  // myPos tells the cell.
  volcar(e.rasos_array, lista, [](const OrcoRaso& o, nlohmann::json& j) {
    j["conArmadura"] = o.conArmadura;
  });
  volcar(e.tambores_array, lista, nada);
  volcar(e.chamanes_array, lista, [](const OrcoChaman& o, nlohmann::json& j) {
    j["enviandoEnergia_Boss2"] = o.enviandoEnergia_Boss2;
  });
  volcar(e.orcosEscudo_array, lista, nada);
  volcar(e.balistas_array, lista, nada);
  volcar(e.fantasmas_array, lista, [](const OrcoFantasma& o, nlohmann::json& j) {
    j["esEtereo"] = o.esEtereo;
    j["resucitar"] = temporizador(o, "resucitar");
  });
  volcar(e.orcosBomba_array, lista, [](const OrcoBomba& o, nlohmann::json& j) {
    j["kamikaze"] = o.kamikaze;
    // The explicit json gives both branches one type. Unset is null, distinct from a count of 0.
    j["bombasPorLanzar"] = o.bombasPorLanzar ? nlohmann::json(*o.bombasPorLanzar) : nullptr;
    j["boom"] = temporizador(o, "boom");
  });
  return lista;
}

}  // namespace brakmoor
