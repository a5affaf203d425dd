#pragma once
// What the grid scenes of the entity, orc and ball tests share: the hub on a stage with MAIN,
// a level object of the test's choosing with its row markers and an empty grid of 81 cells, the
// board and the nine wizards on demand, and a teardown that kills whatever the test left.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HojasEnBlanco.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/MainClip.h"
#include "core/Tile.h"
#include "entities/Animaciones.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/Lanza.h"
#include "entities/Mago.h"
#include "entities/Proyectil.h"
#include "entities/Tabla.h"
#include "platform/Stage.h"
#include "platform/headless/StateDump.h"
#include "platform/tween/TweenClock.h"
#include "play/Nivel.h"
#include "play/NivelGestion.h"

namespace brakmoor::prueba {

// The fifteen sheets at their minimum size, written once per test binary.
inline std::string carpetaHojasRejilla() {
  static std::string carpeta = [] {
    auto dir = std::filesystem::temp_directory_path() /
               ("brakmoor_grid_sheets_" + std::to_string(::getpid()));
    escribirHojasEnBlanco(dir);
    return dir.string();
  }();
  return carpeta;
}

struct OpcionesRejilla {
  double fps = 20;
  std::string sistema = "PC_RELEASE";
  std::string carpeta;  // the sheets; the blank grid sheets when empty
  bool fondo = true;    // the level's background under everything
  bool raizLogica = false;  // scripts' logical coordinates go through MAIN
};

template <class NivelT>
class EscenaRejilla {
 public:
  explicit EscenaRejilla(const OpcionesRejilla& o) : fps(o.fps) {
    stage = plat::Stage::create(640, 960, o.fps);
    brakmoor::Fotograma::setStage(stage);
    brakmoor::AjustesJuego a;
    a.assetDir = o.carpeta.empty() ? carpetaHojasRejilla() : o.carpeta;
    a.configuracion.system = o.sistema;
    brakmoor::Game::prepararInstancia(a);
    brakmoor::Tile::frameRate = o.fps;
    brakmoor::Tile::escalaDefault = 3;
    game = &brakmoor::Game::instance();
    MAIN = brakmoor::MainClip::crear();
    stage->addChild(MAIN);
    if (o.raizLogica) stage->setLogicalRoot(MAIN);
    game->MAIN = MAIN;
    game->STAGE = stage;
    Escenario::de(*game).escenario_array.assign(81, nullptr);
    nivel = std::make_shared<NivelT>();
    game->ponerNivel(nivel);
    if (o.fondo) {
      nivel->backGround = brakmoor::Tile::crear(game->spritesFondo, 0);
      MAIN->addChildAt(nivel->backGround, 0);
    }
    nivel->crearDepthsFila();
  }

  ~EscenaRejilla() {
    for (auto& p : std::vector(Escenario::de(*game).proyectiles_array)) p->kill();
    auto& bolas = static_cast<brakmoor::Nivel&>(*nivel).bolas;
    for (auto& b : std::vector(bolas)) b->kill();
    if (auto t = nivel->tabla_mc) {
      for (auto& l : std::vector(t->lanzasClavadas)) l->killClavada();
      t->kill();
    }
    for (auto& m : std::vector(Escenario::de(*game).magos_array)) m->kill();
    for (auto& o : std::vector(Escenario::de(*game).escenario_array))
      if (o) o->kill();
    brakmoor::Animaciones::killEfectos(Escenario::de(*game));
    nivel->eliminarDepthsFila();
    plat::resetTweens();
    game->nivel.reset();
    nivel.reset();
    brakmoor::Game::resetInstance();
    plat::StateDump::clear();
    stage->removeChildren();
    brakmoor::Fotograma::setStage(nullptr);
  }
  EscenaRejilla(const EscenaRejilla&) = delete;
  EscenaRejilla& operator=(const EscenaRejilla&) = delete;

  // Places an object in its cell and its row's layer, as the level's factory does; the faces
  // are left to the caller.
  template <class T>
  std::shared_ptr<T> ponerEnCelda(std::shared_ptr<T> o, int columna, int fila) {
    const int i = brakmoor::Escenario::indice(columna, fila);
    o->x = brakmoor::Escenario::esquina(i).x;
    o->y = brakmoor::Escenario::esquina(i).y;
    brakmoor::Escenario::ponerEnCelda(static_cast<uint32_t>(i), o);
    MAIN->addChildAt(o, nivel->filaDepth(fila) + 1);
    return o;
  }

  brakmoor::TablaPtr crearTabla(double x = 320, double y = 712) {
    auto t = std::make_shared<brakmoor::Tabla>();
    t->x = x;
    t->y = y;
    MAIN->addChild(t);
    nivel->tabla_mc = t;
    return t;
  }

  void crearMagos() {
    for (int i = 0; i < 9; ++i) {
      auto m = std::make_shared<brakmoor::Mago>();
      m->x = brakmoor::Escenario::xColumna(i);
      m->y = game->AREA_Y2 - brakmoor::Escenario::ANCHO_CASILLA;
      m->posicion = i;
      Escenario::de(*game).magos_array.push_back(m);
      MAIN->addChild(m);
    }
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }

  double fps;
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<brakmoor::MainClip> MAIN;
  brakmoor::Game* game = nullptr;
  std::shared_ptr<NivelT> nivel;
};

// Live effect pieces of one sheet row.
inline int piezas(const brakmoor::EstructuraSpritesPtr& hoja, int fila) {
  int n = 0;
  for (auto& e : *brakmoor::Escenario::actual().efectos_array)
    if (auto* t = dynamic_cast<brakmoor::Tile*>(e.get()); t && t->sheet() == hoja && t->fila == fila)
      ++n;
  return n;
}

}  // namespace brakmoor::prueba
