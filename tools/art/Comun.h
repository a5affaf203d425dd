#pragma once
// Shared by the builders: the palette by name and the per-sheet drawing entry points.

#include "Arte.h"

namespace arte {

// Palette slots, in the order of assets/art/paleta.txt (a 32-colour public palette).
enum Pal : int {
    NEGRO, NOCHE, CIRUELA, CAOBA, MARRON, NARANJA, ARENA, PIEL,
    AMARILLO, LIMA, VERDE, ESMERALDA, OLIVA, MUSGO, PIZARRA, INDIGO,
    AZUL_MAR, AZUL, CELESTE, CIAN, HIELO, BLANCO, GRIS_AZUL, GRIS,
    GRIS_OSC, PIEDRA, VIOLETA, ROJO, ROSA, MAGENTA, CAQUI, OCRE,
};

// The sources of the run being compiled.
const Fuentes& fuentes();
// The palette of the run being compiled.
Color P(int slot);
Color P(int slot, int alfa);
const Dibujo& dibujo(const std::string& nombre);
// Paints a hand-drawn picture with its top-left at (x, y); espejo flips it left-right.
void estampar(Imagen& img, const Dibujo& d, int x, int y, bool espejo = false);

// The outline colour of every character and object.
inline Color tinta() { return P(NOCHE); }

// One entry per sheet: draws cell `frame` of row `fila` into `celda` (already sized).
using Pintor = void (*)(int fila, int frame, Imagen& celda, Azar& azar);

void pintarBoss(int fila, int frame, Imagen& c, Azar& azar);
void pintarBolaExplosion(int fila, int frame, Imagen& c, Azar& azar);
void pintarIconosFeedback(int fila, int frame, Imagen& c, Azar& azar);
void pintarMago(int fila, int frame, Imagen& c, Azar& azar);
void pintarObjetosHabilidad(int fila, int frame, Imagen& c, Azar& azar);
void pintarTablaPorteadores(int fila, int frame, Imagen& c, Azar& azar);
void pintarProyectiles(int fila, int frame, Imagen& c, Azar& azar);
void pintarObjetosMenu(int fila, int frame, Imagen& c, Azar& azar);
void pintarPausa(int fila, int frame, Imagen& c, Azar& azar);
void pintarTutorial(int fila, int frame, Imagen& c, Azar& azar);
void pintarFondo(int fila, int frame, Imagen& c, Azar& azar);
// The dialogs' framed slate (Dialogos.cpp), and the video offer's window on it.
void ventanaDialogo(Imagen& c);
void pintarComprasMenu(int fila, int frame, Imagen& c, Azar& azar);

// ---- shared by the landscape builders ----
// Smooth value noise in [0, 1) at the given feature size, and three octaves of it.
float ruido(float x, float y, float escala, std::uint32_t semilla);
float fractal(float x, float y, float escala, std::uint32_t semilla);
// 4 x 4 ordered dither threshold in (0, 1).
float bayer(int x, int y);
// Picks one of the ramp's colours for value v in [0, 1], dithering between neighbours.
Color rampa(const std::vector<int>& slots, float v, int x, int y);
// The ground colours of a zone (0-5), shared by its play field and its map.
struct Zona {
    std::vector<int> suelo, camino, borde;
    float contraste;  // how much the ground texture varies under the grid
};
Zona zona(int z);

// A bevelled panel: light top edge, dark bottom edge, rounded corners.
void panel(Imagen& c, int x, int y, int w, int h, int relleno, int luz, int sombra, int radio = 2);
// Dark outline around what lies inside the rectangle, on its transparent side.
void marcoNegro(Imagen& c, int x, int y, int w, int h);

void pintarFondoMenu(int fila, int frame, Imagen& c, Azar& azar);
// The game's name in the title's gold letters at their small size, centred, its top at y.
void rotuloJuego(Imagen& c, int y);
// The credits picture: the game's emblem.
void pintarCreditos(int fila, int frame, Imagen& c, Azar& azar);
void pintarFondoMundo(int fila, int frame, Imagen& c, Azar& azar);

// A plain framed panel with a number-free mark that moves with the frame: for cells whose
// real picture is still to come.
void panelProvisional(Imagen& c, int frame, Color fondo, Color borde);

// The play screen's bar art (Marcador.cpp): the bar, an aim slot's badge (its glyph comes on
// top), the pause and spells buttons, and the spells list's strips.
void barraMarcador(Imagen& c);
void insigniaObjetivo(Imagen& c, int fila);
void botonFinal(Imagen& c, int fila, int frame);
void tiraPergamino(Imagen& c, bool compacta, bool aLaIzquierda);

}  // namespace arte
