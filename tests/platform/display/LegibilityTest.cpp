// Legibility: every character the language files hold, drawn by a text field at each size the
// game uses and at screen scales from 0.85 to 2, keeps the strokes of the font's own outline.
//
// The measure is the glyph's shape as a reader sees its strokes: the picture taken as ink where a
// pixel is at least half covered, then the number of separate pieces of ink (8-connected) and of
// separate pieces of background (4-connected: the outside and each closed counter, as in "4",
// "o" or 口). A stroke that drops out splits a piece or opens a counter; strokes that merge close
// a gap, joining pieces or filling a counter. The reference is the outline rasterised at four
// times the screen's resolution in each direction and averaged down (4 × 4 samples a pixel).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"
#include "platform/display/GlyphRaster.h"
#include "platform/display/TextField.h"

using namespace plat;

namespace {

// Every size a text of the game is set in (the counters' 24, the buttons' 25, the tutorials' 28,
// titles 36 and 48, the infinity sign's 40, dialogs, credits, the score table's smaller steps).
const std::vector<int> kSizes = {16, 20, 22, 24, 25, 26, 28, 32, 35, 36, 40, 48};
const std::vector<double> kScales = {0.85, 1, 1.15, 4.0 / 3, 1.5, 2};

// A coverage picture, 0 to 255 a pixel.
struct Cover {
  int w = 0, h = 0;
  std::vector<uint8_t> a;
};

Cover coverOf(SDL_Surface* s, bool alphaChannel) {
  Cover c{s->w, s->h, std::vector<uint8_t>(size_t(s->w) * s->h)};
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) c.a[size_t(y) * s->w + x] = alphaChannel ? row[x * 4 + 3] : (row[x] ? 255 : 0);
  }
  SDL_UnlockSurface(s);
  return c;
}

// How alike two pictures are: the correlation of their coverage with the reference moved to the
// offset (in whole pixels) that fits best, searched about the offset of their centres of ink.
double likeness(const Cover& got, const Cover& want) {
  auto centre = [](const Cover& c, double& cx, double& cy) {
    double m = 0;
    cx = cy = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const double v = c.a[size_t(y) * c.w + x];
        m += v;
        cx += v * x;
        cy += v * y;
      }
    if (m > 0) cx /= m, cy /= m;
    return m;
  };
  double gx, gy, wx, wy;
  if (centre(got, gx, gy) == 0 || centre(want, wx, wy) == 0) return 0;
  const int bx = int(std::lround(gx - wx)), by = int(std::lround(gy - wy));
  double best = -1;
  for (int oy = by - 1; oy <= by + 1; ++oy)
    for (int ox = bx - 1; ox <= bx + 1; ++ox) {
      // Over the union of both boxes, the reference at (ox, oy) in the picture's pixels.
      const int x0 = std::min(0, ox), y0 = std::min(0, oy);
      const int x1 = std::max(got.w, ox + want.w), y1 = std::max(got.h, oy + want.h);
      double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const double a = (x >= 0 && y >= 0 && x < got.w && y < got.h) ? got.a[size_t(y) * got.w + x] : 0;
          const int rx = x - ox, ry = y - oy;
          const double b = (rx >= 0 && ry >= 0 && rx < want.w && ry < want.h) ? want.a[size_t(ry) * want.w + rx] : 0;
          sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b, ++n;
        }
      const double cov = sab - sa * sb / n, va = saa - sa * sa / n, vb = sbb - sb * sb / n;
      if (va > 0 && vb > 0) best = std::max(best, cov / std::sqrt(va * vb));
    }
  return best;
}

// The ink mask's shape: pieces of ink and of background.
struct Shape {
  int ink = 0, background = 0;
  bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Shape& s) {
  return o << s.ink << " ink, " << s.background << " background";
}

// Coverage 0-255 per pixel; one blank pixel is added around it so that the outside is one piece.
Shape shapeOf(const std::vector<uint8_t>& cover, int w, int h) {
  const int W = w + 2, H = h + 2;
  std::vector<int> ink(size_t(W) * H, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ink[size_t(y + 1) * W + x + 1] = cover[size_t(y) * w + x] >= 128;
  std::vector<int> seen(ink.size(), 0);
  auto count = [&](int want, bool diagonals) {
    int pieces = 0;
    std::vector<int> stack;
    for (int start = 0; start < W * H; ++start) {
      if (ink[size_t(start)] != want || seen[size_t(start)]) continue;
      ++pieces;
      seen[size_t(start)] = 1;
      stack.push_back(start);
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int px = p % W, py = p / W;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
            const int q = ny * W + nx;
            if (ink[size_t(q)] == want && !seen[size_t(q)]) {
              seen[size_t(q)] = 1;
              stack.push_back(q);
            }
          }
      }
    }
    return pieces;
  };
  return {count(1, true), count(0, false)};
}

Shape shapeOf(const Cover& c) { return shapeOf(c.a, c.w, c.h); }

