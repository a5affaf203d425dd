#pragma once
// The menus in this process: a hub on a 640-wide stage of the chosen height at 60 frames per
// second, with the built sheets and language files, its own empty save folder, and the one
// menus object made as start-up makes it.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Tile.h"
#include "menus/Menus.h"
#include "play/Soporte.h"

namespace brakmoor::prueba {

struct AjustesMenus {
  std::string system = "PC_RELEASE";
  int alto = 960;  // the logical screen's height
  std::string idioma = "English";
  std::function<void(brakmoor::Configuracion&)> configurar = nullptr;
};

class EscenaMenus {
 public:
  explicit EscenaMenus(const AjustesMenus& a = {}) {
    guardado = prueba::carpetaNueva("menus");
    plat::SharedObject::setFolder(guardado);
    stage = plat::Stage::create(640, a.alto, 60);
    stage->setTouchMode(a.system == "MOBILE");
    brakmoor::Fotograma::setStage(stage);
    MAIN = brakmoor::MainClip::crear();
    stage->addChild(MAIN);
    stage->setLogicalRoot(MAIN);
    brakmoor::AjustesJuego aj;
    aj.configuracion.system = a.system;
    if (a.configurar) a.configurar(aj.configuracion);
    aj.assetDir = BRAKMOOR_ASSET_DIR;
    brakmoor::Game::prepararInstancia(aj);
    game = &brakmoor::Game::instance();
    game->STAGE = stage;
    game->MAIN = MAIN;
    game->guiSize.h = a.alto;
    game->bannerHeight = 0;
    brakmoor::Tile::frameRate = 60;
    brakmoor::Tile::escalaDefault = 3;
    brakmoor::Idioma::cargarFicheros(BRAKMOOR_ASSET_DIR);
    brakmoor::Idioma::idioma = a.idioma;
    brakmoor::Idioma::loadLanguageFile();
    auto m = std::make_shared<brakmoor::Menus>();
    menus = m.get();
    game->menus = m;
  }
  ~EscenaMenus() { prueba::desmontarJuego(game, *stage); }
  EscenaMenus(const EscenaMenus&) = delete;
  EscenaMenus& operator=(const EscenaMenus&) = delete;

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }
  // Frames until no fade covers the screen (at most a second).
  void sinFundido() {
    for (int i = 0; i < 60 && game->contenedor; ++i) frames(1);
  }
  // A press and release at a logical point (the real pointer path).
  void clic(double x, double y) { prueba::clicLogico(*stage, *MAIN, x, y); }
  // A click on the centre of the named button of the screen on show.
  void pulsar(const std::string& nombre) {
    auto b = menus->boton(nombre);
    ASSERT_TRUE(b) << nombre;
    const plat::Rect r = b->getBounds(MAIN.get());
    clic(r.x + r.w / 2, r.y + r.h / 2);
  }
  nlohmann::json dump() const { return menus->estadoDump(); }
  // One entry of the dump, by value (safe to iterate).
  nlohmann::json seccion(const std::string& clave) const { return dump()[clave]; }
  // The dump's entry of the named button, or null.
  nlohmann::json botonDump(const std::string& nombre) const {
    for (auto& b : seccion("botones"))
      if (b["name"] == nombre) return b;
    return nullptr;
  }

  prueba::fs::path guardado;
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<brakmoor::MainClip> MAIN;
  brakmoor::Game* game = nullptr;
  brakmoor::Menus* menus = nullptr;
};

}  // namespace brakmoor::prueba
