#include <algorithm>
#include <cmath>
#include <string>

#include "Comun.h"

namespace arte {

// Fills everything with the border colour, then the inside, so a picture of 2 pixels or less on a
// side is all border.
void panelProvisional(Imagen& c, int frame, Color fondo, Color borde) {
    int w = c.ancho(), h = c.alto();
    c.rect(0, 0, w, h, borde);
    if (w > 2 && h > 2) c.rect(1, 1, w - 2, h - 2, fondo);
    // A mark that walks along the diagonal keeps neighbouring frames apart.
    int n = std::max(1, std::min(w, h) / 4);
    // max(1, ...) keeps the modulo from dividing by zero when the mark is as large as the picture.
    // At 32 by 32 the mark is 8 wide, and frame 5 puts it at (15, 10).
    int px = (frame * 3) % std::max(1, w - n), py = (frame * 2) % std::max(1, h - n);
    c.rect(px, py, n, n, P(BLANCO));
}

// Two crossing rectangles leave a square of side radio free at each corner, and four ellipses
// round those off. Working on a layer keeps whatever c already shows outside the rounded corners.
// relleno, luz and sombra are palette indices, not colours.
void panel(Imagen& c, int x, int y, int w, int h, int relleno, int luz, int sombra, int radio) {
    Imagen L(c.ancho(), c.alto());
    L.rect(x + radio, y, w - 2 * radio, h, P(relleno));
    L.rect(x, y + radio, w, h - 2 * radio, P(relleno));
    if (radio > 0) {
        L.elipse(x + radio, y + radio, radio, radio, P(relleno)), L.elipse(x + w - radio, y + radio, radio, radio, P(relleno));
        L.elipse(x + radio, y + h - radio, radio, radio, P(relleno)), L.elipse(x + w - radio, y + h - radio, radio, radio, P(relleno));
    }
    // Light runs along the top and left, shade along the bottom and right, one pixel inside the
    // edge. The bottom shade is two rows thick, which gives the panel its weight. The lines stop
    // short of the corners so they stay within the rounding.
    for (int i = x + radio; i < x + w - radio; ++i) L.set(i, y + 1, P(luz)), L.set(i, y + h - 2, P(sombra)), L.set(i, y + h - 3, P(sombra));
    for (int j = y + radio; j < y + h - radio; ++j) L.set(x + 1, j, P(luz)), L.set(x + w - 2, j, P(sombra));
    c.componer(L, 0, 0);
}

// Adds a one-pixel dark rim around what c already shows inside the rectangle. Callers inset their
// shape by a pixel, as boton does with (1, 1, w - 2, h - 2), because a rim cannot be drawn outside
// the cell.
void marcoNegro(Imagen& c, int x, int y, int w, int h) {
    Imagen L(c.ancho(), c.alto());
    L.copiar(c, 0, 0);
    Imagen borde(c.ancho(), c.alto());
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) borde.set(i, j, c.at(i, j));
    borde.contorno(tinta());
    // The whole cell is scanned because the rim may fall one pixel outside the rectangle. Only
    // fully transparent pixels of c are written, so existing art, faint pixels included, is kept.
    for (int j = 0; j < c.alto(); ++j)
        for (int i = 0; i < c.ancho(); ++i)
            if (c.at(i, j).a == 0 && borde.at(i, j).a) c.set(i, j, borde.at(i, j));
}

