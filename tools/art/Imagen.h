#pragma once
// RGBA picture with the few drawing primitives the builders need. Everything works on
// whole pixels: the art is pixel art and is scaled by nearest neighbour in the game.

#include <cstdint>
#include <string>
#include <vector>

namespace arte {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
};

constexpr Color TRANSPARENTE{0, 0, 0, 0};

Color conAlfa(Color c, int a);
Color mezcla(Color a, Color b, float t);  // t = 0 gives a, 1 gives b (alpha mixed too)

struct Punto {
    float x, y;
};

class Imagen {
public:
    Imagen() = default;
    Imagen(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}

    int ancho() const { return w_; }
    int alto() const { return h_; }
    bool dentro(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    Color at(int x, int y) const { return dentro(x, y) ? px_[idx(x, y)] : TRANSPARENTE; }
    void set(int x, int y, Color c) {
        if (dentro(x, y)) px_[idx(x, y)] = c;
    }
    // Source-over compositing; opaque colours simply replace.
    void pintar(int x, int y, Color c);
    const std::vector<Color>& pixeles() const { return px_; }
    bool operator==(const Imagen&) const = default;

    void rect(int x, int y, int w, int h, Color c);
    void marco(int x, int y, int w, int h, Color c);
    void elipse(float cx, float cy, float rx, float ry, Color c);
    void anillo(float cx, float cy, float rx, float ry, float grosor, Color c);
    void linea(float x0, float y0, float x1, float y1, Color c, int grosor = 1);
    void poligono(const std::vector<Punto>& p, Color c);
    // Dark rim around every opaque shape, on the transparent side.
    void contorno(Color c, bool diagonales = false);
    // Recolours opaque pixels on the side facing away from the light (lower right).
    void sombrear(Color sombra, int dx = 1, int dy = 1);
    void copiar(const Imagen& src, int dx, int dy);       // overwrite, transparent included
    void componer(const Imagen& src, int dx, int dy);     // source-over
    void componerEspejo(const Imagen& src, int dx, int dy);  // mirrored left-right
    void multiplicarAlfa(float f);
    Imagen recorte(int x, int y, int w, int h) const;
    Imagen espejo() const;
    bool vacia() const;

private:
    std::size_t idx(int x, int y) const { return static_cast<std::size_t>(y) * w_ + x; }
    int w_ = 0, h_ = 0;
    std::vector<Color> px_;
};

// Deterministic generator for procedural effects: same seed, same picture.
class Azar {
public:
    explicit Azar(std::uint64_t semilla) : s_(semilla * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t siguiente();
    int entero(int min, int max);  // inclusive
    float real();                  // [0, 1)
    float real(float min, float max) { return min + (max - min) * real(); }

private:
    std::uint64_t s_;
};

void escribirPng(const std::string& ruta, const Imagen& img);

}  // namespace arte
