#pragma once
// One active curse on the board: its icon and shrinking time bar beside the board, its effect on
// the porters, and its duration on the tween clock.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Tile.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/tween/PropertyTween.h"

namespace brakmoor {

class Tabla;

class EfectoMaldicion : public std::enable_shared_from_this<EfectoMaldicion> {
 public:
  static constexpr uint32_t LENTITUD = 1;
  static constexpr uint32_t CONFUSION = 2;
  static constexpr uint32_t DEBILIDAD = 3;
  static constexpr int Y_ICONO = 70;
  static constexpr int ALTO_GRUPO = 15;

  struct Propiedades {
    double velocidad = 0;      // slowness: px per 1/30 s
    double segsAturdido = 0;   // weakness: stun in seconds
  };
  struct EstructuraEfectos {
    uint32_t colorBarra = 0;
    bool tinte = false;        // tints the porters
    uint32_t colorTinte = 0;
    double fuerzaTinte = 0;
    bool estrellas = false;    // stars over the porters
  };
  struct Datos {
    uint32_t duracion;
    const char* nombreVariable;
    Propiedades propiedades;
    EstructuraEfectos estructuraEfectos;
  };
  // The table of the three curses; an unknown id throws std::out_of_range.
  static const Datos& datos(uint32_t id_maldicion);

  // Builds the curse on the board and starts it.
  static std::shared_ptr<EfectoMaldicion> crear(uint32_t id_maldicion,
                                                const std::shared_ptr<Tabla>& tabla);
  EfectoMaldicion(uint32_t id_maldicion, const std::shared_ptr<Tabla>& tabla);

  uint32_t id;
  uint32_t duracion;
  std::string nombreVariable;
  Propiedades propiedades;
  EstructuraEfectos estructuraEfectos;
  plat::SpritePtr contenedor;
  TilePtr icono;
  std::shared_ptr<plat::Shape> barraTiempo;
  std::shared_ptr<plat::PropertyTween> tweenTiempo;
  TilePtr estrellas;

  void reset();
  void pausar();
  void reanudar();
  void eliminarMaldicion();
  // Seconds left on the bar.
  double tiempoRestante() const;

 private:
  void iniciar();
  void ponerBandera(bool valor);
  std::weak_ptr<Tabla> tabla_;
};

using EfectoMaldicionPtr = std::shared_ptr<EfectoMaldicion>;

}  // namespace brakmoor
