/*
 * Sets up a whole running game for a test, without a window, and takes it apart again afterwards.
 * The constructor points storage at a folder, builds the stage and its root clip, prepares the
 * Game instance from the chosen options and links the two. Tests then advance time with frames()
 * and compare or plant the save file. Stage, storage, tweens and game are reached through static
 * calls, so a Hub resets state that a second living Hub would also be using; create them one after
 * another.
 */
#pragma once
// A hub on a stage of chosen size and frame rate, with its own empty storage folder; everything
// it made is torn down with it.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "LimpiezaCarpetas.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/MainClip.h"
#include "core/Soporte.h"
#include "platform/Stage.h"
#include "platform/headless/StateDump.h"
#include "platform/storage/SharedObject.h"
#include "platform/tween/TweenClock.h"

namespace brakmoor::prueba {

namespace fs = std::filesystem;

struct OpcionesHub {
  std::string system = "PC_RELEASE";
  std::string fabricante = "Linux";
  int ancho = 640;
  int alto = 960;
  double fps = 20;
  int FORCE_NO_SOUND = 0;
};

// A fresh, empty folder under the temporary directory.
inline fs::path carpetaNuevaHub(const std::string& etiqueta) {
  // The process id separates test programs running side by side and the counter separates calls
  // within one, so process 4321 gets brakmoor_hub_4321_save_0, then brakmoor_hub_4321_save_1.
  static std::atomic<int> n{0};
  auto dir = fs::temp_directory_path() /
             ("brakmoor_hub_" + std::to_string(::getpid()) + "_" + etiqueta + "_" +
              std::to_string(n++));
  // Process ids get reused, so a folder of the same name may be left from an earlier run; it must
  // go or the new one would not be empty.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

class Hub {
 public:
  // Passing the guardado of an earlier Hub makes this one start from the save left there; an empty
  // path asks for a fresh folder.
  explicit Hub(const OpcionesHub& o = {}, fs::path carpetaGuardado = {}) {
    guardado = carpetaGuardado.empty() ? carpetaNuevaHub("save") : carpetaGuardado;
    plat::SharedObject::setFolder(guardado);
    stage = plat::Stage::create(o.ancho, o.alto, o.fps);
    stage->setTouchMode(o.system == "MOBILE");
    brakmoor::Fotograma::setStage(stage);
    MAIN = brakmoor::MainClip::crear();
    stage->addChild(MAIN);
    stage->setLogicalRoot(MAIN);
    brakmoor::AjustesJuego a;
    a.configuracion.system = o.system;
    a.configuracion.FORCE_NO_SOUND = o.FORCE_NO_SOUND;
    a.fabricante = o.fabricante;
    a.assetDir = carpetaHojas();
    // The settings are handed over before instance() is called, and the STAGE and MAIN links are
    // filled in afterwards.
    brakmoor::Game::prepararInstancia(a);
    game = &brakmoor::Game::instance();
    game->STAGE = stage;
    game->MAIN = MAIN;
  }
  ~Hub() {
    // stage and MAIN are members, so they outlive this body and are still valid during all of
    // these steps.
    plat::resetTweens();
    brakmoor::Game::resetInstance();
    plat::StateDump::clear();
    plat::SharedObject::closeAll();
    stage->removeChildren();
  }
  Hub(const Hub&) = delete;
  Hub& operator=(const Hub&) = delete;

  void frames(int n) { prueba::frames(stage, n); }

  fs::path ficheroGuardado() const {
    return guardado / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA);
  }
  // A file that does not exist gives an empty string, the same as an empty file.
  std::string leerGuardado() const {
    std::ifstream in(ficheroGuardado(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Open shared objects are closed before their file is replaced. The temporary stream closes at
  // the end of its statement, so the text is written out when this returns.
  void escribirGuardado(const std::string& texto) const {
    plat::SharedObject::closeAll();
    std::ofstream(ficheroGuardado(), std::ios::binary | std::ios::trunc) << texto;
  }

  fs::path guardado;
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<brakmoor::MainClip> MAIN;
  // Not owned: it points at the instance that the destructor resets.
  brakmoor::Game* game = nullptr;
};

}  // namespace brakmoor::prueba
