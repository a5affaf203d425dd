/*
 * Works out which face of a grid object a ball has touched and whether that hit can count.
 * rellenarDatos runs the steps in a fixed order, angle, face, exposure and heading, because the
 * later ones read the face chosen from the angle. The neighbours are looked up at the moment of
 * the call, so the answers hold only for that state of the grid.
 */
#include "entities/EstructuraImpactado.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "entities/Bola.h"
#include "entities/Objeto.h"

namespace brakmoor {

EstructuraImpactado::EstructuraImpactado(std::shared_ptr<Objeto> o) : objeto(std::move(o)) {}

bool EstructuraImpactado::esEtereo(const Objeto*) {
  // Only the ghost orc turns ethereal; it joins with the orc kinds.
  return false;
}

// Since y grows downwards, a ball straight above the centre gives -90, one to the right 0 and one
// below 90.
double EstructuraImpactado::getDireccionDesdeObjeto(const Bola& bola) const {
  const double mitad = objeto->anchoAlto / 2.0;
  return std::atan2(bola.y - (objeto->y + mitad), bola.x - (objeto->x + mitad)) * 180 /
         std::numbers::pi;
}

// The tests are strict, so exact diagonals fall to the vertical faces: -135 and -45 give ARRIBA,
// 45 and 135 give ABAJO.
void EstructuraImpactado::setDireccionImpacto(double a) {
  if (a > 135 || a < -135) direccionImpacto = Bola::IZDA;
  else if (a > -45 && a < 45) direccionImpacto = Bola::DCHA;
  else if (a < 0) direccionImpacto = Bola::ARRIBA;
  else direccionImpacto = Bola::ABAJO;
}

bool EstructuraImpactado::comprobarDireccionLibre() const {
  bool bandera = false;
  Vecino vecino;
  switch (direccionImpacto) {
    case Bola::IZDA: bandera = objeto->izdaLibre; vecino = objeto->vecinoIzda(); break;
    case Bola::DCHA: bandera = objeto->dchaLibre; vecino = objeto->vecinoDcha(); break;
    case Bola::ARRIBA: bandera = objeto->arribaLibre; vecino = objeto->vecinoArriba(); break;
    case Bola::ABAJO: bandera = objeto->abajoLibre; vecino = objeto->vecinoAbajo(); break;
    default: return false;
  }
  // A set flag settles the matter; a clear one is checked again against the real neighbour, so a
  // face whose neighbour has gone still counts as exposed.
  if (bandera) return true;
  if (!vecino.esObjeto()) return true;  // empty, or past the grid's edge
  return esEtereo(vecino.objeto.get());
}

void EstructuraImpactado::rellenarDatos(const Bola& bola,
                                        const std::vector<unsigned>& direccionesValidas) {
  gradosImpacto = getDireccionDesdeObjeto(bola);
  setDireccionImpacto(gradosImpacto);
  direccionLibre = comprobarDireccionLibre();
  direccionValida = std::find(direccionesValidas.begin(), direccionesValidas.end(),
                              direccionImpacto) != direccionesValidas.end();
}

}  // namespace brakmoor
