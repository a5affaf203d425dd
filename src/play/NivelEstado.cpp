// The level's section of the headless dump.
#include <optional>

#include <nlohmann/json.hpp>

#include "entities/Boss.h"
#include "play/InterfazHechizos.h"

#include "play/Nivel.h"
#include "play/Pausa.h"
#include "platform/display/TextField.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

// There is no default label, so a compiler can warn when a new state has no name here. A value
// outside the listed states reaches the final return and yields an empty string.
const char* Nivel::nombreEstado(EstadoJuego e) {
  switch (e) {
    case EstadoJuego::Construido: return "construido";
    case EstadoJuego::Anunciando: return "anunciando";
    case EstadoJuego::Invocando: return "invocando";
    case EstadoJuego::BolaEnTabla: return "bolaEnTabla";
    case EstadoJuego::Jugando: return "jugando";
    case EstadoJuego::Pausado: return "pausado";
    case EstadoJuego::Esperando: return "esperando";
    case EstadoJuego::Terminado: return "terminado";
    case EstadoJuego::Desmontado: return "desmontado";
  }
  return "";
}

namespace {

// Each inner pair starts with a string, so the braces build a JSON object and not an array. The
// snapshot that the decision was taken from stays nested under its own key, apart from the
// outcome.
nlohmann::json decisionJson(const Nivel::DecisionDirector& d) {
  const auto& s = d.instantanea;
  return {{"hacerCiclo", d.hacerCiclo},
          {"cicloAnterior", d.cicloAnterior},
          {"comprobarAlEntrar", d.comprobarAlEntrar},
          {"tipo", d.tipo},
          {"minSegundos", d.minSegundos},
          {"maxSegundos", d.maxSegundos},
          {"segundos", d.segundos},
          {"siguiente", d.siguiente},
          {"comprobar", d.comprobar},
          {"intentos", d.intentos},
          {"instantanea",
           {{"T", s.T}, {"V", s.V}, {"Vmin", s.Vmin}, {"D", s.D}, {"L", s.L}, {"A", s.A},
            {"U", s.U}, {"O", s.O}, {"X", s.X}, {"R", s.R}, {"E", s.E}, {"Z", s.Z},
            {"primero", s.primero}}}};
}

}  // namespace

// Only reads the level, so a dump can be taken in any state. Parts that may be absent become null
// instead of losing their key, but gobj is used without a test and must exist.
nlohmann::json Nivel::estadoDump() const {
  nlohmann::json director = {{"ultimaDecision", nullptr}, {"framesRestantes", nullptr}};
  if (ultimaDecision) director["ultimaDecision"] = decisionJson(*ultimaDecision);
  // Without this timer framesRestantes stays null and the pausado key is missing altogether, since
  // only this branch inserts it.
  if (auto t = multiTimer.getTimer("gestionarNivel")) {
    director["framesRestantes"] = t->getFramesLeft();
    director["pausado"] = t->pausado;
  }
  // The texts of the end panel on show (the stars' lines, the loss's reason, the score table).
  nlohmann::json panel = nullptr;
  // Null means no panel, while an empty array means a panel without text. Only direct children are
  // searched. botonPulsado clears panelFinal on the accepted press, so this turns null while the
  // fade still runs.
  if (panelFinal) {
    panel = nlohmann::json::array();
    for (const auto& hijo : panelFinal->children())
      if (auto* t = dynamic_cast<plat::TextField*>(hijo.get())) panel.push_back(t->text());
  }
  // The open text tutorial: its level, the page shown, how many pages and the page's picture.
  nlohmann::json tutorial = nullptr;
  // The bound protects the index below: with 3 pages, pagina 0 to 2 are reported and 3 gives null.
  if (paginas && pagina < paginas->size())
    tutorial = {{"nivel", game.nivel_actual},
                {"pagina", pagina},
                {"paginas", paginas->size()},
                {"fila", (*paginas)[pagina].fila}};
  // Both arms of each conditional must be spelled as json, because a bare brace list cannot be an
  // operand there. With no pause object both of its flags read false.
  nlohmann::json j = {
      {"nivel", game.nivel_actual},
      {"estado", nombreEstado(estado_)},
      {"vidas", vidas},
      {"mana", mana()},
      {"relojFrames", relojFrames},
      {"refuerzos", refuerzos},
      {"numRefuerzosInfinitos", numRefuerzosInfinitos},
      {"bolaLanzada", bolaLanzada},
      {"hasGanado", hasGanado},
      {"pasoFrame", pasoFrameActivo()},
      {"bolas", bolas.size()},
      {"situacionBloquesRefuerzos_array", situacionBloquesRefuerzos_array},
      {"bloqueAbierto", bloque.has_value()},
      {"regulacionAvances", regulacionAvances},
      {"regulacionDisparos", regulacionDisparos},
      {"regulacionPausas", regulacionPausas},
      {"director", director},
      {"temporizadores", multiTimer.nTimers()},
      {"objetivos", gobj->estadoDump()},
      {"panelFinal", panel},
      {"pausa",
       {{"activada", game.pausa && game.pausa->activada},
        {"pausado", game.pausa && game.pausa->pausado}}},
      {"hud", hud ? hud->estadoDump() : nlohmann::json()},
      {"tutorial", tutorial},
      {"tutorial_ya_mostrado", tutorial_ya_mostrado},
      {"tutorialInteractivoActivado", tutorialInteractivoActivado},
      {"pasoTutorial", pasoTutorial},
      {"dedoTutorial", dedoTutorial ? nlohmann::json{{"x", dedoTutorial->x},
                                                     {"y", dedoTutorial->y},
                                                     {"frame", dedoTutorial->tile->columna}}
                                    : nlohmann::json()},
      {"AREA_Y1", game.AREA_Y1},
      {"AREA_Y2", game.AREA_Y2},
  };
  return j;
}

// The static value lets standing() tell whether an earlier registration still holds, in which case
// the boss and spell sections are skipped too.
void Nivel::registrarEstado() {
  static std::optional<unsigned long> desde;
  if (plat::StateDump::standing(desde)) return;
  Boss::registrarEstado();
  InterfazHechizos::registrarEstado();
  // The level is looked up at each dump and not captured, so the section follows a replaced level
  // and gives null when there is none.
  plat::StateDump::registerSection("nivel", [] {
    if (!Game::hasInstance() || !Game::instance().nivel) return nlohmann::json();
    return Game::instance().nivel->estadoDump();
  });
}

}  // namespace brakmoor
