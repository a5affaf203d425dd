#pragma once
// A play field for the grid tests: the hub with blank sheets, MAIN on a 20 fps stage, a level
// standing in for the real one (balls, board and mana are plain test values), the background,
// the nine row markers and an empty grid of 81 cells.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/HojasSprites.h"
#include "core/MainClip.h"
#include "core/Tile.h"
#include "entities/Animaciones.h"
#include "entities/Enemigo.h"
#include "levels/CodigosCelda.h"
#include "platform/Stage.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/tween/TweenClock.h"
#include "play/Nivel.h"

namespace prueba {

// The fifteen sheets at their minimum size, written once per test binary.
inline std::string carpetaHojasRejilla() {
  static std::string carpeta = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("brakmoor_grid_sheets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sheets");
    for (const auto& h : brakmoor::hojas::HOJAS) {
      auto img = plat::Image::blank(brakmoor::hojas::anchoMinimo(h), brakmoor::hojas::altoMinimo(h));
      auto ruta = (dir / "sheets" / std::string(h.archivo)).string();
      if (IMG_SavePNG(img->surface(), ruta.c_str()) != 0)
        throw std::runtime_error("cannot write fixture sheet " + ruta);
    }
    return dir.string();
  }();
  return carpeta;
}

// Stands in for the level: the balls, the board and the mana are whatever the test sets.
struct NivelPrueba : brakmoor::Nivel {
  std::vector<plat::DisplayObjectPtr> bolas;
  plat::DisplayObjectPtr tabla;
  std::vector<plat::DisplayObjectPtr> vistasBolas() const override { return bolas; }
  plat::DisplayObjectPtr vistaTabla() const override { return tabla; }
  // A plain value: these tests are about what objects pay, not the level's spell rules.
  int32_t mana() const override { return manaPrueba; }
  void mana(int32_t valor) override { manaPrueba = valor; }
  int32_t manaPrueba = 0;
};

// An enemy of the spear orc's art that counts its shots.
struct OrcoPrueba : brakmoor::Enemigo {
  explicit OrcoPrueba(int golpesIniciales = 1, int mana = 1)
      : Enemigo(brakmoor::Game::instance().spritesObjetosHabilidad, 2) {
    golpes(golpesIniciales);
    mana_asignado = mana;
  }
  int disparos = 0;
  void lanzarHabilidad() override {
    Enemigo::lanzarHabilidad();
    ++disparos;
  }
  std::string nombreClase() const override { return "OrcoPrueba"; }
};

class Escena {
 public:
  explicit Escena(double fps = 20) {
    stage = plat::Stage::create(640, 960, fps);
    brakmoor::Fotograma::setStage(stage);
    brakmoor::AjustesJuego ajustes;
    ajustes.assetDir = carpetaHojasRejilla();
    brakmoor::Game::prepararInstancia(ajustes);
    brakmoor::Tile::frameRate = fps;
    brakmoor::Tile::escalaDefault = 3;
    game = &brakmoor::Game::instance();
    game->MAIN = brakmoor::MainClip::crear();
    stage->addChild(game->MAIN);
    game->STAGE = stage;
    game->escenario_array.assign(81, nullptr);
    nivel = std::make_shared<NivelPrueba>();
    game->nivel = nivel;
    nivel->backGround = brakmoor::Tile::crear(game->spritesFondo, 0);
    game->MAIN->addChildAt(nivel->backGround, 0);
    nivel->crearDepthsFila();
    nivel->bolaLanzada = true;
  }

  ~Escena() {
    for (auto& o : std::vector<brakmoor::ObjetoPtr>(game->escenario_array))
      if (o) o->kill();
    brakmoor::Animaciones::killEfectos();
    nivel->eliminarDepthsFila();
    game->nivel.reset();
    nivel.reset();
    brakmoor::Game::resetInstance();
    plat::resetTweens();
    brakmoor::Fotograma::setStage(nullptr);
  }

  // Places an object in its cell and its row's layer, as the level's factory does.
  template <class T>
  std::shared_ptr<T> poner(std::shared_ptr<T> o, int columna, int fila) {
    o->x = game->AREA_X1 + columna * 69.0;
    o->y = game->AREA_Y1 + fila * 69.0;
    brakmoor::NivelGestion::ponerEnCelda(columna + 9 * fila, o);
    game->MAIN->addChildAt(o, nivel->filaDepth(fila) + 1);
    return o;
  }
  brakmoor::ObjetoPtr codigo(int c, int columna, int fila) {
    auto o = brakmoor::CodigosCelda::crearObjeto(c);
    return o ? poner(o, columna, fila) : nullptr;
  }

  // A ball stand-in on MAIN: a 24 x 24 box.
  plat::DisplayObjectPtr bola(double bx, double by) {
    auto b = plat::Shape::rect(0, 0, 24, 24, 0xFFFFFF);
    b->x = bx;
    b->y = by;
    game->MAIN->addChild(b);
    nivel->bolas.push_back(b);
    return b;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }

  std::shared_ptr<plat::Stage> stage;
  brakmoor::Game* game = nullptr;
  std::shared_ptr<NivelPrueba> nivel;
};

// Live effect pieces of one sheet row.
inline int piezas(const brakmoor::EstructuraSpritesPtr& hoja, int fila) {
  int n = 0;
  for (auto& e : brakmoor::Tile::efectos_array)
    if (auto* t = dynamic_cast<brakmoor::Tile*>(e.get()); t && t->sheet() == hoja && t->fila == fila)
      ++n;
  return n;
}

}  // namespace prueba
