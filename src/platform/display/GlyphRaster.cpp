#include "platform/display/GlyphRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/display/AreaFilter.h"

namespace plat {

namespace {

// How far a whole-number scale may stray from the exact one, as a share of it, below (the glyph
// drawn smaller than its cell) and above (larger). Chosen by the legibility measure over every
// character of the language files at every size and scale the game uses: between one and 1.4
// grid pixels a screen pixel, covered glyphs merge the font's one-pixel gaps, so the grid's own
// size serves up to 1.4; Latin glyphs have blank columns and rows to spare for a square up to
// 17 % larger, the full-width scripts, whose ink fills the em, nearly none. Below one screen
// pixel a grid pixel no covering keeps the gaps: there every script is drawn at the grid's size.
struct Snap {
  double below, above;
};
constexpr Snap kSnap[] = {
    {0.29, 0.17},  // Latin
    {0.29, 0.04},  // CJK
    {0.29, 0.04},  // Hangul
};
constexpr double kSmallestGridScale = 0.8;

}  // namespace

Script scriptOf(uint32_t cp) {
  if ((cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xAC00 && cp <= 0xD7AF))
    return Script::Hangul;
  if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) ||
      (cp >= 0x20000 && cp <= 0x2FFFF))
    return Script::Cjk;
  return Script::Latin;
}

double gridScaleFor(double emPixels, Script script) {
  const double exact = emPixels / kGlyphGrid;
  const Snap& snap = kSnap[int(script)];
  const double down = std::floor(exact), up = std::ceil(exact);
  // The nearer whole number first; smaller wins a tie (it never reaches into the neighbours).
  const bool downFirst = exact - down <= up - exact;
  const double order[2] = {downFirst ? down : up, downFirst ? up : down};
  for (double k : order) {
    if (k < 1) continue;
    if (k == 1 && exact < 1 && exact >= kSmallestGridScale) return k;
    const double off = k / exact - 1;
    if (off <= 0 ? -off <= snap.below + 1e-9 : off <= snap.above + 1e-9) return k;
  }
  return exact;
}

GlyphMask scaleGlyph(const GlyphMask& grid, double scale) {
  GlyphMask out;
  if (grid.w <= 0 || grid.h <= 0 || !(scale > 0)) return out;
  out.w = std::max(1, int(std::ceil(grid.w * scale - 1e-6)));
  out.h = std::max(1, int(std::ceil(grid.h * scale - 1e-6)));
  out.a.assign(size_t(out.w) * size_t(out.h), 0);
  const std::vector<AreaSpan> xs = areaSpans(grid.w, out.w, scale), ys = areaSpans(grid.h, out.h, scale);
  std::vector<float> row(size_t(out.w));
  for (int oy = 0; oy < out.h; ++oy) {
    const AreaSpan& sy = ys[size_t(oy)];
    std::fill(row.begin(), row.end(), 0.f);
    for (size_t j = 0; j < sy.weights.size(); ++j) {
      const int gy = sy.first + int(j);
      const float wy = sy.weights[j];
      for (int ox = 0; ox < out.w; ++ox) {
        const AreaSpan& sx = xs[size_t(ox)];
        float sum = 0;
        for (size_t i = 0; i < sx.weights.size(); ++i) sum += sx.weights[i] * grid.at(sx.first + int(i), gy);
        row[size_t(ox)] += wy * sum;
      }
    }
    for (int ox = 0; ox < out.w; ++ox)
      out.a[size_t(oy) * size_t(out.w) + size_t(ox)] = uint8_t(std::clamp(std::lround(row[size_t(ox)]), 0L, 255L));
  }
  return out;
}

GlyphMask emboldened(const GlyphMask& grid) {
  GlyphMask out;
  out.w = grid.w + 1;
  out.h = grid.h;
  out.a.assign(size_t(out.w) * size_t(out.h), 0);
  for (int y = 0; y < grid.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      const uint8_t here = x < grid.w ? grid.at(x, y) : 0, left = x > 0 ? grid.at(x - 1, y) : 0;
      out.a[size_t(y) * size_t(out.w) + size_t(x)] = std::max(here, left);
    }
  return out;
}

}  // namespace plat