// The font files as the game opens them, each with its own face for the reference.
class Faces {
 public:
  Faces() {
    for (const std::string& f : Fonts::instance().fontFiles()) faces_.push_back(TTF_OpenFont(f.c_str(), 16));
  }
  ~Faces() {
    for (TTF_Font* f : faces_)
      if (f) TTF_CloseFont(f);
  }
  TTF_Font* holding(uint32_t cp) {
    for (TTF_Font* f : faces_)
      if (f && TTF_GlyphIsProvided32(f, cp)) return f;
    return nullptr;
  }

 private:
  std::vector<TTF_Font*> faces_;
};

// The outline rasterised at `emPixels` × 4 pixels an em: there every pixel of the font's grid is
// three pixels or more, so the raster keeps each stroke, gap and corner of the outline.
Cover outlineAtFourTimes(TTF_Font* f, uint32_t cp, int size, double emPixels) {
  TTF_SetFontHinting(f, TTF_HINTING_NONE);
  const unsigned dpi = unsigned(std::lround(72 * 4 * emPixels / size));
  TTF_SetFontSizeDPI(f, size, dpi, dpi);
  SDL_Surface* g = TTF_RenderGlyph32_Solid(f, cp, SDL_Color{255, 255, 255, 255});
  if (!g) return {};
  const Cover c = coverOf(g, false);
  SDL_FreeSurface(g);
  return c;
}

// Each 4 × 4 block averaged into one pixel.
Cover averaged(const Cover& fine) {
  Cover c{(fine.w + 3) / 4, (fine.h + 3) / 4, {}};
  std::vector<int> sum(size_t(c.w) * c.h, 0);
  for (int y = 0; y < fine.h; ++y)
    for (int x = 0; x < fine.w; ++x) sum[size_t(y / 4) * c.w + x / 4] += fine.a[size_t(y) * fine.w + x];
  for (int v : sum) c.a.push_back(uint8_t(v / 16));
  return c;
}

// How the game drew text before: the line rasterised at the logical size, each glyph on a whole
// pixel, then the picture stretched by the screen's scale with nearest-neighbour sampling. The
// stretched cell of the character at `index` is kept.
Cover stretchedFromLogicalSize(const std::vector<uint32_t>& line, size_t index, int size, double scale) {
  Fonts& fonts = Fonts::instance();
  int width = 0;
  for (uint32_t cp : line) width += fonts.advance(cp, size, false);
  const int height = fonts.metrics(size, false).lineHeight();
  SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(text, nullptr, 0);
  int pen = 0, from = 0, to = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (SDL_Surface* g = fonts.glyph(line[i], size, false, nullptr)) {
      SDL_Rect at{pen, 0, g->w, g->h};
      SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(g, nullptr, text, &at);
      SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
    }
    if (i == index) from = pen;
    pen += fonts.advance(line[i], size, false);
    if (i == index) to = pen;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, int(width * scale)),
                                                    std::max(1, int(height * scale)), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(out, nullptr, 0);
  SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(text, nullptr, out, nullptr);
  const Cover whole = coverOf(out, true);
  SDL_FreeSurface(out);
  SDL_FreeSurface(text);
  const int x0 = int(from * scale), x1 = std::min(whole.w, int(std::ceil(to * scale)));
  Cover cell{x1 - x0, whole.h, {}};
  for (int y = 0; y < whole.h; ++y)
    for (int x = x0; x < x1; ++x) cell.a.push_back(whole.a[size_t(y) * whole.w + x]);
  return cell;
}

std::string utf8(uint32_t cp) {
  if (cp < 0x80) return std::string(1, char(cp));
  if (cp < 0x800) return {char(0xC0 | (cp >> 6)), char(0x80 | (cp & 0x3F))};
  if (cp < 0x10000) return {char(0xE0 | (cp >> 12)), char(0x80 | ((cp >> 6) & 0x3F)), char(0x80 | (cp & 0x3F))};
  return {char(0xF0 | (cp >> 18)), char(0x80 | ((cp >> 12) & 0x3F)), char(0x80 | ((cp >> 6) & 0x3F)),
          char(0x80 | (cp & 0x3F))};
}

// The character alone in a text field sized to it, as the field draws it at that scale.
Cover drawnByTheGame(uint32_t cp, int size, double scale) {
  TextField t;
  TextFormat f;
  f.size = size;
  f.color = 0xFFFFFF;
  t.setTextFormat(f);
  t.setAutoSize(AutoSize::Left);
  t.setText(utf8(cp));
  ImagePtr img = t.rasterAt(scale);
  return img ? coverOf(img->surface(), true) : Cover{};
}

// A picture passes when it has the outline's shape and looks like the outline drawn at the em it
// was drawn at (the game may draw a glyph a little larger or smaller, on whole grid multiples).
// Every glyph drawn now is above 0.95; the stretched "+" that read as "−" is at 0.91.
constexpr double kAlike = 0.93;
struct Verdict {
  Shape got, want;
  double alike = 0;
  bool passes() const { return got == want && alike >= kAlike; }
};

Verdict judge(const Cover& picture, TTF_Font* face, uint32_t cp, int size, double scale, double drawnEm) {
  return {shapeOf(picture), shapeOf(outlineAtFourTimes(face, cp, size, size * scale)),
          likeness(picture, averaged(outlineAtFourTimes(face, cp, size, drawnEm)))};
}

