// The font's faces are opened once and resized as texts change size and weight: whatever came
// before, each size must measure and draw exactly as a face freshly opened at it.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Fonts.h"

using namespace plat;

namespace {

const std::string kFontFile = std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont.otf";

std::vector<Uint8> rgbaPixels(SDL_Surface* s) {
  std::vector<Uint8> out;
  if (!s) return out;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    out.insert(out.end(), row, row + s->w * 4);
  }
  SDL_UnlockSurface(s);
  return out;
}

// What a face opened just now at that size and weight gives.
struct Fresh {
  int ascent, descent, advance, w, h;
  std::vector<Uint8> pixels;
};

Fresh freshlyOpened(uint32_t cp, int size, bool bold) {
  TTF_Font* f = TTF_OpenFont(kFontFile.c_str(), size);
  EXPECT_NE(f, nullptr) << TTF_GetError();
  if (!f) return {};
  TTF_SetFontHinting(f, TTF_HINTING_MONO);
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  Fresh r{TTF_FontAscent(f), -TTF_FontDescent(f), 0, 0, 0, {}};
  int minx, maxx, miny, maxy;
  TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &r.advance);
  SDL_Surface* g = TTF_RenderGlyph32_Solid(f, cp, SDL_Color{255, 255, 255, 255});
  SDL_Surface* rgba = g ? SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba) {
    r.w = rgba->w;
    r.h = rgba->h;
    r.pixels = rgbaPixels(rgba);
  }
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(g);
  TTF_CloseFont(f);
  return r;
}

TEST(Fonts, EachSizeDrawsAsIfJustOpenedWhateverSizeCameBefore) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  Fonts& fonts = Fonts::instance();
  fonts.useGameFonts(BRAKMOOR_ASSET_DIR);
  struct Step {
    int size;
    bool bold;
    std::string text;  // new glyphs at each step, so that the face really is resized for them
  };
  const std::vector<Step> steps = {
      {12, false, "Ab1"}, {36, false, "Ab1"}, {12, false, "Cd2"}, {20, true, "Ab1"},
      {12, false, "Ef3"}, {20, false, "Ab1"}, {36, true, "Gh4"}, {12, true, "\xC3\xB1\xE4\xB8\xAD"},
      {36, false, "Ij\xED\x95\x9C"}, {12, false, "Ab1Kl"},
  };
  for (const Step& s : steps) {
    for (uint32_t cp : decodeUtf8(s.text)) {
      SCOPED_TRACE("U+" + std::to_string(cp) + " at " + std::to_string(s.size) + (s.bold ? " bold" : ""));
      const Fresh want = freshlyOpened(cp, s.size, s.bold);
      const Fonts::Metrics m = fonts.metrics(s.size, s.bold);
      EXPECT_EQ(m.ascent, want.ascent);
      EXPECT_EQ(m.descent, want.descent);
      EXPECT_EQ(fonts.advance(cp, s.size, s.bold), want.advance);
      SDL_Surface* got = fonts.glyph(cp, s.size, s.bold, nullptr);
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got->w, want.w);
      EXPECT_EQ(got->h, want.h);
      EXPECT_EQ(rgbaPixels(got), want.pixels);
    }
  }
  fonts.shutdown();
  TTF_Quit();
}

// Advances come from the font's own width table, measured once per width: every character of the
// shipped fonts, at every size the game could use and both weights, must advance as the hinter
// says it does.
TEST(Fonts, AdvancesFromTheWidthTableMatchTheHinterForEveryGlyph) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  Fonts& fonts = Fonts::instance();
  fonts.useGameFonts(BRAKMOOR_ASSET_DIR);
  const std::vector<std::string>& files = fonts.fontFiles();
  auto open = [&](int size, bool bold) {
    std::vector<TTF_Font*> faces;
    for (const std::string& file : files) {
      TTF_Font* f = TTF_OpenFont(file.c_str(), size);
      if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_MONO);
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
      }
      faces.push_back(f);
    }
    return faces;
  };
  // Every character some file holds, with the first file that does.
  std::vector<std::pair<uint32_t, size_t>> glyphs;
  {
    std::vector<TTF_Font*> faces = open(16, false);
    ASSERT_NE(faces[0], nullptr) << TTF_GetError();
    for (uint32_t cp = 0x20; cp < 0x30000; ++cp)
      for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] && TTF_GlyphIsProvided32(faces[i], cp)) {
          glyphs.emplace_back(cp, i);
          break;
        }
    for (TTF_Font* f : faces)
      if (f) TTF_CloseFont(f);
  }
  ASSERT_GT(glyphs.size(), 1000u);
  // Every glyph at sizes the texts use; an eighth of them, a different eighth each time, at every
  // size from 6 to 48 (each glyph load through the hinter is slow under the sanitizers).
  struct Pass {
    int size;
    bool bold;
    size_t stride;
  };
  std::vector<Pass> passes;
  for (int size : {12, 16, 20, 26, 28, 36}) passes.push_back({size, false, 1});
  for (int size : {20, 36}) passes.push_back({size, true, 1});
  for (bool bold : {false, true})
    for (int size = 6; size <= 48; ++size) passes.push_back({size, bold, 8});
  for (const Pass& p : passes) {
    const int size = p.size;
    const bool bold = p.bold;
    std::vector<TTF_Font*> faces = open(size, bold);
    for (size_t k = size_t(size) % p.stride; k < glyphs.size(); k += p.stride) {
      const auto [cp, file] = glyphs[k];
      int minx, maxx, miny, maxy, want = 0;
      ASSERT_EQ(TTF_GlyphMetrics32(faces[file], cp, &minx, &maxx, &miny, &maxy, &want), 0);
      ASSERT_EQ(fonts.advance(cp, size, bold), want)
          << "U+" << std::hex << cp << std::dec << " at " << size << (bold ? " bold" : "");
    }
    for (TTF_Font* f : faces)
      if (f) TTF_CloseFont(f);
  }
  fonts.shutdown();
  TTF_Quit();
}

// Text is measured and drawn by code point: each malformed byte stands for one U+FFFD, and the
// characters after it come through whole.
TEST(Fonts, Utf8DecodesWholeCharactersAndMarksEachBrokenByte) {
  const struct {
    std::string text;
    std::vector<uint32_t> want;
  } cases[] = {
      {"", {}},
      {"Ab 1", {'A', 'b', ' ', '1'}},
      {"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {0xE9, 0x4E2D, 0x1F600}},
      {"\x80" "a", {0xFFFD, 'a'}},
      {"a\xE4\xB8", {'a', 0xFFFD, 0xFFFD}},
      {"\xE4" "a\xAD", {0xFFFD, 'a', 0xFFFD}},
      {"\xFF\xC3\xA9", {0xFFFD, 0xE9}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeUtf8(c.text), c.want) << c.text;
    std::vector<uint32_t> seen;
    forEachCodepoint(c.text, [&](uint32_t cp) { seen.push_back(cp); });
    EXPECT_EQ(seen, c.want) << c.text;
  }
}

TEST(Fonts, NoFontFileToOpenIsAnErrorNotAnEmptyText) {
  Fonts& fonts = Fonts::instance();
  fonts.setFontFiles({"/nonexistent/a.otf", "/nonexistent/b.otf"});
  EXPECT_THROW(fonts.advance('A', 12, false), std::runtime_error);
  EXPECT_THROW(fonts.glyph('A', 12, false, nullptr), std::runtime_error);
  fonts.shutdown();
}

}  // namespace
