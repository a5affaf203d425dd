// The saved game's loader with its migrations: any stored file loads (damaged values take their
// defaults), and load, save, load gives the same fields.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "HojasEnBlanco.h"
#include "core/Game.h"
#include "platform/storage/SharedObject.h"

namespace fs = std::filesystem;
using brakmoor::Game;
using plat::SharedObject;

namespace {

// One hub for the whole run, on blank sheets: building it per input would cost more than loading.
Game& hub() {
  static Game* game = [] {
    std::string tmpl = (fs::temp_directory_path() / "brakmoor-fuzz-save-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) __builtin_trap();
    const fs::path dir = tmpl;
    brakmoor::prueba::escribirHojasEnBlanco(dir / "assets");
    SharedObject::setFolder(dir / "save");
    brakmoor::AjustesJuego ajustes;
    ajustes.assetDir = (dir / "assets").string();
    Game::prepararInstancia(ajustes);
    std::cerr.rdbuf(nullptr);  // the store reports every damaged file
    return &Game::instance();
  }();
  return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Game& game = hub();
  const fs::path file = SharedObject::folder() / SharedObject::fileNameFor(Game::NOMBRE_PARTIDA_GUARDADA);
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  SharedObject::closeAll();
  game.loadGame();
  const auto first = game.estadoGuardado();
  game.saveGame();
  SharedObject::closeAll();
  game.loadGame();
  if (game.estadoGuardado() != first) __builtin_trap();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(file.parent_path(), ec)) fs::remove(e.path(), ec);
  return 0;
}
