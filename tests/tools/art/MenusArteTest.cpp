// The menu pictures against the places the menus put things on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <queue>
#include <string>
#include <vector>

#include "Arte.h"
#include "FuentesArte.h"
#include "MapaMundo.h"
#include "core/HojasSprites.h"

namespace hj = brakmoor::hojas;
using arte::IdHoja;
using arte::Imagen;

namespace {

const arte::Fuentes& fuentes() { return brakmoor::prueba::fuentesArte(); }

std::string idiomas() { return std::string(BRAKMOOR_ART_SOURCES) + "/../lang"; }

// Relative luminance and the contrast of white on a colour.
double contrasteConBlanco(arte::Color c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    double l = 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    return 1.05 / (l + 0.05);
}

// Share of the pixels of a screen rectangle (x3 sheet pixels) on which white text reads well.
double partLegible(const Imagen& fondo, int x, int y, int w, int h) {
    int buenos = 0, total = 0;
    for (int j = y / 3; j < (y + h) / 3; ++j)
        for (int i = x / 3; i < (x + w) / 3; ++i) {
            ++total;
            buenos += contrasteConBlanco(fondo.at(i, j)) >= 4.5;
        }
    return total ? static_cast<double>(buenos) / total : 0;
}

}  // namespace

// Each map's path must run under every level button, in level order, and in from the bottom edge.
TEST(ArteMapas, EveryPathRunsThroughItsLevelButtonsInOrder) {
    for (int zona = 1; zona <= 6; ++zona) {
        Imagen mapa = arte::generarFila(fuentes(), IdHoja::spritesFondoMundo, zona - 1);
        std::vector<arte::Color> camino = arte::coloresCamino(fuentes(), zona);
        auto esCamino = [&](int x, int y) {
            return mapa.dentro(x, y) && std::find(camino.begin(), camino.end(), mapa.at(x, y)) != camino.end();
        };
        auto botones = arte::botonesMundo(zona);
        // A level button (row 9, drawn x3) has its corner at (x, y + 76) on the map at scale 3.
        const hj::Fila& boton = hj::fila(IdHoja::spritesObjetosMenu, 9);
        auto centro = [&](std::size_t i) {
            return std::pair{static_cast<int>((botones[i].x + boton.ancho * 1.5) / 3),
                             static_cast<int>((botones[i].y + 76 + boton.alto * 1.5) / 3)};
        };
        // Path pixels reachable from a button's centre, stepping on path colours only.
        auto alcanzables = [&](std::pair<int, int> desde) {
            std::vector<char> visto(static_cast<std::size_t>(mapa.ancho() * mapa.alto()), 0);
            std::queue<std::pair<int, int>> q;
            q.push(desde);
            visto[static_cast<std::size_t>(desde.second * mapa.ancho() + desde.first)] = 1;
            while (!q.empty()) {
                auto [x, y] = q.front();
                q.pop();
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (!esCamino(nx, ny) || visto[static_cast<std::size_t>(ny * mapa.ancho() + nx)]) continue;
                    visto[static_cast<std::size_t>(ny * mapa.ancho() + nx)] = 1;
                    q.push({nx, ny});
                }
            }
            return visto;
        };
        for (std::size_t i = 0; i < botones.size(); ++i) {
            auto [x, y] = centro(i);
            ASSERT_TRUE(esCamino(x, y)) << "zone " << zona << " level " << i + 1 << ": no path under the button";
        }
        for (std::size_t i = 0; i + 1 < botones.size(); ++i) {
            auto visto = alcanzables(centro(i));
            auto [x, y] = centro(i + 1);
            EXPECT_TRUE(visto[static_cast<std::size_t>(y * mapa.ancho() + x)])
                << "zone " << zona << ": no path from level " << i + 1 << " to level " << i + 2;
        }
        auto visto = alcanzables(centro(0));
        bool entra = false;
        for (int x = 0; x < mapa.ancho(); ++x) entra |= visto[static_cast<std::size_t>((mapa.alto() - 1) * mapa.ancho() + x)] != 0;
        EXPECT_TRUE(entra) << "zone " << zona << ": the path does not come in from the bottom edge";
    }
}

