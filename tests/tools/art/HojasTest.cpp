// The compiled sheets against the geometry table that the game addresses them by.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "Arte.h"
#include "FuentesArte.h"
#include "core/HojasSprites.h"

namespace hj = brakmoor::hojas;
using arte::IdHoja;
using arte::Imagen;

namespace {

const arte::Fuentes& fuentes() { return brakmoor::prueba::fuentesArte(); }

std::string rutaHoja(const hj::Hoja& h) { return std::string(BRAKMOOR_ASSET_DIR) + "/sheets/" + std::string(h.archivo); }

// Decodes a sheet the way the game does, through SDL_image.
Imagen leerPng(const std::string& ruta) {
    // The deleter frees the surface on every way out of the function, and unique_ptr does not call
    // it for a null pointer, so a failed load needs no cleanup.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> cargada(IMG_Load(ruta.c_str()), SDL_FreeSurface);
    // A file that cannot be loaded gives a default image, which the caller tells by its width
    // before it compares any pixel.
    if (!cargada) return {};
    // RGBA32 names the byte order in memory, red first on every platform, so the indexing below
    // holds whatever format the PNG was decoded to.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(cargada.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    Imagen img(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found through pitch, not w * 4, because SDL may pad the end of each row.
        auto* fila = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            img.set(x, y, {fila[x * 4], fila[x * 4 + 1], fila[x * 4 + 2], fila[x * 4 + 3]});
    }
    return img;
}

// Any alpha above zero counts, so a faint, half-transparent pixel is enough. The box is half open:
// x + w and y + h lie outside it.
bool tieneOpacos(const Imagen& img, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (img.at(i, j).a != 0) return true;
    return false;
}

// Compares two boxes on the same lines, one starting at xa and one at xb, and stops at the first
// pixel that differs. Colour and alpha both go through the pixel's own equality.
bool mismaCelda(const Imagen& img, int xa, int xb, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = 0; i < w; ++i)
            if (!(img.at(xa + i, j) == img.at(xb + i, j))) return false;
    return true;
}

std::string nombre(IdHoja id, int fila) { return std::string(hj::hoja(id).campo) + " row " + std::to_string(fila); }

// The parameter is a sheet's index in HOJAS, cast straight to IdHoja, so the enumerators must keep
// the table's order. Otherwise the test names, which are taken from HOJAS, would name another
// sheet than the one tested.
class ArteHoja : public ::testing::TestWithParam<int> {
protected:
    IdHoja id() const { return static_cast<IdHoja>(GetParam()); }
    const hj::Hoja& hoja() const { return hj::hoja(id()); }
};

}  // namespace

// The table is usable at compile time, as the game's sheet set-up expects.
static_assert(hj::anchoMinimo(hj::hoja(IdHoja::spritesBoss)) == 2250);
static_assert(hj::buscarHoja("imgCredits")->escala == 1);
// Row 0 is 33 sheet pixels high, and 33 * 3 = 99 on screen.
static_assert(hj::fila(IdHoja::spritesPausa, 0).alto * hj::ESCALA_DEFAULT == 99);

TEST(ArteTabla, HoldsTheFifteenSheetsAndTheirRows) {
    int filas = 0, sinUso = 0;
    for (const hj::Hoja& h : hj::HOJAS) {
        filas += static_cast<int>(h.filas.size());
        for (const hj::Fila& f : h.filas) sinUso += f.sinUso;
        EXPECT_EQ(h.archivo, std::string(h.campo) + ".png");
        // This compares addresses: the lookup must return the entry inside HOJAS itself, which is
        // why the loop takes h by reference. A repeated field name would also fail here, since one
        // lookup cannot return both entries.
        EXPECT_EQ(hj::buscarHoja(h.campo), &h);
        EXPECT_EQ(h.escala, h.campo == "imgCredits" ? 1 : hj::ESCALA_DEFAULT) << h.campo;
    }
    // These totals are fixed by hand, so adding, removing or retiring a row in the table means
    // changing them too.
    EXPECT_EQ(filas, 167);  // with the tutorial's stars page picture
    EXPECT_EQ(sinUso, 8);
    EXPECT_EQ(hj::buscarHoja("spritesNada"), nullptr);
}

