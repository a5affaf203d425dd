// The dialogs' windows: the message box and the rewarded-video offer share one framed slate, so
// the two read as the same family over the menus.
#include <algorithm>
#include <utility>

#include "Comun.h"

namespace arte {

namespace {

// Gold stud: a bright dot ringed by the darker gold.
void tachuela(Imagen& c, int x, int y) {
    c.rect(x - 1, y - 1, 3, 3, P(OCRE));
    c.set(x, y, P(AMARILLO));
    c.set(x - 1, y - 1, P(BLANCO));
}

}  // namespace

void ventanaDialogo(Imagen& c) {
    const int w = c.ancho(), h = c.alto();
    // The wooden frame with its grain running along it.
    panel(c, 1, 1, w - 2, h - 2, MARRON, ARENA, CAOBA, 4);
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const bool lado = x < 7 || x >= w - 7, borde = y < 7 || y >= h - 7;
            if (!lado && !borde) continue;
            const float v = lado && !borde ? ruido(x * 3.f, y * 0.25f, 6, 321) : ruido(x * 0.25f, y * 3.f, 6, 123);
            if (v > 0.72f && c.at(x, y) == P(MARRON)) c.set(x, y, P(CAOBA));
        }
    // Gold trim round the slate, lit on its upper and left sides.
    c.marco(5, 5, w - 10, h - 10, P(OCRE));
    c.rect(5, 5, w - 10, 1, P(AMARILLO)), c.rect(5, 5, 1, h - 10, P(AMARILLO));
    // The slate the white texts stand on, sunk below the trim: indigo, a step lighter than the
    // night skies and dark panels of the menus under the dim layer, so the window stands out
    // there too; it darkens toward its rim.
    c.rect(6, 6, w - 12, h - 12, tinta());
    for (int y = 7; y < h - 7; ++y)
        for (int x = 7; x < w - 7; ++x) {
            const int d = std::min({x - 7, y - 7, w - 8 - x, h - 8 - y});
            c.set(x, y, rampa({NOCHE, INDIGO}, std::min(0.99f, d / 5.f), x, y));
        }
    c.rect(7, 7, w - 14, 1, P(NEGRO));
    c.marco(9, 9, w - 18, h - 18, P(CIRUELA));
    // Iron corner plates with a gold stud, and a gold crest in the middle of the top bar.
    for (auto [x, y] : {std::pair{1, 1}, {w - 9, 1}, {1, h - 9}, {w - 9, h - 9}}) {
        c.rect(x, y, 8, 8, P(GRIS_OSC)), c.marco(x, y, 8, 8, tinta());
        c.rect(x + 1, y + 1, 6, 1, P(GRIS_AZUL));
        tachuela(c, x + 4, y + 4);
    }
    const int m = w / 2;
    c.poligono({{m - 7.f, 3.f}, {m + 7.f, 3.f}, {m + 3.f, 7.5f}, {m - 3.f, 7.5f}}, P(OCRE));
    c.rect(m - 6, 3, 13, 1, P(AMARILLO));
    tachuela(c, m, 5);
    for (int y : {h / 2 - 1}) tachuela(c, 3, y), tachuela(c, w - 4, y);
    marcoNegro(c, 0, 0, w, h);
}

void pintarComprasMenu(int, int, Imagen& c, Azar&) {
    ventanaDialogo(c);
    const int w = c.ancho();
    // The video icon sits in a gold-rimmed socket (its 20-pixel cell centred, top at 193 / 3),
    // flanked by two gold rules that part the message from the choice below.
    const float cx = w / 2.f, cy = 193 / 3.f + 10;
    c.elipse(cx, cy, 14, 14, tinta());
    c.elipse(cx, cy, 13, 13, P(OCRE));
    c.elipse(cx - 0.5f, cy - 0.5f, 12, 12, P(AMARILLO));
    c.elipse(cx, cy, 11.5f, 11.5f, P(OCRE));
    c.elipse(cx, cy, 10.5f, 10.5f, P(NEGRO));
    const int y = static_cast<int>(cy);
    for (auto [a, b] : {std::pair{16, static_cast<int>(cx) - 17}, {static_cast<int>(cx) + 17, w - 16}}) {
        c.rect(a, y, b - a + 1, 1, P(OCRE));
        c.rect(a + 2, y - 1, b - a - 3, 1, P(CAOBA));
    }
    tachuela(c, 15, y), tachuela(c, w - 16, y);
}

}  // namespace arte
