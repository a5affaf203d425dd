// The tutorial window and its page pictures. Every figure in a picture is a cell of the play
// field's own sheets, drawn by the same builders, so an orc in a picture is the orc on the board.
#include <algorithm>
#include <cmath>

#include "Comun.h"

namespace arte {

namespace {

namespace hj = brakmoor::hojas;
using H = IdHoja;

// One cell of a sheet, as the game shows it (before the sheet's scale).
Imagen celda(H h, int fila, int col = 0) {
    const hj::Fila& r = hj::fila(h, fila);
    Imagen tira = generarFila(fuentes(), h, fila);
    return tira.recorte(col * r.ancho, 0, r.ancho, r.alto);
}

// Nearest-neighbour enlargement, for the pictures that show one figure up close.
Imagen ampliar(const Imagen& src, int k) {
    Imagen out(src.ancho() * k, src.alto() * k);
    for (int j = 0; j < out.alto(); ++j)
        for (int i = 0; i < out.ancho(); ++i) out.set(i, j, src.at(i / k, j / k));
    return out;
}

// A cell placed with its centre at (cx, cy).
void centrada(Imagen& c, const Imagen& src, int cx, int cy) {
    c.componer(src, cx - src.ancho() / 2, cy - src.alto() / 2);
}

// A dotted path: the ball's or a bolt's track.
void trazo(Imagen& c, Punto a, Punto b, Color col, int paso = 3) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const int n = std::max(1, static_cast<int>(std::hypot(dx, dy) / paso));
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        c.set(static_cast<int>(std::lround(a.x + dx * t)), static_cast<int>(std::lround(a.y + dy * t)), col);
    }
}

// Short speed lines above something that falls.
void caida(Imagen& c, int x, int y0, int y1, int separacion) {
    for (int k = 0; k < 3; ++k) {
        const int xi = x + (k - 1) * separacion;
        c.linea(static_cast<float>(xi), static_cast<float>(y0 + (k % 2) * 2), static_cast<float>(xi),
                static_cast<float>(y1), P(GRIS_AZUL, 170));
    }
}

// The board with its porters, centred on cx, the board's top at y.
void tablaConPorteadores(Imagen& c, int cx, int y) {
    c.componer(celda(H::spritesTablaPorteadores, 1, 0), cx - 23, y + 5);
    c.componer(celda(H::spritesTablaPorteadores, 0, 0), cx - 30, y);
}

Imagen bola() { return celda(H::spritesBolaExplosion, 0, 0); }
Imagen orco(int fila = 2, int col = 0) { return celda(H::spritesObjetosHabilidad, fila, col); }

// ---- the window ----

void ventana(Imagen& c) {
    const int w = c.ancho(), h = c.alto();
    // A wooden frame like the heads-up bar's, a dark page for the white text.
    panel(c, 0, 0, w, h, CAOBA, MARRON, CIRUELA, 5);
    panel(c, 7, 7, w - 14, h - 14, NOCHE, PIZARRA, NEGRO, 3);
    // The crest: a wizard casting under the stars, on a plaque above the text.
    panel(c, 14, 12, w - 28, 52, INDIGO, AZUL, NOCHE, 4);
    Azar azar(20);
    for (int i = 0; i < 26; ++i) {
        const int x = azar.entero(18, w - 19), y = azar.entero(15, 58);
        c.set(x, y, P(i % 3 ? GRIS_AZUL : AMARILLO));
    }
    Imagen mago = ampliar(celda(H::spritesMago, 0, 4), 2);
    c.componer(mago, w / 2 - mago.ancho() / 2, 14);
    for (int lado : {-1, 1}) {
        // A rune lamp at each side of the crest.
        const float x = w / 2.f + lado * 62.f;
        c.elipse(x, 38, 6, 6, tinta());
        c.elipse(x, 38, 5, 5, P(VIOLETA));
        c.elipse(x - 1, 37, 2, 2, P(MAGENTA));
    }
    c.rect(18, 66, w - 36, 1, P(CIRUELA));
    // The socket of the continue button, bottom right, as on the bar.
    panel(c, w - 42, h - 42, 37, 37, NEGRO, CIRUELA, NEGRO, 4);
    // Rivets in the corners of the frame.
    for (int x : {3, w - 4})
        for (int y : {3, h - 4}) c.set(x, y, P(GRIS_AZUL));
    marcoNegro(c, 0, 0, w, h);
}

