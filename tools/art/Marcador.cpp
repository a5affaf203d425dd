// The play screen's bar art: the counters' slate plates with their icons, the aim slots' gold
// badges, the end buttons' glyph area and the spells list's parchment strips.
//
// Bar coordinates are art pixels (a third of the game's): the game centres each counter's text
// 50 pixels right of its x, so the reinforcements read around x 131 and the lives around 168 on
// the top line (ink rows 6-10), the clock around 150 and the mana around 186 on the bottom line
// (ink rows 25-29). The aim texts sit on row 20-25 of their badges, centred near x 16.
#include <cmath>
#include <vector>

#include "Comun.h"

namespace arte {

namespace {

// A recessed slate plate in the wood: dark face, light lower lip, dark upper shadow.
void placa(Imagen& c, int x, int y, int w, int h) {
    panel(c, x, y, w, h, NOCHE, PIZARRA, NEGRO, 2);
    c.rect(x + 2, y, w - 4, 1, P(CIRUELA));
    c.rect(x + 2, y + h - 1, w - 4, 1, P(ARENA));
}

// Counter icons, about 10 x 10 with their corner at (x, y).
void iconoOrco(Imagen& c, int x, int y) {
    Imagen L(c.ancho(), c.alto());
    L.elipse(x + 5, y + 5.5f, 4.5f, 4.5f, P(VERDE));
    L.rect(x, y + 1, 10, 3, P(PIZARRA));        // helmet
    L.rect(x + 1, y, 8, 1, P(GRIS_OSC));
    L.set(x + 3, y + 5, P(ROJO)), L.set(x + 6, y + 5, P(ROJO));  // eyes
    L.set(x + 2, y + 8, P(BLANCO)), L.set(x + 7, y + 8, P(BLANCO));  // tusks
    L.rect(x + 2, y + 9, 6, 1, P(OLIVA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}
void iconoCorazon(Imagen& c, int x, int y) {
    Imagen L(c.ancho(), c.alto());
    L.elipse(x + 2.5f, y + 3, 2.5f, 2.5f, P(ROJO));
    L.elipse(x + 7.5f, y + 3, 2.5f, 2.5f, P(ROJO));
    L.poligono({{x - 0.2f, y + 3.5f}, {x + 10.2f, y + 3.5f}, {x + 5.f, y + 9.5f}}, P(ROJO));
    L.set(x + 2, y + 2, P(ROSA)), L.set(x + 3, y + 2, P(ROSA)), L.set(x + 2, y + 3, P(ROSA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}
void iconoArena(Imagen& c, int x, int y) {
    Imagen L(c.ancho(), c.alto());
    L.rect(x, y, 9, 2, P(MARRON)), L.rect(x, y + 9, 9, 2, P(MARRON));
    L.poligono({{x + 1.f, y + 2.f}, {x + 8.f, y + 2.f}, {x + 4.5f, y + 5.5f}}, P(HIELO));
    L.poligono({{x + 4.5f, y + 5.5f}, {x + 1.f, y + 9.f}, {x + 8.f, y + 9.f}}, P(HIELO));
    L.rect(x + 3, y + 3, 3, 1, P(AMARILLO));  // sand left above
    L.rect(x + 4, y + 5, 1, 3, P(AMARILLO));  // the falling thread
    L.rect(x + 2, y + 8, 5, 1, P(AMARILLO));  // sand below
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

// A five-pointed star with its centre at (cx, cy): the aim badges' mark of a star to win.
void estrella(Imagen& c, float cx, float cy, float r) {
    Imagen L(c.ancho(), c.alto());
    std::vector<Punto> p;
    for (int k = 0; k < 10; ++k) {
        float a = -1.5708f + k * 0.6283f, rr = k % 2 ? r * 0.45f : r;
        p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    L.poligono(p, P(AMARILLO));
    L.set(static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, P(BLANCO));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

}  // namespace

void barraMarcador(Imagen& c) {
    const int w = c.ancho(), h = c.alto();
    panel(c, 0, 0, w, h, CAOBA, MARRON, CIRUELA, 0);
    c.rect(0, 0, w, 1, P(ARENA));
    c.rect(0, h - 1, w, 1, tinta());
    // Sockets behind the two end buttons; before the first spell one stays empty and shows its
    // carved crest.
    for (int x : {0, 181}) {
        panel(c, x + 1, 1, 31, 31, NOCHE, CIRUELA, NEGRO, 3);
        c.anillo(x + 16.5f, 16.5f, 8, 8, 2, P(CIRUELA));
        c.anillo(x + 16.5f, 16.5f, 4, 4, 1, P(CIRUELA));
        c.set(x + 16, 16, P(CAOBA));
    }
    // The aims' niche: a darker recess the two gold badges stand in.
    panel(c, 34, 2, 65, 30, CIRUELA, CAOBA, NOCHE, 3);
    // An iron band parts the aims from the counters.
    c.rect(103, 1, 3, h - 2, P(GRIS_OSC));
    c.rect(103, 1, 1, h - 2, P(GRIS_AZUL));
    c.rect(105, 1, 1, h - 2, tinta());
    for (int y : {4, 16, 28}) c.set(104, y, P(HIELO));
    // Counters: reinforcements and lives on the top line, the clock on the bottom line; the
    // mana plate lies over the right-hand button, so the game draws it.
    placa(c, 110, 2, 30, 12);
    iconoOrco(c, 113, 3);
    placa(c, 149, 2, 28, 12);
    iconoCorazon(c, 152, 3);
    placa(c, 123, 21, 40, 11);
    iconoArena(c, 126, 21);
    // Rivets at the bar's ends.
    for (int x : {3, 100, 178, 211}) c.set(x, 3, P(GRIS_AZUL)), c.set(x, h - 4, P(GRIS_AZUL));
}

void insigniaObjetivo(Imagen& c, int fila) {
    // A gold-framed badge: a field with the aim's glyph on top, a dark plate for the text below,
    // and a star at the corner, because each aim met is a star.
    const int campo = fila == 14 ? ROJO : AZUL_MAR;
    c.rect(1, 0, 31, 31, tinta());
    c.rect(2, 1, 29, 29, P(OCRE));
    c.rect(2, 1, 29, 1, P(AMARILLO)), c.rect(2, 1, 1, 29, P(AMARILLO));
    c.rect(3, 3, 27, 14, P(campo));
    c.rect(3, 3, 27, 1, P(fila == 14 ? ROSA : AZUL));
    c.rect(3, 17, 27, 12, P(NOCHE));
    c.rect(3, 17, 27, 1, P(OCRE));
    estrella(c, 28, 4, 4.5f);
}

void botonFinal(Imagen& c, int fila, int frame) {
    // The end buttons keep their glyph in the upper two thirds: the mana plate covers the lower
    // left corner of whichever button stands at the right end.
    const int w = c.ancho(), h = c.alto();
    const bool apagado = fila == 7 && frame == 2, encima = frame == 1;
    if (apagado) panel(c, 1, 1, w - 2, h - 2, GRIS_OSC, GRIS, PIZARRA, 5);
    else if (encima) panel(c, 1, 1, w - 2, h - 2, ARENA, PIEL, MARRON, 5);
    else panel(c, 1, 1, w - 2, h - 2, MARRON, ARENA, CAOBA, 5);
    marcoNegro(c, 0, 0, w, h);
    Imagen L(w, h);
    if (fila == 6) {
        L.rect(11, 5, 4, 14, P(BLANCO)), L.rect(18, 5, 4, 14, P(BLANCO));
    } else {
        // A spell book with a star on its cover.
        L.rect(8, 4, 18, 15, apagado ? P(GRIS) : P(VIOLETA));
        L.rect(16, 4, 2, 15, tinta());
        L.rect(9, 5, 6, 1, apagado ? P(GRIS_AZUL) : P(MAGENTA)), L.rect(19, 5, 6, 1, apagado ? P(GRIS_AZUL) : P(MAGENTA));
        L.rect(8, 19, 18, 1, apagado ? P(GRIS_AZUL) : P(PIEL));  // the pages' edge
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
    if (fila == 7) {
        const Color s = apagado ? P(GRIS_OSC) : P(AMARILLO);
        for (int x : {11, 21}) c.set(x, 11, s), c.set(x + 1, 11, s), c.set(x, 10, s), c.set(x, 12, s), c.set(x - 1, 11, s);
    }
    if (encima) c.anillo(16.5f, 16.5f, 15, 15, 1, P(AMARILLO));
}

void tiraPergamino(Imagen& c, bool compacta, bool aLaIzquierda) {
    // Parchment behind the spells' costs and names: black and dark red both read on it.
    Imagen L(c.ancho(), c.alto());
    const int largo = compacta ? 100 : 133, x0 = 133 - largo;
    panel(L, x0, 2, largo, 29, PIEL, BLANCO, ARENA, 6);
    // Rolled ends toward the screen's middle and a worn band along the edges.
    L.rect(x0 + 1, 6, 4, 21, P(ARENA));
    L.rect(x0 + 2, 6, 1, 21, P(PIEL));
    L.rect(x0 + 4, 6, 1, 21, P(MARRON));
    for (int x = x0 + 8; x < 128; x += 7) L.set(x, 4, P(ARENA)), L.set(x + 3, 28, P(ARENA));
    marcoNegro(L, 0, 0, L.ancho(), L.alto());
    c.componer(aLaIzquierda ? L.espejo() : L, 0, 0);
}

}  // namespace arte
