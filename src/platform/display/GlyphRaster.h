#pragma once
// The pixel font's glyphs drawn at a screen's resolution from the font's own 16-pixel grid.
//
// A text keeps its logical size; only its glyphs are drawn finer. Each grid pixel becomes either a
// whole number of screen pixels, when one is close enough to the exact ratio for the script (every
// stroke then has one width), or exactly its share of each screen pixel it covers (no stroke can
// drop out, and an edge is soft by at most one pixel).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// Ink coverage, 0 to 255 a pixel, row by row.
struct GlyphMask {
  int w = 0, h = 0;
  std::vector<uint8_t> a;
  uint8_t at(int x, int y) const { return a[size_t(y) * size_t(w) + size_t(x)]; }
};

// The pixel font's grid: an em is 16 of its pixels.
constexpr int kGlyphGrid = 16;

// Half-width glyphs (Latin, digits, signs) keep blank columns on both sides; ideographs, kana and
// Hangul fill their whole em, so a glyph drawn larger than its cell would touch its neighbours.
enum class Script { Latin, Cjk, Hangul };
Script scriptOf(uint32_t cp);

// Screen pixels per grid pixel for an em of `emPixels` screen pixels.
double gridScaleFor(double emPixels, Script script);

// The grid glyph at `scale` screen pixels per grid pixel: each screen pixel is covered by the
// area of ink that falls in it (a whole-number scale copies each grid pixel to a square).
GlyphMask scaleGlyph(const GlyphMask& grid, double scale);

// The bold weight: each ink pixel also inks its right-hand neighbour (one column wider).
GlyphMask emboldened(const GlyphMask& grid);

}  // namespace plat
