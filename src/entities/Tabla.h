#pragma once
// The board the porters carry: follows the pointer, gives the feedback of ball bounces, arms the
// launch on a press, carries stuck spears and the curses.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Tile.h"
#include "entities/EfectoMaldicion.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class Bola;
class Lanza;

class Tabla : public plat::Sprite, public EnNivel {
 public:
  Tabla();
  ~Tabla() override;

  static constexpr uint32_t X_REBOTE_CON_ANGULO = 40;
  static constexpr double MEDIO_ANCHO = 75;  // half the hit box
  static constexpr double SEGUNDOS_ATURDIDO = 0.9;

  std::shared_ptr<plat::Shape> area;
  TilePtr spriteTabla;
  TilePtr spritePorteadores;
  uint32_t aturdido = 0;
  int corriendo = -1;  // -1 standing, 0 running left, 1 running right
  bool lentitud = false;
  bool confusion = false;
  bool debilidad = false;
  bool animDebilidad = false;
  std::vector<std::shared_ptr<Lanza>> lanzasClavadas;
  std::vector<EfectoMaldicionPtr> maldiciones;

  void reanudar();
  void esperar();
  void pausar();
  void kill();
  void impactoBola(const Bola& bola);
  void anadirMaldicion(uint32_t id);
  int indexMaldicion(uint32_t id) const;
  void eliminarMaldiciones();

  // The frame step and the press handler (public for the level's demo and for tests).
  void movimientoTabla();
  void toqueIniciado(plat::Event& e);

  bool despierta() const;
  nlohmann::json estadoDump() const;

 private:
  // The touch and the per-frame movement while the board listens.
  plat::Connection toque_, movimiento_;
  enum class Decision { SinCambio, Derecha, Izquierda, Parado };
  void pararEscucha();
  void aplicarDecision(Decision d);
  void porteadoresParados();
  std::shared_ptr<Tabla> propia();
};

using TablaPtr = std::shared_ptr<Tabla>;

}  // namespace brakmoor
