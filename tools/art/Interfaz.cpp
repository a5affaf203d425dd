#include "Comun.h"
#include <algorithm>
#include <string>
namespace arte {
void panelProvisional(Imagen& c, int frame, Color fondo, Color borde) {
    int w = c.ancho(), h = c.alto();
    c.rect(0, 0, w, h, borde);
    if (w > 2 && h > 2) c.rect(1, 1, w - 2, h - 2, fondo);
    // A mark that walks along the diagonal keeps neighbouring frames apart.
    int n = std::max(1, std::min(w, h) / 4);
    int px = (frame * 3) % std::max(1, w - n), py = (frame * 2) % std::max(1, h - n);
    c.rect(px, py, n, n, P(BLANCO));
    if (w >= 16 && h >= 9) escribir(c, 2, h - 7, std::to_string(frame), P(BLANCO));
}
void pintarIconosFeedback(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(VIOLETA), tinta()); }
void pintarObjetosMenu(int fila, int frame, Imagen& c, Azar&) {
    if (fila == 8) { estampar(c, dibujo("estrella"), 0, 0); return; }
    panelProvisional(c, frame, P(OCRE), tinta());
}
void pintarPausa(int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(INDIGO), tinta()); }
void pintarProvisional(IdHoja, int, int frame, Imagen& c, Azar&) { panelProvisional(c, frame, P(GRIS_OSC), P(NEGRO)); }
}
