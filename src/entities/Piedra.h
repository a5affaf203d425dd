#pragma once
// Boss 1's rock: still where it was put until it is aimed at a wizard.
#include "entities/ProyectilDirigido.h"

namespace brakmoor {

class Piedra : public ProyectilDirigido {
 public:
  static constexpr int32_t VELOCIDAD = 30;
  Piedra();

  void setMagoObj(const std::shared_ptr<Mago>& objetivo);
  void impacto(const std::shared_ptr<plat::DisplayObject>& objeto) override;
  // A rock never aimed stays still, also after a resume.
  void reanudar() override;

  bool apuntada() const { return apuntada_; }
  std::string nombreClase() const override { return "Piedra"; }

 private:
  bool apuntada_ = false;
};

}  // namespace brakmoor