// ---- the page pictures ----

void gotaMana(Imagen& c) {
    centrada(c, ampliar(celda(H::spritesPausa, 16), 2), 19, 18);
    constexpr int brillos[4][2] = {{5, 6}, {32, 9}, {8, 28}, {30, 27}};
    for (const auto& [x, y] : brillos) {
        c.set(x, y, P(CELESTE)), c.set(x - 1, y, P(AZUL)), c.set(x + 1, y, P(AZUL));
        c.set(x, y - 1, P(AZUL)), c.set(x, y + 1, P(AZUL));
    }
}

void tablaYFlecha(Imagen& c) {
    const int cx = 44, y = 66;
    // The swinging launch arrow: its spark line, and the arc it sweeps.
    const Imagen chispa = celda(H::spritesBolaExplosion, 1, 1);
    const float a = -62 * 3.14159265f / 180;
    for (int d = 12; d <= 54; d += 9)
        centrada(c, chispa, cx + static_cast<int>(std::cos(a) * d), y - 4 + static_cast<int>(std::sin(a) * d));
    for (int g = -160; g <= -20; g += 6) {
        const float r = g * 3.14159265f / 180;
        c.set(cx + static_cast<int>(std::cos(r) * 58), y - 4 + static_cast<int>(std::sin(r) * 58), P(AMARILLO, 150));
    }
    tablaConPorteadores(c, cx, y);
    centrada(c, bola(), cx, y - 4);
}

void lanzaClavada(Imagen& c) {
    c.componer(celda(H::spritesTablaPorteadores, 0, 0).recorte(16, 0, 28, 24), 0, 12);
    c.componer(celda(H::spritesProyectilesParticulas, 0, 4), 8, 0);
}

void rebote(Imagen& c) {
    for (int i = 0; i < 4; ++i) c.componer(orco(2, i), 4 + i * 24, 0);
    // The ball's track from the board up into the orcs and back.
    trazo(c, {30, 61}, {62, 24}, P(BLANCO));
    trazo(c, {62, 24}, {84, 52}, P(BLANCO));
    c.componer(celda(H::spritesBolaExplosion, 1, 0), 58, 20);
    centrada(c, bola(), 84, 52);
    tablaConPorteadores(c, 38, 64);
}

void columnaMago(Imagen& c) {
    c.componer(celda(H::spritesMago, 0, 0), 5, 66);
    trazo(c, {18, 62}, {18, 10}, P(VIOLETA));
    centrada(c, bola(), 18, 6);
}

void orbeCayendo(Imagen& c) {
    caida(c, 19, 1, 15, 6);
    centrada(c, celda(H::spritesProyectilesParticulas, 2, 0), 19, 21);
}

void flechaMagica(Imagen& c) {
    c.componer(orco(2, 0), 58, 2);
    c.componer(celda(H::spritesMago, 0, 4), 2, 50);
    // The homing bolt's curve from the wizard's hands to the orc.
    Punto antes{14, 50};
    for (int i = 1; i <= 12; ++i) {
        const float t = i / 12.f;
        const float arco = std::sin(t * 3.14159265f);
        const Punto p{14 + 56 * t - 14 * arco, 50 - 36 * t - 12 * arco};
        if (i % 2) trazo(c, antes, p, P(MAGENTA), 1);
        antes = p;
    }
    c.componer(celda(H::spritesProyectilesParticulas, 6), 36, 14);
}

