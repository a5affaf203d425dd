#pragma once
// Two ways to drive a level in the tests: the game executable in headless mode with a script and
// dumps (the real input path, end to end), and a hub in this process on a 60 fps stage with the
// built assets, for tests that prepare a board or look inside the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LimpiezaCarpetas.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Idioma.h"
#include "core/MainClip.h"
#include "core/Tile.h"
#include "platform/Stage.h"
#include "platform/display/Fonts.h"
#include "platform/headless/StateDump.h"
#include "platform/storage/SharedObject.h"
#include "platform/tween/TweenClock.h"
#include "play/Nivel.h"

namespace brakmoor::prueba {

namespace fs = std::filesystem;

inline fs::path carpetaNueva(const std::string& etiqueta) {
  static std::atomic<int> n{0};
  auto dir = fs::temp_directory_path() /
             ("brakmoor_play_" + std::to_string(::getpid()) + "_" + etiqueta + "_" +
              std::to_string(n++));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// One headless run of the game: its exit status and the dumps it wrote, by frame.
struct Corrida {
  int estado = -1;
  std::map<int, nlohmann::json> dumps;
  const nlohmann::json& en(int frame) const { return dumps.at(frame); }
  const nlohmann::json& nivel(int frame) const { return en(frame).at("nivel"); }
};

// Runs `brakmoor --headless --seed S --level 0 ARGS` with the script and a dump at each frame,
// on a new saved game unless a save folder is given.
inline Corrida correr(const std::string& guion, const std::vector<int>& frames, uint64_t semilla = 1,
                      const std::string& extra = "--level 0", const fs::path& guardado = {}) {
  auto dir = carpetaNueva("run");
  std::ofstream(dir / "guion.txt") << guion;
  std::string cmd = std::string(BRAKMOOR_BINARY) + " --headless --seed " +
                    std::to_string(semilla) + " " + extra + " --save-dir " +
                    (guardado.empty() ? dir / "save" : guardado).string() + " --script " +
                    (dir / "guion.txt").string();
  int ultimo = 0;
  for (int f : frames) {
    cmd += " --dump " + std::to_string(f) + ":" + (dir / ("d" + std::to_string(f) + ".json")).string();
    ultimo = std::max(ultimo, f);
  }
  cmd += " --frames " + std::to_string(ultimo + 1) + " >" + (dir / "salida.txt").string() + " 2>&1";
  Corrida c;
  int rc = std::system(cmd.c_str());
  c.estado = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  for (int f : frames) {
    std::ifstream in(dir / ("d" + std::to_string(f) + ".json"));
    if (in) c.dumps[f] = nlohmann::json::parse(in);
  }
  return c;
}

// A save folder whose options turn the text tutorials and the finger demos off, for runs that
// expect play to begin at once.
inline fs::path guardadoSinTutoriales() {
  auto dir = carpetaNueva("sintut");
  std::ofstream(dir / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA))
      << nlohmann::json{{"program_data_version", 10002}, {"opciones_showtutinfo_activado", false}};
  return dir;
}

// A press and release at a logical point of the root clip, a frame each (the real pointer path).
inline void clicLogico(plat::Stage& stage, const plat::DisplayObject& main, double x, double y) {
  auto p = main.localToGlobal({x, y});
  stage.pointerMove(p.x, p.y);
  stage.pointerDown(p.x, p.y);
  stage.advanceFrame();
  stage.pointerUp(p.x, p.y);
  stage.advanceFrame();
}

// Ends whatever level runs and tears the hub and the stage down, so the next scene starts clean.
inline void desmontarJuego(brakmoor::Game* game, plat::Stage& stage) {
  if (game->nivel && game->nivel->estado() != brakmoor::Nivel::EstadoJuego::Desmontado &&
      game->nivel->estado() != brakmoor::Nivel::EstadoJuego::Construido)
    game->nivel->terminarNivel();
  game->nivel.reset();
  game->pausa.reset();
  plat::resetTweens();
  brakmoor::Game::resetInstance();
  plat::StateDump::clear();
  plat::SharedObject::closeAll();
  stage.removeChildren();
  stage.frames().clear();
  brakmoor::Fotograma::setStage(nullptr);
}

// A hub in this process: 640 x 960 at 60 frames per second, the built sheets, English texts.
class Partida {
 public:
  explicit Partida(const std::string& system = "PC_RELEASE") {
    guardado = carpetaNueva("save");
    plat::SharedObject::setFolder(guardado);
    stage = plat::Stage::create(640, 960, 60);
    brakmoor::Fotograma::setStage(stage);
    MAIN = brakmoor::MainClip::crear();
    stage->addChild(MAIN);
    stage->setLogicalRoot(MAIN);
    brakmoor::AjustesJuego a;
    a.configuracion.system = system;
    a.configuracion.FORCE_NO_SOUND = 1;
    a.assetDir = BRAKMOOR_ASSET_DIR;
    brakmoor::Game::prepararInstancia(a);
    game = &brakmoor::Game::instance();
    game->STAGE = stage;
    game->MAIN = MAIN;
    game->bannerHeight = 0;
    brakmoor::Tile::frameRate = 60;
    brakmoor::Tile::escalaDefault = 3;
    brakmoor::Idioma::cargarFicheros(BRAKMOOR_ASSET_DIR);
    brakmoor::Idioma::idioma = "English";
    brakmoor::Idioma::loadLanguageFile();
    // As the saved option allows: levels start their play at once, without the text tutorials
    // and finger demos; the tutorial tests turn them back on.
    game->opciones_showtutinfo_activado = false;
  }
  ~Partida() { desmontarJuego(game, *stage); }
  Partida(const Partida&) = delete;
  Partida& operator=(const Partida&) = delete;

  // A new level object as the hub's, without a definition run.
  std::shared_ptr<brakmoor::Nivel> nivelNuevo() {
    auto n = std::make_shared<brakmoor::Nivel>();
    game->ponerNivel(n);
    return n;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }
  // Frames until the level reaches the state, at most `limite`; true when it did.
  bool hasta(brakmoor::Nivel::EstadoJuego e, int limite = 2000) {
    for (int i = 0; i < limite; ++i) {
      if (game->nivel && game->nivel->estado() == e) return true;
      frames(1);
    }
    return game->nivel && game->nivel->estado() == e;
  }
  // A press and release at a logical point (the real pointer path).
  void clic(double x, double y) { clicLogico(*stage, *MAIN, x, y); }

  fs::path guardado;
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<brakmoor::MainClip> MAIN;
  brakmoor::Game* game = nullptr;
};

}  // namespace brakmoor::prueba
