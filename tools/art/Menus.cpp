// The menu screens' pictures: the three menu backgrounds, the six zone maps with their paths,
// the map's title strip, the zone word in every language and the zone digits.
#include <algorithm>
#include <cmath>
#include <string>

#include "Comun.h"
#include "MapaMundo.h"

namespace arte {

namespace {

// Paints the menu pictures entirely in code: two public entry points near the end choose a painter
// by row number, and two more give out the path colours and a small title. Painters work from back
// to front, because later pixels cover earlier ones, so the order of calls inside them is the
// order of depth. Whatever needs its own outline is drawn on an empty layer, outlined there and
// then laid on the picture. The generator passed in is shared by all the steps of one picture, so
// adding, removing or moving one random draw changes everything painted after it. Backgrounds are
// laid out for 213 by 346 pixels.
constexpr int ANCHO = 213, ALTO = 346;

// ---- shared scenery ----------------------------------------------------------------------

// Night sky from the top down to `hasta`, with stars that thin out toward the horizon.
void cielo(Imagen& c, int hasta, Azar& az, const std::vector<int>& rampaCielo) {
    // The noise is centred on 0.5 and scaled by 0.15, so it bends the colour bands by a few
    // hundredths without shifting the whole gradient. Halfway down, a noise value of 0.7 gives 0.5
    // + 0.03 = 0.53.
    for (int y = 0; y < hasta; ++y)
        for (int x = 0; x < c.ancho(); ++x) {
            float v = static_cast<float>(y) / hasta + (ruido(x, y, 30, 11) - 0.5f) * 0.15f;
            c.set(x, y, rampa(rampaCielo, v, x, y));
        }
    // Ninety is the number of tries, not of stars. The position is drawn before the test, so a
    // rejected star still uses up its random numbers.
    for (int i = 0; i < 90; ++i) {
        int x = az.entero(0, c.ancho() - 1), y = az.entero(0, hasta - 1);
        // The limit falls from 1.1 at the top to about 0.1 just above `hasta`; halfway down it is
        // 0.6, so a draw of 0.7 leaves no star there.
        if (az.real() > 1.1f - static_cast<float>(y) / hasta) continue;
        bool grande = i % 9 == 0;
        // Small stars get an opacity from 150 to 249, scattered by the index instead of the
        // generator. Every ninth one is opaque and gets a four-armed sparkle.
        c.set(x, y, P(i % 4 ? BLANCO : HIELO, grande ? 255 : 150 + (i * 37) % 100));
        if (grande) {
            c.set(x - 1, y, P(CELESTE, 140)), c.set(x + 1, y, P(CELESTE, 140));
            c.set(x, y - 1, P(CELESTE, 140)), c.set(x, y + 1, P(CELESTE, 140));
        }
    }
}

void luna(Imagen& c, float cx, float cy, float r) {
    // Two faint discs, each larger than the moon, make the halo. They must come before the solid
    // disc, which covers their middles and leaves a soft ring outside.
    c.elipse(cx, cy, r + 3, r + 3, P(HIELO, 40));
    c.elipse(cx, cy, r + 1.5f, r + 1.5f, P(HIELO, 60));
    c.elipse(cx, cy, r, r, P(HIELO));
    c.elipse(cx + r * 0.35f, cy - r * 0.2f, r * 0.85f, r * 0.85f, P(BLANCO));
    c.elipse(cx - r * 0.3f, cy + r * 0.25f, r * 0.22f, r * 0.18f, P(GRIS_AZUL));
    c.elipse(cx + r * 0.25f, cy + r * 0.45f, r * 0.15f, r * 0.12f, P(GRIS_AZUL));
}

// A ridge line: fills from the noisy height down to `hasta`.
void cordillera(Imagen& c, float base, float amplitud, float escala, std::uint32_t semilla, int relleno, int luz, int hasta) {
    // Each column is computed on its own. The noise is subtracted because y grows downward: with
    // base 215, amplitude 45 and a noise value of 0.5 the crest is at 192.5, cut to row 192. The
    // column is then filled solid, so far ridges have to be painted before near ones.
    for (int x = 0; x < c.ancho(); ++x) {
        float h = base - amplitud * fractal(static_cast<float>(x), 0, escala, semilla);
        int top = static_cast<int>(h);
        for (int y = std::max(0, top); y < hasta; ++y) c.set(x, y, P(relleno));
        c.set(x, top, P(luz));
    }
}

// A wizard of the play field, standing, as a prop.
void mago(Imagen& c, int x, int y, int frame, bool espejo) {
    Imagen m(25, 23);
    // A fixed seed keeps the figure the same on each call and takes nothing from the caller's
    // generator.
    Azar az(7);
    pintarMago(0, frame, m, az);
    if (espejo) c.componerEspejo(m, x, y);
    else c.componer(m, x, y);
}

// Stone tower with a pointed roof, a lit window and a pennant.
void torre(Imagen& c, int x, int y, int w, int h, int tejado, int bandera) {
    // The tower is built on its own layer so that the outline follows its silhouette and not the
    // scenery behind it.
    Imagen L(c.ancho(), c.alto());
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Courses are 5 pixels high with a joint every 7 pixels; odd courses shift by 3 so
            // that the vertical joints do not line up.
            int fila = (j - y) / 5, off = fila % 2 * 3;
            bool junta = (j - y) % 5 == 0 || (i - x + off) % 7 == 0;
            // Joints win over shading. Otherwise the two leftmost columns and the three rightmost
            // ones get their own tones, which makes the flat wall look round.
            L.set(i, j, junta ? P(NOCHE) : (i - x < 2 ? P(GRIS_OSC) : i - x >= w - 3 ? P(PIZARRA) : P(PIEDRA)));
        }
    // Battlement ring and roof.
    L.rect(x - 2, y - 3, w + 4, 3, P(GRIS_OSC));
    L.rect(x - 2, y - 3, w + 4, 1, P(GRIS));
    L.poligono({{x - 3.f, y - 3.f}, {x + w + 3.f, y - 3.f}, {x + w / 2.f, y - 3.f - w * 1.2f}}, P(tejado));
    // Covers the right half of the roof just painted with a darker tone, so it has to follow the
    // full triangle.
    L.poligono({{x + w / 2.f, y - 3.f}, {x + w + 3.f, y - 3.f}, {x + w / 2.f, y - 3.f - w * 1.2f}}, P(CAOBA));
    // Height of the roof's tip, from the same formula as the triangles above. For y = 128 and w =
    // 30 it is 128 - 3 - 36 = 89, and the pennant's staff ends 7 pixels higher, at 82. Change the
    // roof's slope in all these places together.
    float tope = y - 3.f - w * 1.2f;
    L.linea(x + w / 2.f, tope, x + w / 2.f, tope - 7, P(NOCHE));
    L.poligono({{x + w / 2.f + 1, tope - 7}, {x + w / 2.f + 8, tope - 5}, {x + w / 2.f + 1, tope - 3}}, P(bandera));
    // Two lit windows.
    for (int k = 0; k < 2; ++k) {
        // Windows start 8 and 30 pixels below the wall's top, so a tower needs about 36 rows of
        // wall to hold both.
        int wy = y + 8 + k * 22;
        L.rect(x + w / 2 - 2, wy, 4, 6, P(NOCHE));
        L.rect(x + w / 2 - 1, wy + 1, 2, 5, P(AMARILLO));
        L.set(x + w / 2 - 1, wy + 1, P(BLANCO));
    }
    L.contorno(tinta());
    c.componer(L, 0, 0);
    // The glow goes straight on the picture after the outlined tower is laid down; on the layer it
    // would have been outlined too. Its centre, y + 11, is the middle of the six-row window that
    // starts at y + 8.
    for (int k = 0; k < 2; ++k) c.elipse(x + w / 2.f, y + 11.f + k * 22, 5, 5, P(AMARILLO, 40));
}

// Low rampart and flagstones, as on the play field's wizard ground.
void muralla(Imagen& c, int y0, int piedraA, int piedraB) {
    const int W = c.ancho(), H = c.alto();
    // Paints flagstones over the full area first; the rampart loop below then covers the top 12
    // rows, y0 to y0 + 11.
    for (int y = y0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Slabs are 18 by 10 pixels, counted from the row just below the rampart, with odd
            // rows shifted by half a slab. Above that row the numbers go negative, which does not
            // show because the rampart covers those rows.
            int fila = (y - y0 - 12) / 10, off = (fila % 2) * 9;
            bool junta = (y - y0 - 12) % 10 == 0 || (x + off) % 18 == 0;
            // The second term is the same across a whole slab, 0, 0.15 or 0.3, so neighbouring
            // stones differ in tone while the noise adds grain inside each one.
            float v = ruido(x, y, 5, 77) * 0.6f + ((x + off) / 18 + fila) % 3 * 0.15f;
            c.set(x, y, junta ? P(PIZARRA) : rampa({piedraA, piedraB}, v, x, y));
        }
    for (int x = 0; x < W; ++x) {
        c.set(x, y0, P(NOCHE));
        // The sum of the 7-pixel column number and the half (upper or lower) flips between odd and
        // even, which gives two staggered courses of blocks. The dark joint at y0 + 4 is painted
        // over them next.
        for (int y = y0 + 1; y < y0 + 9; ++y) c.set(x, y, (x / 7 + (y > y0 + 4)) % 2 ? P(PIEDRA) : P(GRIS_OSC));
        c.set(x, y0 + 4, P(PIZARRA));
        c.set(x, y0 + 9, P(MARRON)), c.set(x, y0 + 10, P(CAOBA)), c.set(x, y0 + 11, P(NOCHE));
    }
}

// (xi, yi) is the top left of the handle: the flame rises 7 pixels above it and the handle hangs 7
// rows below. The two glows come first so that they stay behind the flame.
void antorcha(Imagen& c, int xi, int yi) {
    const float x = static_cast<float>(xi), y = static_cast<float>(yi);
    c.elipse(x + 0.5f, y - 3, 8, 8, P(NARANJA, 40));
    c.elipse(x + 0.5f, y - 3, 4.5f, 4.5f, P(AMARILLO, 50));
    c.rect(xi, yi, 2, 7, P(MARRON));
    c.rect(xi - 1, yi, 4, 1, P(NOCHE));
    c.poligono({{x - 1.5f, y}, {x + 3.5f, y}, {x + 1.f, y - 7}}, P(NARANJA));
    c.poligono({{x - 0.f, y}, {x + 2.f, y}, {x + 1.f, y - 4}}, P(AMARILLO));
}

// ---- the title ---------------------------------------------------------------------------

// Letters on a 9 x 12 grid, drawn at twice that size.
struct Letra {
    char c;
    // Twelve rows of nine characters, where '#' is ink. Readers index them directly without
    // checking the length, so a shorter row would be read past its end.
    const char* filas[12];
};
// Holds just the letters of the title word. A new word needs its missing letters added here.
constexpr Letra LETRAS[] = {
    {'B', {"#######..", ".##..###.", ".##...##.", ".##...##.", ".##..###.", ".######..", ".##..###.", ".##...###", ".##....##",
           ".##...###", ".##..###.", "#######.."}},
    {'R', {"#######..", ".##..###.", ".##...##.", ".##...##.", ".##..###.", ".######..", ".##.###..", ".##..##..", ".##..###.",
           ".##...##.", ".##...###", "###...###"}},
    {'A', {"...###...", "...###...", "..##.##..", "..##.##..", "..##.##..", ".##...##.", ".##...##.", ".#######.", ".##...##.",
           "##.....##", "##.....##", "###...###"}},
    {'K', {"###..####", ".##...##.", ".##..##..", ".##.##...", ".####....", ".###.....", ".####....", ".##.##...", ".##..##..",
           ".##..###.", ".##...###", "###..####"}},
    {'M', {"##.....##", "###...###", "###...###", "####.####", "##.###.##", "##..#..##", "##.....##", "##.....##", "##.....##",
           "##.....##", "##.....##", "###...###"}},
    {'O', {"..#####..", ".###.###.", "###...###", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
           "###...###", ".###.###.", "..#####.."}},
};

// Returns a reference into the constant table, so callers may keep it without copying.
const Letra& letra(char ch) {
    for (const Letra& l : LETRAS)
        if (l.c == ch) return l;
    // A character that is not in the table is drawn as the first entry, B, instead of failing.
    return LETRAS[0];
}

// Gold lettering: a dark rim and a drop shadow; thick letters also get a bevel and a plum outer rim.
void oro(Imagen& c, const Imagen& mascara, int sombra, bool grueso = true) {
    const int W = mascara.ancho(), H = mascara.alto();
    // Finds the first and last inked rows, so that the gradient runs over the height of the
    // lettering and not of the whole picture. With an empty mask y0 stays above y1, and no pixel
    // is coloured below.
    int y0 = H, y1 = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (mascara.at(x, y).a) y0 = std::min(y0, y), y1 = std::max(y1, y);
    Imagen L(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (!mascara.at(x, y).a) continue;
            // From 0 on the top inked row to 1 on the bottom one. Lettering one row high would
            // divide by zero, so it takes the middle value.
            float t = y1 > y0 ? static_cast<float>(y - y0) / (y1 - y0) : 0.5f;
            // Thick letters use the ramp from 0.12 to 0.92. This is the fill for the inside of a
            // stroke; edge pixels are replaced below.
            Color col = rampa({BLANCO, AMARILLO, AMARILLO, NARANJA, ROJO}, 0.12f + t * 0.8f, x, y);
            // A pixel is an edge when its neighbour on that side has no ink. Lower and right edges
            // are tested first, so a pixel that is an edge on both sides, as in a stroke one pixel
            // wide, comes out dark.
            bool arriba = !mascara.at(x, y - 1).a, izda = !mascara.at(x - 1, y).a;
            bool abajo = !mascara.at(x, y + 1).a, dcha = !mascara.at(x + 1, y).a;
            // Thick strokes get a bevel; thin ones a plain gradient, or they turn to mud.
            if (!grueso) col = rampa({BLANCO, AMARILLO, AMARILLO, NARANJA}, t, x, y);
            else if (abajo || dcha) col = P(t > 0.5f ? CAOBA : OCRE);
            else if (arriba || izda) col = P(t > 0.6f ? AMARILLO : BLANCO);
            L.set(x, y, col);
        }
    // The outlines are built outward: the dark rim around the gold, then, for thick letters, the
    // plum rim around the dark one. Each starts from a copy of the stage before, so their order
    // decides the order of the rings.
    Imagen borde = L;
    borde.contorno(tinta(), true);
    Imagen exterior = borde;
    if (grueso) exterior.contorno(P(CIRUELA));
    // The shadow is the outermost silhouette recoloured in one translucent tone, so it includes
    // the rims. It is laid down before the lettering, which covers all but the part that sticks
    // out at the lower right.
    if (sombra > 0) {
        Imagen s = exterior;
        for (auto y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (s.at(x, y).a) s.set(x, y, P(NOCHE, 200));
        c.componer(s, sombra, sombra);
    }
    c.componer(exterior, 0, 0);
    c.componer(borde, 0, 0);
}

void titulo(Imagen& c, int cy) {
    const std::string texto = "BRAKMOOR";
    // Eight letters of 18 pixels and seven gaps of 3 give 144 + 21 = 165, which on a 213-pixel
    // picture leaves x0 = 24.
    const int an = 18, hueco = 3, total = static_cast<int>(texto.size()) * an + (static_cast<int>(texto.size()) - 1) * hueco;
    const int x0 = (c.ancho() - total) / 2;
    Imagen m(c.ancho(), c.alto());
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const Letra& l = letra(texto[k]);
        // Maps the letter's index to -1 for the first and 1 for the last. The 3.5 is the middle of
        // eight letters, so a word of another length needs another number.
        float d = (static_cast<float>(k) - 3.5f) / 3.5f;
        // The drop in pixels runs 5, 3, 1, 0, 0, 1, 3, 5 over the eight letters.
        int arco = static_cast<int>(std::lround(5 * d * d));  // the word bows upward in the middle
        int lx = x0 + static_cast<int>(k) * (an + hueco), ly = cy - 12 + arco;
        for (int j = 0; j < 24; ++j)
            for (int i = 0; i < an; ++i) {
                // Halving both indices turns each grid cell into a 2 by 2 block of pixels.
                if (l.filas[j / 2][i / 2] != '#') continue;
                // Round the outer corners of each grid block by one pixel.
                int gi = i / 2, gj = j / 2, si = i % 2 ? 1 : -1, sj = j % 2 ? 1 : -1;
                // Cells outside the grid count as empty, so strokes that touch the grid's border
                // are rounded too and the table is not read out of range.
                auto lleno = [&](int a, int b) {
                    return a >= 0 && a < 9 && b >= 0 && b < 12 && l.filas[b][a] == '#';
                };
                // Each pixel of a block looks at the two cells on its own corner's side. The
                // top-left pixel, for example, is dropped when both the cell to the left and the
                // cell above are empty; one filled neighbour keeps it, so straight edges stay
                // straight.
                if (!lleno(gi + si, gj) && !lleno(gi, gj + sj)) continue;
                m.set(lx + i, ly + j, P(BLANCO));
            }
    }
    // A soft glow behind the word.
    for (int k = 0; k < 3; ++k) c.elipse(c.ancho() / 2.f, static_cast<float>(cy), total / 2.f + 10 - k * 4, 20.f - k * 3, P(VIOLETA, 30));
    oro(c, m, 2);
    // Flourish under the title: a thin gold rule with a gem.
    int ry = cy + 22;
    // A separate layer again, so the rule and gem are outlined without touching the letters. The
    // 16-pixel gap between the two halves of the rule leaves room for the gem.
    Imagen f(c.ancho(), c.alto());
    f.linea(c.ancho() / 2.f - 48, ry, c.ancho() / 2.f - 8, ry, P(AMARILLO));
    f.linea(c.ancho() / 2.f + 8, ry, c.ancho() / 2.f + 48, ry, P(AMARILLO));
    f.linea(c.ancho() / 2.f - 40, ry + 1, c.ancho() / 2.f - 8, ry + 1, P(OCRE));
    f.linea(c.ancho() / 2.f + 8, ry + 1, c.ancho() / 2.f + 40, ry + 1, P(OCRE));
    f.poligono({{c.ancho() / 2.f, ry - 5.f}, {c.ancho() / 2.f + 5, ry + 0.5f}, {c.ancho() / 2.f, ry + 6.f}, {c.ancho() / 2.f - 5, ry + 0.5f}}, P(MAGENTA));
    // Lightens the gem's upper right quarter, so it must follow the full diamond.
    f.poligono({{c.ancho() / 2.f, ry - 5.f}, {c.ancho() / 2.f + 5, ry + 0.5f}, {c.ancho() / 2.f, ry + 0.5f}}, P(ROSA));
    f.set(c.ancho() / 2 - 1, ry - 2, P(BLANCO));
    f.contorno(tinta());
    c.componer(f, 0, 0);
}

// ---- menu backgrounds --------------------------------------------------------------------

void menuPrincipal(Imagen& c, Azar& az) {
    // The sky stops at row 260, well below the crests of both ridges, which hide its lower end.
    cielo(c, 260, az, {NOCHE, NOCHE, INDIGO, AZUL_MAR, VIOLETA});
    luna(c, 186, 22, 9);
    cordillera(c, 215, 45, 40, 3, CIRUELA, VIOLETA, ALTO);
    cordillera(c, 250, 30, 28, 5, NOCHE, INDIGO, ALTO);
    // The fortress: two towers flank the buttons, a wall joins them behind.
    for (int x = 0; x < ANCHO; ++x)
        for (int y = 236; y < 292; ++y) {
            // In the wall's top four rows, every second 5-pixel stretch is left unpainted, so the
            // hills show through between the merlons.
            bool almena = y < 240 && (x / 5) % 2;
            if (almena) continue;
            int fila = (y - 236) / 6, off = fila % 2 * 5;
            bool junta = (y - 236) % 6 == 0 || (x + off) % 11 == 0;
            c.set(x, y, junta ? P(NOCHE) : rampa({PIZARRA, PIEDRA}, ruido(x, y, 6, 21) * 0.8f, x, y));
        }
    // Orc campfires on the far hills: the enemy is coming.
    for (int i = 0; i < 7; ++i) {
        // The fires sit between rows 222 and 232, above the wall's top at 236, because they are
        // painted after the wall and would otherwise burn in front of it.
        float fx = 50 + i * 19 + az.real(-5, 5), fy = az.real(222, 232);
        c.elipse(fx, fy, 3, 2, P(NARANJA, 60));
        c.set(static_cast<int>(fx), static_cast<int>(fy), P(AMARILLO));
        c.set(static_cast<int>(fx), static_cast<int>(fy) - 1, P(NARANJA, 200));
    }
    // 128 + 164 = 292, the row where the rampart starts, so both towers stand on it. Change the
    // three numbers together.
    torre(c, 12, 128, 30, 164, ROJO, AMARILLO);
    torre(c, 171, 128, 30, 164, ROJO, CELESTE);
    // Long banners down the towers' inner faces.
    for (int x : {33, 172}) {
        // The left banner covers columns 33 to 41 or so of a tower that ends at 41, and the right
        // one starts a column inside its tower at 171, so both hang on the side facing the
        // buttons.
        Imagen b(ANCHO, ALTO);
        b.rect(x - 1, 180, 10, 2, P(MARRON));
        b.poligono({{x + 0.f, 182}, {x + 8.f, 182}, {x + 8.f, 222}, {x + 4.f, 217}, {x + 0.f, 222}}, P(VIOLETA));
        b.rect(x + 1, 183, 1, 34, P(MAGENTA));
        b.elipse(x + 4.f, 195, 2.5f, 2.5f, P(AMARILLO));
        b.set(x + 4, 195, P(BLANCO));
        b.contorno(tinta());
        c.componer(b, 0, 0);
    }
    // Painted after the towers, so the rampart's edge covers the outline at their feet.
    muralla(c, 292, GRIS_OSC, GRIS);
    for (int x : {8, 62, 148, 202}) antorcha(c, x, 284);
    // Three wizards keep watch on the wall.
    mago(c, 74, 300, 0, false);
    mago(c, 94, 302, 1, false);
    mago(c, 114, 300, 2, true);
    // The title comes last, so that its glow and shadow fall on the finished scene.
    titulo(c, 58);
}

// The six lands in a row along the bottom, left to right zone 1 to 6, under a calm night sky.
void seleccionZona(Imagen& c, Azar& az) {
    cielo(c, ALTO, az, {NOCHE, NOCHE, NOCHE, INDIGO, AZUL_MAR, AZUL_MAR});
    luna(c, 180, 26, 7);
    cordillera(c, 250, 26, 22, 8, INDIGO, AZUL_MAR, ALTO);
    // Each land is 35.5 pixels wide, so the centres lie at 17.75, 53.25 and so on. `z` counts from
    // 0 here, while the notes below count zones from 1.
    const float seg = ANCHO / 6.f;
    auto centro = [&](int z) { return seg * (z + 0.5f); };
    // A triangular peak: 1 at `cx`, falling in a straight line to 0 at a distance of `ancho`, and
    // 0 beyond.
    auto pico = [](float x, float cx, float ancho) { return std::max(0.f, 1 - std::fabs(x - cx) / ancho); };
    // Gives the row of a land's skyline at x, so a smaller value is higher ground. The profiles
    // are defined across the whole width, since neighbouring ones are blended below.
    auto perfil = [&](int z, float x) {
        float cx = centro(z);
        switch (z) {
            case 0: return 262 - 7 * std::sin((x - cx) / 7.f) - 4 * ruido(x, 0, 6, 41);
            case 1: return 270.f - 2 * ruido(x, 0, 4, 42);
            case 2: return 264 - 46 * pico(x, cx + 2, seg * 0.6f) - 3 * ruido(x, 0, 3, 43);
            case 3: return 266.f - 2 * ruido(x, 0, 5, 44);
            case 4: return 264 - 32 * pico(x, cx - 5, seg * 0.42f) - 20 * pico(x, cx + 10, seg * 0.35f);
            // The cone would reach 264 - 44 = 220, but the limit cuts it off at 226. That flat top
            // is the crater, and the glow and lava further down are placed at the same row.
            default: return std::max(226.f, 264 - 44 * pico(x, cx, seg * 0.62f));
        }
    };
    std::vector<int> dominante(ANCHO), cima(ANCHO);
    for (int x = 0; x < ANCHO; ++x) {
        float fx = static_cast<float>(x), suma = 0, h = 0, mejor = -1;
        for (int z = 0; z < 6; ++z) {
            // The fourth power makes a weight that stays near 1 across most of a land and then
            // drops fast. On the border between two lands d is about 1.19 and both weigh about
            // 0.13, so their heights mix equally.
            float d = (fx - centro(z)) / (seg * 0.42f), w = std::exp(-d * d * d * d);
            suma += w, h += w * perfil(z, fx);
            // The lands meet in a dithered seam rather than a straight line.
            float voto = w + (bayer(x, x / 3) - 0.5f) * 0.35f;
            // Picks the land whose ground is painted in this column. The start value of -1 lies
            // below any vote with an ordinary dither value, so some land wins.
            if (voto > mejor) mejor = voto, dominante[static_cast<std::size_t>(x)] = z;
        }
        // The weighted mean of the six profiles. The sum cannot be zero, because no column lies
        // more than half a land from the nearest centre.
        cima[static_cast<std::size_t>(x)] = static_cast<int>(h / suma);
    }
    for (int x = 0; x < ANCHO; ++x) {
        int z = dominante[static_cast<std::size_t>(x)], h = cima[static_cast<std::size_t>(x)];
        const Zona zn = zona(z);
        for (int y = h; y < ALTO; ++y) {
            // Ground gets darker with depth below the skyline, losing 0.1 for each 16 rows, on top
            // of the noise.
            float v = 0.75f - fractal(x, y, 10, 100 + z) * 0.45f - static_cast<float>(y - h) / 160.f;
            Color col = rampa(zn.suelo, v, x, y);
            // Snow needs both tests: within 7 rows of the skyline and above row 240. The low
            // slopes on either side of the peak therefore stay bare.
            if (z == 2 && y < 240 && y < h + 7) col = P(y < h + 2 ? BLANCO : HIELO);
            if (z == 4 && y < h + 3) col = P(BLANCO);
            if (z == 4 && y >= h + 3 && (x + y) % 9 == 0 && y < 262) col = P(CELESTE);
            // Below their skyline the lands sink into one dark foreground.
            float hondo = std::clamp((y - std::max(h, 250) - 8 - ruido(x, y, 8, 47) * 14) / 18.f, 0.f, 1.f);
            // The depth value goes from 0 to 1 over 18 rows, starting 8 rows or more below the
            // skyline or row 250, whichever is lower. Comparing it with the dither pattern turns
            // the fade into scattered dark pixels. Without the noise, a skyline at 226 starts
            // fading at 258 and is fully dark at 276.
            if (hondo > bayer(x, y)) col = rampa({NOCHE, NOCHE, PIZARRA}, fractal(x, y, 14, 48), x, y);
            c.set(x, y, col);
        }
        static const int luz[6] = {LIMA, CAQUI, GRIS_AZUL, VIOLETA, BLANCO, NARANJA};
        // The rim light goes on after the column is filled, since the fill starts on this same
        // row.
        c.set(x, h, P(luz[z]));
    }
    // Zone 1: round trees on the hills.
    for (int i = 0; i < 6; ++i) {
        float tx = 3 + i * 5.5f + az.real(-1, 1);
        // Reads the blended skyline under the trunk, so each tree stands on the ground actually
        // painted. The clamp keeps the index inside the array whatever the jitter does.
        int ty = cima[static_cast<std::size_t>(std::clamp(static_cast<int>(tx), 0, ANCHO - 1))];
        Imagen L(ANCHO, ALTO);
        L.rect(static_cast<int>(tx), ty - 4, 1, 5, P(CAOBA));
        L.elipse(tx + 0.5f, ty - 7.f, 3.5f, 3.5f, P(ESMERALDA));
        L.elipse(tx - 0.5f, ty - 8.f, 2, 2, P(VERDE));
        L.contorno(tinta());
        c.componer(L, 0, 0);
    }
    // Zone 2: a black pool with reeds and a dead tree.
    c.elipse(centro(1), 276, 13, 3.5f, P(AZUL_MAR));
    c.elipse(centro(1) - 4, 275, 5, 1, P(GRIS_AZUL, 160));
    // Reeds stand 7 pixels apart with tops at rows 265 and 267 in turn, each with a dark tip one
    // row higher.
    for (int i = 0; i < 5; ++i) c.linea(seg + 3 + i * 7, 272, seg + 3 + i * 7, 265 + (i % 2) * 2, P(CAQUI)), c.set(static_cast<int>(seg) + 3 + i * 7, 264 + (i % 2) * 2, P(CAOBA));
    c.linea(centro(1) + 8, 270, centro(1) + 8, 256, P(CAOBA), 2);
    c.linea(centro(1) + 8, 261, centro(1) + 3, 256, P(CAOBA));
    c.linea(centro(1) + 9, 259, centro(1) + 13, 254, P(CAOBA));
    // Zone 4: a broken tower, graves and a ghost light.
    {
        // The ruin and graves share one layer and one outline. The ghost light is painted after
        // that layer is laid down, so it keeps a soft edge.
        Imagen L(ANCHO, ALTO);
        int tx = static_cast<int>(centro(3)) - 8;
        L.rect(tx, 240, 9, 26, P(GRIS_OSC));
        L.poligono({{tx - 0.f, 240}, {tx + 3.f, 236}, {tx + 5.f, 239}, {tx + 9.f, 234}, {tx + 9.f, 240}}, P(GRIS_OSC));
        L.rect(tx + 3, 246, 3, 5, P(NOCHE));
        L.rect(tx + 3, 256, 3, 10, P(NOCHE));
        for (int k = 0; k < 3; ++k) {
            int gx = tx + 13 + k * 6;
            L.rect(gx, 261, 4, 5, P(GRIS_OSC)), L.rect(gx + 1, 262, 1, 3, P(NOCHE)), L.rect(gx, 263, 3, 1, P(NOCHE));
        }
        L.contorno(tinta());
        c.componer(L, 0, 0);
        c.elipse(centro(3) + 10, 248, 2, 2, P(LIMA, 220));
        c.elipse(centro(3) + 10, 248, 5, 5, P(LIMA, 50));
    }
    // Zone 6: the crater glows and a lava stream runs down.
    c.elipse(centro(5), 226, 9, 4, P(NARANJA, 90));
    c.rect(static_cast<int>(centro(5)) - 5, 226, 11, 2, P(ROJO));
    c.rect(static_cast<int>(centro(5)) - 3, 226, 7, 1, P(AMARILLO));
    c.linea(centro(5) - 1, 228, centro(5) - 5, 246, P(NARANJA), 2);
    c.linea(centro(5) - 5, 246, centro(5) + 1, 266, P(ROJO), 2);
    c.linea(centro(5) - 1, 229, centro(5) - 4, 244, P(AMARILLO));
    for (int i = 0; i < 10; ++i)
        c.set(static_cast<int>(centro(5) + az.real(-7, 7)), static_cast<int>(az.real(206, 222)), P(i % 2 ? AMARILLO : NARANJA));
    // Three puffs of smoke, each further right, 7 rows higher and larger than the one before.
    for (int i = 0; i < 3; ++i) c.elipse(centro(5) + 3 + i * 3, 218.f - i * 7, 3.f + i, 2.5f + i * 0.5f, P(GRIS_OSC, 120));
    // Ground darkens toward the bottom so the 960 layout's cut falls on quiet ground.
    for (int y = 290; y < ALTO; ++y)
        for (int x = 0; x < ANCHO; ++x) c.pintar(x, y, P(NOCHE, std::min(230, (y - 290) * 6)));
}

// A dark slate panel for the option rows, framed in wood, under a rune emblem.
void opciones(Imagen& c, Azar& az) {
    for (int y = 0; y < ALTO; ++y)
        for (int x = 0; x < ANCHO; ++x) {
            int fila = y / 9, off = fila % 2 * 8;
            bool junta = y % 9 == 0 || (x + off) % 16 == 0;
            c.set(x, y, junta ? P(NOCHE) : rampa({PIZARRA, PIEDRA}, 0.2f + ruido(x, y, 7, 55) * 0.6f, x, y));
        }
    // Panel.
    const int px = 8, py = 56, pw = ANCHO - 16, ph = 246;
    // The frame is drawn 4 pixels larger on each side than the panel; the loop below then repaints
    // the inside with its own texture.
    panel(c, px - 4, py - 4, pw + 8, ph + 8, MARRON, ARENA, CAOBA, 3);
    for (int y = py; y < py + ph; ++y)
        for (int x = px; x < px + pw; ++x) c.set(x, y, rampa({NOCHE, NOCHE, CIRUELA}, 0.35f + (ruido(x, y, 20, 61) - 0.5f) * 0.5f, x, y));
    // Faint grooves between the option rows (rows are 100 screen pixels apart, starting at 180).
    for (int k = 1; k < 8; ++k) {
        // Screen pixels are divided by 3 to get picture pixels. For k = 1, 278 / 3 rounds to 93
        // and the groove's first row is 92; for k = 7 it is 292, still inside the panel, which
        // ends at 301.
        int gy = static_cast<int>(std::lround((178 + 100 * k) / 3.f)) - 1;
        for (int x = px + 6; x < px + pw - 6; ++x) c.set(x, gy, P(CIRUELA)), c.set(x, gy + 1, P(NEGRO, 90));
    }
    c.marco(px, py, pw, ph, tinta());
    // On the right and bottom, px + pw and py + ph are already one pixel outside, so + 1 there
    // matches - 2 on the other sides: the studs sit two pixels out at all four corners.
    for (auto [cx, cy] : {std::pair{px - 2, py - 2}, {px + pw + 1, py - 2}, {px - 2, py + ph + 1}, {px + pw + 1, py + ph + 1}}) {
        c.rect(cx - 3, cy - 3, 7, 7, P(GRIS_OSC)), c.marco(cx - 3, cy - 3, 7, 7, tinta());
        c.set(cx, cy, P(GRIS_AZUL));
    }
    // Emblem: a rune ring with a cog and a wand, in the free space above the panel.
    const float ex = ANCHO / 2.f, ey = 27;
    Imagen e(ANCHO, ALTO);
    // Ten teeth, 36 degrees apart. They come before the large disc, which covers their inner
    // halves and joins them into a cog.
    for (int k = 0; k < 10; ++k) {
        float a = k * 3.14159f / 5;
        e.elipse(ex + std::cos(a) * 17, ey + std::sin(a) * 17, 2.5f, 2.5f, P(GRIS));
    }
    e.elipse(ex, ey, 17, 17, P(GRIS));
    e.elipse(ex, ey, 12, 12, P(GRIS_OSC));
    e.anillo(ex, ey, 10, 10, 1, P(CIAN));
    e.elipse(ex, ey, 5, 5, P(PIZARRA));
    e.linea(ex - 9, ey + 9, ex + 7, ey - 7, P(MARRON), 2);
    e.linea(ex + 6, ey - 10, ex + 6, ey - 4, P(AMARILLO)), e.linea(ex + 3, ey - 7, ex + 9, ey - 7, P(AMARILLO));
    e.set(static_cast<int>(ex + 6), static_cast<int>(ey - 7), P(BLANCO));
    e.contorno(tinta());
    c.componer(e, 0, 0);
    // Twelve faint dots at radius 23, outside the teeth. They skip the layer so that they get no
    // outline.
    for (int k = 0; k < 12; ++k) {
        float a = k * 3.14159f / 6 + 0.2f;
        c.set(static_cast<int>(ex + std::cos(a) * 23), static_cast<int>(ey + std::sin(a) * 23), P(CIAN, 150));
    }
    // Bookshelf below the panel.
    int by = py + ph + 6;
    c.rect(0, by, ANCHO, ALTO - by, P(CAOBA));
    // Shelves are 22 rows apart, starting at rows 310 and 332. The second one's board falls below
    // the picture, so just the tops of its books show.
    for (int y = by + 2; y < ALTO; y += 22) {
        // The step is made inside the body: each book moves x on by its own width, and about one
        // in seven leaves a 3-pixel gap. The width must stay above zero or the loop would not end.
        for (int x = 3; x < ANCHO - 3;) {
            int w = az.entero(3, 5), h = az.entero(12, 18);
            static const int lomos[] = {ROJO, AZUL_MAR, ESMERALDA, VIOLETA, OCRE, INDIGO};
            int col = lomos[az.entero(0, 5)];
            // Books of different heights share a foot at y + 19, where the board is painted
            // afterwards.
            c.rect(x, y + 19 - h, w, h, P(col));
            c.rect(x, y + 19 - h + 2, w, 1, P(AMARILLO, 180));
            c.rect(x + w - 1, y + 19 - h, 1, h, P(NOCHE, 120));
            x += w + (az.entero(0, 6) == 0 ? 3 : 0);
        }
        c.rect(0, y + 19, ANCHO, 3, P(MARRON)), c.rect(0, y + 19, ANCHO, 1, P(ARENA));
    }
}

// ---- zone maps ---------------------------------------------------------------------------

struct EstiloMapa {
    // Palette slots, not colours. `camino` is used twice: for the map's path and, through
    // `coloresCamino`, for callers outside, so a change here reaches both.
    std::vector<int> suelo, camino;
    int bordeCamino, puntos;
};

// Takes the zone counted from 0. Any number outside 0 to 4 gets the last style.
EstiloMapa estiloMapa(int z) {
    switch (z) {
        case 0: return {{MUSGO, OLIVA, VERDE}, {OCRE, ARENA, PIEL}, CAOBA, MARRON};
        case 1: return {{NOCHE, PIZARRA, MUSGO, OLIVA}, {MARRON, ARENA, PIEL}, NOCHE, CAOBA};
        case 2: return {{PIZARRA, GRIS_OSC, PIEDRA, GRIS}, {OCRE, ARENA}, NOCHE, CAOBA};
        case 3: return {{NOCHE, CIRUELA, INDIGO}, {PIEDRA, GRIS, GRIS_AZUL}, NOCHE, PIZARRA};
        case 4: return {{GRIS_AZUL, HIELO, BLANCO}, {AZUL, AZUL_MAR}, INDIGO, HIELO};
        default: return {{NOCHE, CIRUELA, CAOBA}, {PIEDRA, GRIS_OSC, GRIS}, NOCHE, NARANJA};
    }
}

// Points of the path: in from the bottom edge, through every button in level order.
std::vector<Punto> trazado(int z) {
    // The button list counts zones from 1, hence the + 1. It must hold at least one button,
    // because the first is read without a check.
    auto botones = botonesMundo(z + 1);
    std::vector<Punto> ctl;
    // Starts 10 pixels below the picture, straight under the first button, so the path enters
    // already running and shows no rounded end.
    ctl.push_back({centroBotonX(botones[0]), static_cast<float>(ALTO + 10)});
    for (PosBoton b : botones) ctl.push_back({centroBotonX(b), centroBotonY(b)});
    // Past the boss level the path runs on a little, to the lair.
    Punto a = ctl[ctl.size() - 2], b = ctl.back();
    // Goes on by 40% of the last step: if the last two points differ by (20, -30), the extra point
    // lies (8, -12) further. The limits keep the end, where the lair is drawn, inside the picture.
    ctl.push_back({std::clamp(b.x + (b.x - a.x) * 0.4f, 10.f, ANCHO - 10.f), std::clamp(b.y + (b.y - a.y) * 0.4f, 40.f, ALTO - 10.f)});
    // Catmull-Rom through the control points, densely sampled.
    std::vector<Punto> p;
    for (std::size_t i = 0; i + 1 < ctl.size(); ++i) {
        // The curve needs a neighbour on each side of the segment. At both ends the missing one is
        // replaced by the end point itself.
        Punto p0 = ctl[i ? i - 1 : 0], p1 = ctl[i], p2 = ctl[i + 1], p3 = ctl[std::min(i + 2, ctl.size() - 1)];
        float largo = std::hypot(p2.x - p1.x, p2.y - p1.y);
        // Two samples per pixel of straight distance, so that stamping the path leaves no holes.
        // The minimum of 2 also covers two points on the same spot, where the length is 0 and t
        // would divide by zero.
        int n = std::max(2, static_cast<int>(largo * 2));
        for (int k = 0; k < n; ++k) {
            float t = static_cast<float>(k) / n, t2 = t * t, t3 = t2 * t;
            auto cr = [&](float v0, float v1, float v2, float v3) {
                // At t = 0 this gives exactly v1, so the curve passes through the centre of every
                // button and does not merely come near it.
                return 0.5f * (2 * v1 + (-v0 + v2) * t + (2 * v0 - 5 * v1 + 4 * v2 - v3) * t2 + (-v0 + 3 * v1 - 3 * v2 + v3) * t3);
            };
            p.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Each segment stops short of t = 1, so the last point has to be added by hand. The map takes
    // this final entry as the place of the lair.
    p.push_back(ctl.back());
    return p;
}

// Landmark props: kept off the path and away from the buttons. Drawn in a small picture around
// the foot (x, y), then laid on the map.
void adorno(Imagen& c, int z, float xm, float ym, Azar& az) {
    // The layer is 30 by 32 pixels with the foot near (14, 28), which leaves most of the room
    // above it. A prop wider than 14 pixels to a side or taller than 28 would not fit.
    const int R = 14;
    const int ox = static_cast<int>(xm) - R, oy = static_cast<int>(ym) - 2 * R;
    // Keeps the fraction of the position, so ellipses and polygons land as they would on the map
    // itself.
    const float x = xm - ox, y = ym - oy;
    Imagen L(2 * R + 2, 2 * R + 4);
    switch (z) {
        case 0:
            if (az.real() < 0.75f) {  // a round tree
                L.rect(static_cast<int>(x), static_cast<int>(y - 3), 2, 4, P(CAOBA));
                L.elipse(x + 1, y - 7, 5, 4.5f, P(ESMERALDA));
                L.elipse(x, y - 8, 3.5f, 3, P(VERDE));
                L.elipse(x - 1, y - 9, 1.5f, 1.2f, P(LIMA));
            } else {  // a rock
                L.elipse(x, y, 3.5f, 2.5f, P(GRIS));
                L.elipse(x - 1, y - 1, 1.5f, 1, P(GRIS_AZUL));
            }
            break;
        case 1:
            if (az.real() < 0.2f) {  // murky pool with reeds
                L.elipse(x, y, 7, 3.5f, P(AZUL_MAR));
                L.elipse(x - 2, y - 1, 3, 1, P(GRIS_AZUL));
                for (int k = -1; k <= 1; ++k) L.linea(x + 6 + k * 2, y, x + 6 + k * 2, y - 5 + std::abs(k), P(CAQUI));
            } else {  // a dead tree
                L.linea(x, y, x, y - 9, P(CAOBA), 2);
                L.linea(x, y - 6, x - 4, y - 10, P(CAOBA));
                L.linea(x + 1, y - 7, x + 4, y - 11, P(CAOBA));
            }
            break;
        case 2: {  // a peak with snow
            // The peak is 1.4 times as high as its half-width, so at the largest size, 11, it
            // rises 15.4 pixels and still fits the layer.
            float r = az.real(7, 11);
            L.poligono({{x - r, y}, {x + r, y}, {x, y - r * 1.4f}}, P(PIEDRA));
            L.poligono({{x, y}, {x + r, y}, {x, y - r * 1.4f}}, P(GRIS_OSC));
            L.poligono({{x - r * 0.35f, y - r * 0.9f}, {x + r * 0.35f, y - r * 0.9f}, {x, y - r * 1.4f}}, P(BLANCO));
            break;
        }
        case 3:
            if (az.real() < 0.6f) {  // a grave
                L.rect(static_cast<int>(x - 2), static_cast<int>(y - 6), 5, 7, P(GRIS_OSC));
                L.elipse(x + 0.5f, y - 6, 2.5f, 2, P(GRIS_OSC));
                L.rect(static_cast<int>(x), static_cast<int>(y - 5), 1, 3, P(NOCHE));
                L.rect(static_cast<int>(x - 1), static_cast<int>(y - 4), 3, 1, P(NOCHE));
            } else {  // a bare black tree
                L.linea(x, y, x, y - 10, P(NOCHE), 2);
                L.linea(x, y - 6, x - 5, y - 9, P(NOCHE));
                L.linea(x, y - 8, x + 4, y - 12, P(NOCHE));
            }
            break;
        case 4:
            if (az.real() < 0.6f) {  // a snowy pine
                L.rect(static_cast<int>(x), static_cast<int>(y - 2), 1, 3, P(CAOBA));
                // Three tiers, each 3 rows higher and narrower than the one below. They are
                // painted from the bottom up, so every tier overlaps the last one.
                for (int k = 0; k < 3; ++k)
                    L.poligono({{x - 5.f + k, y - 2.f - k * 3}, {x + 6.f - k, y - 2.f - k * 3}, {x + 0.5f, y - 8.f - k * 3}}, P(k == 2 ? HIELO : ESMERALDA));
                L.set(static_cast<int>(x), static_cast<int>(y - 8), P(BLANCO));
            } else {  // an ice spike
                L.poligono({{x - 3, y}, {x + 3, y}, {x + 0.5f, y - 10}}, P(CELESTE));
                L.poligono({{x - 3, y}, {x, y}, {x + 0.5f, y - 10}}, P(HIELO));
            }
            break;
        default:
            if (az.real() < 0.5f) {  // a lava pool
                L.elipse(x, y, 6, 3, P(ROJO));
                L.elipse(x, y, 4, 1.8f, P(NARANJA));
                L.elipse(x - 1, y, 1.5f, 0.8f, P(AMARILLO));
            } else {  // a basalt spire
                L.poligono({{x - 4, y}, {x + 4, y}, {x + 1, y - 11}}, P(PIZARRA));
                L.poligono({{x + 1, y}, {x + 4, y}, {x + 1, y - 11}}, P(NOCHE));
            }
            break;
    }
    L.contorno(tinta());
    c.componer(L, ox, oy);
}

void mapaZona(Imagen& c, int z, Azar& az) {
    const EstiloMapa e = estiloMapa(z);
    // Each zone starts its noise at its own seed, and the offsets added to `s` below give
    // independent patterns within one map.
    const std::uint32_t s = 500u + static_cast<std::uint32_t>(z) * 13u;
    // Ground.
    for (int y = 0; y < ALTO; ++y)
        for (int x = 0; x < ANCHO; ++x) {
            float v = fractal(x, y, 28, s);
            int dBorde = std::min({x, ANCHO - 1 - x, y, ALTO - 1 - y});
            // Darkens a border 8 pixels wide: the factor is 0.6 on the outermost pixel and 0.95 on
            // the eighth, so there is hardly a step to the full tone.
            if (dBorde < 8) v *= 0.6f + dBorde * 0.05f;
            c.set(x, y, rampa(e.suelo, v, x, y));
        }
    // Zone features under everything else: rivers of lava, frozen lakes, swamp water.
    if (z == 5 || z == 4 || z == 1) {
        int agua = z == 5 ? ROJO : z == 4 ? CELESTE : AZUL_MAR, brillo = z == 5 ? NARANJA : z == 4 ? HIELO : GRIS_AZUL;
        for (int y = 0; y < ALTO; ++y)
            for (int x = 0; x < ANCHO; ++x) {
                // The prop loop reads this same field again to keep clear of lava. Scale and seed
                // must match in both places.
                float v = fractal(x, y, 34, s + 40);
                // Above 0.64 is liquid, and the narrow band from 0.615 to 0.64 becomes a
                // shoreline. Deep spots above 0.72 get highlights on those pixels where the dither
                // value is under 0.25.
                if (v > 0.64f) c.set(x, y, v > 0.72f && bayer(x, y) < 0.25f ? P(brillo) : P(agua));
                else if (v > 0.615f) c.set(x, y, P(z == 4 ? GRIS_AZUL : NOCHE));
            }
    }
    // Zone 1: a river winds across the top of the map, above the last level.
    auto rio = [](float x) { return 96 + 9 * std::sin(x / 23.f) + 4 * std::sin(x / 9.f); };
    // The centre line stays within 13 pixels of row 96, between 83 and 109. The same function
    // later keeps the props off the water.
    if (z == 0)
        for (int x = 0; x < ANCHO; ++x) {
            float cy = rio(static_cast<float>(x));
            for (int y = static_cast<int>(cy) - 6; y <= static_cast<int>(cy) + 6; ++y) {
                // Measured from the pixel's centre: under 4 is water, from there to 5.5 is bank,
                // and beyond that the ground is left alone.
                float d = std::fabs(y + 0.5f - cy);
                if (d < 4) c.set(x, y, (x + y * 3) % 11 == 0 ? P(CELESTE) : d < 1.5f && (x / 3) % 3 == 0 ? P(AZUL) : P(AZUL_MAR));
                else if (d < 5.5f) c.set(x, y, P(y < cy ? OLIVA : MUSGO));
            }
        }
    // Distance to the path, stamped along it.
    std::vector<Punto> camino = trazado(z);
    // 99 stands for far from the path. Pixels that no stamp reaches keep it and so fail every
    // distance test below.
    std::vector<float> dist(static_cast<std::size_t>(ANCHO * ALTO), 99.f);
    // For each pixel, the length of path walked up to its nearest sample. The dotted trail is
    // measured with it.
    std::vector<float> arco(static_cast<std::size_t>(ANCHO * ALTO), 0.f);
    float largo = 0;
    for (std::size_t i = 0; i < camino.size(); ++i) {
        if (i) largo += std::hypot(camino[i].x - camino[i - 1].x, camino[i].y - camino[i - 1].y);
        int cx = static_cast<int>(camino[i].x), cy = static_cast<int>(camino[i].y);
        // Each sample updates a square reaching 8 pixels each way, more than the 5.4 of the path's
        // rim. A wider path would need a larger square.
        for (int y = cy - 8; y <= cy + 8; ++y)
            for (int x = cx - 8; x <= cx + 8; ++x) {
                // Samples begin below the picture, so the square has to be clipped before the
                // index is formed; an unclipped x would also wrap into the next row.
                if (x < 0 || y < 0 || x >= ANCHO || y >= ALTO) continue;
                float d = std::hypot(x + 0.5f - camino[i].x, y + 0.5f - camino[i].y);
                auto k = static_cast<std::size_t>(y * ANCHO + x);
                // Keeps the nearest sample, and its length along with it. Where two stretches of
                // the path run close together, each pixel follows the nearer one.
                if (d < dist[k]) dist[k] = d, arco[k] = largo;
            }
    }
    auto botones = botonesMundo(z + 1);
    // Tests a box around a point 3 pixels above the button's centre. With a margin of 4 it reaches
    // 20 pixels to each side and 24 up and down from that point.
    auto cercaDeBoton = [&](float x, float y, float margen) {
        for (PosBoton b : botones)
            if (std::fabs(x - centroBotonX(b)) < 16 + margen && std::fabs(y - centroBotonY(b) + 3) < 20 + margen) return true;
        return false;
    };
    // Props first, then the path over their feet.
    for (int i = 0; i < 300; ++i) {
        // These limits also keep the index into the distance array valid. Three hundred is the
        // number of tries; many are turned down below.
        float x = az.real(4, ANCHO - 4), y = az.real(10, ALTO - 2);
        int xi = static_cast<int>(x), yi = static_cast<int>(y);
        // Props gather in groves and leave open ground between them.
        if (ruido(x, y, 40, s + 3) < 0.45f) continue;
        if (dist[static_cast<std::size_t>(yi * ANCHO + xi)] < 9 || cercaDeBoton(x, y, 4)) continue;
        // The limit is below 0.615, where the shoreline begins, so props keep off the rim of the
        // lava as well as the lava itself.
        if (z == 5 && fractal(x, y, 34, s + 40) > 0.6f) continue;
        // More room is kept below the river than above it, because a prop rises from its foot: one
        // standing just under the water would cover it.
        if (z == 0 && y > rio(x) - 3 && y < rio(x) + 16) continue;
        adorno(c, z, x, y, az);
    }
    // Path and clearings as one shape: all the rims first, then all the fills, so no rim cuts
    // across the way into a clearing.
    for (int y = 0; y < ALTO; ++y)
        for (int x = 0; x < ANCHO; ++x)
            if (dist[static_cast<std::size_t>(y * ANCHO + x)] < 5.4f) c.set(x, y, P(e.bordeCamino));
    // The clearing is centred 6 pixels below the button's centre, so it shows as ground under the
    // button.
    for (PosBoton b : botones) c.elipse(centroBotonX(b), centroBotonY(b) + 6, 17, 11, P(e.bordeCamino));
    for (int y = 0; y < ALTO; ++y)
        for (int x = 0; x < ANCHO; ++x) {
            auto k = static_cast<std::size_t>(y * ANCHO + x);
            // The rim was painted out to 5.4 and the fill stops at 4.2, which leaves about 1.2
            // pixels of rim on each side.
            if (dist[k] >= 4.2f) continue;
            // Stays away from both ends of the ramp, so the path keeps an even tone while the
            // noise roughens it.
            Color col = rampa(e.camino, 0.3f + fractal(x, y, 6, s + 7) * 0.6f, x, y);
            // A dotted trail down the middle, as on a drawn map.
            if (dist[k] < 1.1f && std::fmod(arco[k], 7.f) < 2.5f) col = P(e.puntos);
            c.set(x, y, col);
        }
    for (PosBoton b : botones) {
        float x = centroBotonX(b), y = centroBotonY(b) + 6;
        // Painted after the path, so the trail's dots end at the clearing. The fill is a little
        // smaller than the rim and half a pixel higher, which leaves the lower rim thicker. The
        // fixed 0, 0 asks the ramp for one flat colour instead of a dithered one.
        c.elipse(x, y - 0.5f, 15.5f, 9.5f, rampa(e.camino, 0.35f, 0, 0));
        c.elipse(x, y - 1.5f, 12, 6.5f, rampa(e.camino, 0.7f, 0, 0));
    }
    // The lair stands where the path ends, on the extra point past the last button, and is painted
    // last so that it covers the path.
    Punto fin = camino.back();
    Imagen g(ANCHO, ALTO);
    g.rect(static_cast<int>(fin.x) - 4, static_cast<int>(fin.y) - 8, 9, 8, P(CAOBA));
    g.poligono({{fin.x - 6, fin.y - 8}, {fin.x + 6, fin.y - 8}, {fin.x + 0.5f, fin.y - 16}}, P(ROJO));
    g.rect(static_cast<int>(fin.x) - 1, static_cast<int>(fin.y) - 5, 3, 5, P(NOCHE));
    g.linea(fin.x + 0.5f, fin.y - 16, fin.x + 0.5f, fin.y - 21, P(NOCHE));
    g.poligono({{fin.x + 1, fin.y - 21}, {fin.x + 6, fin.y - 19.5f}, {fin.x + 1, fin.y - 18}}, P(NEGRO));
    g.set(static_cast<int>(fin.x) + 2, static_cast<int>(fin.y) - 20, P(BLANCO));
    g.contorno(tinta());
    c.componer(g, 0, 0);
}

// ---- title strip, zone word and digits ---------------------------------------------------

void tiraTitulo(Imagen& c) {
    const int W = c.ancho();
    // A parchment band on a wooden rod; light enough for the black stars counter on it.
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < W; ++x) c.set(x, y, rampa({ARENA, PIEL, PIEL}, 0.55f + (ruido(x, y, 9, 90) - 0.5f) * 0.6f - (y > 15) * 0.3f, x, y));
    for (int x = 0; x < W; ++x) {
        c.set(x, 0, P(CAOBA)), c.set(x, 1, P(MARRON)), c.set(x, 2, P(ARENA));
        int borde = 19 + static_cast<int>(ruido(x, 0, 4, 91) * 2.5f);
        // A tab hangs lower under the stars counter (from x 513 + 100 right-aligned, size 24,
        // and its star 40 pixels before the text), so its digits stand wholly on parchment.
        if (const int tab = std::min(x - 166, 209 - x); tab >= 0) borde = std::max(borde, std::min(22, 20 + tab));
        for (int y = 16; y < borde; ++y) c.set(x, y, P(ARENA));
        c.set(x, borde, P(MARRON)), c.set(x, borde + 1, tinta());
        for (int y = borde + 2; y < 24; ++y) c.set(x, y, P(NOCHE, 90));
    }
    // Corner studs and a thin ruled line, like a map's margin.
    for (int x = 6; x < W - 6; ++x)
        if (x % 4 != 0) c.set(x, 5, P(ARENA));
    for (int x : {3, W - 4}) c.elipse(x + 0.5f, 9.5f, 2, 2, P(OCRE)), c.set(x, 9, P(AMARILLO));
}

// The font's glyphs as gold lettering, at a whole-number scale.
void letrero(Imagen& c, const Mascara& m, int escala, bool alaDerecha) {
    // Size of the scaled word. Set to the right, it leaves 2 columns free at the end for rim and
    // shadow. Centred, it reserves 3, one on the left and two on the right: in a picture 20 wide,
    // a word of 10 starts at (20 - 10 - 3) / 2 + 1 = 4.
    const int sw = m.ancho * escala, sh = m.alto * escala;
    // Room for the rim on every side and the shadow to the right; the shadow's last line may
    // fall off the bottom, so every word stands on the same line.
    const int x0 = alaDerecha ? c.ancho() - sw - 2 : (c.ancho() - sw - 3) / 2 + 1;
    const int y0 = c.alto() - sh - 1;
    Imagen L(c.ancho(), c.alto());
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            // Dividing by the scale repeats each dot of the glyph as a square of `escala` by
            // `escala` pixels.
            if (m.at(x / escala, y / escala)) L.set(x0 + x, y0 + y, P(BLANCO));
        }
    // A soft dark bed keeps the word readable on any map.
    c.elipse(x0 + sw / 2.f, y0 + sh / 2.f + 0.5f, sw / 2.f + 3, sh / 2.f + 2.5f, P(NOCHE, 70));
    c.elipse(x0 + sw / 2.f, y0 + sh / 2.f + 0.5f, sw / 2.f + 1.5f, sh / 2.f + 1.5f, P(NOCHE, 80));
    // Glyph strokes are thin, so the bevel is turned off and the shadow is a single pixel.
    oro(c, L, 1, false);
}

}  // namespace

