// The headless dump section "boss": the current boss, its life, its timers and its state.
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "entities/Boss.h"
#include "entities/BossCasilla.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

// Reads the boss without changing it, so a dump can be taken at any moment of the fight.
nlohmann::json Boss::estadoDump() const {
  nlohmann::json timers = nlohmann::json::object();
  // A timer that does not exist is left out, so a missing id means it is not armed; a held one is
  // listed with pausado true and its remaining frames.
  for (const char* id : {"delay", "ataque", "flash", "shake", "habilidad", "disponerEscudo",
                         "pico2", "pico3", "bloquesHielo"})
    if (auto t = multiTimer.getTimer(id))
      timers[id] = {{"framesRestantes", t->getFramesLeft()}, {"pausado", t->pausado}};
  nlohmann::json j = {{"id", idBossActual()},
                      {"vidaBoss", vidaBoss()},
                      {"vidaBossInicial", vidaBossInicial()},
                      {"habilidadDelay", habilidadDelay()},
                      {"x", x},
                      {"y", y},
                      {"nAtaques", nAtaques},
                      {"big", big},
                      {"timers", timers},
                      {"frame", tileBoss() ? tileBoss()->columna : -1}};
  // Adds the state of the current boss alone, so the set of keys varies with the id. Boss 5 falls
  // to the default and shows just the common fields.
  switch (idBossActual()) {
    case 1:
      j["modoDefensa_Boss1"] = modoDefensa_Boss1;
      j["vigilando"] = vigilancia_.connected();
      break;
    case 2:
      j["campoDeFuerzaActivado_Boss2"] = campoDeFuerzaActivado_Boss2;
      j["nCanalizadores_Boss2"] = nCanalizadores_Boss2;
      j["sonido_channel_Boss2"] = sonido_channel_Boss2;
      j["escudo"] = spriteEscudo_Boss2 != nullptr;
      break;
    case 3: j["dirCanonazo_Boss3"] = dirCanonazo_Boss3; break;
    case 4: {
      // Without a cell these read -1 and false. In the middle of a teleport visible is false while
      // casilla already gives the destination.
      auto c = casillaBoss4();
      j["rayoMuerte_Boss4"] = rayoMuerte_Boss4;
      j["casilla"] = c ? c->myPos() : -1;
      j["visible"] = c ? c->visible : false;
      break;
    }
    case 6: j["seDebeLlamarANuevasTropas_Boss6"] = seDebeLlamarANuevasTropas_Boss6; break;
    default: break;
  }
  return j;
}

// The callback looks up the game and its boss at each dump instead of capturing them, so one
// registration serves successive bosses. With no game or no boss the section is null.
void Boss::registrarEstado() {
  plat::StateDump::registerSection("boss", [] {
    if (!Game::hasInstance() || !Game::instance().boss) return nlohmann::json();
    return Game::instance().boss->estadoDump();
  });
}

}  // namespace brakmoor
