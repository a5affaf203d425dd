/*
 * Draws shapes into an in-memory RGBA buffer, combines and edits such buffers, produces repeatable
 * random numbers and saves a picture as PNG. The shape routines work out which pixels they cover
 * and hand each one to pintar, which clips to the picture and blends, so a shape may run off the
 * edges. Passes that look at neighbouring pixels read the old buffer while they fill a copy, then
 * swap the copy in. Colours are stored unmultiplied by their alpha, and a neighbour with alpha
 * below 96 counts as empty for rims and shading.
 */
#include "Imagen.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace arte {

Color conAlfa(Color c, int a) {
    c.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return c;
}

// t is not clamped: outside 0 to 1 a channel can leave the 0-255 range and wrap in the cast.
// Halfway between 0 and 255 is 127.5, stored as 128.
Color mezcla(Color a, Color b, float t) {
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// A colour with alpha 0 changes nothing here, so erasing a pixel takes set or copiar.
void Imagen::pintar(int x, int y, Color c) {
    if (!dentro(x, y) || c.a == 0) return;
    Color& d = px_[idx(x, y)];
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.f, da = d.a / 255.f;
    // oa is the combined coverage. Channels are weighted by alpha and divided by oa again because
    // they are stored unmultiplied. Value 200 at alpha 128 over an opaque 100 gives 150. oa cannot
    // be zero, since c.a is at least 1 by now.
    float oa = sa + da * (1 - sa);
    auto ch = [&](int s, int dd) {
        return static_cast<std::uint8_t>(std::lround((s * sa + dd * da * (1 - sa)) / oa));
    };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), static_cast<std::uint8_t>(std::lround(oa * 255))};
}

void Imagen::rect(int x, int y, int w, int h, Color c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) pintar(i, j, c);
}

void Imagen::marco(int x, int y, int w, int h, Color c) {
    rect(x, y, w, 1, c);
    rect(x, y + h - 1, w, 1, c);
    // The sides skip the first and last rows, so a translucent colour is not blended twice at the
    // corners.
    rect(x, y + 1, 1, h - 2, c);
    rect(x + w - 1, y + 1, 1, h - 2, c);
}

void Imagen::elipse(float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // A pixel belongs to the ellipse when its centre does: with cx = 2 and rx = 2 the
            // middle row covers columns 0 to 3.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) pintar(x, y, c);
        }
}

void Imagen::anillo(float cx, float cy, float rx, float ry, float grosor, Color c) {
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    // The floor of 0.01 avoids dividing by zero when the ring is as thick as its radius; the hole
    // then all but closes.
    float irx = std::max(0.01f, rx - grosor), iry = std::max(0.01f, ry - grosor);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            float o = (px / rx) * (px / rx) + (py / ry) * (py / ry);
            float i = (px / irx) * (px / irx) + (py / iry) * (py / iry);
            if (o <= 1.0f && i > 1.0f) pintar(x, y, c);
        }
}

void Imagen::linea(float x0, float y0, float x1, float y1, Color c, int grosor) {
    float dx = x1 - x0, dy = y1 - y0;
    int pasos = static_cast<int>(std::ceil(std::max(std::fabs(dx), std::fabs(dy)))) + 1;
    // The brush is square, and an even thickness grows right and down: 1 gives offsets 0 to 0, 2
    // gives 0 to 1, 3 gives -1 to 1.
    int r0 = -(grosor - 1) / 2, r1 = grosor / 2;
    // De-duplicate so translucent lines do not darken where steps overlap.
    std::vector<std::pair<int, int>> hechos;
    for (int s = 0; s < pasos; ++s) {
        // A line of zero length has a single step, and t = 0 avoids 0 / 0.
        float t = pasos == 1 ? 0 : static_cast<float>(s) / (pasos - 1);
        int x = static_cast<int>(std::floor(x0 + dx * t + 0.5f));
        int y = static_cast<int>(std::floor(y0 + dy * t + 0.5f));
        for (int j = r0; j <= r1; ++j)
            for (int i = r0; i <= r1; ++i) {
                std::pair<int, int> p{x + i, y + j};
                if (std::find(hechos.begin(), hechos.end(), p) != hechos.end()) continue;
                hechos.push_back(p);
                pintar(p.first, p.second, c);
            }
    }
}