// The zone word is the one the game writes, in every language, and it fits its frame.
TEST(ArteMapas, ZoneWordComesFromEachLanguageFileAndFitsItsFrame) {
    const char* esperadas[] = {"Zona", "Zone", "区域", "ゾーン", "구역"};
    const hj::Fila& r = hj::fila(IdHoja::spritesFondoMundo, 7);
    ASSERT_EQ(r.frames, static_cast<int>(arte::IDIOMAS_PALABRA_ZONA.size()));
    for (std::size_t k = 0; k < arte::IDIOMAS_PALABRA_ZONA.size(); ++k) {
        EXPECT_EQ(fuentes().palabraZona[k], esperadas[k]) << arte::IDIOMAS_PALABRA_ZONA[k];
        const arte::Mascara& m = fuentes().palabraZonaGlifos[k];
        EXPECT_GT(m.ancho, 0);
        // Room for the dark rim on every side, and for the shadow to the right.
        EXPECT_LE(m.ancho + 3, r.ancho) << esperadas[k] << " is cut off";
        EXPECT_LE(m.alto + 2, r.alto) << esperadas[k] << " is cut off";
    }
    // German and every other language share the English frame.
    EXPECT_EQ(arte::palabraZona(idiomas() + "/words_German.ini"), fuentes().palabraZona[1]);
    for (int d = 0; d < 6; ++d) {
        const arte::Mascara& m = fuentes().cifras[static_cast<std::size_t>(d)];
        EXPECT_LE(m.ancho * 2 + 3, hj::fila(IdHoja::spritesFondoMundo, 8).ancho) << d + 1;
        EXPECT_LE(m.alto * 2 + 2, hj::fila(IdHoja::spritesFondoMundo, 8).alto) << d + 1;
    }
}

// Glyphs come from the font's own bitmaps: a word is as wide as its glyphs plus one-pixel gaps.
TEST(ArteMapas, WordsAreLaidOutFromTheFontGlyphs) {
    arte::Mascara una = arte::rasterizar(BRAKMOOR_ART_FONT, "Z"), dos = arte::rasterizar(BRAKMOOR_ART_FONT, "ZZ");
    ASSERT_GT(una.ancho, 0);
    EXPECT_EQ(dos.ancho, 2 * una.ancho + 1);
    EXPECT_EQ(dos.alto, una.alto);
    // A blank keeps its advance: the two glyphs stand apart.
    EXPECT_GT(arte::rasterizar(BRAKMOOR_ART_FONT, "Z Z").ancho, dos.ancho + 4);
    EXPECT_THROW(arte::palabraZona(idiomas() + "/words_Klingon.ini"), std::runtime_error);
}

// White labels and counters stand straight on the backgrounds: their places must stay dark.
TEST(ArteMenus, WhiteTextPlacesStayDark) {
    struct Caso {
        int fila;
        const char* que;
        int x, y, w, h;  // screen pixels on the background
    };
    std::vector<Caso> casos;
    // Option-row labels start at x 57; rows from y 180 to 780, every 100.
    for (int y = 180; y <= 780; y += 100) casos.push_back({2, "option label", 57, y + 25, 330, 46});
    // Zone-selection star counters (text ending 83 pixels right of the anchor, star before it).
    const int contadores[6][2] = {{142, 265}, {414, 265}, {142, 421}, {414, 421}, {142, 577}, {414, 577}};
    for (auto [x, y] : contadores) casos.push_back({1, "zone star counter", x - 17, y + 6, 100, 30});
    for (const Caso& c : casos) {
        Imagen fondo = arte::generarFila(fuentes(), IdHoja::spritesFondoMenu, c.fila);
        EXPECT_GE(partLegible(fondo, c.x, c.y, c.w, c.h), 0.97) << c.que << " at " << c.x << "," << c.y;
    }
}

