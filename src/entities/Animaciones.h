#pragma once
// The short-lived pictures of the play field: magic explosions, debris on curved paths, trail
// sparks, spark bursts and the big explosion. Every piece is a Tile registered in
// the world's efectos_array and placed relative to the level's background, board and balls.
#include <cstdint>

#include "entities/EntornoNivel.h"

namespace brakmoor {

class Animaciones {
 public:
  // Class-level operations only. Each effect is made in the level and world of the entity that
  // makes it (its entorno).
  Animaciones();

  // Spark row of spritesBolaExplosion for an impact: lightning 7, ice 11, fire 13, else 1.
  static int chispaIndexByIDImpacto(int IDImpacto);
  static void crearExplosionMagica(const EntornoNivel& entorno, double posX, double posY,
                                   int IDImpacto = 0);
  static void crearEscombros(const EntornoNivel& entorno, double posX, double posY,
                             int spriteIndex, int ancho = 70, int nEscombros = 0);
  static void crearChispaRastro(const EntornoNivel& entorno, double origenX, double origenY,
                                int indexChispa = 1, int childIndex = -1);
  static void crearExplosionChispas(const EntornoNivel& entorno, double origenX, double origenY,
                                    int indexChispa = 1, int nChispas = 0);
  static void crearExplosionGrande(const EntornoNivel& entorno, double posX = 0, double posY = 0,
                                   int childIndex = -1);

  // What the level does with every live effect when it pauses, resumes and ends: the pieces and
  // their tweens. Throws on an entry that is neither a Tile nor a SpriteTile.
  static void pausarEfectos(const Escenario& escenario);
  static void reanudarEfectos(const Escenario& escenario);
  static void killEfectos(const Escenario& escenario);
};

}  // namespace brakmoor
