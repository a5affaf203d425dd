// Fades, ribbons, titles and the clock text, driven frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Hub.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace prueba = brakmoor::prueba;

using brakmoor::Callback;
using prueba::Hub;
using prueba::OpcionesHub;

namespace {

// Counts its calls and remembers at which stage frame each one came.
struct Registro {
  // Each entry is frameCount() as read inside the call. The stage raises that count after the
  // tweens have run, so a completion in the sixth frame is stored as 5.
  std::vector<uint64_t> llamadas;
  Callback callback(const std::shared_ptr<plat::Stage>& stage) {
    // The lambda holds a raw pointer to this Registro, which must therefore stay at the same
    // address until its last call. The stage is captured as a shared pointer, so the callback
    // itself keeps it alive.
    return Callback(this, "registro", [this, stage] { llamadas.push_back(stage->frameCount()); });
  }
};

// Gives null for a child that is not a Shape, which is why callers assert the result before they
// read fills().
std::shared_ptr<plat::Shape> comoShape(const plat::DisplayObjectPtr& o) {
  return std::dynamic_pointer_cast<plat::Shape>(o);
}

}  // namespace

TEST(Transiciones, BlackScreenWithTimeZeroIsImmediateAndCallsBeforeAdding) {
  Hub h;
  // Starting at -1 tells a listener that never ran from one that ran and found 0 children. The
  // lambda reads through contenedor, so the container must already exist when the listener is
  // called.
  int hijosAlLlamar = -1;
  h.game->pantallaNegroIn(Callback(nullptr, "l", [&] { hijosAlLlamar = h.game->contenedor->numChildren(); }),
                          0, 0);
  EXPECT_EQ(hijosAlLlamar, 0);
  ASSERT_TRUE(h.game->contenedor);
  EXPECT_EQ(h.game->contenedor->parent(), h.MAIN.get());
  ASSERT_EQ(h.game->contenedor->numChildren(), 1);
  auto negro = comoShape(h.game->contenedor->getChildAt(0));
  ASSERT_TRUE(negro);
  // The immediate screen stays at alpha 0.2, while a timed fade ends at 1.
  EXPECT_DOUBLE_EQ(negro->alpha, 0.2);
  ASSERT_EQ(negro->fills().size(), 1u);
  const auto& f = negro->fills()[0];
  EXPECT_EQ(f.rgb, 0x000000u);
  EXPECT_DOUBLE_EQ(f.rect.w, 640);
  EXPECT_DOUBLE_EQ(f.rect.h, 1136);
  EXPECT_TRUE(negro->name.empty());
}

TEST(Transiciones, ImmediateListenerMayRemoveTheContainer) {
  Hub h;
  // The listener runs in the middle of pantallaNegroIn and clears contenedor, so the code after
  // the call has to cope with a container that has just gone and must not bring it back.
  h.game->pantallaNegroIn(Callback(nullptr, "l", [&] { h.game->eliminarContenedor(); }), 0, 0);
  EXPECT_FALSE(h.game->contenedor);
  EXPECT_EQ(h.MAIN->numChildren(), 1);  // only the version label
  h.frames(3);
}

