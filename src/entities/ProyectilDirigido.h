#pragma once
// A projectile that flies along a heading in degrees, in screen axes (0 right, 90 down).
//
// When `rotable` is set only the picture turns with the heading, about the projectile's origin;
// the container and its hit box never rotate, so every hit box stays the axis-aligned rectangle
// its kind gives it.
#include "entities/Proyectil.h"

namespace brakmoor {

class ProyectilDirigido : public Proyectil {
 public:
  ProyectilDirigido(int fila, double direccionInicial, bool rotable);

  bool rotable = false;
  // The wizard an aimed kind was thrown at (kept weakly), or none.
  std::weak_ptr<Mago> mago;

  // Brought into [0, 360) by one step: above 360 minus 360, below 0 plus 360, 360 becomes 0.
  virtual void direccion(double valor);
  void avanzar() override;
  // Degrees from the projectile to a point; the point's coordinates are cut to integers.
  virtual double direccionHacia(double posX, double posY) const;
  virtual double avanceX() const;
  virtual double avanceY() const;
  virtual double direccion() const { return direccion_; }
  virtual double direccionRad() const;

  // Aims once at a wizard's centre (x + half its on-screen width, y + half its height) and keeps
  // it as `mago`; there is no homing.
  void apuntarAMago(const std::shared_ptr<Mago>& objetivo);

  double direccionDump() const override { return direccion_; }
  std::string nombreClase() const override { return "ProyectilDirigido"; }

 protected:
  // The blow of an aimed throw, then its end: the wizard it reached dies under a burst of sparks;
  // anything else (the board) gets the sparks, and debris when the kind leaves some (row >= 0).
  void estallar(const std::shared_ptr<plat::DisplayObject>& objeto, int filaChispas,
                int filaEscombros = -1);
  // Turns the picture to the heading (a no-op unless rotable).
  void orientarImagen();
  void colocarImagen(double ox, double oy) override;

 private:
  double direccion_ = 0;
};

}  // namespace brakmoor