// The dialogs write white wrapping texts straight on their windows: those places must stay dark.
TEST(ArteMenus, DialogTextPlacesStayDark) {
    struct Caso {
        IdHoja id;
        int fila;
        const char* que;
        int x, y, w, h;  // screen pixels on the window
    };
    const Caso casos[] = {
        {IdHoja::spritesObjetosMenu, 13, "message text", 35, 35, 390, 105},
        {IdHoja::spritesComprasMenu, 0, "offer message", 35, 35, 390, 150},
        {IdHoja::spritesComprasMenu, 0, "offer prompt", 47, 260, 390, 75},
    };
    for (const Caso& c : casos) {
        const hj::Fila& f = hj::fila(c.id, c.fila);
        Imagen ventana = arte::generarFila(fuentes(), c.id, c.fila).recorte(0, 0, f.ancho, f.alto);
        EXPECT_GE(partLegible(ventana, c.x, c.y, c.w, c.h), 0.99) << c.que;
    }
}

// The dialogs' buttons, where the menus put them in their windows, must be drawn inside the
// window's outline and clear of each other, in every frame they show.
TEST(ArteMenus, DialogButtonsAreDrawnInsideTheirWindows) {
    struct Boton {
        IdHoja id;
        int fila;
        double x, y;  // screen pixels in the window
    };
    struct Caso {
        IdHoja id;
        int fila;
        const char* que;
        std::vector<Boton> botones;
    };
    struct Caja {
        double x0, y0, x1, y1;
    };
    const hj::Fila& oferta = hj::fila(IdHoja::spritesComprasMenu, 0);
    const hj::Fila& ver = hj::fila(IdHoja::spritesObjetosMenu, 0);
    const double anchoOferta = oferta.ancho * 3.0, altoOferta = oferta.alto * 3.0;
    const Caso casos[] = {
        {IdHoja::spritesObjetosMenu, 13, "message box", {{IdHoja::spritesPausa, 3, 385, 145}}},
        {IdHoja::spritesObjetosMenu, 13, "confirmation", {{IdHoja::spritesPausa, 3, 295, 145}, {IdHoja::spritesPausa, 4, 385, 145}}},
        {IdHoja::spritesComprasMenu, 0, "video offer",
         {{IdHoja::spritesObjetosMenu, 0, (anchoOferta - ver.ancho * 3.0) / 2, 340},
          {IdHoja::spritesPausa, 4, anchoOferta - 99, altoOferta - 99}}},
    };
    for (const Caso& c : casos) {
        const hj::Fila& v = hj::fila(c.id, c.fila);
        const double borde = 3;  // the window's outline, one sheet pixel
        std::vector<Caja> cajas;
        for (const Boton& b : c.botones) {
            const hj::Fila& f = hj::fila(b.id, b.fila);
            const Imagen tira = arte::generarFila(fuentes(), b.id, b.fila);
            int x0 = f.ancho, y0 = f.alto, x1 = -1, y1 = -1;
            for (int k = 0; k < f.frames; ++k)
                for (int y = 0; y < f.alto; ++y)
                    for (int x = 0; x < f.ancho; ++x)
                        if (tira.at(k * f.ancho + x, y).a > 0)
                            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            ASSERT_GE(x1, 0) << c.que;
            const Caja caja{b.x + 3 * x0, b.y + 3 * y0, b.x + 3 * (x1 + 1), b.y + 3 * (y1 + 1)};
            EXPECT_GE(caja.x0, borde) << c.que << " row " << b.fila;
            EXPECT_GE(caja.y0, borde) << c.que << " row " << b.fila;
            EXPECT_LE(caja.x1, v.ancho * 3.0 - borde) << c.que << " row " << b.fila;
            EXPECT_LE(caja.y1, v.alto * 3.0 - borde) << c.que << " row " << b.fila;
            for (const Caja& o : cajas)
                EXPECT_TRUE(caja.x0 >= o.x1 || o.x0 >= caja.x1 || caja.y0 >= o.y1 || o.y0 >= caja.y1)
                    << c.que << ": the buttons overlap";
            cajas.push_back(caja);
        }
    }
}
