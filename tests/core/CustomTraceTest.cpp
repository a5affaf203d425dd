// The development trace: inert without a display, keyed rows, timed rows, console rows.
#include <gtest/gtest.h>

#include "Soporte.h"
#include "core/CustomTrace.h"

using namespace brakmoor;

namespace {

// A trace already set up on a 20 frames per second stage, which is the rate the timed rows below
// are counted in.
struct Traza {
  std::shared_ptr<plat::Stage> stage = prueba::escenario(20);
  std::shared_ptr<plat::Sprite> raiz = std::make_shared<plat::Sprite>();
  CustomTrace ct;
  Traza() {
    stage->addChild(raiz);
    ct.init(raiz, -400, 210, "_typewritter", 20, 0xFF0000);
  }
  // Rows are found by their key, used as the child's name. The result is null when the row is not
  // on the display, hence the ASSERT_TRUE before some uses.
  std::shared_ptr<plat::TextField> fila(const std::string& key) {
    return std::dynamic_pointer_cast<plat::TextField>(ct.customTrace_display->getChildByName(key));
  }
};

// These calls come before init, so there is no display to write to; nothing may be stored either.
TEST(CustomTrace, WithoutADisplayEveryCallIsInert) {
  CustomTrace ct;
  ct.traceValue("k", "v");
  ct.traceConsole("hola");
  ct.showCustomTrace();
  EXPECT_EQ(ct.count(), 0);
  EXPECT_FALSE(ct.keyIsOnScreen("k"));
  EXPECT_FALSE(ct.getKeyValue("k"));
  EXPECT_EQ(ct.customTrace_success, 0);
}

// traceValue only stores the row. It appears when the stage next advances a frame, so it is not on
// screen straight after the call.
TEST(CustomTrace, InitPlacesTheDisplayAndDrawsEveryFrame) {
  Traza t;
  EXPECT_EQ(t.ct.customTrace_display->parent(), t.raiz.get());
  EXPECT_DOUBLE_EQ(t.ct.customTrace_display->x, -400);
  t.ct.traceValue("vidas", "3");
  EXPECT_FALSE(t.ct.keyIsOnScreen("vidas"));
  t.stage->advanceFrame();
  ASSERT_TRUE(t.fila("vidas"));
  EXPECT_EQ(t.fila("vidas")->text(), "vidas 3");
  EXPECT_EQ(t.fila("vidas")->autoSize(), plat::AutoSize::Right);
  EXPECT_FALSE(t.fila("vidas")->border);
}

// The first call makes the row and the next two are counted as repeats, so three calls read "+2".
TEST(CustomTrace, RepeatedCallsWithoutAValueCount) {
  Traza t;
  for (int i = 0; i < 3; ++i) t.ct.traceValue("B");
  t.ct.showCustomTrace();
  EXPECT_EQ(t.fila("B")->text(), "B +2");
}

// Two seconds at 20 frames per second give 40 frames. The loop runs 45 so that the removal is seen
// as well.
TEST(CustomTrace, ATimedRowIsDrawnForItsFramesWithARedBorderThenRemoved) {
  Traza t;
  t.ct.traceValue("Contador num Hechizos:", "2", 2);
  EXPECT_EQ(t.ct.framesLeft("Contador num Hechizos:"), 40);
  int dibujado = 0;
  for (int i = 0; i < 45; ++i) {
    t.stage->advanceFrame();
    if (t.ct.keyIsOnScreen("Contador num Hechizos:")) {
      ++dibujado;
      EXPECT_TRUE(t.fila("Contador num Hechizos:")->border);
      EXPECT_EQ(t.fila("Contador num Hechizos:")->borderColor, 0xFF0000u);
    }
  }
  EXPECT_EQ(dibujado, 40);
  EXPECT_EQ(t.ct.count(), 0);
  EXPECT_FALSE(t.ct.getKeyValue("Contador num Hechizos:"));
}

// The row with no time left is dropped before it takes a place, so "fijo", stored second, is drawn
// at y 0.
TEST(CustomTrace, ZeroSecondsIsNeverDrawnAndTheNextRowMovesUp) {
  Traza t;
  t.ct.traceValue("fugaz", "x", 0);
  t.ct.traceValue("fijo", "y");
  t.stage->advanceFrame();
  EXPECT_FALSE(t.ct.keyIsOnScreen("fugaz"));
  ASSERT_TRUE(t.fila("fijo"));
  EXPECT_DOUBLE_EQ(t.fila("fijo")->y, 0);
}

// Keys k0 to k24 fill the 25 listed rows and k25 is only stored. The console row then pushes out
// the oldest, k0, and takes the last place: row 24 at 30 apart is y 720. Its name "[26]" follows
// the 26 keys stored before it.
TEST(CustomTrace, The26thKeyIsStoredButNotListedUntilAConsoleRowMakesRoom) {
  Traza t;
  for (int i = 0; i < 26; ++i) t.ct.traceValue("k" + std::to_string(i), "v");
  EXPECT_EQ(t.ct.count(), 25);
  EXPECT_EQ(t.ct.getKeyValue("k25"), "v");
  t.ct.traceConsole("hola");
  EXPECT_EQ(t.ct.count(), 25);
  EXPECT_FALSE(t.ct.getKeyValue("k0"));
  t.ct.showCustomTrace();
  ASSERT_TRUE(t.fila("[26]"));
  EXPECT_EQ(t.fila("[26]")->text(), "hola");  // console rows show the value alone
  EXPECT_DOUBLE_EQ(t.fila("[26]")->y, 30.0 * 24);
  EXPECT_FALSE(t.ct.keyIsOnScreen("k25"));
}

TEST(CustomTrace, CleanEmptiesTheDisplayAndTheNextKeyTakesRowZero) {
  Traza t;
  t.ct.traceValue("a", "1");
  t.ct.traceValue("b", "2");
  t.ct.showCustomTrace();
  t.ct.clean();
  EXPECT_EQ(t.ct.customTrace_display->numChildren(), 0);
  EXPECT_EQ(t.ct.count(), 0);
  t.ct.traceValue("c", "3");
  t.ct.showCustomTrace();
  EXPECT_DOUBLE_EQ(t.fila("c")->y, 0);
}

// An index past the end and an unknown key are both ignored. Index 0 is the oldest row, "a".
TEST(CustomTrace, DeleteKeyAndIndex) {
  Traza t;
  t.ct.traceValue("a", "1");
  t.ct.traceValue("b", "2");
  t.ct.showCustomTrace();
  t.ct.deleteKeyAtIndex(5);  // out of range: nothing
  t.ct.deleteKeyAtIndex(0);
  EXPECT_FALSE(t.ct.keyIsOnScreen("a"));
  EXPECT_EQ(t.ct.count(), 1);
  t.ct.deleteKey("nunca");
  t.ct.deleteKey("b");
  EXPECT_EQ(t.ct.count(), 0);
  EXPECT_EQ(t.ct.customTrace_display->numChildren(), 0);
}

// The flag is static, so it must be put back or later tests in this process would trace nothing.
TEST(CustomTrace, ForceDeactivateSilencesEverything) {
  Traza t;
  CustomTrace::FORCE_DEACTIVATE = true;
  t.ct.traceValue("a", "1");
  t.ct.showCustomTrace();
  EXPECT_EQ(t.ct.count(), 0);
  CustomTrace::FORCE_DEACTIVATE = false;
}

// The prefix is static too. It is cleared before the comparison, so a mismatch cannot leave it set
// for other tests.
TEST(CustomTrace, TraceMsgEchoesAcceptedValuesToTheConsole) {
  Traza t;
  CustomTrace::TRACE_MSG = "BK";
  testing::internal::CaptureStdout();
  t.ct.traceValue("vidas", "3");
  std::string out = testing::internal::GetCapturedStdout();
  CustomTrace::TRACE_MSG = "";
  EXPECT_EQ(out, "BK::vidas 3\n");
}

// Reading stops at the first character that is not a digit, text without leading digits gives 0,
// and a number too large is held at INT32_MAX.
TEST(CustomTrace, LeerEnteroReadsLeadingDigits) {
  EXPECT_EQ(leerEntero("+1"), 1);
  EXPECT_EQ(leerEntero("12abc"), 12);
  EXPECT_EQ(leerEntero("-4"), -4);
  EXPECT_EQ(leerEntero(""), 0);
  EXPECT_EQ(leerEntero("abc"), 0);
  EXPECT_EQ(leerEntero("99999999999999999999"), INT32_MAX);
}

// The one frame listener seen before destroy is the drawing; it must be gone afterwards.
TEST(CustomTrace, DestroyStopsTheDrawingAndForgetsTheDisplay) {
  Traza t;
  EXPECT_EQ(t.stage->frames().size(), 1u);
  t.ct.destroy();
  EXPECT_EQ(t.stage->frames().size(), 0u);
  EXPECT_EQ(t.ct.customTrace_display, nullptr);
}

}  // namespace
