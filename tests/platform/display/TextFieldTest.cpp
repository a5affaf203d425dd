// Text fields: Flash's field box and autosize anchors, wrapping, and glyphs for every language.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/headless/HeadlessBackend.h"

using namespace plat;

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fonts::instance().useGameFonts(BRAKMOOR_ASSET_DIR);
  }
  void TearDown() override { Fonts::instance().shutdown(); }

  static std::shared_ptr<TextField> field(const std::string& text, int size, AutoSize a) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = 0xFFFFFF;
    t->setTextFormat(f);
    t->setAutoSize(a);
    t->setText(text);
    return t;
  }
};

int opaquePixels(SDL_Surface* s) {
  int n = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) n += row[x * 4] > 128;  // red channel on black
  }
  SDL_UnlockSurface(s);
  return n;
}

}  // namespace

TEST_F(TextFieldTest, NewFieldIsHundredSquareAndAutosizeKeepsItsAnchor) {
  TextField plain;
  EXPECT_DOUBLE_EQ(plain.width(), 100);
  EXPECT_DOUBLE_EQ(plain.height(), 100);
  struct Case {
    AutoSize mode;
    double expectedX;  // for a field whose text measures w: anchor-dependent
  };
  auto c = field("Zone 1", 25, AutoSize::Center);
  double w = c->textWidth() + 4;
  EXPECT_DOUBLE_EQ(c->width(), w);
  EXPECT_DOUBLE_EQ(c->height(), c->textHeight() + 4);
  EXPECT_DOUBLE_EQ(c->x + c->width() / 2, 50);  // centred 50 px right of where it started
  auto r = field("Zone 1", 25, AutoSize::Right);
  EXPECT_DOUBLE_EQ(r->x + r->width(), 100);  // ends 100 px right of its start
  auto l = field("Zone 1", 25, AutoSize::Left);
  EXPECT_DOUBLE_EQ(l->x, 0);
  // Growing text keeps the centre where it was.
  c->setText("Zone 1 locked");
  EXPECT_DOUBLE_EQ(c->x + c->width() / 2, 50);
}

TEST_F(TextFieldTest, WrapsAtBlanksAndBetweenIdeographsWithinTheFieldWidth) {
  struct Case {
    std::string text;
    int minLines;
  } cases[] = {
      {"Complete the previous zone to unlock a new one.", 2},
      {"完成上一个区域以解锁新的区域。完成上一个区域以解锁新的区域。", 2},
      {"前のゾーンをクリアして新しいゾーンを解放しよう。前のゾーンをクリアして。", 2},
  };
  for (auto& c : cases) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 28;
    t->setTextFormat(f);
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setFieldWidth(390);
    t->setAutoSize(AutoSize::Left);
    t->setText(c.text);
    EXPECT_GE(t->numLines(), c.minLines) << c.text;
    EXPECT_LE(t->textWidth(), 390 - 4) << c.text;
    EXPECT_DOUBLE_EQ(t->width(), 390);  // wrapping fields keep their width
  }
}

// A line whose last word fits keeps it even when the blank after it would not.
TEST_F(TextFieldTest, ABlankPastTheEdgeDoesNotPushTheLastWordDown) {
  auto t = std::make_shared<TextField>();
  TextFormat f;
  f.size = 16;
  t->setTextFormat(f);
  t->setAutoSize(AutoSize::Left);
  t->setText("aa bb");
  const double palabras = t->textWidth();  // "aa bb", without the blank after it
  t->setWordWrap(true);
  t->setMultiline(true);
  t->setFieldWidth(palabras + 1 + 2 * TextField::kGutter);
  t->setText("aa bb cc");
  EXPECT_EQ(t->lines(), (std::vector<std::string>{"aa bb", "cc"}));
}

// Stops, closing marks, the long-vowel mark and small kana never begin a line: the character
// before them moves down with them.
TEST_F(TextFieldTest, MarksThatCannotBeginALineTakeTheCharacterBeforeThemAlong) {
  struct Caso {
    std::string texto;
    int caben;  // characters of 16 px the room holds
    std::vector<std::string> lineas;
  };
  for (const Caso& c : std::vector<Caso>{{"あいう。", 3, {"あい", "う。"}},
                                        {"ああチュー", 4, {"ああ", "チュー"}},
                                        {"完成区域！", 4, {"完成区", "域！"}},
                                        {"あいうえ", 3, {"あいう", "え"}}}) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = 16;
    t->setTextFormat(f);
    t->setWordWrap(true);
    t->setMultiline(true);
    t->setAutoSize(AutoSize::Left);
    t->setFieldWidth(16 * c.caben + 2 * TextField::kGutter);
    t->setText(c.texto);
    EXPECT_EQ(t->lines(), c.lineas) << c.texto;
  }
}

TEST_F(TextFieldTest, ExplicitLineBreaksMakeLines) {
  auto t = field("Zone 2 locked.\nComplete the previous zone", 28, AutoSize::Center);
  EXPECT_EQ(t->numLines(), 2);
}

// One field written again and again, as the HUD does, between one line and several: each text
// is laid out on its own, whatever came before.
TEST_F(TextFieldTest, EachTextIsSplitAtItsOwnLineEndsWhateverTheFieldHeldBefore) {
  auto t = field("", 24, AutoSize::Left);
  struct Caso {
    std::string texto;
    std::vector<std::string> lineas;
  };
  for (const Caso& c : std::vector<Caso>{{"12", {"12"}},
                                        {"a\nbb", {"a", "bb"}},
                                        {"7", {"7"}},
                                        {"a\r\nb\rc", {"a", "b", "c"}},
                                        {"x\n", {"x", ""}},
                                        {"", {}},
                                        {"\u221E", {"\u221E"}}}) {
    t->setText(c.texto);
    EXPECT_EQ(t->lines(), c.lineas) << c.texto;
    EXPECT_EQ(t->numLines(), static_cast<int>(c.lineas.size())) << c.texto;
    auto solo = field(c.texto, 24, AutoSize::Left);
    EXPECT_EQ(t->textWidth(), solo->textWidth()) << c.texto;
    EXPECT_EQ(t->textHeight(), solo->textHeight()) << c.texto;
  }
}

TEST_F(TextFieldTest, EverySixLanguagesScriptHasGlyphsAndDraws) {
  const std::string samples[] = {"Play Options Credits", "Einstellungen Größe Übung",
                                 "Opciones ¿Año? ¡Niño! ∞", "开始游戏 选项 中文",
                                 "게임 시작 설정 한국어", "ゲーム開始 設定 日本語"};
  for (const auto& s : samples) {
    for (uint32_t cp : decodeUtf8(s)) EXPECT_TRUE(Fonts::instance().hasGlyph(cp)) << s << " U+" << std::hex << cp;
    auto root = std::make_shared<Sprite>();
    auto t = field(s, 25, AutoSize::Left);
    root->addChild(t);
    SDL_Surface* surf = renderToSurface(*root, 640, 60);
    ASSERT_NE(surf, nullptr);
    // Each glyph leaves some ink: a box or blank would leave far fewer lit pixels.
    EXPECT_GT(opaquePixels(surf), int(decodeUtf8(s).size()) * 12) << s;
    SDL_FreeSurface(surf);
  }
}
