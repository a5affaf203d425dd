#pragma once
// Shared pieces of the core tests: a stage that drives the frame event, small fixture sheets, and
// a folder of the fifteen game sheets drawn at their minimum size.
#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "HojasEnBlanco.h"
#include "core/EstructuraSprites.h"
#include "core/Fotograma.h"
#include "core/HojasSprites.h"
#include "core/Tile.h"
#include "platform/Stage.h"
#include "platform/display/Image.h"

namespace brakmoor::prueba {

// A stage at the given frame rate that the core code counts frames on.
inline std::shared_ptr<plat::Stage> escenario(double fps = 20) {
  auto s = plat::Stage::create(640, 960, fps);
  brakmoor::Fotograma::setStage(s);
  return s;
}

inline void frames(const std::shared_ptr<plat::Stage>& s, int n) {
  for (int i = 0; i < n; ++i) s->advanceFrame();
}

// A sheet without a file: row 0 holds 10 x 10 cells, row 1 holds 5 x 20 cells, row 2 8 x 4.
inline brakmoor::EstructuraSpritesPtr hojaPequena() {
  return std::make_shared<brakmoor::EstructuraSprites>(
      plat::Image::blank(80, 34),
      std::vector<brakmoor::EstructuraPosicion>{{0, 10, 10}, {10, 5, 20}, {30, 8, 4}});
}

// Temporary folders made by the helpers below; removed when the test binary exits.
struct CarpetasTemporales {
  std::vector<std::filesystem::path> carpetas;
  ~CarpetasTemporales() {
    std::error_code ec;
    for (auto& c : carpetas) std::filesystem::remove_all(c, ec);
  }
};
inline CarpetasTemporales carpetasTemporales;

// Writes the fifteen sheets of the table, each at its minimum size, into <carpeta>/sheets once
// per test binary and returns <carpeta>.
inline std::string carpetaHojas() {
  static std::string carpeta = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("brakmoor_core_sheets_" + std::to_string(::getpid()));
    // A run that was killed leaves its folder behind; a later run may get the same process id.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "sheets");
    carpetasTemporales.carpetas.push_back(dir);
    // The language files come from the build, so that a run from this folder finds them.
    auto lang = std::filesystem::path(BRAKMOOR_ASSET_DIR) / "lang";
    if (std::filesystem::exists(lang))
      std::filesystem::copy(lang, dir / "lang", std::filesystem::copy_options::recursive |
                                                    std::filesystem::copy_options::overwrite_existing);
    // So do the sounds, which the entry loads; a link is enough.
    auto sonido = std::filesystem::path(BRAKMOOR_ASSET_DIR) / "sound";
    if (std::filesystem::exists(sonido)) std::filesystem::create_directory_symlink(sonido, dir / "sound");
    escribirHojasEnBlanco(dir);
    return dir.string();
  }();
  return carpeta;
}

// An empty storage folder of this test binary, so that no test touches the user's saved game.
inline std::string carpetaGuardado() {
  static std::string carpeta = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("brakmoor_core_save_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    carpetasTemporales.carpetas.push_back(dir);
    return dir.string();
  }();
  return carpeta;
}

// Restores the tile statics that start-up sets, whatever a test did.
struct TileConfigurado {
  explicit TileConfigurado(double fps = 20, double escala = 3) {
    brakmoor::Tile::frameRate = fps;
    brakmoor::Tile::escalaDefault = escala;
  }
  ~TileConfigurado() {
    brakmoor::Tile::frameRate = 0;
    brakmoor::Tile::escalaDefault = 1;
  }
};

}  // namespace brakmoor::prueba
