// Glyphs at a screen's resolution: which grid scale each script takes, and what covering keeps.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/display/GlyphRaster.h"

using namespace plat;

namespace {

TEST(GlyphRaster, EachScriptTakesAWholeGridScaleOnlyWithinItsMargin) {
  struct Case {
    double em;
    Script script;
    double want;
  };
  const std::vector<Case> cases = {
      {16, Script::Latin, 1},       {16, Script::Cjk, 1},        // the grid itself
      {28.75, Script::Latin, 2},    // a button label at 1.15: 11 % larger
      {28.75, Script::Cjk, 28.75 / 16},  // full-width glyphs would reach into their neighbours
      {32.2, Script::Hangul, 2},    // 1 % smaller
      {22.1, Script::Hangul, 1},    // 28 % smaller: covered, the one-pixel gaps would merge
      {23, Script::Latin, 23.0 / 16},    // 1.44: too far from either
      {27.6, Script::Latin, 2},     // 16 % larger
      {27.6, Script::Cjk, 27.6 / 16},
      {13.6, Script::Cjk, 1},       // below the grid every script draws at its size
      {12, Script::Latin, 12.0 / 16},    // far below: covered
      {48, Script::Latin, 3},       {55.2, Script::Latin, 3},  // 13 % smaller
      {23, Script::Cjk, 23.0 / 16},  // 30 % smaller, 39 % larger: covered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("em " + std::to_string(c.em) + " script " + std::to_string(int(c.script)));
    EXPECT_DOUBLE_EQ(gridScaleFor(c.em, c.script), c.want);
  }
}

// A 3 × 2 grid glyph with a one-pixel gap between two strokes.
GlyphMask strokes() { return {3, 2, {255, 0, 255, 255, 0, 255}}; }

TEST(GlyphRaster, WholeScalesCopySquaresAndOtherScalesKeepTheInkArea) {
  const GlyphMask twice = scaleGlyph(strokes(), 2);
  ASSERT_EQ(twice.w, 6);
  ASSERT_EQ(twice.h, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(twice.at(x, y), strokes().at(x / 2, y / 2)) << x << "," << y;
  for (double scale : {0.75, 1.3, 1.5, 1.725, 2.6}) {
    const GlyphMask m = scaleGlyph(strokes(), scale);
    const double ink = std::accumulate(m.a.begin(), m.a.end(), 0.0) / 255;
    EXPECT_NEAR(ink, 4 * scale * scale, 0.02 * m.a.size()) << scale;  // rounding: half a level a pixel
    // The gap's column keeps less ink than the strokes' columns beside it.
    const int gapMiddle = int(1.5 * scale);
    EXPECT_LT(m.at(gapMiddle, 0), 255) << scale;
  }
}

TEST(GlyphRaster, BoldInksEachPixelsRightHandNeighbour) {
  const GlyphMask b = emboldened(strokes());
  ASSERT_EQ(b.w, 4);
  EXPECT_EQ(b.a, (std::vector<uint8_t>{255, 255, 255, 255, 255, 255, 255, 255}));
  const GlyphMask dot = emboldened({2, 1, {255, 0}});
  EXPECT_EQ(dot.a, (std::vector<uint8_t>{255, 255, 0}));
}

}  // namespace