// Takes the zone counted from 1, unlike the painters in this namespace, and returns the colours in
// the order of the style's ramp.
std::vector<Color> coloresCamino(const Fuentes& f, int zona) {
    std::vector<Color> r;
    // The style is a temporary, but looping directly over its member keeps it alive until the loop
    // ends. The checked `at` throws if a slot lies outside the palette.
    for (int slot : estiloMapa(zona - 1).camino) r.push_back(f.paleta.at(static_cast<std::size_t>(slot)));
    return r;
}

// The same word at the grid's own size, on a straight line with `y` as the top of the letters.
// Eight letters of 9 pixels and seven gaps of 1 make it 79 wide. It uses the plain gradient, since
// a bevel would eat up strokes this thin.
void rotuloJuego(Imagen& c, int y) {
    const std::string texto = "BRAKMOOR";
    const int n = static_cast<int>(texto.size()), total = n * 9 + (n - 1);
    const int x0 = (c.ancho() - total) / 2;
    Imagen m(c.ancho(), c.alto());
    for (int k = 0; k < n; ++k) {
        const Letra& l = letra(texto[static_cast<std::size_t>(k)]);
        for (int j = 0; j < 12; ++j)
            for (int i = 0; i < 9; ++i)
                if (l.filas[j][i] == '#') m.set(x0 + k * 10 + i, y + j, P(BLANCO));
    }
    oro(c, m, 1, false);
}

// Row 0 is the main menu and row 1 the zone choice; any other row gives the options screen. The
// frame number is ignored, as these pictures do not move.
void pintarFondoMenu(int fila, int, Imagen& c, Azar& az) {
    switch (fila) {
        case 0: return menuPrincipal(c, az);
        case 1: return seleccionZona(c, az);
        default: return opciones(c, az);
    }
}

// Rows 0 to 5 are the zone maps and row 6 is the title strip, and none of these looks at the
// frame. In row 7 the frame picks the word, and in later rows the digit. Neither list is checked
// for range, so the frame must be a valid index.
void pintarFondoMundo(int fila, int frame, Imagen& c, Azar& az) {
    if (fila < 6) return mapaZona(c, fila, az);
    if (fila == 6) return tiraTitulo(c);
    if (fila == 7) return letrero(c, fuentes().palabraZonaGlifos[static_cast<std::size_t>(frame)], 1, true);
    letrero(c, fuentes().cifras[static_cast<std::size_t>(frame)], 2, false);
}

}  // namespace arte
