// Pixel art at even scales: the default window's scale of thirds, and sharp-bilinear drawing
// (nearest neighbour to a scale of thirds, then filtered) at any other scale.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/ScaledCells.h"
#include "platform/sdl/SdlWindowBackend.h"

using namespace plat;

namespace {

TEST(EvenPixels, TheDefaultWindowTakesTheLargestScaleOfThirdsThatFitsTheDesktop) {
  struct Case {
    int usableW, usableH, wantW, wantH;
  };
  const std::vector<Case> cases = {
      {1920, 1040, 640, 960},    // a 1080-high desktop with its panel: 1
      {1920, 1080, 640, 960},
      {2560, 1400, 854, 1280},   // 1440 high: 4/3
      {3840, 2120, 1280, 1920},  // 2160 high: 2
      {1366, 728, 427, 640},     // 768 high: 2/3
      {1280, 1000, 427, 640},    // 952 free: 2.975 thirds, so 2/3
      {700, 2000, 640, 960},     // a narrow desktop: the width decides
      {300, 300, 214, 320},      // nothing fits: the smallest, 1/3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.usableW) + " x " + std::to_string(c.usableH));
    const auto [w, h] = SdlWindowBackend::defaultSize(c.usableW, c.usableH, 640, 960);
    EXPECT_EQ(w, c.wantW);
    EXPECT_EQ(h, c.wantH);
  }
}

// Columns of art pixels (three picture pixels each) in turn black and white, one row high.
ImagePtr stripes(int artPixels) {
  auto img = Image::blank(3 * artPixels, 3);
  SDL_Surface* s = img->surface();
  for (int x = 0; x < s->w; ++x) {
    const Uint8 v = (x / 3) % 2 ? 255 : 0;
    SDL_Rect col{x, 0, 1, 3};
    SDL_FillRect(s, &col, SDL_MapRGBA(s->format, v, v, v, 255));
  }
  return img;
}

// The red channel of the first row, drawn at `scale` by the software renderer.
std::vector<int> drawnRow(double scale) {
  auto root = std::make_shared<Sprite>();
  auto bmp = std::make_shared<Bitmap>(stripes(12), RectI{0, 0, 36, 3});
  bmp->scaleX = bmp->scaleY = scale;
  root->addChild(bmp);
  SDL_Surface* s = renderToSurface(*root, 100, 10);
  std::vector<int> row;
  for (int x = 0; x < int(36 * scale); ++x) row.push_back(static_cast<Uint8*>(s->pixels)[x * 4]);
  SDL_FreeSurface(s);
  return row;
}

TEST(EvenPixels, ArtPixelsStayEvenWithAtMostOnePixelOfSoftnessAtAnyScale) {
  for (double scale : {2.0 / 3, 0.85, 1.0, 1.15, 4.0 / 3, 1.5, 1.9, 2.0}) {
    SCOPED_TRACE(scale);
    const std::vector<int> row = drawnRow(scale);
    // Runs of pure black or white, and the blended pixels between them.
    std::vector<int> runs;
    int run = 0, soft = 0, worstSoft = 0;
    for (size_t x = 0; x < row.size(); ++x) {
      const bool pure = row[x] == 0 || row[x] == 255;
      if (pure && x > 0 && row[x] == row[x - 1]) {
        ++run;
        continue;
      }
      if (run) runs.push_back(run);
      run = pure ? 1 : 0;
      soft = pure ? 0 : soft + 1;
      worstSoft = std::max(worstSoft, soft);
    }
    EXPECT_LE(worstSoft, 1);
    // Every art pixel but the ends' shows the same pure width, give or take the soft pixel.
    ASSERT_GE(runs.size(), 6u);
    const auto [lo, hi] = std::minmax_element(runs.begin() + 1, runs.end() - 1);
    EXPECT_LE(*hi - *lo, 1);
    // Each white art pixel, with the soft pixels on either side, holds the light of 3 × scale
    // screen pixels (nearest neighbour alone gives some 3 and some 4 at 1.15).
    const double art = 3 * scale;
    for (int i = 1; i + 1 < 12; i += 2) {
      double light = 0;
      for (int x = int(std::ceil(art * (i - 0.5))); x < int(art * (i + 1.5)); ++x) light += row[size_t(x)] / 255.0;
      EXPECT_NEAR(light, art, 0.05) << "art pixel " << i;
    }
    const bool thirds = std::abs(scale * 3 - std::round(scale * 3)) < 1e-9;
    if (thirds) {
      EXPECT_EQ(*hi, *lo) << "a scale of thirds is drawn by nearest neighbour alone";
      EXPECT_EQ(worstSoft, 0);
    }
  }
}

TEST(EvenPixels, TheCellCacheChangesNoPixelOfTheFilteredArt) {
  std::vector<std::vector<int>> rows;
  for (bool on : {true, false}) {
    ScaledCells::setEnabled(on);
    rows.push_back(drawnRow(1.15));
  }
  ScaledCells::setEnabled(true);
  EXPECT_EQ(rows[0], rows[1]);
}

}  // namespace