void Imagen::poligono(const std::vector<Punto>& p, Color c) {
    if (p.size() < 3) return;
    float ymin = p[0].y, ymax = p[0].y;
    for (auto& q : p) ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
        float sy = y + 0.5f;
        std::vector<float> xs;
        for (std::size_t i = 0; i < p.size(); ++i) {
            Punto a = p[i], b = p[(i + 1) % p.size()];
            // Counting one end of the edge and not the other makes a vertex on the scan line count
            // once. Horizontal edges never pass, so the division below cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit. Pixels with their centre between them are
        // filled: crossings at 2 and 5 fill columns 2, 3 and 4.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x < static_cast<int>(std::ceil(xs[i + 1] - 0.5f)); ++x)
                pintar(x, y, c);
    }
}

void Imagen::contorno(Color c, bool diagonales) {
    // Rim pixels go to a copy; written in place, they would count as shape for the next pixel and
    // the rim would spread. It cannot extend past the picture, so a shape needs a free pixel
    // around it.
    std::vector<Color> nuevo = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (at(x, y).a >= 96) continue;
            bool borde = at(x - 1, y).a >= 96 || at(x + 1, y).a >= 96 || at(x, y - 1).a >= 96 || at(x, y + 1).a >= 96;
            if (diagonales && !borde)
                borde = at(x - 1, y - 1).a >= 96 || at(x + 1, y - 1).a >= 96 || at(x - 1, y + 1).a >= 96 ||
                        at(x + 1, y + 1).a >= 96;
            if (borde) nuevo[idx(x, y)] = c;
        }
    px_ = std::move(nuevo);
}

void Imagen::sombrear(Color sombra, int dx, int dy) {
    std::vector<Color> nuevo = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (at(x, y).a == 255 && at(x + dx, y + dy).a < 96) nuevo[idx(x, y)] = sombra;
    px_ = std::move(nuevo);
}

// Unlike componer, this uses set, so transparent source pixels erase what was there.
void Imagen::copiar(const Imagen& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) set(dx + x, dy + y, src.at(x, y));
}

void Imagen::componer(const Imagen& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) pintar(dx + x, dy + y, src.at(x, y));
}

void Imagen::componerEspejo(const Imagen& src, int dx, int dy) {
    for (int y = 0; y < src.h_; ++y)
        for (int x = 0; x < src.w_; ++x) pintar(dx + x, dy + y, src.at(src.w_ - 1 - x, y));
}

void Imagen::multiplicarAlfa(float f) {
    for (auto& c : px_) c.a = static_cast<std::uint8_t>(std::clamp(std::lround(c.a * f), 0L, 255L));
}

Imagen Imagen::recorte(int x, int y, int w, int h) const {
    Imagen r(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) r.set(i, j, at(x + i, y + j));
    return r;
}

// The target starts blank, so pintar stores translucent pixels unchanged instead of blending them.
Imagen Imagen::espejo() const {
    Imagen r(w_, h_);
    r.componerEspejo(*this, 0, 0);
    return r;
}

bool Imagen::vacia() const {
    return std::none_of(px_.begin(), px_.end(), [](Color c) { return c.a != 0; });
}

// SplitMix64: the state advances by a fixed odd step and the rest only scrambles the output.
std::uint64_t Azar::siguiente() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Azar::entero(int min, int max) {
    // An empty or single-value range returns min without drawing a number, which leaves the later
    // sequence unshifted.
    if (max <= min) return min;
    return min + static_cast<int>(siguiente() % static_cast<std::uint64_t>(max - min + 1));
}

// 24 bits are what a float holds exactly, so the result cannot round up to 1.
float Azar::real() { return static_cast<float>(siguiente() >> 40) / static_cast<float>(1ull << 24); }

void escribirPng(const std::string& ruta, const Imagen& img) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + ruta);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here. The handler must be in place before the writing
    // calls below; it frees the structures, closes the file and turns the failure into an
    // exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("libpng failed on " + ruta);
    }
    png_init_io(png, f);
    // No time chunk and fixed settings: the same picture always gives the same bytes.
    png_set_IHDR(png, info, static_cast<png_uint_32>(img.ancho()), static_cast<png_uint_32>(img.alto()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    std::vector<std::uint8_t> linea(static_cast<std::size_t>(img.ancho()) * 4);
    for (int y = 0; y < img.alto(); ++y) {
        for (int x = 0; x < img.ancho(); ++x) {
            Color c = img.at(x, y);
            // Fully transparent pixels are stored as zeros so their colour cannot leak.
            if (c.a == 0) c = TRANSPARENTE;
            linea[x * 4 + 0] = c.r;
            linea[x * 4 + 1] = c.g;
            linea[x * 4 + 2] = c.b;
            linea[x * 4 + 3] = c.a;
        }
        png_write_row(png, linea.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
}

}  // namespace arte
