// Words drawn from the game's font: the glyph bitmaps of GNU Unifont at its native size, so a
// picture of a word reads exactly as the game writes it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "Arte.h"

namespace arte {

namespace {

// Turns UTF-8 into code points. The lead byte gives the length, and each following byte adds six
// bits. For example, C3 B1 has length 2, keeps 3 from the lead byte, and gives (3 << 6) | 0x31 =
// 0xF1.
std::vector<char32_t> decodificar(const std::string& s) {
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        // Length 0 means the byte cannot start a sequence. The second test catches a sequence cut
        // off by the end of the string, before the loop below would read past it.
        if (n == 0 || i + n > s.size()) throw std::runtime_error("bad UTF-8 in: " + s);
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cps.push_back(cp);
        i += n;
    }
    return cps;
}

// Owns the FreeType library and one open face for the length of a rasterizar call, so both are
// released when a glyph error throws.
struct Biblioteca {
    FT_Library lib = nullptr;
    FT_Face cara = nullptr;
    explicit Biblioteca(const std::string& fuente) {
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("cannot start FreeType");
        if (FT_New_Face(lib, fuente.c_str(), 0, &cara)) {
            // The destructor does not run when the constructor throws, so the library is released
            // by hand here.
            FT_Done_FreeType(lib);
            throw std::runtime_error("cannot read the font " + fuente);
        }
    }
    ~Biblioteca() {
        FT_Done_Face(cara);
        FT_Done_FreeType(lib);
    }
    // A copy would release the same two handles a second time.
    Biblioteca(const Biblioteca&) = delete;
    Biblioteca& operator=(const Biblioteca&) = delete;
};

}  // namespace

// Draws each glyph in one-bit mode at a moving pen, then cuts the canvas to the box around the
// ink. Throws if the font cannot be read, lacks a character or fails to render one.
Mascara rasterizar(const std::string& fuente, const std::string& texto, int tamano) {
    Biblioteca ft(fuente);
    FT_Set_Pixel_Sizes(ft.cara, 0, static_cast<FT_UInt>(tamano));
    // Laid out on a generous canvas with the baseline well inside, then cut to the ink.
    const int BASE = tamano + 4, ALTO = 2 * tamano;
    // One byte per pixel, row after row, with ancho as the row length. It starts empty and widens
    // as ink arrives.
    std::vector<std::uint8_t> lienzo;
    int ancho = 0, pluma = 0;
    auto poner = [&](int x, int y) {
        // Widening changes the row length, so each old row is copied to its new offset. The 32
        // spare columns save doing this for every pixel: ink at x = 40 on a canvas 32 wide makes
        // it 72 wide.
        if (x >= ancho) {
            std::vector<std::uint8_t> mayor(static_cast<std::size_t>((x + 32) * ALTO), 0);
            for (int j = 0; j < ALTO; ++j)
                for (int i = 0; i < ancho; ++i) mayor[static_cast<std::size_t>(j * (x + 32) + i)] = lienzo[static_cast<std::size_t>(j * ancho + i)];
            lienzo = std::move(mayor);
            ancho = x + 32;
        }
        if (y >= 0 && y < ALTO) lienzo[static_cast<std::size_t>(y * ancho + x)] = 1;
    };
    for (char32_t cp : decodificar(texto)) {
        // Index 0 is the font's missing-glyph shape, which would otherwise be drawn without any
        // error.
        if (FT_Get_Char_Index(ft.cara, cp) == 0) throw std::runtime_error("the font has no glyph for a character of: " + texto);
        if (FT_Load_Char(ft.cara, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
            throw std::runtime_error("cannot render a glyph of: " + texto);
        const FT_GlyphSlot g = ft.cara->glyph;
        const FT_Bitmap& bm = g->bitmap;
        // One-bit bitmaps pack eight pixels to a byte, leftmost in the high bit, and pitch is the
        // bytes per row. Pixel x = 10 is in byte 1, shifted right by 5.
        auto bit = [&](unsigned x, unsigned y) { return (bm.buffer[y * static_cast<unsigned>(bm.pitch) + x / 8] >> (7 - x % 8)) & 1; };
        bool hayTinta = false;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x)
                if (bit(x, y)) hayTinta = true, poner(pluma + static_cast<int>(x), BASE - g->bitmap_top + static_cast<int>(y));
        if (!hayTinta) {  // a blank
            // The advance is in 1/64 pixel, so 512 moves the pen 8 pixels.
            pluma += static_cast<int>(g->advance.x >> 6);
            continue;
        }
        // The pen moves by the bitmap's width plus one column instead of the font's advance: a
        // bitmap 7 wide at 0 puts the next at 8.
        pluma += static_cast<int>(bm.width) + 1;
    }
    // The box starts inside out, so the first inked pixel sets all four sides, and x1 stays -1 if
    // there is no ink.
    int x0 = ancho, y0 = ALTO, x1 = -1, y1 = -1;
    for (int y = 0; y < ALTO; ++y)
        for (int x = 0; x < ancho; ++x)
            if (lienzo[static_cast<std::size_t>(y * ancho + x)]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    Mascara m;
    if (x1 < 0) return m;
    m.ancho = x1 - x0 + 1, m.alto = y1 - y0 + 1;
    m.px.assign(static_cast<std::size_t>(m.ancho * m.alto), 0);
    for (int y = 0; y < m.alto; ++y)
        for (int x = 0; x < m.ancho; ++x) m.px[static_cast<std::size_t>(y * m.ancho + x)] = lienzo[static_cast<std::size_t>((y + y0) * ancho + x + x0)];
    return m;
}

// Finds the text for a key in lines of the form key, tab, anything, '=', text. The key may carry a
// leading '~', the first match wins, and lines without a tab are skipped.
std::string textoIdioma(const std::string& archivoIdioma, const std::string& clave) {
    std::ifstream in(archivoIdioma);
    if (!in) throw std::runtime_error("cannot read " + archivoIdioma);
    std::string linea;
    while (std::getline(in, linea)) {
        auto tab = linea.find('\t');
        if (tab == std::string::npos) continue;
        std::string_view k(linea.data(), tab);
        if (!k.empty() && k[0] == '~') k.remove_prefix(1);
        if (k != clave) continue;
        // The search starts at the tab, so an '=' inside the key does not count. A matching line
        // without one ends the search and throws.
        auto igual = linea.find('=', tab);
        if (igual == std::string::npos) break;
        std::string texto = linea.substr(igual + 1);
        // getline removes only the newline, so a file with CRLF endings leaves a '\r' on the text.
        if (!texto.empty() && texto.back() == '\r') texto.pop_back();
        return texto;
    }
    throw std::runtime_error("no key " + clave + " in " + archivoIdioma);
}

std::string palabraZona(const std::string& archivoIdioma) {
    std::string texto = textoIdioma(archivoIdioma, "menu_world");
    // Keeps what precedes the number's placeholder: "Zone {0}" becomes "Zone " and then loses its
    // space. Without a placeholder, find gives npos and the whole text stays.
    texto = texto.substr(0, texto.find("{0}"));
    while (!texto.empty() && texto.back() == ' ') texto.pop_back();
    if (texto.empty()) throw std::runtime_error("empty zone word (menu_world) in " + archivoIdioma);
    return texto;
}

}  // namespace arte
