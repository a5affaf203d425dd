// The packaged pixel font covers every script the six languages and the HUD use.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

}  // namespace