// Sizes are in sheet pixels, before scaling. For example, spritesMago has cells 25 wide and 23
// high, and its 11 frames side by side need 11 * 25 = 275 by 23.
TEST(ArteTabla, MinimumPicturesMatchTheGatheredSizes) {
    struct Caso {
        IdHoja id;
        int ancho, alto;
    };
    const Caso casos[] = {
        {IdHoja::spritesBoss, 2250, 443},          {IdHoja::spritesBolaExplosion, 589, 199},
        {IdHoja::spritesIconosFeedback, 33, 411},  {IdHoja::spritesMago, 275, 23},
        {IdHoja::spritesObjetosHabilidad, 481, 489}, {IdHoja::spritesTablaPorteadores, 644, 71},
        {IdHoja::spritesProyectilesParticulas, 1120, 416}, {IdHoja::spritesObjetosMenu, 176, 617},
        {IdHoja::spritesPausa, 266, 598},          {IdHoja::spritesFondo, 214, 2080},
        {IdHoja::spritesFondoMenu, 214, 1038},     {IdHoja::spritesFondoMundo, 235, 2140},
        {IdHoja::spritesTutorial, 201, 1683},      {IdHoja::spritesComprasMenu, 165, 190},
        {IdHoja::imgCredits, 280, 200},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(hj::anchoMinimo(hj::hoja(c.id)), c.ancho) << hj::hoja(c.id).campo;
        EXPECT_EQ(hj::altoMinimo(hj::hoja(c.id)), c.alto) << hj::hoja(c.id).campo;
    }
}

// Sizes the game logic reads from the art, in screen pixels.
TEST(ArteTabla, ScreenSizesTheRulesDependOn) {
    struct Caso {
        IdHoja id;
        int fila, ancho, alto;
    };
    const Caso casos[] = {
        {IdHoja::spritesBolaExplosion, 0, 24, 24},  {IdHoja::spritesBolaExplosion, 6, 48, 48},
        {IdHoja::spritesBolaExplosion, 10, 24, 24}, {IdHoja::spritesBolaExplosion, 12, 30, 30},
        {IdHoja::spritesMago, 0, 75, 69},           {IdHoja::spritesPausa, 0, 642, 99},
        {IdHoja::spritesPausa, 14, 642, 24},        {IdHoja::spritesPausa, 17, 399, 99},
        {IdHoja::spritesTablaPorteadores, 0, 180, 72}, {IdHoja::spritesTablaPorteadores, 1, 138, 72},
        {IdHoja::spritesProyectilesParticulas, 6, 51, 15}, {IdHoja::spritesFondo, 5, 642, 1038},
    };
    for (const Caso& c : casos) {
        const hj::Fila& f = hj::fila(c.id, c.fila);
        // The factor is written out, so a change to the default scale alone does not move these
        // expectations. For example, a bar row 214 sheet pixels wide must give 214 * 3 = 642.
        EXPECT_EQ(f.ancho * 3, c.ancho) << nombre(c.id, c.fila);
        EXPECT_EQ(f.alto * 3, c.alto) << nombre(c.id, c.fila);
    }
}

