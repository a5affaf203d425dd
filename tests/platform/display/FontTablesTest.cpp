// The font tables are read from the file's bytes: the character map must agree with SDL_ttf's on
// every character, and a damaged file must give "unknown", never a read past its end.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/display/FontTables.h"

using namespace plat;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FontTables, TheCharacterMapAgreesWithSdlTtfOnEveryCharacter) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  for (const char* name : {"unifont.otf", "unifont_jp.otf", "unifont_upper.otf"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(BRAKMOOR_ASSET_DIR) + "/fonts/" + name;
    const std::string bytes = readFile(path);
    ASSERT_FALSE(bytes.empty());
    const FontTables tables(bytes);
    ASSERT_FALSE(tables.empty());
    // Half a glyph's width is 8 pixels at 16: the em the widths scale by.
    EXPECT_EQ(tables.unitsPerEm(), 64u);
    TTF_Font* f = TTF_OpenFont(path.c_str(), 16);
    ASSERT_NE(f, nullptr) << TTF_GetError();
    int provided = 0;
    for (uint32_t cp = 0; cp < 0x30000; ++cp) {
      const bool sdl = TTF_GlyphIsProvided32(f, cp) != 0;
      ASSERT_EQ(tables.glyphIndex(cp) > 0, sdl) << "U+" << std::hex << cp;
      if (sdl) {
        ++provided;
        // The pixel font's two widths: half and full.
        const int units = tables.advanceUnits(cp);
        EXPECT_TRUE(units == 32 || units == 64) << "U+" << std::hex << cp << " " << std::dec << units;
      }
    }
    EXPECT_GT(provided, 0);
    TTF_CloseFont(f);
  }
  TTF_Quit();
}

TEST(FontTables, ADamagedFileGivesUnknownOrTheTrueWidthNeverAReadPastItsEnd) {
  const std::string whole = readFile(std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont.otf");
  ASSERT_FALSE(whole.empty());
  const FontTables good(whole);
  const uint32_t probes[] = {'A', 'g', 0xE9, 0x4E2D, 0xD55C, 0x221E, 0x10FFFF};
  // Every cut of the file, and the file with its table offsets and lengths turned to garbage.
  for (size_t cut = 0; cut < whole.size(); cut += cut < 4096 ? 7 : 997) {
    // A copy of exactly that length, so that the sanitizer sees a read past it.
    const std::string part = whole.substr(0, cut);
    const FontTables t(part);
    for (uint32_t cp : probes) {
      const int units = t.advanceUnits(cp);
      EXPECT_TRUE(units == -1 || units == good.advanceUnits(cp)) << cut << " U+" << std::hex << cp;
    }
  }
  for (size_t at = 12; at < 12 + 16 * 12 && at < whole.size(); ++at) {
    std::string bad = whole;
    bad[at] = char(0xFF);
    const FontTables t(bad);
    for (uint32_t cp : probes) (void)t.advanceUnits(cp);
  }
  EXPECT_TRUE(FontTables("").empty());
  EXPECT_EQ(FontTables("").unitsPerEm(), 0u);
  EXPECT_EQ(FontTables("").advanceUnits('A'), -1);
}

}  // namespace
