// The packaged pixel font covers every script the six languages and the HUD use.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/display/Fonts.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFontDir = fs::path(BRAKMOOR_ASSET_DIR) / "fonts";

struct Sample {
  const char* what;
  std::vector<Uint32> codepoints;
};

const Sample kSamples[] = {
    {"latin", {'A', 'z', '0', '9', ':', '/', '+', '-', 'x', '(', ')', '!', '~'}},
    {"german_spanish", {0xE4, 0xF6, 0xFC, 0xC4, 0xD6, 0xDC, 0xDF, 0xF1, 0xD1, 0xE9, 0xE1, 0xED, 0xF3, 0xFA, 0xBF, 0xA1}},
    {"infinity", {0x221E}},
    {"chinese", {0x4E2D, 0x6587, 0x6E38, 0x620F, 0x5F00, 0x59CB, 0x8BBE, 0x7F6E, 0x5173, 0x5361, 0x9B54, 0x6CD5}},
    {"korean", {0xD55C, 0xAD6D, 0xC5B4, 0xAC8C, 0xC784, 0xC2DC, 0xC791, 0xC124, 0xC815}},
    {"japanese_kana", {0x3042, 0x3093, 0x30A2, 0x30F3, 0x30FC, 0x3001, 0x3002}},
    {"japanese_kanji", {0x65E5, 0x672C, 0x8A9E, 0x6226, 0x95D8, 0x9B54, 0x8853, 0x5E2B}},
    {"fullwidth_punctuation", {0xFF01, 0xFF1F, 0xFF08, 0xFF09, 0xFF1A}},
};

class Font : public ::testing::TestWithParam<Sample> {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_P(Font, GameFontProvidesTheGlyphs) {
  TTF_Font* font = TTF_OpenFont((kFontDir / "unifont.otf").c_str(), 16);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  for (Uint32 cp : GetParam().codepoints) EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << "U+" << std::hex << cp;
  TTF_CloseFont(font);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Font, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(FontFolder, ShipsUnifontAndItsCompanions) {
  for (const char* name : {"unifont.otf", "unifont_jp.otf", "unifont_upper.otf"}) {
    ASSERT_TRUE(fs::exists(kFontDir / name)) << name;
    TTF_Init();
    TTF_Font* font = TTF_OpenFont((kFontDir / name).c_str(), 16);
    EXPECT_NE(font, nullptr) << name << ": " << TTF_GetError();
    // the 16 px design size: glyph cells are 16 pixels tall, so whole multiples stay crisp
    if (font) {
      EXPECT_EQ(TTF_FontHeight(font), 16) << name;
    }
    TTF_CloseFont(font);
    TTF_Quit();
  }
}

// The fonts ship cut down to the characters the game can show; each of those must still be there,
// in the faces the game loads (and only those: no system font to fall back on in a browser).
TEST(FontFolder, TheCutDownFontsKeepEveryCharacterTheGameShows) {
  std::ifstream list(BRAKMOOR_GLYPH_LIST);
  ASSERT_TRUE(list) << BRAKMOOR_GLYPH_LIST;
  std::set<uint32_t> wanted;
  for (std::string line; std::getline(list, line);)
    if (line.rfind("U+", 0) == 0) wanted.insert(uint32_t(std::stoul(line.substr(2), nullptr, 16)));
  // ASCII, Latin-1 and the texts of the six languages: thousands, not a handful.
  ASSERT_GT(wanted.size(), 1000u);
  for (uint32_t cp : {uint32_t('A'), uint32_t(0xF1), uint32_t(0x221E), uint32_t(0x4E2D), uint32_t(0xD55C)})
    EXPECT_TRUE(wanted.count(cp)) << "U+" << std::hex << cp;

  auto& fonts = plat::Fonts::instance();
  fonts.setFontFiles({(kFontDir / "unifont.otf").string(), (kFontDir / "unifont_upper.otf").string()});
  std::vector<uint32_t> missing;
  for (uint32_t cp : wanted)
    if (!fonts.hasGlyph(cp)) missing.push_back(cp);
  fonts.shutdown();
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first U+" << std::hex
                               << (missing.empty() ? 0 : missing.front());
}

TEST(FontFolder, ShipsTheFontsCutDown) {
  const fs::path packaged = "/usr/share/fonts/opentype/unifont";
  for (const char* name : {"unifont.otf", "unifont_jp.otf", "unifont_upper.otf"}) {
    ASSERT_TRUE(fs::exists(kFontDir / name)) << name;
    EXPECT_LT(fs::file_size(kFontDir / name), fs::file_size(packaged / name) / 2) << name;
  }
}

}  // namespace
