#pragma once
// The short-lived pictures of the play field: magic explosions, debris on curved paths, trail
// sparks, spark bursts and the big explosion. Every piece is a Tile registered in
// the world's efectos_array and placed relative to the level's background, board and balls.
#include <cstdint>

namespace brakmoor {

class Animaciones {
 public:
  // Class-level operations only.
  Animaciones();

  // Spark row of spritesBolaExplosion for an impact: lightning 7, ice 11, fire 13, else 1.
  static int chispaIndexByIDImpacto(int IDImpacto);
  static void crearExplosionMagica(double posX, double posY, int IDImpacto = 0);
  static void crearEscombros(double posX, double posY, int spriteIndex, int ancho = 70,
                             int nEscombros = 0);
  static void crearChispaRastro(double origenX, double origenY, int indexChispa = 1,
                                int childIndex = -1);
  static void crearExplosionChispas(double origenX, double origenY, int indexChispa = 1,
                                    int nChispas = 0);
  static void crearExplosionGrande(double posX = 0, double posY = 0, int childIndex = -1);

  // What the level does with every live effect when it pauses, resumes and ends: the pieces and
  // their tweens. Throws on an entry that is neither a Tile nor a SpriteTile.
  static void pausarEfectos();
  static void reanudarEfectos();
  static void killEfectos();
};

}  // namespace brakmoor