TEST(Transiciones, FadeInEndsAfterDelayAndTimeInFrames) {
  struct Caso {
    double fps, animDelay, tiempo;
    // Frame in which the fade must end: whole seconds of delay times fps, plus tiempo times fps.
    // For 20 fps, delay 1.5 and time 0.3 that is 1 * 20 + 6 = 26.
    uint64_t frameFinal;
  };
  // The delay is whole seconds: 1.5 counts as 1 and 0.5 as 0.
  const Caso casos[] = {
      {20, 0, 0.3, 6}, {60, 0, 0.3, 18}, {20, 1.5, 0.3, 26}, {20, 0.5, 0.3, 6}, {20, 2, 1, 60},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE("fps " + std::to_string(c.fps) + " delay " + std::to_string(c.animDelay));
    Hub h({.fps = c.fps});
    Registro r;
    h.game->pantallaNegroIn(r.callback(h.stage), c.animDelay, c.tiempo);
    auto negro = h.game->contenedor->getChildAt(0);
    EXPECT_DOUBLE_EQ(negro->alpha, 0);
    // Stops one frame short, so the next single frame pins the end exactly: a fade that is one
    // frame early or late fails.
    h.frames(int(c.frameFinal) - 1);
    EXPECT_TRUE(r.llamadas.empty());
    EXPECT_LT(negro->alpha, 1);
    h.frames(1);
    ASSERT_EQ(r.llamadas.size(), 1u);
    EXPECT_EQ(r.llamadas[0], c.frameFinal - 1);  // frameCount is counted after the tweens
    EXPECT_DOUBLE_EQ(negro->alpha, 1);
  }
}