Verdict judgeTheGame(TTF_Font* face, uint32_t cp, int size, double scale) {
  const double em = kGlyphGrid * gridScaleFor(size * scale, scriptOf(cp));
  return judge(drawnByTheGame(cp, size, scale), face, cp, size, scale, em);
}

Verdict judgeTheStretch(TTF_Font* face, const std::vector<uint32_t>& line, size_t index, int size, double scale) {
  return judge(stretchedFromLogicalSize(line, index, size, scale), face, line[index], size, scale, size * scale);
}

std::ostream& operator<<(std::ostream& o, const Verdict& v) {
  return o << v.got << " (outline: " << v.want << "), likeness " << v.alike;
}

std::vector<uint32_t> charactersOfTheLanguageFiles() {
  std::set<uint32_t> all;
  const std::filesystem::path dir = std::filesystem::path(BRAKMOOR_ASSET_DIR) / "lang";
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".ini") continue;
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    forEachCodepoint(bytes, [&](uint32_t cp) {
      if (cp > 0x20 && cp != 0x7F && cp != 0xFEFF && cp != 0x3000) all.insert(cp);
    });
  }
  return {all.begin(), all.end()};
}

std::string describe(uint32_t cp, int size, double scale) {
  std::ostringstream o;
  o << "U+" << std::hex << std::uppercase << cp << std::dec << " at size " << size << ", scale " << scale;
  return o.str();
}

class Legibility : public ::testing::Test {
 protected:
  void SetUp() override { Fonts::instance().useGameFonts(BRAKMOOR_ASSET_DIR); }
  void TearDown() override { Fonts::instance().shutdown(); }
};

// Every character at every scale; Latin letters and signs at every size, the many ideographs, kana
// and Hangul syllables at three sizes each, taken in turn, so that every size meets more than a
// hundred of them (all sizes of all of them take a minute under the sanitizers).
TEST_F(Legibility, EveryCharacterKeepsTheOutlinesStrokesAtEverySizeAndScale) {
  const std::vector<uint32_t> chars = charactersOfTheLanguageFiles();
  ASSERT_GT(chars.size(), 500u);
  Faces faces;
  int compared = 0, failed = 0;
  size_t wideSeen = 0;
  // BRAKMOOR_LEGIBILITY_TABLE=1 prints every verdict, to weigh a change of the rasterisation.
  const bool table = std::getenv("BRAKMOOR_LEGIBILITY_TABLE") != nullptr;
  for (uint32_t cp : chars) {
    TTF_Font* face = faces.holding(cp);
    ASSERT_NE(face, nullptr) << describe(cp, 0, 0);
    std::vector<int> sizes = kSizes;
    if (scriptOf(cp) != Script::Latin) {
      sizes.clear();
      for (size_t k = 0; k < 3; ++k) sizes.push_back(kSizes[(wideSeen * 3 + k) % kSizes.size()]);
      ++wideSeen;
    }
    for (int size : sizes)
      for (double scale : kScales) {
        ++compared;
        const Verdict v = judgeTheGame(face, cp, size, scale);
        if (table)
          std::printf("glyph script %d size %d scale %.3f U+%X pass %d alike %.3f shape %d/%d outline %d/%d\n",
                      int(scriptOf(cp)), size, scale, cp, v.passes(), v.alike, v.got.ink, v.got.background,
                      v.want.ink, v.want.background);
        if (v.passes()) continue;
        if (++failed <= 20) ADD_FAILURE() << describe(cp, size, scale) << ": " << v;
      }
  }
  EXPECT_EQ(failed, 0) << "of " << compared;
  std::printf("%d glyph pictures compared with their outline, %d differ\n", compared, failed);
}

// The examples players met, as the game drew them at the logical size and stretched them: each
// loses a stroke there, and keeps it as drawn now.
TEST_F(Legibility, TheCharactersThatBrokeWhenStretchedKeepTheirStrokes) {
  struct Case {
    const char* what;
    std::string line;
    size_t index;  // of the character judged
    int size;
    double scale;
  };
  const std::vector<Case> cases = {
      {"the zones screen's \"Zone 4\" on a 1200 x 700 window (960-high layout at 700 / 960)", "Zone 4", 5, 25,
       700.0 / 960},
      {"the score table's \"Yes +1000\", 1036-high layout on a 960-high screen", "Yes +1000", 4, 24, 960.0 / 1036},
      {"\xE9\xA3\x9E of the spells list at the old default window's 1.15", "\xE9\xA3\x9E", 0, 25, 1.15},
      {"\"t\" of a button label at 1.15", "Options", 2, 25, 1.15},
  };
  Faces faces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<uint32_t> line = decodeUtf8(c.line);
    const uint32_t cp = line[c.index];
    TTF_Font* face = faces.holding(cp);
    ASSERT_NE(face, nullptr);
    const Verdict before = judgeTheStretch(face, line, c.index, c.size, c.scale),
                  now = judgeTheGame(face, cp, c.size, c.scale);
    EXPECT_FALSE(before.passes()) << before;
    EXPECT_TRUE(now.passes()) << now;
  }
}

}  // namespace
