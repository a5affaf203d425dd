// The one dispatcher of every menu button: the pressed button's name (and, where one name has an
// open and a locked form, its fixed frame) picks the first row below that matches.
#include <array>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "menus/Menus.h"
#include "menus/TablasMenus.h"

namespace brakmoor {

namespace {

using tablas_menus::empiezaPor;

// "$" becomes a line break and the first "{0}" the value.
std::string textoConValor(const std::string& clave, const std::string& valor) {
  std::string t = Idioma::cogerTraduccion(clave);
  for (auto& c : t)
    if (c == '$') c = '\n';
  auto p = t.find("{0}");
  if (p != std::string::npos) t.replace(p, 3, valor);
  return t;
}

// The steps' volumes, written out so that the saved value is exactly the step's (0.2 * 3 is not 0.6).
constexpr std::array<double, 4> kPasosVolumen{0.2, 0.4, 0.6, 0.8};

}  // namespace

void Menus::pulsadoBoton(Boton& sender) {
  const std::string nombre = sender.name;
  const uint32_t frame = getIndexTileBoton(nombre);
  Game& g = *game;

  // 1. The test level.
  if (nombre == "~TEST") return fundidoA("startGameDebug", [this] { startGameDebug(); });

  // 2 to 4. An option's button in the option screens: a toggle is on exactly when it showed
  // "off"; a volume row's default button and steps 1 to 4 set its volume.
  if (const OpcionGuardada* o = opcionDelBoton(g.opciones, nombre)) {
    if (o->esVolumen()) {
      o->poner(g, o->inicial(g));
      setMusicAndEffects();
    } else {
      o->poner(g, frame == 1);
      asignarIndexBoton(nombre, frame == 1 ? 0 : 1);
    }
    g.saveGame();
    return;
  }
  for (const auto& o : g.opciones)
    for (int k = 1; k <= 4 && o.boton && o.esVolumen(); ++k)
      if (nombre == o.boton + std::to_string(k)) {
        o.poner(g, kPasosVolumen[size_t(k - 1)]);
        setMusicAndEffects();
        g.saveGame();
        return;
      }

  // 5, 6. The two resets, while enabled, ask first.
  if ((nombre == "menu_gopts_reset_save" || nombre == "menu_gopts_reset_tut") && frame == 0) {
    return mensaje_confirmacion(Idioma::cogerTraduccion(nombre + "_c"),
                                [this](const std::string& dato) { confirmarAccionCritica(dato); },
                                nombre, true);
  }

  // 7. Back to the main menu.
  if (nombre == "menu_ppal") {
    if (!(g.RELEASE_TO_MANUFACTURING == 0 && g.version.rfind("v0", 0) == 0))
      g.MAIN->version_txt->visible = false;
    return fundidoA("gotoMenuPrincipal", [this] { gotoMenuPrincipal(); });
  }

  // 8. Music on or off; the menu music goes on from where it was paused.
  if (nombre == "opciones_musica_activada") {
    g.opciones_musica_activada = !g.opciones_musica_activada;
    asignarIndexBoton(nombre, g.opciones_musica_activada ? 1 : 0, 10);
    if (g.opciones_musica_activada) Sonido::resumeChannel(0);
    else Sonido::pauseChannel(0);
    g.saveGame();
    return;
  }

  // 9. Effects on or off; whatever effect plays on channel 3 stops.
  if (nombre == "opciones_efectos_activados") {
    g.opciones_efectos_activados = !g.opciones_efectos_activados;
    asignarIndexBoton(nombre, g.opciones_efectos_activados ? 1 : 0, 11);
    Sonido::stopChannel(3);
    g.saveGame();
    return;
  }

  // 10, 11.
  if (nombre == "menu_select") return fundidoA("gotoMenuWorldSelect", [this] { gotoMenuWorldSelect(); });
  if (nombre == "menu_challenges") return fundidoA("gotoMenuDesafios", [this] { gotoMenuDesafios(); });

  // 12 to 17. A challenge: open, or locked with its threshold.
  for (size_t i = 0; i < tablas_menus::kDesafios.size(); ++i) {
    const auto& d = tablas_menus::kDesafios[i];
    if (nombre != d.nombre) continue;
    if (frame == 0) {
      static const std::array<void (Menus::*)(), 3> kInicio{
          &Menus::startGameChallenge1, &Menus::startGameChallenge2, &Menus::startGameChallenge3};
      auto inicio = kInicio[i];
      return fundidoA("startGameChallenge" + std::to_string(i + 1), [this, inicio] { (this->*inicio)(); });
    }
    if (frame == 1) {
      const std::string texto = textoConValor("challenge_locked", std::to_string(d.umbral));
      if (g.ADS_VIDEOREWARD_ACTIVE == 1) mensaje_selector_video_publicitario(int(i + 1), texto);
      else mensaje_confirmacion(texto);
      return;
    }
  }

  // 18, 19.
  if (nombre == "menu_options") return fundidoA("gotoMenuOpciones", [this] { gotoMenuOpciones(); });
  if (nombre == "menu_opts_language") return fundidoA("gotoMenuLanguage", [this] { gotoMenuLanguage(); });

  // 20. A language: the options screen is built again in it.
  for (const auto& l : tablas_menus::kIdiomas)
    if (nombre == l.nombre) {
      Idioma::idioma = l.idioma;
      Idioma::loadLanguageFile();
      g.saveGame();
      return fundidoA("gotoMenuOpciones", [this] { gotoMenuOpciones(); });
    }

  // 21 to 23.
  if (nombre == "menu_opts_visualopts")
    return fundidoA("gotoMenuOpcionesVisuales", [this] { gotoMenuOpcionesVisuales(); });
  if (nombre == "menu_opts_generalopts")
    return fundidoA("gotoMenuOpcionesGenerales", [this] { gotoMenuOpcionesGenerales(); });
  if (nombre == "menu_credits") return fundidoA("gotoMenuCreditos", [this] { gotoMenuCreditos(); });

  // 24, 25. A zone: locked, or its level selection.
  if (empiezaPor(nombre, "mundo_0") && frame == 1 && nombre.size() >= 8) {
    return mensaje_confirmacion(textoConValor("menu_world_locked", std::string(1, nombre[7])));
  }
  if (nombre.size() == 8 && empiezaPor(nombre, "mundo_0") && nombre[7] >= '1' && nombre[7] <= '6') {
    mundo = uint32_t(nombre[7] - '0');
    return fundidoA("gotoMenuLevelSelect", [this] { gotoMenuLevelSelect(); });
  }

  // 26 to 28.
  if (nombre == "volver_comic") return fundidoA("gotoMenuLevelSelect", [this] { gotoMenuLevelSelect(); });
  if (empiezaPor(nombre, "comic_")) {
    const std::string id = nombre.substr(6, 2);
    return fundidoA("gotoComic", [this, id] { gotoComic(id); });
  }
  if (empiezaPor(nombre, "nivel_")) {
    int nivel = 0;
    try {
      nivel = std::stoi(nombre.substr(6));
    } catch (const std::logic_error&) {
      return;  // no number: nothing to start
    }
    return fundidoA("startGame", [this, nivel] { startGame(nivel); });
  }
}

}  // namespace brakmoor
