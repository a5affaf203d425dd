// The credits picture: the game's emblem, its name in gold over a night sky with a scene of the
// play field (two orcs, the ball in flight, the board on its porters). The sheet is shown at
// scale 1, so the emblem is drawn at the art's size and enlarged here by the game's own factor.
#include <algorithm>

#include "Comun.h"

namespace arte {

namespace {

constexpr int AUMENTO = 3;  // screen pixels per art pixel, as everywhere else

// One cell of another sheet, cut to its ink, so it can be placed by its visible box.
Imagen pieza(void (*pintor)(int, int, Imagen&, Azar&), int fila, int frame, int w, int h) {
    Imagen celda(w, h);
    Azar az(1);
    pintor(fila, frame, celda, az);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (celda.at(x, y).a) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return celda;
    return celda.recorte(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void emblema(Imagen& e) {
    const int W = e.ancho(), H = e.alto();
    // The shield: a bevelled night panel with a gold rim.
    Imagen fondo(W, H);
    panel(fondo, 0, 0, W, H, INDIGO, AZUL, NOCHE, 6);
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x) {
            if (!fondo.at(x, y).a) continue;
            const float v = static_cast<float>(y) / H + (ruido(x, y, 12, 5) - 0.5f) * 0.2f;
            fondo.set(x, y, rampa({NOCHE, NOCHE, INDIGO, AZUL_MAR, VIOLETA}, v, x, y));
        }
    Azar az(21);
    for (int i = 0; i < 40; ++i) {
        const int x = az.entero(4, W - 5), y = az.entero(3, H * 2 / 3);
        if (fondo.at(x, y).a) fondo.set(x, y, P(i % 3 ? HIELO : BLANCO, 120 + (i * 41) % 120));
    }
    // Flagstones of the wizards' ground along the bottom.
    for (int y = H - 9; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x) {
            if (!fondo.at(x, y).a) continue;
            const bool junta = (y - H + 9) % 4 == 0 || (x + ((y - H + 9) / 4) * 5) % 10 == 0;
            fondo.set(x, y, junta ? P(PIZARRA) : rampa({GRIS_OSC, PIEDRA}, ruido(x, y, 4, 8), x, y));
        }
    e.componer(fondo, 0, 0);
    e.marco(1, 1, W - 2, H - 2, P(OCRE));
    for (int x = 6; x < W - 6; ++x) e.set(x, 1, P(AMARILLO)), e.set(x, H - 2, P(CAOBA));
    for (int y = 6; y < H - 6; ++y) e.set(1, y, P(AMARILLO)), e.set(W - 2, y, P(CAOBA));

    // The scene: two orcs advance on the board; the ball flies up between them.
    const Imagen orco = pieza(pintarObjetosHabilidad, 2, 0, 23, 23);
    const Imagen acorazado = pieza(pintarObjetosHabilidad, 3, 0, 23, 24);
    const Imagen tabla = pieza(pintarTablaPorteadores, 0, 0, 60, 24);
    const Imagen porteadores = pieza(pintarTablaPorteadores, 1, 0, 46, 24);
    const Imagen bola = pieza(pintarBolaExplosion, 0, 0, 8, 8);
    const int suelo = H - 4;
    const int py = suelo - porteadores.alto(), ty = py - tabla.alto() / 2;
    e.componer(orco, 5, 20);
    e.componerEspejo(acorazado, W - 5 - acorazado.ancho(), 20);
    // A dotted trail from the board up to the ball.
    const float bx = W / 2.f + 6, by = 22;
    for (int k = 1; k <= 4; ++k) {
        const float t = k / 5.f;
        e.set(static_cast<int>(W / 2.f - 2 + (bx - W / 2.f + 2) * t), static_cast<int>(ty - 1 + (by + 4 - ty + 1) * t),
              P(HIELO, 90 + k * 30));
    }
    e.componer(bola, static_cast<int>(bx) - bola.ancho() / 2, static_cast<int>(by));
    e.componer(porteadores, (W - porteadores.ancho()) / 2, py);
    e.componer(tabla, (W - tabla.ancho()) / 2, ty);

    rotuloJuego(e, 4);
}

}  // namespace

void pintarCreditos(int, int, Imagen& c, Azar&) {
    Imagen e(c.ancho() / AUMENTO, c.alto() / AUMENTO);
    emblema(e);
    const int dx = (c.ancho() - e.ancho() * AUMENTO) / 2, dy = (c.alto() - e.alto() * AUMENTO) / 2;
    for (int y = 0; y < e.alto() * AUMENTO; ++y)
        for (int x = 0; x < e.ancho() * AUMENTO; ++x) c.set(dx + x, dy + y, e.at(x / AUMENTO, y / AUMENTO));
}

}  // namespace arte