// The board under a curse: its icon above, its effect on the board.
void maldicion(Imagen& c, int tipo) {
    const Imagen icono = ampliar(celda(H::spritesIconosFeedback, tipo), 5);
    c.elipse(31, 14, 15, 15, tinta());
    c.elipse(31, 14, 14, 14, P(tipo == 0 ? AZUL_MAR : tipo == 1 ? VIOLETA : CAOBA));
    centrada(c, icono, 31, 14);
    tablaConPorteadores(c, 31, 33);
    if (tipo == 1) c.componer(celda(H::spritesTablaPorteadores, 2, 0), 8, 27);
    if (tipo == 0) c.componer(celda(H::spritesTablaPorteadores, 3, 1), 1, 44);
}

void bolaTormenta(Imagen& c) {
    c.componer(orco(2, 3), 8, 10);
    c.componer(orco(2, 0), 56, 10);
    c.componer(celda(H::spritesBolaExplosion, 8, 1), 33, 15);
    c.componer(celda(H::spritesBolaExplosion, 7, 0), 60, 16);
    c.componer(celda(H::spritesBolaExplosion, 7, 2), 70, 26);
    trazo(c, {20, 84}, {18, 44}, P(CIAN));
    centrada(c, celda(H::spritesBolaExplosion, 6, 0), 19, 40);
}

void bolaHielo(Imagen& c) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            c.componer(orco(j ? 4 : 2, 0), 7 + i * 23, 4 + j * 26);
            // The ball froze the three around the one it hit, not the far column.
            if (i < 3) c.componer(celda(H::spritesObjetosHabilidad, 15, 0), 7 + i * 23, 4 + j * 26 + 8);
        }
    trazo(c, {40, 86}, {41, 62}, P(HIELO));
    centrada(c, celda(H::spritesBolaExplosion, 10, 0), 41, 60);
    c.componer(celda(H::spritesBolaExplosion, 11, 1), 30, 56);
    c.componer(celda(H::spritesBolaExplosion, 11, 3), 48, 55);
}

void bolaFuego(Imagen& c) {
    const Imagen o = ampliar(orco(2, 3), 2);
    c.componer(o, 20, 2);
    c.componer(ampliar(celda(H::spritesObjetosHabilidad, 16, 1), 2), 20, 2);
    trazo(c, {14, 86}, {18, 58}, P(NARANJA));
    centrada(c, celda(H::spritesBolaExplosion, 12, 0), 18, 56);
    c.componer(celda(H::spritesBolaExplosion, 13, 0), 6, 48);
    c.componer(celda(H::spritesBolaExplosion, 13, 2), 26, 62);
}

void listaHechizos(Imagen& c) {
    // The right-hand end of the bar with the spells button open, and the list's strip above it.
    const Imagen barra = celda(H::spritesPausa, 0);
    c.componer(barra.recorte(barra.ancho() - 135, 0, 135, 33), 0, 29);
    c.componer(celda(H::spritesPausa, 7, 1), 102, 29);
    const Imagen tira = celda(H::spritesPausa, 17, 0);
    c.componer(tira.recorte(0, 2, tira.ancho(), 29), 2, 0);
    c.componer(celda(H::spritesPausa, 8, 0).recorte(0, 2, 33, 29), 2, 0);
    c.componer(celda(H::spritesPausa, 16), 44, 8);
    escribir(c, 56, 11, "80", tinta(), 2);
}

void dosBolas(Imagen& c) {
    for (int i = 0; i < 5; ++i) c.componer(celda(H::spritesMago, 0, i % 3), 6 + i * 25, 64);
    tablaConPorteadores(c, 68, 34);
    trazo(c, {44, 4}, {30, 20}, P(BLANCO));
    trazo(c, {92, 6}, {110, 24}, P(BLANCO));
    centrada(c, bola(), 30, 22);
    centrada(c, bola(), 110, 26);
}

void ampliada(Imagen& c, const Imagen& figura) {
    centrada(c, figura, c.ancho() / 2, c.alto() / 2);
}

