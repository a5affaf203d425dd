// The play screen's bar, aim badges and spell strips against the places the game writes on them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Arte.h"
#include "FuentesArte.h"
#include "core/HojasSprites.h"

namespace hj = brakmoor::hojas;
using arte::IdHoja;
using arte::Imagen;

namespace {

const arte::Fuentes& fuentes() { return brakmoor::prueba::fuentesArte(); }

double luminancia(int r, int g, int b) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double contraste(arte::Color c, std::uint32_t texto) {
    double a = luminancia(c.r, c.g, c.b);
    double b = luminancia(texto >> 16 & 0xFF, texto >> 8 & 0xFF, texto & 0xFF);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The worst contrast of a text colour over the opaque cell pixels under a box given in game
// pixels (three per art pixel); a transparent pixel counts as no backing at all.
double peorContraste(const Imagen& celda, int x, int y, int w, int h, std::uint32_t texto) {
    double peor = 1e9;
    for (int j = y / 3; j <= (y + h - 1) / 3; ++j)
        for (int i = x / 3; i <= (x + w - 1) / 3; ++i) {
            arte::Color c = celda.at(i, j);
            peor = std::min(peor, c.a == 255 ? contraste(c, texto) : 0.0);
        }
    return peor;
}

// The ink of a centred counter text of n characters in the game's font at size 24: 12 pixels a
// character, 15 high, starting 8 pixels under the field's top.
struct Tinta {
    int x, y, w, h;
};
Tinta tintaCentrada(int centro, int arriba, int caracteres) {
    const int ancho = 12 * caracteres - 2;
    return {centro - ancho / 2, arriba + 8, ancho, 15};
}

}  // namespace

// Each counter's widest text, centred 50 pixels right of its x, stands wholly on its plate and
// off its icon; the mana plate is the game's own (it lies over the right-hand button).
TEST(ArteMarcador, CounterTextsStayOnTheirPlates) {
    struct Caso {
        const char* que;
        int x, y, caracteres;
    };
    const Caso casos[] = {{"reinforcements", 342, 9, 2}, {"clock", 399, 66, 5}, {"lives", 453, 9, 2}};
    Imagen barra = arte::generarFila(fuentes(), IdHoja::spritesPausa, 0);
    for (const Caso& c : casos) {
        Tinta t = tintaCentrada(c.x + 50, c.y, c.caracteres);
        // One art pixel of plate all round the ink.
        EXPECT_GE(peorContraste(barra, t.x - 3, t.y - 3, t.w + 6, t.h + 6, 0xFFFFFF), 7.0) << c.que;
    }
}

// An aim slot's text is centred under its icon, 3 pixels left of the icon's middle and 53 pixels
// under its top: the longest texts (a caught count, a challenge countdown and score) read on the
// badge's plate in every badge, never across the glyph.
TEST(ArteMarcador, AimTextsStayOnTheBadgesPlate) {
    for (int fila = 3; fila <= 14; ++fila) {
        Imagen insignia = arte::generarFila(fuentes(), IdHoja::spritesIconosFeedback, fila);
        for (int caracteres : {5, 6}) {
            Tinta t = tintaCentrada(47, 53, caracteres);
            EXPECT_GE(peorContraste(insignia, t.x - 3, t.y - 3, t.w + 6, t.h + 6, 0xFFFFFF), 7.0)
                << "row " << fila << ", " << caracteres << " characters";
        }
    }
}

// The spells list writes costs and names in black, or in dark red when a spell cannot be paid:
// both must read on the strips wherever the four layouts put the texts.
TEST(ArteMarcador, SpellTextsReadOnTheStripsInBothColours) {
    struct Caso {
        const char* que;
        int fila, frame, x0, x1;  // the texts' span across the strip, in game pixels
    };
    const Caso casos[] = {
        {"expanded, right", 17, 0, 104, 380},
        {"expanded, left", 17, 1, 24, 295},
        {"compact, left", 18, 0, 97, 190},
        {"compact, right", 18, 1, 210, 302},
    };
    for (const Caso& c : casos) {
        const hj::Fila& r = hj::fila(IdHoja::spritesPausa, c.fila);
        Imagen tira = arte::generarFila(fuentes(), IdHoja::spritesPausa, c.fila).recorte(c.frame * r.ancho, 0, r.ancho, r.alto);
        // Text of size 25 centred on the strip's 99-pixel height.
        for (std::uint32_t color : {0x000000u, 0xAF0303u})
            EXPECT_GE(peorContraste(tira, c.x0, 36, c.x1 - c.x0, 27, color), 4.5) << c.que << " " << std::hex << color;
    }
}

// The zone map's stars counter is written in black on the title strip: at its widest ("45/45",
// right-aligned 100 pixels into its container at (513, 38)) it reads on the strip as the bar's
// counters read on their plates, one art pixel of backing all round its ink.
TEST(ArteMarcador, TheMapsStarsCounterReadsOnTheTitleStrip) {
    Imagen franja = arte::generarFila(fuentes(), IdHoja::spritesFondoMundo, 6);
    const int fin = 513 + 100 - 2;  // the text's right edge, inside the field's gutter
    Tinta t = tintaCentrada(fin - 30, 38, 5);
    EXPECT_GE(peorContraste(franja, t.x - 3, t.y - 3, t.w + 6, t.h + 6, 0x000000), 7.0);
}