TEST(Transiciones, TwoBlackScreensFadeOutTogetherAndTheContainerGoes) {
  Hub h;
  h.game->pantallaNegroIn({}, 0, 0);
  // Joins the first screen in the same container. This one takes the default time, 0.3 s or 6
  // frames at 20 fps, and so reaches alpha 1 beside the immediate one at 0.2.
  h.game->pantallaNegroIn();
  h.frames(6);
  // A second reference, because the hub drops its own when the fade ends and the parent is still
  // to be checked after that.
  auto c = h.game->contenedor;
  ASSERT_EQ(c->numChildren(), 2);
  h.game->pantallaNegroOut();
  EXPECT_EQ(c->numChildren(), 2);
  h.frames(3);
  EXPECT_NEAR(c->alpha, 0.5, 1e-9);  // the container fades, not the screens
  EXPECT_DOUBLE_EQ(c->getChildAt(0)->alpha, 0.2);
  EXPECT_DOUBLE_EQ(c->getChildAt(1)->alpha, 1);
  h.frames(3);
  EXPECT_FALSE(h.game->contenedor);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST(Transiciones, FadeOutWithListenerKeepsTheInvisibleContainer) {
  Hub h;
  h.game->pantallaNegroIn({}, 0, 0);
  Registro r;
  // A listener changes who cleans up: the faded container stays attached at alpha 0 until
  // eliminarContenedor is called. Without a listener the fade removes it by itself.
  h.game->pantallaNegroOut(r.callback(h.stage));
  h.frames(6);
  ASSERT_EQ(r.llamadas.size(), 1u);
  ASSERT_TRUE(h.game->contenedor);
  EXPECT_DOUBLE_EQ(h.game->contenedor->alpha, 0);
  EXPECT_EQ(h.game->contenedor->parent(), h.MAIN.get());
  h.game->eliminarContenedor();
  EXPECT_FALSE(h.game->contenedor);
}

TEST(Transiciones, FadeOutMovesTheContainerToTheTop) {
  Hub h;
  h.game->pantallaNegroIn({}, 0, 0);
  // The new sprite covers the container, so the final check can pass only if pantallaNegroOut
  // really moves it.
  h.MAIN->addChild(std::make_shared<plat::Sprite>());
  EXPECT_NE(h.MAIN->getChildIndex(h.game->contenedor.get()), h.MAIN->numChildren() - 1);
  h.game->pantallaNegroOut();
  EXPECT_EQ(h.MAIN->getChildIndex(h.game->contenedor.get()), h.MAIN->numChildren() - 1);
}

TEST(Transiciones, FadeOutWithoutContainerOrWithTimeZeroCallsNothing) {
  Hub h;
  Registro r;
  h.game->pantallaNegroOut(r.callback(h.stage));
  h.frames(10);
  EXPECT_TRUE(r.llamadas.empty());

  h.game->pantallaNegroIn({}, 0, 0);
  auto c = h.game->contenedor;
  // Time zero removes the container at once and drops the listener. That differs from
  // pantallaNegroIn, which does call its listener when the time is zero.
  h.game->pantallaNegroOut(r.callback(h.stage), 0, 0);
  EXPECT_FALSE(h.game->contenedor);
  EXPECT_EQ(c->parent(), nullptr);
  h.frames(10);
  EXPECT_TRUE(r.llamadas.empty());
}

TEST(Transiciones, RibbonFadesInAcrossTheMiddle) {
  Hub h;
  // A height of 1036, not the 1136 of the black screen, shows that the ribbon is centred on
  // guiSize: its top lies at 518 - 200 = 318.
  h.game->guiSize = {0, 0, 640, 1036};
  Registro r;
  h.game->crearCinta(400, r.callback(h.stage));
  auto cinta = comoShape(h.game->contenedor->getChildByName("backIn"));
  ASSERT_TRUE(cinta);
  ASSERT_EQ(cinta->fills().size(), 1u);
  const auto& f = cinta->fills()[0];
  EXPECT_DOUBLE_EQ(f.rect.x, 0);
  EXPECT_DOUBLE_EQ(f.rect.y, 1036 / 2.0 - 200);
  EXPECT_DOUBLE_EQ(f.rect.w, 640);
  EXPECT_DOUBLE_EQ(f.rect.h, 400);
  // The 0.8 belongs to the fill and the fade runs on the object's own alpha from 0 to 1, so the
  // finished ribbon is still slightly see-through.
  EXPECT_DOUBLE_EQ(f.alpha, 0.8);
  EXPECT_DOUBLE_EQ(cinta->alpha, 0);
  h.frames(6);
  EXPECT_DOUBLE_EQ(cinta->alpha, 1);
  EXPECT_EQ(r.llamadas.size(), 1u);
}

TEST(Transiciones, TitleSlidesInCentredAndOutToTheRight) {
  Hub h;
  h.game->guiSize = {0, 0, 640, 1136};
  // The ribbon comes first because it creates the container; crearTitulo does nothing without one.
  h.game->crearCinta(400);
  Registro r;
  h.game->crearTitulo("You win!", 400, -154, r.callback(h.stage));
  auto titulo = std::dynamic_pointer_cast<plat::TextField>(h.game->contenedor->getChildByName("tituloIn"));
  ASSERT_TRUE(titulo);
  EXPECT_EQ(titulo->text(), "You win!");
  EXPECT_EQ(titulo->textFormat().size, 36);
  EXPECT_EQ(titulo->textFormat().color, 0xFFFFFFu);
  EXPECT_FALSE(titulo->selectable);
  const double w = titulo->width();
  EXPECT_GT(w, 36);
  EXPECT_DOUBLE_EQ(titulo->x, -w);  // wholly outside the left edge
  // The offset moves the middle of the text, not its top: 1136 / 2 - 154 = 414.
  EXPECT_DOUBLE_EQ(titulo->y + titulo->height() / 2, 568 - 154);
  h.frames(6);
  EXPECT_NEAR(titulo->x, 320 - w / 2, 1e-9);
  EXPECT_EQ(r.llamadas.size(), 1u);

  h.game->ocultarTitulo(0, r.callback(h.stage));
  // The rename happens on the call, before any frame runs, so a search for "tituloIn" no longer
  // finds a title that is on its way out.
  EXPECT_EQ(titulo->name, "tituloOut");
  h.frames(6);
  EXPECT_NEAR(titulo->x, 640 + w, 1e-9);
  EXPECT_EQ(r.llamadas.size(), 2u);
  EXPECT_EQ(titulo->parent(), h.game->contenedor.get());  // it stays in the container
}

TEST(Transiciones, HidingWhatIsNotThereDoesNothing) {
  Hub h;
  Registro r;
  // Two cases are covered: first no container at all, then a container that holds neither title
  // nor ribbon. Listeners must stay silent in both.
  h.game->ocultarTitulo(0, r.callback(h.stage));
  h.game->ocultarCinta(r.callback(h.stage));
  h.game->crearTitulo("x", 80, 0, r.callback(h.stage));
  EXPECT_FALSE(h.game->contenedor);
  h.game->pantallaNegroIn({}, 0, 0);
  h.game->ocultarTitulo(0, r.callback(h.stage));
  h.game->ocultarCinta(r.callback(h.stage));
  h.frames(20);
  EXPECT_TRUE(r.llamadas.empty());
  EXPECT_TRUE(h.game->contenedor);
}

// The steps are ribbon in, title in, title out and ribbon out at 0.3 s each, with a 0.7 s rest
// before the title leaves. At 20 fps that makes 6 + 6 + 14 + 6 + 6 = 38 frames, at 60 fps 114.
TEST(Transiciones, AnnouncementRunsItsFourStepsIn1Point9Seconds) {
  for (double fps : {20.0, 60.0}) {
    SCOPED_TRACE(fps);
    Hub h({.fps = fps});
    Registro r;
    h.game->transicionCinta("Level 2-10", r.callback(h.stage));
    auto c = h.game->contenedor;
    ASSERT_TRUE(c);
    auto cinta = c->getChildByName("backIn");
    ASSERT_TRUE(cinta);
    // Adding 0.5 makes the cast round to the nearest frame, where a product just below a whole
    // number would otherwise lose one.
    const int f = int(fps * 0.3 + 0.5);  // frames of one 0.3 s tween
    h.frames(f);
    auto titulo = c->getChildByName("tituloIn");
    ASSERT_TRUE(titulo);
    EXPECT_EQ(std::dynamic_pointer_cast<plat::TextField>(titulo)->text(), "Level 2-10");
    // The title is created in the frame that ends the ribbon's fade, but does not move until the
    // next one.
    EXPECT_DOUBLE_EQ(titulo->x, -titulo->width());
    h.frames(f);
    // Hiding is requested as soon as the title arrives, with the rest as its delay, so the name
    // changes while the text still stands in the middle.
    EXPECT_EQ(titulo->name, "tituloOut");
    EXPECT_NEAR(titulo->x, 320 - titulo->width() / 2, 1e-9);
    h.frames(int(fps * 0.7 + 0.5));
    EXPECT_NEAR(titulo->x, 320 - titulo->width() / 2, 1e-9);  // still resting on the ribbon
    h.frames(f);
    EXPECT_NEAR(titulo->x, 640 + titulo->width(), 1e-9);
    EXPECT_EQ(cinta->name, "backOut");
    EXPECT_TRUE(r.llamadas.empty());
    h.frames(f - 1);
    EXPECT_TRUE(r.llamadas.empty());
    h.frames(1);
    ASSERT_EQ(r.llamadas.size(), 1u);
    EXPECT_EQ(r.llamadas[0] + 1, uint64_t(fps * 1.9 + 0.5));
    // With a listener the container stays for the caller to remove.
    EXPECT_EQ(h.game->contenedor, c);
  }
}

TEST(Transiciones, AnnouncementWithoutListenerRemovesTheContainer) {
  Hub h;
  h.game->transicionCinta("Test level");
  auto c = h.game->contenedor;
  h.frames(38);
  EXPECT_FALSE(h.game->contenedor);
  EXPECT_EQ(c->parent(), nullptr);
}

TEST(Transiciones, PausedAnnouncementHoldsAndThenCompletesWithItsRemainingTime) {
  struct Caso {
    int pausaEn;  // frame of the announcement at which it is paused
    const char* fase;
  };
  // The phases end at frames 6, 12, 26, 32 and 38, and each pause falls inside a different one.
  const Caso casos[] = {{3, "ribbon fading in"}, {9, "title sliding in"}, {20, "title resting"},
                        {29, "title leaving"}, {35, "ribbon fading out"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.fase);
    Hub h;
    Registro r;
    h.game->transicionCinta("Remaining balls: 4", r.callback(h.stage));
    h.frames(caso.pausaEn);
    auto c = h.game->contenedor;
    // Children are taken by position because their names change during the sequence. At frame 3
    // the title does not exist yet, hence the null.
    auto cinta = c->getChildAt(0);
    auto titulo = c->numChildren() > 1 ? c->getChildAt(1) : nullptr;
    const double alpha = cinta->alpha, x = titulo ? titulo->x : 0;
    h.game->pausarTransiciones();
    h.frames(100);
    EXPECT_DOUBLE_EQ(cinta->alpha, alpha);
    if (titulo) {
      EXPECT_DOUBLE_EQ(titulo->x, x);
    }
    EXPECT_TRUE(r.llamadas.empty());
    h.game->reanudarTransiciones();
    // The 100 paused frames must not count. A pause at 9 leaves 38 - 9 = 29 frames, run here as 28
    // and then 1.
    h.frames(38 - caso.pausaEn - 1);
    EXPECT_TRUE(r.llamadas.empty());
    h.frames(1);
    EXPECT_EQ(r.llamadas.size(), 1u);
  }
}

TEST(Transiciones, PausingTransitionsLeavesAContainerFadeRunning) {
  Hub h;
  h.game->pantallaNegroIn({}, 0, 0);
  h.game->pantallaNegroOut();
  // The pause does not reach the fade of the container itself, which still ends after its 6 frames
  // and removes it.
  h.game->pausarTransiciones();
  h.frames(6);
  EXPECT_FALSE(h.game->contenedor);
}

TEST(Transiciones, PendingCompletionsAfterTheHubIsGoneTouchNothing) {
  auto guardado = prueba::carpetaNuevaHub("hub_gone");
  std::shared_ptr<plat::Stage> stage;
  std::shared_ptr<brakmoor::MainClip> MAIN;
  {
    Hub h({}, guardado);
    stage = h.stage;
    MAIN = h.MAIN;
    h.game->transicionCinta("x");
    // At frame 13 the title is resting, so the announcement still has completions to come when the
    // fade-out is started on the same container.
    h.frames(13);
    h.game->pantallaNegroIn({}, 0, 0);
    h.game->pantallaNegroOut();
    // Keep the overlay alive beyond the hub, as a root clip that outlives it would.
    auto c = h.game->contenedor;
    brakmoor::Game::resetInstance();
    // Forty frames outlast both the 25 left of the announcement and the 6 of the fade.
    prueba::frames(stage, 40);  // the completions run and must not reach the freed hub
    // Still attached: the completion that would have removed the container did nothing once the
    // hub was gone.
    EXPECT_EQ(c->parent(), MAIN.get());
  }
}

TEST(FormatearReloj, MinutesAndSecondsAtTheStageRate) {
  struct Caso {
    double fps, frames;
    const char* texto;
  };
  // Seconds are frames divided by the rate, cut to whole ones: 620 frames give 31 s at 20 fps but
  // 10 s at 60. Minutes never roll over into hours, so 6000 s reads 100:00.
  const Caso casos[] = {
      {20, 0, "00:00"},         {20, 19, "00:00"},       {20, 20, "00:01"},
      {20, 620, "00:31"},       {20, 61 * 20, "01:01"},  {20, 60 * 60 * 20, "60:00"},
      {20, 100 * 60 * 20, "100:00"}, {20, 599 * 20, "09:59"},
      {60, 0, "00:00"},         {60, 620, "00:10"},      {60, 61 * 60, "01:01"},
      {60, 60 * 60 * 60, "60:00"}, {60, 3599 * 60 + 59, "59:59"},
      // Fractions of a frame are cut; a negative time keeps the signs it always printed.
      {20, 19.5, "00:00"},      {20, -30, "0-0:0-1"},    {20, -61 * 20, "0-1:0-1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.fps) + " fps, " + std::to_string(c.frames) + " frames");
    Hub h({.fps = c.fps});
    EXPECT_EQ(h.game->formatearReloj(c.frames), c.texto);
  }
}