void balaDeCanon(Imagen& c) {
    caida(c, 14, 0, 9, 5);
    centrada(c, ampliar(celda(H::spritesProyectilesParticulas, 1), 2), 14, 17);
}

void calavera(Imagen& c) {
    caida(c, 14, 0, 10, 7);
    centrada(c, celda(H::spritesProyectilesParticulas, 12, 0), 14, 18);
}

void escudoDesdeAbajo(Imagen& c) {
    c.componer(orco(11, 0), 26, 0);
    // The ball comes up under the shield and glances off.
    trazo(c, {8, 27}, {38, 22}, P(BLANCO));
    trazo(c, {42, 22}, {70, 27}, P(BLANCO));
    c.componer(celda(H::spritesBolaExplosion, 1, 0), 36, 20);
    centrada(c, bola(), 72, 23);
}

void orcoBomba(Imagen& c) {
    c.componer(orco(12, 0), 2, 26);
    c.componer(celda(H::spritesProyectilesParticulas, 14, 0), 28, 1);
}

// The stars of a level: the first for finishing it (a level's medallion from the zone maps, ticked)
// and one for each aim card of the bar, drawn as level 1-1 shows them (5 lives or more, 01:00).
void estrellasYObjetivos(Imagen& c) {
    const Imagen estrella = ampliar(celda(H::spritesObjetosMenu, 8), 2);
    Imagen barra = celda(H::spritesPausa, 0);
    barra.componer(celda(H::spritesIconosFeedback, 3), 33, 1);
    barra.componer(celda(H::spritesIconosFeedback, 5), 66, 1);
    // The aim texts as the game centres them, 16 pixels into each card, on its dark plate.
    escribir(barra, 33 + 16 - 3, 21, "5+", P(BLANCO));
    escribir(barra, 66 + 16 - 9, 21, "01:00", P(BLANCO));
    constexpr int kBarraX = 30, kX = 34, kY = 23;  // the bar's part shown and where it goes
    c.componer(barra.recorte(kBarraX, 0, 76, 33), kX, kY);
    c.componer(celda(H::spritesObjetosMenu, 9, 0), 0, kY + 2);
    Imagen tic(c.ancho(), c.alto());
    tic.linea(18, 46, 22, 50, P(LIMA), 2);
    tic.linea(22, 50, 30, 40, P(LIMA), 2);
    tic.contorno(tinta());
    c.componer(tic, 0, 0);
    // Each star stands over what wins it.
    for (int cx : {15, kX - kBarraX + 33 + 16, kX - kBarraX + 66 + 16}) c.componer(estrella, cx - estrella.ancho() / 2, 0);
}

}  // namespace

void pintarTutorial(int fila, int, Imagen& c, Azar&) {
    switch (fila) {
        case 0: return ventana(c);
        case 1: return gotaMana(c);
        case 2: return tablaYFlecha(c);
        case 3: return lanzaClavada(c);
        case 4: return rebote(c);
        case 5: return columnaMago(c);
        case 6: return orbeCayendo(c);
        case 7: return flechaMagica(c);
        case 8: case 9: case 10: return maldicion(c, fila - 8);
        case 11: return bolaTormenta(c);
        case 12: return bolaHielo(c);
        case 13: return bolaFuego(c);
        case 14: return listaHechizos(c);
        case 15: return dosBolas(c);
        case 16: return ampliada(c, orco(4, 3));
        case 17: return ampliada(c, celda(H::spritesObjetosHabilidad, 6, 0));
        case 18: return ampliada(c, ampliar(orco(3, 0), 2));
        case 19: return balaDeCanon(c);
        case 20: return ampliada(c, ampliar(celda(H::spritesObjetosHabilidad, 8, 0), 2));
        case 21: return calavera(c);
        case 22: return escudoDesdeAbajo(c);
        case 23: return orcoBomba(c);
        case 24: return ampliada(c, celda(H::spritesObjetosHabilidad, 17, 0).recorte(0, 1, 23, 28));
        case 25: return estrellasYObjetivos(c);
        default: return;
    }
}

}  // namespace arte
