#pragma once
// Everything that flies in the play area besides the ball. The base keeps the hit list, tests it
// every frame, hands the first touch to the kind's reaction and removes projectiles that fall off
// the bottom; the kinds make their picture and hit box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/SpriteTile.h"
#include "platform/display/Geometry.h"
#include "platform/display/Shape.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class Game;
class Mago;
class Tabla;

class Proyectil : public SpriteTile, public EnNivel {
 public:
  // What a projectile can hit: the object and the hit box it tests. Held weakly: a projectile
  // never keeps a dead wizard, board or grid object alive.
  struct Blanco {
    std::weak_ptr<plat::DisplayObject> objeto;
    std::weak_ptr<plat::DisplayObject> area;
  };

  // The picture is row `fila` of spritesProyectilesParticulas; the frame step starts at once.
  explicit Proyectil(int fila);
  ~Proyectil() override;

  // Pixels per 1/30 s.
  int32_t velocidad = 0;
  std::shared_ptr<plat::Shape> area;
  std::vector<Blanco> impactaCon;
  Game& game;

  virtual void impactaConMagos();
  void kill() override;
  virtual void esperar();
  void pausar() override;
  void reanudar() override;
  // The reaction to the first listed object touched; every kind removes itself at its end.
  virtual void impacto(const std::shared_ptr<plat::DisplayObject>& objeto);
  virtual void accionesFrame();
  virtual void avanzar();

  // Appends the level's board to the hit list (nothing without a board).
  void impactaConTabla();
  void impactaConObjeto(const std::shared_ptr<plat::DisplayObject>& objeto,
                        const std::shared_ptr<plat::DisplayObject>& areaObjeto);

  // What a thrower does after making and placing one: on top of the display, into
  // proyectiles_array.
  static void lanzar(const std::shared_ptr<Proyectil>& p);
  // One frame's move for a speed: speed x 30 / frame rate.
  static double pasoPorFrame(double velocidad);
  // The centre of a wizard's hit box, in its parent's space.
  static plat::Point centroArea(const Mago& m);

  // The frame step is running.
  bool enVuelo() const { return paso_.connected(); }
  bool muerto() const { return muerto_; }

  virtual std::string nombreClase() const { return "Proyectil"; }
  virtual double direccionDump() const { return 90; }
  // kind, x, y, heading, speed.
  virtual nlohmann::json estadoDump() const;
  // The projectiles section of the headless dump.
  static nlohmann::json estadoProyectiles();

 protected:
  void iniciarPaso();
  void detenerPaso();
  void crearArea(double ax, double ay, double ancho, double alto);
  // The picture's on-screen size before any turn.
  double anchoImagen() const;
  double altoImagen() const;
  // Places the picture with its top-left at (ox, oy) of this container.
  virtual void colocarImagen(double ox, double oy);
  double imagenX_ = 0, imagenY_ = 0;

 private:
  plat::Connection paso_;  // the frame step while in flight
  bool muerto_ = false;
};

using ProyectilPtr = std::shared_ptr<Proyectil>;

}  // namespace brakmoor
