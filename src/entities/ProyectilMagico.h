#pragma once
// The wizards' magic bolt: homes on one grid object. With its target gone it flies straight on
// and explodes near the target's last point, or leaves the picture.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class Objeto;

class ProyectilMagico : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 25;
  static constexpr double DISTANCIA_EXPLOSION = 50;
  ProyectilMagico();

  std::weak_ptr<Objeto> objetivo;
  int32_t objX = 0;
  int32_t objY = 0;
  bool objetivoYaMuerto = false;

  void setObj(const std::shared_ptr<Objeto>& objeto);
  void accionesFrame() override;
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;
  // After the removal, the last bolt in flight ends the spell lock.
  void kill() override;

  std::string nombreClase() const override { return "ProyectilMagico"; }
  nlohmann::json estadoDump() const override;

 private:
  void apuntarAObjetivo(const Objeto& o);
  bool fueraDePantalla() const;
};

}  // namespace brakmoor
