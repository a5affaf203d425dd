#pragma once
// The art compiler: every sheet cell is drawn by code from the sources in assets/art.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Imagen.h"
#include "core/HojasSprites.h"

namespace arte {

using brakmoor::hojas::IdHoja;

// Hand-drawn pixel art from a text source: one character per pixel, '.' transparent.
struct Dibujo {
    int ancho = 0, alto = 0;
    std::vector<std::string> lineas;
    std::map<char, int> clave;  // character -> palette index
};

// A one-bit picture cut to its ink: a word or a glyph of the game's font.
struct Mascara {
    int ancho = 0, alto = 0;
    std::vector<std::uint8_t> px;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < ancho && y < alto && px[static_cast<std::size_t>(y * ancho + x)];
    }
};

// Languages of the zone-word frames, in frame order.
inline constexpr std::array<const char*, 5> IDIOMAS_PALABRA_ZONA{"Spanish", "English", "Chinese", "Japanese", "Korean"};

struct Fuentes {
    std::array<Color, 32> paleta{};
    std::map<std::string, Dibujo> dibujos;
    std::array<std::string, 5> palabraZona;  // UTF-8, frame order
    std::array<Mascara, 5> palabraZonaGlifos;
    std::array<Mascara, 6> cifras;  // digits 1-6 of the font
};

// Reads paleta.txt and dibujos.txt from the art source folder, the zone word from the language
// files and its glyphs from the game's font; throws on malformed input.
Fuentes cargarFuentes(const std::string& carpeta, const std::string& idiomas, const std::string& fuente);
// The same with the language folder beside the art folder and the font the build copies.
Fuentes cargarFuentes(const std::string& carpeta);

// The text of a key in a language file, as it stands.
std::string textoIdioma(const std::string& archivoIdioma, const std::string& clave);
// The zone word of a language file: the text of "menu_world" before its "{0}", trailing blanks cut.
std::string palabraZona(const std::string& archivoIdioma);
// Renders UTF-8 text in the font without smoothing (16 pixels is the font's native size), glyphs
// one pixel apart.
Mascara rasterizar(const std::string& fuente, const std::string& texto, int tamano = 16);

// One row as a strip of its minimum number of cells (frames x ancho by alto). Lines it shares
// with another used row of the sheet are left transparent so both rows keep their pictures.
Imagen generarFila(const Fuentes& f, IdHoja hoja, int fila);
Imagen generarHoja(const Fuentes& f, IdHoja hoja);

// Review picture: every row of the chosen sheets, every cell, labelled, at the given scale.
struct FilaElegida {
    IdHoja hoja;
    int fila;
};
Imagen hojaDeContacto(const Fuentes& f, const std::vector<FilaElegida>& filas, int escala);

// Tiny built-in label font (upper case, digits, a few signs), 3 x 5 pixels a glyph.
void escribir(Imagen& img, int x, int y, const std::string& texto, Color c, int escala = 1);
int anchoTexto(const std::string& texto, int escala = 1);

}  // namespace arte

namespace arte {
// The colours a zone map's path (1-6) is drawn in; nothing else on the map uses them.
std::vector<Color> coloresCamino(const Fuentes& f, int zona);

// Review mock-up of a menu screen at 640 x alto screen pixels, put together from the sheets at the
// places the menus give them, with the labels of one language ("English", "Spanish", ...):
// "main", "zones", "challenges", "options", "language", "visual", "general", "map1" to "map6".
Imagen maquetaMenu(const Fuentes& f, const std::string& pantalla, int alto, const std::string& idiomas,
                   const std::string& idioma, const std::string& fuente);

// Review picture of a play field put together from the sheets (zone 1-6), at the art's scale:
// not the game's own screen, only a check that the pieces read well together.
Imagen escenaDePrueba(const Fuentes& f, int zona);
}  // namespace arte
