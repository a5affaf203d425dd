#pragma once
// The record of one grid object touched by a ball in one frame: the angle and face of the hit,
// whether that face is exposed and whether the ball's heading allows a hit on it.
#include <memory>
#include <vector>

namespace brakmoor {

class Bola;
class Objeto;

class EstructuraImpactado {
 public:
  explicit EstructuraImpactado(std::shared_ptr<Objeto> objeto);

  std::shared_ptr<Objeto> objeto;
  double gradosImpacto = 0;
  unsigned direccionImpacto = 0;
  bool direccionLibre = false;
  bool direccionValida = false;

  // Fills the hit data from the ball's position at the moment of the call.
  void rellenarDatos(const Bola& bola, const std::vector<unsigned>& direccionesValidas);
  // Angle in degrees from the centre of the object's cell to the ball's centre, -180 to 180.
  double getDireccionDesdeObjeto(const Bola& bola) const;
  void setDireccionImpacto(double grados);
  bool comprobarDireccionLibre() const;

  // Whether a grid object lets the ball through (an ethereal ghost).
  static bool esEtereo(const Objeto* objeto);
};

}  // namespace brakmoor
