#pragma once
// The art compiler: every sheet cell is drawn by code from the sources in assets/art.

#include <array>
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

struct Fuentes {
    std::array<Color, 32> paleta{};
    std::map<std::string, Dibujo> dibujos;
};

// Reads paleta.txt and dibujos.txt from the art source folder; throws on malformed input.
Fuentes cargarFuentes(const std::string& carpeta);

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
// Review picture of a play field put together from the sheets (zone 1-6), at the art's scale:
// not the game's own screen, only a check that the pieces read well together.
Imagen escenaDePrueba(const Fuentes& f, int zona);
}  // namespace arte