// Rows that share pixel lines: only these, so a new overlap in the table is noticed.
TEST(ArteTabla, OnlyTheKnownRowsOverlap) {
    struct Par {
        IdHoja id;
        int a, b, lineas;
    };
    const Par esperados[] = {
        {IdHoja::spritesObjetosHabilidad, 11, 12, 1},
        {IdHoja::spritesObjetosHabilidad, 13, 14, 6},
        {IdHoja::spritesObjetosHabilidad, 15, 16, 1},
        {IdHoja::spritesProyectilesParticulas, 7, 8, 2},
    };
    int encontrados = 0;
    for (int h = 0; h < hj::NUM_HOJAS; ++h) {
        auto filas = hj::HOJAS[static_cast<std::size_t>(h)].filas;
        for (std::size_t a = 0; a < filas.size(); ++a)
            for (std::size_t b = a + 1; b < filas.size(); ++b) {
                int lineas = std::min(filas[a].y + filas[a].alto, filas[b].y + filas[b].alto) -
                             std::max(filas[a].y, filas[b].y);
                if (lineas <= 0) continue;
                ++encontrados;
                bool conocido = false;
                // A pair is known only if the sheet, both rows and the number of shared lines all
                // match, so a known overlap that grows or shrinks is reported as well.
                for (const Par& p : esperados)
                    conocido |= static_cast<int>(p.id) == h && p.a == static_cast<int>(a) &&
                                p.b == static_cast<int>(b) && p.lineas == lineas;
                EXPECT_TRUE(conocido) << nombre(static_cast<IdHoja>(h), static_cast<int>(a)) << " / " << b;
            }
    }
    // The loop above reports unexpected pairs; this count also fails when one of the expected
    // overlaps has gone.
    EXPECT_EQ(encontrados, 4);
}

TEST_P(ArteHoja, BuiltPictureIsTheDrawnSheetAndLargeEnough) {
    Imagen png = leerPng(rutaHoja(hoja()));
    // Stops here on a failed load, since the size and pixel checks below would only add misleading
    // failures.
    ASSERT_GT(png.ancho(), 0) << "cannot load " << rutaHoja(hoja()) << ": " << IMG_GetError();
    EXPECT_GE(png.ancho(), hj::anchoMinimo(hoja()));
    EXPECT_GE(png.alto(), hj::altoMinimo(hoja()));
    EXPECT_TRUE(png == arte::generarHoja(fuentes(), id())) << "the built sheet is stale or decodes differently";
}

TEST_P(ArteHoja, EveryShownCellHasPixelsAndAnimationsMove) {
    Imagen img = arte::generarHoja(fuentes(), id());
    for (std::size_t r = 0; r < hoja().filas.size(); ++r) {
        const hj::Fila& f = hoja().filas[r];
        if (f.sinUso) continue;
        for (int k = 0; k < f.frames; ++k) {
            // Frames lie side by side from x = 0, so frame k starts at k * ancho: frame 10 of a
            // row with 25-pixel cells covers x 250 to 274.
            EXPECT_TRUE(tieneOpacos(img, k * f.ancho, f.y, f.ancho, f.alto))
                << nombre(id(), static_cast<int>(r)) << " frame " << k << " is empty";
            // Only neighbouring frames are compared, so an animation may come back to an earlier
            // picture, and its last frame may equal its first.
            if (k > 0) {
                EXPECT_FALSE(mismaCelda(img, (k - 1) * f.ancho, k * f.ancho, f.y, f.ancho, f.alto))
                    << nombre(id(), static_cast<int>(r)) << " frames " << k - 1 << " and " << k << " are identical";
            }
        }
    }
}

// Each used row survives composition intact: overlapping rows agree on their shared lines.
TEST_P(ArteHoja, EveryRowKeepsItsOwnPictureInTheSheet) {
    Imagen img = arte::generarHoja(fuentes(), id());
    for (std::size_t r = 0; r < hoja().filas.size(); ++r) {
        const hj::Fila& f = hoja().filas[r];
        if (f.sinUso) continue;
        // The row is drawn alone and compared with the same area of the whole sheet. If a later
        // row painted something different over a shared line, the two would differ.
        Imagen tira = arte::generarFila(fuentes(), id(), static_cast<int>(r));
        EXPECT_TRUE(img.recorte(0, f.y, tira.ancho(), tira.alto()) == tira) << nombre(id(), static_cast<int>(r));
    }
}