namespace {

// Wooden button; hover is lighter, disabled is grey stone.
enum class Estado { normal, encima, apagado };
void boton(Imagen& c, Estado e, int radio = 3) {
    int w = c.ancho(), h = c.alto();
    if (e == Estado::apagado) panel(c, 1, 1, w - 2, h - 2, GRIS_OSC, GRIS, PIZARRA, radio);
    else if (e == Estado::encima) panel(c, 1, 1, w - 2, h - 2, ARENA, PIEL, MARRON, radio);
    else panel(c, 1, 1, w - 2, h - 2, MARRON, ARENA, CAOBA, radio);
    marcoNegro(c, 0, 0, w, h);
}

// The second fill hides most of the highlight and leaves a crescent at the upper left. With r = 10
// the highlight reaches about 9.5 pixels from the centre in that direction, and the cover stops at
// 8. The dark rim adds one pixel beyond r.
void disco(Imagen& c, float cx, float cy, float r, int relleno, int luz) {
    c.elipse(cx, cy, r + 1, r + 1, tinta());
    c.elipse(cx, cy, r, r, P(relleno));
    c.elipse(cx - r * 0.25f, cy - r * 0.25f, r * 0.6f, r * 0.6f, P(luz));
    c.elipse(cx, cy, r * 0.8f, r * 0.8f, P(relleno));
}

// ---- glyphs: centred on (cx, cy) within about r pixels ----
void glifoCorazon(Imagen& c, float cx, float cy, float r) {
    c.elipse(cx - r * 0.45f, cy - r * 0.25f, r * 0.5f, r * 0.5f, P(ROJO));
    c.elipse(cx + r * 0.45f, cy - r * 0.25f, r * 0.5f, r * 0.5f, P(ROJO));
    c.poligono({{cx - r * 0.95f, cy - 0.1f * r}, {cx + r * 0.95f, cy - 0.1f * r}, {cx, cy + r * 0.9f}}, P(ROJO));
    c.elipse(cx - r * 0.5f, cy - r * 0.4f, r * 0.2f, r * 0.2f, P(ROSA));
}
// Lives kept: a steel shield guarding a heart, a shape the lives counter's bare heart never has.
void glifoEscudoVida(Imagen& c, float cx, float cy, float r) {
    Imagen L(c.ancho(), c.alto());
    L.poligono({{cx - r, cy - r}, {cx + r, cy - r}, {cx + r, cy + r * 0.25f}, {cx, cy + r * 1.1f},
                {cx - r, cy + r * 0.25f}}, P(GRIS_AZUL));
    const float d = r * 0.72f;
    L.poligono({{cx - d, cy - d}, {cx + d, cy - d}, {cx + d, cy + d * 0.2f}, {cx, cy + d * 1.1f},
                {cx - d, cy + d * 0.2f}}, P(HIELO));
    L.rect(static_cast<int>(cx - r) + 1, static_cast<int>(cy - r), static_cast<int>(2 * r) - 1, 1, P(BLANCO));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    glifoCorazon(c, cx, cy - r * 0.05f, r * 0.55f);
}
void glifoSombrero(Imagen& c, float cx, float cy, float r) {
    c.poligono({{cx - r * 0.55f, cy + r * 0.5f}, {cx + r * 0.55f, cy + r * 0.5f}, {cx + r * 0.2f, cy - r}}, P(AZUL));
    c.rect(static_cast<int>(cx - r), static_cast<int>(cy + r * 0.45f), static_cast<int>(2 * r) + 1, 3, P(AZUL_MAR));
    c.set(static_cast<int>(cx), static_cast<int>(cy), P(AMARILLO));
}
void glifoReloj(Imagen& c, float cx, float cy, float r) {
    c.elipse(cx, cy, r, r, P(NOCHE));
    c.elipse(cx, cy, r - 1.5f, r - 1.5f, P(HIELO));
    c.linea(cx, cy, cx, cy - r * 0.7f, P(NOCHE), 2);
    c.linea(cx, cy, cx + r * 0.5f, cy, P(NOCHE), 2);
    c.set(static_cast<int>(cx), static_cast<int>(cy - r + 2), P(ROJO));
}
void glifoLanza(Imagen& c, float cx, float cy, float r) {
    c.linea(cx - r * 0.7f, cy + r * 0.7f, cx + r * 0.4f, cy - r * 0.4f, P(OCRE), 2);
    c.poligono({{cx + r * 0.2f, cy - r * 0.6f}, {cx + r * 0.6f, cy - r * 0.2f}, {cx + r * 0.85f, cy - r * 0.85f}}, P(HIELO));
}
void glifoBala(Imagen& c, float cx, float cy, float r) {
    c.elipse(cx, cy, r * 0.75f, r * 0.75f, P(NOCHE));
    c.elipse(cx, cy, r * 0.65f, r * 0.65f, P(PIZARRA));
    c.elipse(cx - r * 0.25f, cy - r * 0.25f, r * 0.2f, r * 0.2f, P(GRIS));
}
void glifoOrbe(Imagen& c, float cx, float cy, float r) {
    c.elipse(cx, cy, r * 0.7f, r * 0.7f, P(VIOLETA));
    c.elipse(cx, cy, r * 0.45f, r * 0.45f, P(MAGENTA));
    c.set(static_cast<int>(cx - 1), static_cast<int>(cy - 1), P(BLANCO));
}
void glifoVarita(Imagen& c, float cx, float cy, float r) {
    c.linea(cx - r * 0.7f, cy + r * 0.7f, cx + r * 0.3f, cy - r * 0.3f, P(MARRON), 2);
    c.linea(cx + r * 0.5f, cy - r, cx + r * 0.5f, cy, P(AMARILLO));
    c.linea(cx, cy - r * 0.5f, cx + r, cy - r * 0.5f, P(AMARILLO));
    c.set(static_cast<int>(cx + r * 0.5f), static_cast<int>(cy - r * 0.5f), P(BLANCO));
}
void glifoMuro(Imagen& c, float cx, float cy, float r) {
    for (int i = 0; i < 3; ++i) c.rect(static_cast<int>(cx - r), static_cast<int>(cy - r * 0.6f + i * r * 0.5f), static_cast<int>(2 * r), 3, P(ARENA));
    c.linea(cx - r, cy + r * 0.8f, cx + r, cy - r * 0.8f, P(ROJO), 2);
}
void glifoCopa(Imagen& c, float cx, float cy, float r) {
    c.poligono({{cx - r * 0.7f, cy - r * 0.8f}, {cx + r * 0.7f, cy - r * 0.8f}, {cx + r * 0.3f, cy + r * 0.1f}, {cx - r * 0.3f, cy + r * 0.1f}}, P(AMARILLO));
    c.rect(static_cast<int>(cx - 1), static_cast<int>(cy), 3, static_cast<int>(r * 0.5f), P(OCRE));
    c.rect(static_cast<int>(cx - r * 0.5f), static_cast<int>(cy + r * 0.5f), static_cast<int>(r) + 1, 2, P(OCRE));
    c.anillo(cx - r * 0.7f, cy - r * 0.4f, r * 0.3f, r * 0.3f, 1, P(AMARILLO));
    c.anillo(cx + r * 0.7f, cy - r * 0.4f, r * 0.3f, r * 0.3f, 1, P(AMARILLO));
}
void glifoLinea(Imagen& c, float cx, float cy, float r) {
    for (int i = 0; i < 4; ++i) c.rect(static_cast<int>(cx - r + i * r * 0.5f), static_cast<int>(cy + r * 0.4f), static_cast<int>(r * 0.4f), 3, P(LIMA));
    c.poligono({{cx - r * 0.5f, cy - r * 0.2f}, {cx + r * 0.5f, cy - r * 0.2f}, {cx, cy - r}}, P(BLANCO));
}

void icono(Imagen& c, int fila) {
    // Aim icons: a gold badge with the glyph above the text's plate.
    insigniaObjetivo(c, fila);
    float cx = 15, cy = 10, r = 6.5f;
    switch (fila) {
        case 3: glifoEscudoVida(c, cx, cy - 0.5f, r - 0.5f); break;
        case 4: glifoSombrero(c, cx, cy, r); break;
        case 5: glifoReloj(c, cx, cy, r); break;
        case 6: glifoReloj(c, cx - 2, cy - 2, r * 0.75f), glifoEscudoVida(c, cx + 5, cy + 2.5f, r * 0.55f); break;
        case 7: glifoLanza(c, cx, cy, r); break;
        case 8: glifoBala(c, cx, cy, r); break;
        case 9: glifoOrbe(c, cx, cy, r); break;
        case 10: glifoVarita(c, cx, cy, r); break;
        case 11: glifoLinea(c, cx, cy, r); break;
        case 12: glifoMuro(c, cx, cy, r); break;
        default: glifoCopa(c, cx, cy, r); break;
    }
}

}  // namespace

