#pragma once
// A play field for the orcs and projectiles: the hub with blank sheets on a stage at a chosen
// frame rate, a real level object with its board, the nine wizards, the row markers and an empty
// grid of 81 cells; the ball counts as in play.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/Escena.h"  // the blank sheets of the grid tests
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/MainClip.h"
#include "core/Tile.h"
#include "core/Utils.h"
#include "entities/Animaciones.h"
#include "entities/Lanza.h"
#include "entities/Mago.h"
#include "entities/Proyectil.h"
#include "entities/Tabla.h"
#include "levels/CodigosCelda.h"
#include "platform/Stage.h"
#include "platform/headless/StateDump.h"
#include "platform/tween/TweenClock.h"
#include "play/Nivel.h"

namespace orcos {

using namespace brakmoor;

struct Opciones {
  double fps = 20;
  std::string sistema = "PC_RELEASE";
  bool tabla = true;
  bool magos = true;
};

class Escena {
 public:
  explicit Escena(Opciones o = {}) : fps(o.fps) {
    stage = plat::Stage::create(640, 960, o.fps);
    Fotograma::setStage(stage);
    AjustesJuego a;
    a.assetDir = prueba::carpetaHojasRejilla();
    a.configuracion.system = o.sistema;
    Game::prepararInstancia(a);
    Tile::frameRate = o.fps;
    Tile::escalaDefault = 3;
    Utils::sembrar(12345);
    game = &Game::instance();
    game->MAIN = MainClip::crear();
    stage->addChild(game->MAIN);
    game->STAGE = stage;
    game->opciones_efectos_activados = false;
    game->escenario_array.assign(81, nullptr);
    nivel = std::make_shared<Nivel>();
    game->nivel = nivel;
    nivel->backGround = Tile::crear(game->spritesFondo, 0);
    game->MAIN->addChildAt(nivel->backGround, 0);
    nivel->crearDepthsFila();
    nivel->bolaLanzada = true;
    if (o.tabla) {
      tabla = std::make_shared<Tabla>();
      tabla->x = 320;
      tabla->y = 712;
      game->MAIN->addChild(tabla);
      nivel->tabla_mc = tabla;
    }
    if (o.magos)
      for (int i = 0; i < 9; ++i) {
        auto m = std::make_shared<Mago>();
        m->x = game->AREA_X1 + 69.0 * i;
        m->y = game->AREA_Y2 - 69.0;
        m->posicion = i;
        game->magos_array.push_back(m);
        game->MAIN->addChild(m);
      }
  }

  ~Escena() {
    for (auto& p : std::vector(game->proyectiles_array)) p->kill();
    if (tabla) {
      for (auto& l : std::vector(tabla->lanzasClavadas)) l->killClavada();
      tabla->kill();
    }
    for (auto& m : std::vector(game->magos_array)) m->kill();
    for (auto& o : std::vector(game->escenario_array))
      if (o) o->kill();
    Animaciones::killEfectos();
    nivel->eliminarDepthsFila();
    plat::resetTweens();
    game->nivel.reset();
    nivel.reset();
    Game::resetInstance();
    plat::StateDump::clear();
    Fotograma::setStage(nullptr);
  }
  Escena(const Escena&) = delete;
  Escena& operator=(const Escena&) = delete;

  // Places an object in its cell and its row's layer, as the level's factory does.
  template <class T>
  std::shared_ptr<T> poner(std::shared_ptr<T> o, int columna, int fila) {
    o->x = game->AREA_X1 + columna * 69.0;
    o->y = game->AREA_Y1 + fila * 69.0;
    NivelGestion::ponerEnCelda(uint32_t(columna + 9 * fila), o);
    game->MAIN->addChildAt(o, nivel->filaDepth(fila) + 1);
    NivelGestion::calcularVecinos();
    return o;
  }
  template <class T, class... A>
  std::shared_ptr<T> orco(int columna, int fila, A&&... args) {
    return poner(std::make_shared<T>(std::forward<A>(args)...), columna, fila);
  }
  // A kind made by its cell code, as the level's factory makes it.
  template <class T>
  std::shared_ptr<T> codigo(int c, int columna, int fila) {
    return std::dynamic_pointer_cast<T>(poner(CodigosCelda::crearObjeto(c), columna, fila));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }
  // Frames run until the condition holds (the frame that made it hold counts); -1 past the limit.
  int framesHasta(const std::function<bool()>& cond, int limite = 5000) {
    for (int i = 1; i <= limite; ++i) {
      stage->advanceFrame();
      if (cond()) return i;
    }
    return -1;
  }
  int f(double segundos) const { return static_cast<int>(fps * segundos); }

  template <class T>
  std::vector<std::shared_ptr<T>> proyectiles() const {
    std::vector<std::shared_ptr<T>> r;
    for (auto& p : game->proyectiles_array)
      if (auto t = std::dynamic_pointer_cast<T>(p)) r.push_back(t);
    return r;
  }
  std::shared_ptr<Mago> mago(int columna) const { return Proyectil::magoEnColumna(columna); }
  int magosVivos() const { return static_cast<int>(game->magos_array.size()); }

  double fps;
  std::shared_ptr<plat::Stage> stage;
  Game* game = nullptr;
  std::shared_ptr<Nivel> nivel;
  TablaPtr tabla;
};

}  // namespace orcos