TEST_P(ArteHoja, SameSourcesGiveByteIdenticalFiles) {
    // The process id keeps runs of other build trees at the same time out of this folder.
    auto dir = std::filesystem::temp_directory_path() /
               ("brakmoor_art_" + std::to_string(::getpid()) + "_" + std::to_string(GetParam()));
    std::filesystem::create_directories(dir);
    auto a = (dir / "a.png").string(), b = (dir / "b.png").string();
    arte::escribirPng(a, arte::generarHoja(fuentes(), id()));
    // The second sheet is built from sources loaded again from disk, not from the shared copy, so
    // the check covers reading the sources as well as drawing and encoding.
    arte::escribirPng(b, arte::generarHoja(arte::cargarFuentes(BRAKMOOR_ART_SOURCES), id()));
    auto leer = [](const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string ba = leer(a);
    // A file that cannot be opened reads as an empty string, and without this check two missing
    // files would compare as equal.
    EXPECT_FALSE(ba.empty());
    EXPECT_EQ(ba, leer(b));
    EXPECT_EQ(ba, leer(rutaHoja(hoja()))) << "the build's sheet differs from a fresh compile";
    std::filesystem::remove_all(dir);
}

// Range leaves out its end, so the indexes run from 0 to NUM_HOJAS - 1. The field names become
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Arte, ArteHoja, ::testing::Range(0, hj::NUM_HOJAS),
                         [](const auto& info) { return std::string(hj::HOJAS[static_cast<std::size_t>(info.param)].campo); });

// Characters must not touch the cell's sides or top, or the game shows them cut off.
TEST(ArteCeldas, CharactersStayInsideTheirCells) {
    // Both desde and hasta are frames that get checked: 0 to 10 means eleven frames.
    struct Caso {
        IdHoja id;
        int fila, desde, hasta;
    };
    const Caso casos[] = {
        {IdHoja::spritesBoss, 0, 0, 12},          {IdHoja::spritesBoss, 1, 0, 11},
        {IdHoja::spritesBoss, 2, 0, 29},          {IdHoja::spritesBoss, 3, 0, 25},
        {IdHoja::spritesBoss, 4, 0, 17},          {IdHoja::spritesBoss, 5, 0, 4},
        {IdHoja::spritesMago, 0, 0, 10},          {IdHoja::spritesObjetosHabilidad, 2, 0, 8},
        {IdHoja::spritesObjetosHabilidad, 3, 0, 8}, {IdHoja::spritesObjetosHabilidad, 4, 0, 8},
        {IdHoja::spritesObjetosHabilidad, 5, 0, 8}, {IdHoja::spritesObjetosHabilidad, 9, 0, 8},
        {IdHoja::spritesObjetosHabilidad, 11, 0, 11}, {IdHoja::spritesObjetosHabilidad, 12, 0, 14},
        {IdHoja::spritesTablaPorteadores, 1, 0, 13},
    };
    for (const Caso& c : casos) {
        const hj::Fila& f = hj::fila(c.id, c.fila);
        // The row is drawn alone, so its lines start at 0 instead of f.y, and pixels of an
        // overlapping neighbour cannot count as touching the edge.
        Imagen tira = arte::generarFila(fuentes(), c.id, c.fila);
        for (int k = c.desde; k <= c.hasta; ++k) {
            int x0 = k * f.ancho;
            // Each check looks at a strip one pixel thick along an edge of the cell. The bottom
            // edge is left out, so a figure may stand on it.
            EXPECT_FALSE(tieneOpacos(tira, x0, 0, f.ancho, 1)) << nombre(c.id, c.fila) << " frame " << k << " touches the top";
            EXPECT_FALSE(tieneOpacos(tira, x0, 0, 1, f.alto)) << nombre(c.id, c.fila) << " frame " << k << " touches the left";
            EXPECT_FALSE(tieneOpacos(tira, x0 + f.ancho - 1, 0, 1, f.alto))
                << nombre(c.id, c.fila) << " frame " << k << " touches the right";
        }
    }
}
