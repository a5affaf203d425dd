// Figures that must stand out from every zone's ground: their silhouette's edge (the outermost
// ring of pixels, or the ring just inside it) differs in colour from the ground around them.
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

constexpr int LINEA_CAMPO = 228;  // the battlefield's bottom line in a background cell

// Distance of two colours, 0 (same) to 1 (black against white).
float distancia(float r0, float g0, float b0, float r1, float g1, float b1) {
    return std::sqrt((r0 - r1) * (r0 - r1) + (g0 - g1) * (g0 - g1) + (b0 - b1) * (b0 - b1)) / 441.7f;
}

struct Suelo {
    float r = 0, g = 0, b = 0;
};

// The battlefield's average colour in one zone's background.
Suelo sueloMedio(const Imagen& fondos, int zona) {
    const hj::Fila& f = hj::fila(IdHoja::spritesFondo, zona);
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = f.y; y < f.y + LINEA_CAMPO; ++y)
        for (int x = 0; x < f.ancho; ++x) {
            arte::Color c = fondos.at(x, y);
            r += c.r, g += c.g, b += c.b, ++n;
        }
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n)};
}

// Mean colour distance from the ground of the silhouette's outer ring and of the ring inside it,
// each pixel laid over the ground; the larger of the two.
float contrasteBorde(const Imagen& tira, int x0, const hj::Fila& f, Suelo s) {
    auto opaco = [&](int x, int y) { return x >= x0 && x < x0 + f.ancho && y >= 0 && y < f.alto && tira.at(x, y).a >= 96; };
    auto exterior = [&](int x, int y) {
        return opaco(x, y) && (!opaco(x - 1, y) || !opaco(x + 1, y) || !opaco(x, y - 1) || !opaco(x, y + 1));
    };
    float suma[2] = {0, 0};
    int n[2] = {0, 0};
    for (int y = 0; y < f.alto; ++y)
        for (int x = x0; x < x0 + f.ancho; ++x) {
            if (!opaco(x, y)) continue;
            int anillo = exterior(x, y) ? 0
                         : (exterior(x - 1, y) || exterior(x + 1, y) || exterior(x, y - 1) || exterior(x, y + 1)) ? 1
                                                                                                            : -1;
            if (anillo < 0) continue;
            arte::Color c = tira.at(x, y);
            float a = c.a / 255.f;
            suma[anillo] += distancia(c.r * a + s.r * (1 - a), c.g * a + s.g * (1 - a), c.b * a + s.b * (1 - a), s.r, s.g, s.b);
            ++n[anillo];
        }
    return std::max(n[0] ? suma[0] / n[0] : 0.f, n[1] ? suma[1] / n[1] : 0.f);
}

}  // namespace

TEST(ArteSiluetas, DarkBossesAndArmouredOrcsStandOutOnEveryGround) {
    struct Caso {
        IdHoja id;
        int fila, frame;
        const char* quien;
    };
    const Caso casos[] = {
        {IdHoja::spritesBoss, 3, 0, "boss 4"},
        {IdHoja::spritesBoss, 3, 12, "boss 4 casting"},
        {IdHoja::spritesBoss, 5, 0, "boss 6"},
        {IdHoja::spritesBoss, 5, 3, "boss 6 stamping"},
        {IdHoja::spritesObjetosHabilidad, 3, 0, "armoured orc"},
        {IdHoja::spritesObjetosHabilidad, 3, 1, "armoured orc walking"},
    };
    const auto& fuentes = brakmoor::prueba::fuentesArte();
    Imagen fondos = arte::generarHoja(fuentes, IdHoja::spritesFondo);
    for (const Caso& c : casos) {
        const hj::Fila& f = hj::fila(c.id, c.fila);
        Imagen tira = arte::generarFila(fuentes, c.id, c.fila);
        for (int zona = 0; zona < 6; ++zona) {
            float k = contrasteBorde(tira, c.frame * f.ancho, f, sueloMedio(fondos, zona));
            EXPECT_GE(k, 0.3f) << c.quien << " on zone " << zona + 1 << "'s ground: edge contrast " << k;
        }
    }
}
