#pragma once
// The bomb orc: ordered by the director, it walks down its free column to the last row and
// throws bombs at the wizards there; killed, it explodes and hits its four neighbours.
#include <optional>
#include <vector>

#include "entities/Enemigo.h"

namespace brakmoor {

class OrcoBomba : public Enemigo {
 public:
  static constexpr double SEGUNDOS_BOMBA = 1.5;
  static constexpr uint32_t FRAMES_BOOM = 12;
  OrcoBomba();

  bool kamikaze = false;
  // Target columns still to be bombed; none before the first throw.
  std::optional<std::vector<int>> bombasPorLanzar;

  // False in row 8, else true when every cell below in the column is empty.
  bool estaElCaminoLibre() const;
  void animacionLanzamiento();
  void lanzarBomba(int columna);
  // A bomb's landing: the big explosion, the bomb goes, the wizards of the three columns die.
  // The bomb lands after its thrower may be gone: the thrower's level comes with it.
  static void matarMagos(const EntornoNivel& entorno, const std::shared_ptr<SpriteTile>& bomba,
                         int columna);
  // The wizards' line: screen height less the kept band, the heads-up display and half a cell.
  double lineaMagos() const;

  void lanzarHabilidad() override;
  void ordenarAvance(int destino = -1) override;
  void avanceConcluido() override;
  void reanudar() override;
  void descongelar() override;
  void animAndar() override;
  void parado() override;
  void eliminarObjeto(int impacto = 0) override;

  std::string nombreClase() const override { return "OrcoBomba"; }
  int codigo() const override { return 13; }
  bool rearmaTrasInterrupcion() const override { return true; }
  double segundosEntreQuemaduras() const override { return kamikaze ? 2 : 3; }

 private:
  // A walking orc carries on: the throw in row 8, else its next step.
  void continuarCamino();
  bool yaHaAndado_ = false;
};

}  // namespace brakmoor