// Rows 0 to 2 stamp a named drawing; later rows use icono. Only the upper bound is tested before
// the array is indexed, so fila must not be negative.
void pintarIconosFeedback(int fila, int, Imagen& c, Azar&) {
    static const char* const MALDICIONES[] = {"maldicion_lentitud", "maldicion_confusion", "maldicion_debilidad"};
    if (fila < 3) return estampar(c, dibujo(MALDICIONES[fila]), 0, 0);
    icono(c, fila);
}

namespace {

// Palette indices to be passed through P. Tones are filled by position, so the order fill, light,
// shade matters.
struct Tono {
    int relleno, luz, sombra;
};

// Menu plank: a bevelled board with wood grain, iron corner brackets and rivets; the middle stays
// even so the white label reads on it.
void tabla(Imagen& c, Tono t, int veta, int hierro, int remache) {
    const int w = c.ancho(), h = c.alto();
    panel(c, 1, 1, w - 2, h - 2, t.relleno, t.luz, t.sombra, 4);
    // Long thin streaks of grain, sparse toward the middle where the label sits.
    for (int y = 4; y < h - 4; ++y)
        for (int x = 3; x < w - 3; ++x) {
            // medio is 1 at mid-height and 0 at the top and bottom edges, which raises the noise
            // threshold from 0.74 to 0.86 where the label goes.
            float medio = 1 - std::fabs(y - h / 2.f) / (h / 2.f);
            // Scaling x down and y up stretches the noise: one lattice cell becomes 24 pixels wide
            // and 2 high, which reads as grain. The fixed seed gives planks of the same size the
            // same pattern.
            bool grano = ruido(x * 0.25f, y * 3.f, 6, 123) > 0.74f + medio * 0.12f;
            // Recolouring only pixels of the fill colour keeps the grain off the light and shade
            // lines.
            if (grano && c.at(x, y) == P(t.relleno)) c.set(x, y, P(veta));
        }
    // Brackets at the four corners, rivet in each.
    for (int esq = 0; esq < 4; ++esq) {
        // The low bit of esq chooses right and the next one bottom, so 0 is top left and 3 is
        // bottom right. Each bracket is a 7 by 2 bar and a 2 by 6 bar sharing a corner.
        bool dcha = esq % 2, abajo = esq / 2;
        int x = dcha ? w - 9 : 2, y = abajo ? h - 8 : 2;
        c.rect(x, abajo ? h - 4 : 2, 7, 2, P(hierro));
        c.rect(dcha ? w - 4 : 2, y, 2, 6, P(hierro));
        c.set(dcha ? w - 5 : 4, abajo ? h - 6 : 4, P(remache));
    }
    marcoNegro(c, 0, 0, w, h);
}

void botonMenu(Imagen& c, bool apagado) {
    if (apagado) tabla(c, {PIZARRA, GRIS_OSC, NOCHE}, NOCHE, PIEDRA, GRIS_OSC);
    else tabla(c, {MARRON, ARENA, CAOBA}, CAOBA, GRIS_OSC, GRIS_AZUL);
}

// Zones count from 1, so z must be at least 1. Numbers past 6 wrap round: 7 takes the tones of
// zone 1.
Tono tonoZona(int z) {
    static const Tono t[6] = {{OLIVA, VERDE, MUSGO},   {ESMERALDA, CAQUI, PIZARRA}, {GRIS_OSC, GRIS_AZUL, PIZARRA},
                              {VIOLETA, MAGENTA, CIRUELA}, {AZUL_MAR, CELESTE, INDIGO}, {ROJO, NARANJA, CAOBA}};
    return t[(z - 1) % 6];
}

// A closed zone swaps its own tones for greys but keeps the emblem's shape, so it can still be
// recognised.
void botonZona(Imagen& c, int zona, bool cerrado) {
    const Tono t = cerrado ? Tono{PIZARRA, GRIS_OSC, NOCHE} : tonoZona(zona);
    tabla(c, t, t.sombra, cerrado ? PIEDRA : NOCHE, cerrado ? GRIS_OSC : AMARILLO);
    // Zone emblem on the left in a gold-rimmed socket; the label is drawn by the game.
    c.elipse(15, 14.5f, 11, 11, tinta());
    c.elipse(15, 14.5f, 10, 10, P(cerrado ? GRIS_OSC : OCRE));
    // This disc is smaller and half a pixel up and left, so the darker one below shows more at the
    // lower right and the rim looks lit.
    c.elipse(14.5f, 14, 9, 9, P(cerrado ? PIEDRA : AMARILLO));
    disco(c, 15, 14.5f, 8, cerrado ? PIEDRA : t.sombra, cerrado ? GRIS : t.relleno);
    // When closed, e is grey, and the parts that have a colour of their own when open are replaced
    // by greys too.
    Color e = cerrado ? P(GRIS) : P(BLANCO);
    switch (zona) {
        case 1: c.linea(10, 19, 13, 11, e, 2), c.linea(15, 19, 15, 9, e, 2), c.linea(20, 19, 17, 11, e, 2); break;
        case 2: c.elipse(15, 16, 6, 3, cerrado ? e : P(CIAN)), c.linea(12, 15, 12, 8, e), c.linea(18, 15, 18, 9, e); break;
        case 3: c.poligono({{8, 20}, {14, 9}, {20, 20}}, cerrado ? e : P(GRIS_AZUL)), c.poligono({{12, 12.5f}, {14, 9}, {16, 12.5f}}, e); break;
        case 4: c.elipse(15, 13, 5, 5, e), c.rect(12, 12, 2, 2, tinta()), c.rect(16, 12, 2, 2, tinta()), c.rect(13, 17, 5, 3, e); break;
        case 5: c.linea(15, 7, 15, 22, e, 2), c.linea(9, 10, 21, 19, e, 2), c.linea(21, 10, 9, 19, e, 2); break;
        default: c.poligono({{9, 21}, {21, 21}, {17, 7}, {15, 13}, {12, 9}}, cerrado ? e : P(NARANJA)), c.poligono({{12, 21}, {18, 21}, {15, 14}}, cerrado ? P(PIEDRA) : P(AMARILLO)); break;
    }
}

// The mark goes on the side the knob leaves free: the tick at the left when on, the cross at the
// right when off. Both are drawn before the knob.
void conmutador(Imagen& c, bool encendido) {
    const int w = c.ancho(), h = c.alto();
    panel(c, 1, 4, w - 2, h - 8, encendido ? ESMERALDA : ROJO, encendido ? LIMA : ROSA, encendido ? OLIVA : CAOBA, 10);
    // Mark of the state on the free side: a tick when on, a cross when off.
    if (encendido) c.linea(10, 16, 14, 20, P(BLANCO), 2), c.linea(14, 20, 21, 11, P(BLANCO), 2);
    else c.linea(w - 21, 11, w - 13, 20, P(BLANCO), 2), c.linea(w - 13, 11, w - 21, 20, P(BLANCO), 2);
    // The rim is added before the knob, so it follows the track alone; disco brings its own rim.
    marcoNegro(c, 0, 0, w, h);
    float kx = encendido ? w - 14.f : 13.f;
    c.elipse(kx + 1, h / 2.f + 1.5f, 10, 10, P(NOCHE, 120));
    disco(c, kx, h / 2.f, 10, GRIS_AZUL, HIELO);
    c.anillo(kx, h / 2.f, 5, 5, 1, P(GRIS));
}

// One badge serves both the music and the sound button. When off, the gold and blue turn grey and
// a red slash goes over the glyph last.
void iconoSonido(Imagen& c, bool musica, bool encendido) {
    c.elipse(10, 10, 10, 10, tinta());
    c.elipse(10, 10, 9, 9, P(encendido ? OCRE : PIEDRA));
    c.elipse(9.5f, 9.5f, 8.5f, 8.5f, P(encendido ? AMARILLO : GRIS));
    disco(c, 10, 10, 7, encendido ? AZUL_MAR : PIZARRA, encendido ? AZUL : GRIS_OSC);
    Color g = encendido ? P(BLANCO) : P(GRIS);
    if (musica) {
        c.elipse(7, 14, 2.5f, 2, g), c.elipse(13, 12, 2.5f, 2, g);
        c.linea(9, 14, 9, 5, g), c.linea(15, 12, 15, 4, g), c.linea(9, 5, 15, 4, g, 2);
    } else {
        c.rect(5, 8, 3, 5, g);
        c.poligono({{8, 8}, {12, 4}, {12, 16}, {8, 13}}, g);
        // A ring centred on the speaker's mouth: its right half reads as a sound wave, while the
        // left half falls mostly on the speaker, which has the same colour.
        if (encendido) c.anillo(12, 10, 5, 5, 1, g);
    }
    if (!encendido) c.linea(4, 16, 16, 4, P(ROJO), 2);
}

// Level button: a gold-rimmed battle medallion with an upright sword.
void botonNivel(Imagen& c, bool encima) {
    const float cx = 15.5f, cy = 14.5f;
    // The shadow comes first, then discs of shrinking radius, each leaving a ring of the one
    // before: 13.5 for the dark edge, down to 11 for the gold band and 8 for the field.
    c.elipse(cx + 0.5f, cy + 3, 13, 10, P(NOCHE, 110));
    c.elipse(cx, cy, 13.5f, 13.5f, tinta());
    c.elipse(cx, cy, 12.5f, 12.5f, P(OCRE));
    c.elipse(cx - 0.5f, cy - 0.5f, 11.5f, 11.5f, P(encima ? BLANCO : AMARILLO));
    c.elipse(cx, cy, 11, 11, P(encima ? AMARILLO : ARENA));
    c.elipse(cx, cy, 9, 9, tinta());
    c.elipse(cx, cy, 8, 8, P(encima ? AZUL : INDIGO));
    c.elipse(cx - 2, cy - 2.5f, 4.5f, 3.5f, P(encima ? CELESTE : AZUL));
    // The sword gets its own layer so that contorno rims the blade, guard and grip together and
    // ignores the medallion, which on the cell itself would count as solid.
    Imagen L(c.ancho(), c.alto());
    L.rect(15, 7, 2, 11, P(HIELO));          // blade
    L.rect(15, 7, 1, 11, P(BLANCO));
    L.set(15, 6, P(BLANCO)), L.set(16, 6, P(HIELO));
    L.rect(11, 18, 10, 2, P(AMARILLO));      // guard
    L.rect(15, 20, 2, 3, P(MARRON));          // grip
    L.rect(14, 23, 4, 1, P(AMARILLO));       // pommel
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // Rivets round the rim.
    for (int k = 0; k < 8; ++k) {
        // Eight rivets 45 degrees apart, starting half a step round (0.39 rad is about 22.5
        // degrees), so that none sits directly above or below the sword. Radius 10.5 lies in the
        // gold band between 9 and 11.
        float a = k * 3.14159f / 4 + 0.39f;
        c.set(static_cast<int>(cx + std::cos(a) * 10.5f), static_cast<int>(cy + std::sin(a) * 10.5f), P(encima ? BLANCO : OCRE));
    }
}

// Volume step: a socket with a rising bar, dark or glowing.
void pasoVolumen(Imagen& c, int paso, bool encendido) {
    const int w = c.ancho(), h = c.alto();
    panel(c, 1, 1, w - 2, h - 2, PIZARRA, GRIS_OSC, NOCHE, 2);
    marcoNegro(c, 0, 0, w, h);
    // The bar's foot stays at h - 4 and its top rises with the step: steps 0 to 3 are 5, 8, 11 and
    // 14 pixels tall.
    int alto = 5 + paso * 3, x0 = 4, ancho = w - 8, y0 = h - 4 - alto;
    c.rect(x0 - 1, y0 - 1, ancho + 2, alto + 2, tinta());
    if (!encendido) {
        c.rect(x0, y0, ancho, alto, P(CIRUELA));
        c.rect(x0, y0, ancho, 1, P(GRIS_OSC));
        return;
    }
    // The ramp runs from white at the top to orange at the foot. Passing x0 instead of the real
    // column gives each row a single colour, so the dithering shows only between rows.
    for (int y = y0; y < y0 + alto; ++y) c.rect(x0, y, ancho, 1, rampa({BLANCO, AMARILLO, NARANJA}, static_cast<float>(y - y0) / alto, x0, y));
    c.rect(x0, y0, 1, alto, P(BLANCO, 160));
    // A gold rim tells a lit step at a glance.
    c.marco(1, 1, w - 2, h - 2, P(OCRE));
    // The top edge is brightened over the rim just drawn, leaving the corner pixels in the darker
    // gold.
    c.rect(2, 1, w - 4, 1, P(AMARILLO));
}

// The volume row's default button: a small plank with a speaker.
void botonVolumen(Imagen& c) {
    panel(c, 1, 1, c.ancho() - 2, c.alto() - 2, MARRON, ARENA, CAOBA, 2);
    marcoNegro(c, 0, 0, c.ancho(), c.alto());
    Imagen L(c.ancho(), c.alto());
    L.rect(3, 9, 3, 4, P(BLANCO));
    L.poligono({{6, 9}, {10, 5.5f}, {10, 16.5f}, {6, 13}}, P(BLANCO));
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

void flechaPista(Imagen& c, int frame) {
    // d is added to every vertical position, so each frame moves the whole arrow down one pixel.
    int d = frame;  // bobs down and back
    Imagen L(c.ancho(), c.alto());
    L.rect(4, 1 + d, 6, 8, P(AMARILLO));
    L.poligono({{0.5f, 9.f + d}, {13.5f, 9.f + d}, {7, 16.f + d}}, P(AMARILLO));
    L.rect(9, 2 + d, 1, 7, P(NARANJA));
    // The right half of the head is repainted darker over the full yellow triangle, so that the
    // arrow looks lit from the left.
    L.poligono({{7, 9.f + d}, {13.5f, 9.f + d}, {7, 16.f + d}}, P(NARANJA));
    L.rect(5, 2 + d, 2, 6, P(BLANCO));
    L.contorno(tinta());
    // A glint that runs down the arrow from frame to frame.
    L.set(5, 3 + d + frame * 2, P(BLANCO));
    c.componer(L, 0, 0);
}

// The level-number banner. The game centres its text (bold, size 20, "5 - 15" at its widest,
// 72 pixels) 40 pixels right of where the picture starts, so the ribbon is drawn about art
// x 13.5 (40.5 pixels, the nearest the art grid comes) and ends at art column 26: as wide as the
// cell allows on both sides of the text, the cell's last two columns left empty. The flat face
// holds the text's line; the ribbon's ends fold back a row lower, each with a dark notch.
void banderinNivel(Imagen& c) {
    Imagen L(c.ancho(), c.alto());
    for (int x : {0, 26}) L.rect(x, 2, 1, 10, P(OCRE));
    L.rect(1, 1, 25, 10, P(PIEL));
    L.rect(2, 1, 23, 1, P(BLANCO));
    L.rect(1, 10, 25, 1, P(ARENA));
    L.contorno(tinta());
    // The notches, inked like the outline; the outline past the right end goes, as none can
    // stand left of the cell, so that both ends look alike.
    for (int x : {0, 26}) L.rect(x, 6, 1, 2, tinta());
    for (int y = 0; y < c.alto(); ++y)
        for (int x = 27; x < c.ancho(); ++x) L.set(x, y, TRANSPARENTE);
    c.componer(L, 0, 0);
}

}  // namespace

void pintarObjetosMenu(int fila, int frame, Imagen& c, Azar&) {
    const int w = c.ancho(), h = c.alto();
    if (fila >= 1 && fila <= 6) return botonZona(c, fila, frame == 1);
    if (fila >= 19 && fila <= 22) return pasoVolumen(c, fila - 19, frame == 1);
    switch (fila) {
        case 0:
            // Frame 1 means locked or disabled: the game adds the lock mark where it is due.
            return botonMenu(c, frame == 1);
        case 7: {
            if (frame) tabla(c, {ARENA, PIEL, MARRON}, MARRON, GRIS_OSC, BLANCO);
            else tabla(c, {MARRON, ARENA, CAOBA}, CAOBA, GRIS_OSC, GRIS_AZUL);
            Imagen L(w, h);
            L.poligono({{6, 13}, {15, 5}, {15, 10}, {28, 10}, {28, 16}, {15, 16}, {15, 21}}, P(BLANCO));
            L.rect(15, 15, 13, 1, P(HIELO));
            L.contorno(tinta());
            c.componer(L, 0, 0);
            return;
        }
        case 8: return estampar(c, dibujo("estrella"), 0, 0);
        case 9: return botonNivel(c, frame == 1);
        case 10: return iconoSonido(c, true, frame == 1);
        case 11: return iconoSonido(c, false, frame == 1);
        case 12:
            if (frame == 0) {
                boton(c, Estado::normal, 2);
                c.rect(4, 4, 6, 12, P(BLANCO)), c.rect(10, 4, 6, 12, P(HIELO));
                c.rect(10, 4, 1, 12, tinta());
            } else {
                disco(c, 10, 10, 8.5f, ROJO, ROSA);
                c.poligono({{7, 5}, {15, 10}, {7, 15}}, P(BLANCO));
            }
            return;
        case 13: return ventanaDialogo(c);
        case 14:
            if (frame == 0) {  // the test-level button; the game writes its label
                boton(c, Estado::normal, 2);
                c.rect(4, 7, 7, 1, P(CAOBA));
            } else {
                estampar(c, dibujo("candado"), 0, 0);
            }
            return;
        case 16: return conmutador(c, frame == 0);
        case 17: return banderinNivel(c);
        case 18: return botonVolumen(c);
        case 23: return flechaPista(c, frame);
        default: return;
    }
}

// ---- HUD and in-level buttons ----

namespace {

// Draws the glyph for a 33-pixel cell, centred near 16.5, on its own layer so the rim follows the
// glyph only. Called for rows 1 to 5, so row 5 is the one that reaches the default.
void glifoBoton(Imagen& c, int fila, Color g) {
    Imagen L(c.ancho(), c.alto());
    switch (fila) {
        case 1:  // retry: a circular arrow
            L.anillo(16.5f, 16.5f, 9, 9, 3, g);
            L.rect(16, 5, 10, 8, TRANSPARENTE);
            L.poligono({{15, 4}, {22, 8}, {15, 12}}, g);
            break;
        case 2:  // menu: the map's list
            for (int i = 0; i < 3; ++i) L.rect(9, 10 + i * 5, 15, 3, g);
            break;
        case 3:  // continue: play
            L.poligono({{11, 8}, {25, 16.5f}, {11, 25}}, g);
            break;
        case 4:  // cancel: a cross
            L.linea(10, 10, 23, 23, g, 3), L.linea(23, 10, 10, 23, g, 3);
            break;
        case 5:  // next level: double arrow
            L.poligono({{7, 9}, {16, 16.5f}, {7, 24}}, g), L.poligono({{16, 9}, {25, 16.5f}, {16, 24}}, g);
            break;
        default:  // pause: two bars
            L.rect(11, 9, 4, 15, g), L.rect(18, 9, 4, 15, g);
            break;
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
}

void botonHechizo(Imagen& c, int fila, int frame) {
    // Frames 3 and 4 are the small versions of 0 and 1, normal and highlighted. Frame 2 is the
    // greyed one and exists only at full size.
    bool compacto = frame >= 3, encima = frame == 1 || frame == 4;
    float r = compacto ? 12.5f : 14.5f;
    int fondo = fila == 8 ? VIOLETA : fila == 9 ? AZUL : fila == 10 ? AZUL_MAR : fila == 11 ? ROJO : PIZARRA;
    // Highlighting changes the crescent to white for each spell; row 12 also gets a lighter base.
    disco(c, 16.5f, 16.5f, r, encima ? (fila == 12 ? GRIS_OSC : fondo) : fondo, encima ? BLANCO : CIRUELA);
    // The grey disc stops 2 pixels short, so a rim in the spell's colour remains and the glyph is
    // still drawn on top.
    if (frame == 2) c.elipse(16.5f, 16.5f, r - 2, r - 2, P(GRIS_OSC));
    // Only the round parts of the glyphs follow this factor; lines, polygons and rectangles keep
    // their size on the small button.
    float s = compacto ? 0.8f : 1.f;
    switch (fila) {
        case 8: {
            Imagen L(c.ancho(), c.alto());
            L.poligono({{8, 16.5f}, {18, 12}, {18, 15}, {25, 15}, {25, 18}, {18, 18}, {18, 21}}, P(MAGENTA));
            L.contorno(tinta());
            // The arrow is drawn pointing left and already rimmed, then mirrored, so it ends up
            // pointing right.
            c.componer(L.espejo(), 0, 0);
            break;
        }
        case 9:
            c.elipse(16.5f, 16.5f, 7 * s, 7 * s, P(CIAN));
            c.linea(12, 12, 16, 17, P(BLANCO)), c.linea(16, 17, 14, 21, P(BLANCO)), c.linea(16, 17, 21, 13, P(BLANCO));
            break;
        case 10:
            c.elipse(16.5f, 16.5f, 7 * s, 7 * s, P(CELESTE));
            c.elipse(15, 15, 3 * s, 3 * s, P(HIELO));
            c.set(14, 14, P(BLANCO));
            break;
        case 11:
            c.elipse(16.5f, 18, 7 * s, 6 * s, P(NARANJA));
            c.poligono({{11, 17}, {22, 17}, {16.5f, 6}}, P(NARANJA));
            c.elipse(16.5f, 19, 3.5f * s, 3 * s, P(AMARILLO));
            break;
        default:
            c.elipse(14, 17, 6 * s, 6 * s, P(GRIS_AZUL));
            c.elipse(13, 16, 3 * s, 3 * s, P(HIELO));
            c.rect(21, 8, 2, 8, P(LIMA)), c.rect(18, 11, 8, 2, P(LIMA));
            break;
    }
    // This ring covers the band from r to r + 1, exactly where disco put its dark rim, so the
    // highlight replaces the rim and the button does not grow.
    if (encima) c.anillo(16.5f, 16.5f, r + 1, r + 1, 1, P(AMARILLO));
}

void dedo(Imagen& c, bool pulsa) {
    // Pointing hand; the fingertip is 14 pixels in from the left, at the top.
    Imagen L(c.ancho(), c.alto());
    // Pressing lowers the whole hand by 3 pixels.
    int d = pulsa ? 3 : 0;
    L.rect(11, 3 + d, 6, 22, P(PIEL));
    L.elipse(14, 4 + d, 3, 3, P(PIEL));
    L.rect(11, 22 + d, 24, 18, P(PIEL));
    for (int i = 0; i < 3; ++i) L.elipse(20.5f + i * 6, 22 + d, 3, 4, P(PIEL));
    L.poligono({{35, 26.f + d}, {42, 20.f + d}, {44, 24.f + d}, {35, 36.f + d}}, P(PIEL));
    // The cuff shortens by as much as the hand drops, so its lower end stays at row 48: 40 + 8 at
    // rest, 43 + 5 when pressed.
    L.rect(13, 40 + d, 20, 8 - d, P(AZUL));
    L.rect(12, 8 + d, 1, 14, P(ARENA));
    L.rect(24, 28 + d, 10, 1, P(ARENA));
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // The press marks go straight onto the cell after the hand, so they get no dark rim and lie
    // over the fingertip.
    if (pulsa) c.anillo(14, 3, 5, 3, 1, P(AMARILLO)), c.linea(4, 2, 7, 3, P(AMARILLO)), c.linea(21, 3, 24, 2, P(AMARILLO));
}

}  // namespace

// Sends each row to its painter: 1 to 5 are square buttons, 8 to 12 spells, the rest single
// pieces. Unlisted rows leave the cell untouched.
void pintarPausa(int fila, int frame, Imagen& c, Azar&) {
    if (fila >= 1 && fila <= 5) {
        // 29 pixels square, one in from the cell's top and left: a dialog lays these 99-pixel
        // cells over its window's right and bottom edges (at 385 of 480, 145 of 240) and side
        // by side 90 apart, so the drawn button keeps three art pixels clear on those sides.
        Imagen b(c.ancho() - 4, c.alto() - 4), g(c.ancho(), c.alto());
        // b is 4 pixels smaller than the cell and goes in at (1, 1), which leaves one pixel free
        // at the top and left and three at the right and bottom.
        boton(b, frame ? Estado::encima : Estado::normal, 5);
        c.componer(b, 1, 1);
        glifoBoton(g, fila, P(BLANCO));
        // The glyph is centred for the full 33-pixel cell at 16.5; moving it by -1 brings it to
        // 15.5, the centre of the 29-pixel button placed at 1.
        c.componer(g, -1, -1);
        return;
    }
    if (fila >= 8 && fila <= 12) return botonHechizo(c, fila, frame);
    switch (fila) {
        case 0: return barraMarcador(c);
        case 6:
        case 7: return botonFinal(c, fila, frame);
        case 14: {
            // Boss life-bar frame: the fill shows through at x 12-208, y 2-5.
            const int w = c.ancho();
            panel(c, 0, 0, w, 8, GRIS_OSC, GRIS, PIZARRA, 0);
            c.rect(12, 2, 197, 4, TRANSPARENTE);
            c.marco(11, 1, 199, 6, tinta());
            c.elipse(5.5f, 4, 3.5f, 3.5f, P(HIELO));
            c.set(4, 3, tinta()), c.set(7, 3, tinta());
            // This border comes last so that it covers the panel's outermost pixels on all four
            // sides.
            c.marco(0, 0, w, 8, tinta());
            return;
        }
        case 15: return dedo(c, frame == 1);
        case 16: return estampar(c, dibujo("mana"), 0, 0);
        // The two strip rows read frame in opposite ways: the last argument is true for frame 1
        // here and for frame 0 in row 18.
        case 17: return tiraPergamino(c, false, frame == 1);
        case 18: return tiraPergamino(c, true, frame == 0);
        default: return;
    }
}

}  // namespace arte
