#pragma once
// Parametric characters: one builder per kind, posed per frame, so every frame of an
// animation shows the same figure.

#include "Comun.h"

namespace arte {

enum class Cara { normal, grito, dolor, mareo, cerrada };

struct Pose {
    int cuerpoY = 0;              // bob of everything above the hips
    int inclina = 0;              // lean of the upper body, in pixels
    int piernaI = 0, piernaD = 0; // lift of each foot
    Punto manoI{-1, 6}, manoD{1, 6};  // hands relative to the shoulders
    Cara cara = Cara::normal;
    float arma = 0;               // weapon raise, 0 rest .. 1 fully raised
    bool impacto = false;         // a hit star on the body
};

enum class TipoOrco { lancero, acorazado, tambor, chaman, escudo, bomba, fantasma };

// The base orc poses shared by every advancing kind: idle, walk, charge, hit.
Pose poseBase(int frame);
// Draws an orc whose 23 x 23 footprint has its top-left at (ox, oy) of the cell.
void dibujarOrco(Imagen& celda, TipoOrco tipo, const Pose& pose, int ox, int oy, int frame);
// For a figure already outlined in tinta(): lights the inner edge of its top and left sides
// and rings the outline with a glow, so it stands out on ground of its own colours. The
// glow leaves the cell's top line and sides free.
void realzar(Imagen& figura, Color luz, Color halo);

}  // namespace arte
