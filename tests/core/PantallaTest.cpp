// Screen fitting: the logical screen, scale, offset and side bars for a table of devices, the
// bottom cover, and re-fitting on a resize.
#include <gtest/gtest.h>

#include <string>

#include "Hub.h"
#include "platform/display/Shape.h"

using brakmoor::prueba::Hub;
using brakmoor::prueba::OpcionesHub;

namespace {

// `ratio` is the long side over the short one, whichever is the width. `escala` is device pixels
// per logical unit, and `izquierda` is in whole device pixels.
struct Caso {
  const char* nombre;
  const char* system;
  const char* fabricante;
  int ancho, alto;
  double ratio;
  int altoLogico;
  double escala;
  double izquierda;
  double barra;  // logical width of each side bar; -1: no bars at all
};

// The logical width is 640 in each row, and the scale is the smaller of width / 640 and height /
// logical height. The offset is half the leftover width, cut to a whole pixel: 1536x2048 gives
// (1536 - 1365.33) / 2 = 85.33, so 85, and a bar of 85 / 2.1333 = 39.84375.
const Caso kCasos[] = {
    {"640x1136 phone", "MOBILE", "iOS", 640, 1136, 1136 / 640.0, 1136, 1, 0, 0},
    {"iOS tablet", "MOBILE", "iOS", 768, 1024, 1024 / 768.0, 960, 1024 / 960.0, 42, 39.375},
    {"iOS retina tablet", "MOBILE", "iOS", 1536, 2048, 2048 / 1536.0, 960, 2048 / 960.0, 85, 39.84375},
    {"iOS 16:9 phone", "MOBILE", "iOS", 1242, 2208, 2208 / 1242.0, 1136, 1242 / 640.0, 0, 0},
    {"iOS tall phone", "MOBILE", "iOS", 1125, 2436, 2436 / 1125.0, 1136, 1125 / 640.0, 0, 0},
    {"Android tablet stretched", "MOBILE", "Android", 800, 1280, 1.6, 1024, 1.25, 0, -1},
    {"Android 16:9 phone", "MOBILE", "Android", 720, 1280, 1280 / 720.0, 1136, 1.125, 0, -1},
    {"Android tall phone", "MOBILE", "Android", 1080, 2400, 2400 / 1080.0, 1136, 1.6875, 0, -1},
    {"Android 4:3 held at 960", "MOBILE", "Android", 1200, 1600, 1600 / 1200.0, 960, 1600 / 960.0, 66, -1},
    {"Android 600x1024 stretched", "MOBILE", "Android", 600, 1024, 1024 / 600.0, 1093, 1024 / 1093.0, 0, -1},
    {"Android landscape", "MOBILE", "Android", 1280, 800, 1.6, 960, 800 / 960.0, 373, -1},
    {"MOBILE build on a desktop", "MOBILE", "Linux", 640, 960, 1.5, 1136, 960 / 1136.0, 49, 49 / (960 / 1136.0)},
    {"PC_RELEASE window", "PC_RELEASE", "Linux", 640, 960, 1.5, 960, 1, 0, 0},
    {"PC_RELEASE full HD landscape", "PC_RELEASE", "Linux", 1920, 1080, 1920 / 1080.0, 960, 1.125, 600, 600 / 1.125},
    {"PC_RELEASE tall window", "PC_RELEASE", "Linux", 500, 1200, 2.4, 960, 500 / 640.0, 0, 0},
    {"PC_RELEASE on a phone maker", "PC_RELEASE", "Android", 720, 1280, 1280 / 720.0, 960, 1.125, 0, -1},
    {"BROWSER 640x1036", "BROWSER", "Linux", 640, 1036, 1036 / 640.0, 1036, 1, 0, 0},
    {"BROWSER 640x960", "BROWSER", "Linux", 640, 960, 1.5, 1036, 960 / 1036.0, 23, 23 / (960 / 1036.0)},
    {"PC_DEBUG landscape", "PC_DEBUG", "Linux", 1280, 720, 1280 / 720.0, 1036, 720 / 1036.0, 417, 417 / (720 / 1036.0)},
    {"PC_DEBUG tall", "PC_DEBUG", "Linux", 400, 2000, 5, 1036, 400 / 640.0, 0, 0},
    {"one pixel", "PC_RELEASE", "Linux", 1, 1, 1, 960, 1 / 960.0, 0, 0},
    {"wide strip", "PC_RELEASE", "Linux", 3000, 10, 300, 960, 10 / 960.0, 1496, 1496 / (10 / 960.0)},
    {"tall strip", "MOBILE", "iOS", 10, 3000, 300, 1136, 10 / 640.0, 0, 0},
};

// Start-up and resize share these checks, so both paths have to reach the same fit. An ASSERT here
// leaves only this helper, not the test that called it.
void comprobarAjuste(const Hub& h, const Caso& c) {
  const auto& g = *h.game;
  EXPECT_DOUBLE_EQ(g.ratio, c.ratio);
  EXPECT_DOUBLE_EQ(g.deviceSize.w, c.ancho);
  EXPECT_DOUBLE_EQ(g.deviceSize.h, c.alto);
  EXPECT_DOUBLE_EQ(g.guiSize.x, 0);
  EXPECT_DOUBLE_EQ(g.guiSize.w, 640);
  EXPECT_DOUBLE_EQ(g.guiSize.h, c.altoLogico);
  EXPECT_DOUBLE_EQ(g.appScale, c.escala);
  EXPECT_DOUBLE_EQ(g.appLeftOffset, c.izquierda);
  EXPECT_DOUBLE_EQ(g.appTopOffset, 0);
  EXPECT_DOUBLE_EQ(g.appScaledSize.w, 640 * c.escala);
  EXPECT_DOUBLE_EQ(g.appScaledSize.h, c.altoLogico * c.escala);
  EXPECT_EQ(g.bannerHeight, 0);
  // The container carries the fit itself: whatever hangs from it is placed in logical units and
  // comes out shifted and scaled.
  EXPECT_DOUBLE_EQ(h.MAIN->x, c.izquierda);
  EXPECT_DOUBLE_EQ(h.MAIN->y, 0);
  EXPECT_DOUBLE_EQ(h.MAIN->scaleX, c.escala);
  EXPECT_DOUBLE_EQ(h.MAIN->scaleY, c.escala);
  // No bars at all differs from bars of width 0: the rows with 0 still expect both shapes, while
  // the Android rows expect the pointer to be null.
  if (c.barra < 0) {
    EXPECT_FALSE(g.barras);
    return;
  }
  ASSERT_TRUE(g.barras);
  EXPECT_EQ(g.barras->parent(), h.MAIN.get());
  auto izda = std::dynamic_pointer_cast<plat::Shape>(g.barras->getChildByName("barraIzda"));
  auto dcha = std::dynamic_pointer_cast<plat::Shape>(g.barras->getChildByName("barraDcha"));
  ASSERT_TRUE(izda && dcha);
  ASSERT_EQ(izda->fills().size(), 1u);
  ASSERT_EQ(dcha->fills().size(), 1u);
  // The bars lie just outside the logical screen, one ending at x 0 and the other starting at 640,
  // so they do not cover the game.
  EXPECT_DOUBLE_EQ(izda->x, -c.barra);
  EXPECT_DOUBLE_EQ(dcha->x, 640);
  for (const auto& b : {izda, dcha}) {
    EXPECT_DOUBLE_EQ(b->y, 0);
    EXPECT_NEAR(b->fills()[0].rect.w, c.barra, 1e-9);
    EXPECT_DOUBLE_EQ(b->fills()[0].rect.h, c.altoLogico);
    EXPECT_EQ(b->fills()[0].rgb, 0x000000u);
  }
  // In device pixels the bars fill the margins exactly.
  if (c.izquierda > 0) {
    // A bar of 39.375 logical units at the scale 1024 / 960 is 42 pixels wide, which puts its left
    // edge at device x 0.
    EXPECT_NEAR(izda->localToGlobal({0, 0}).x, 0, 1e-6);
    EXPECT_NEAR(dcha->localToGlobal({c.barra, 0}).x, c.izquierda * 2 + 640 * c.escala, 1e-6);
  }
}

}  // namespace

TEST(Pantalla, StartUpFitForEveryDevice) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    Hub h({.system = c.system, .fabricante = c.fabricante, .ancho = c.ancho, .alto = c.alto});
    EXPECT_EQ(h.game->bannerHeight, 100);  // before the first fit
    h.game->checkScreenSettings(true, true);
    // The maker alone decides this flag. The PC_RELEASE row on Android has it set too, yet keeps
    // the logical height of 960.
    EXPECT_EQ(h.game->forzarStrechToScreen, std::string(c.fabricante) == "Android");
    comprobarAjuste(h, c);
  }
}

TEST(Pantalla, ResizeRefitsAtOnceWithTheSameResults) {
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.nombre);
    // The hub starts at 640x960 whatever the row says, so the row's size can only reach the fit
    // through the resize.
    Hub h({.system = c.system, .fabricante = c.fabricante, .ancho = 640, .alto = 960});
    auto refit = h.stage->addEventListener(plat::EventType::Resize, {h.game, "onResizeWindow"},
                                           [g = h.game](plat::Event& e) { g->onResizeWindow(&e); });
    h.game->checkScreenSettings(true, true);
    // The checks follow with no frame in between, so the listener has to refit inside this call.
    h.stage->resize(c.ancho, c.alto);
    comprobarAjuste(h, c);
    // The bars are rebuilt, never piled up.
    int barras = 0;
    for (const auto& hijo : h.MAIN->children()) barras += hijo == h.game->barras;
    EXPECT_EQ(barras, c.barra < 0 ? 0 : 1);
    // The total catches an old pair of bars left behind, which the count above would miss because
    // it looks only for the current one.
    EXPECT_EQ(h.MAIN->numChildren(), c.barra < 0 ? 2 : 3);  // label, cover, bars
  }
}

TEST(Pantalla, AnEmptyStageKeepsTheLastFit) {
  Hub h({.system = "MOBILE", .fabricante = "iOS", .ancho = 768, .alto = 1024});
  h.game->checkScreenSettings(true, true);
  h.stage->resize(0, 0);
  // Nothing listens for the resize in this test, so the handler is called by hand and without an
  // event. A size of 0 by 0 has no usable ratio or scale, so the values of 768x1024 must remain,
  // the device size among them.
  h.game->onResizeWindow();
  EXPECT_DOUBLE_EQ(h.game->appScale, 1024 / 960.0);
  EXPECT_DOUBLE_EQ(h.game->guiSize.h, 960);
  EXPECT_DOUBLE_EQ(h.game->deviceSize.w, 768);
}

TEST(Pantalla, CoverForTheMenusAndNoneDuringPlay) {
  Hub h({.system = "MOBILE", .fabricante = "iOS", .ancho = 640, .alto = 1136});
  auto cubiertas = [&] {
    int n = 0;
    for (const auto& hijo : h.MAIN->children()) n += hijo->name == "NoAdRect";
    return n;
  };
  h.game->checkScreenSettings(true, true);
  ASSERT_EQ(cubiertas(), 1);
  auto cubierta = h.game->noBannerRectangle;
  ASSERT_TRUE(cubierta);
  EXPECT_EQ(cubierta->name, "NoAdRect");
  // The cover is the last child, so it is drawn over everything else in the container.
  EXPECT_EQ(h.MAIN->getChildIndex(cubierta.get()), h.MAIN->numChildren() - 1);
  ASSERT_EQ(cubierta->fills().size(), 1u);
  const auto& r = cubierta->fills()[0].rect;
  EXPECT_DOUBLE_EQ(r.x, 0);
  // The cover takes the bottom 100 units of the logical screen: 1136 - 100 = 1036.
  EXPECT_DOUBLE_EQ(r.y, 1036);
  EXPECT_DOUBLE_EQ(r.w, 640);
  EXPECT_DOUBLE_EQ(r.h, 100);
  EXPECT_EQ(cubierta->fills()[0].rgb, 0x000000u);

  // A level starts: the cover goes, the fit is not redone off Android.
  h.game->appScale = 7;
  h.game->checkScreenSettings(false, false);
  EXPECT_EQ(cubiertas(), 0);
  EXPECT_FALSE(h.game->noBannerRectangle);
  EXPECT_EQ(h.game->bannerHeight, 0);
  EXPECT_DOUBLE_EQ(h.game->appScale, 7);
  // Back to the map: one cover again.
  h.game->checkScreenSettings(true, false);
  EXPECT_EQ(cubiertas(), 1);
  // A play-side call with no cover leaves the field alone.
  h.game->checkScreenSettings(false, false);
  // This rectangle is not added to MAIN, so the call finds no cover among the children and has to
  // keep the field as it is.
  h.game->noBannerRectangle = plat::Shape::rect(0, 0, 1, 1, 0);
  h.game->checkScreenSettings(false, false);
  EXPECT_TRUE(h.game->noBannerRectangle);
  // Two menu-side calls in a row leave two covers; a play-side call takes the first away.
  h.game->checkScreenSettings(true, false);
  h.game->checkScreenSettings(true, false);
  EXPECT_EQ(cubiertas(), 2);
  // The lookup gives the first child of that name, so this is the older of the two covers and the
  // one that must lose its parent.
  auto primera = h.MAIN->getChildByName("NoAdRect");
  h.game->checkScreenSettings(false, false);
  EXPECT_EQ(cubiertas(), 1);
  EXPECT_EQ(primera->parent(), nullptr);
}

TEST(Pantalla, AndroidRefitsBetweenMenusAndPlayFollowingTheNewShape) {
  Hub h({.system = "MOBILE", .fabricante = "Android", .ancho = 800, .alto = 1280});
  h.game->checkScreenSettings(true, true);
  // 1280 × 640 / 800 is exactly 1024.
  EXPECT_DOUBLE_EQ(h.game->guiSize.h, 1024);
  h.stage->resize(768, 1280);  // no listener here: only the next set-up call sees it
  // Both arguments are false, as in the cover test where the scale of 7 stayed. On Android the
  // same call fits the screen again.
  h.game->checkScreenSettings(false, false);
  EXPECT_DOUBLE_EQ(h.game->guiSize.h, 1067);  // ceil(1280 × 640 ÷ 768)
  // 768 ÷ 1280 is a hair wider than 640 ÷ 1067, so the height sets the scale.
  EXPECT_DOUBLE_EQ(h.game->appScale, 1280 / 1067.0);
  EXPECT_DOUBLE_EQ(h.game->appLeftOffset, 0);
  EXPECT_FALSE(h.game->barras);
}

TEST(Pantalla, DumpSectionHoldsTheFit) {
  Hub h({.system = "MOBILE", .fabricante = "iOS", .ancho = 768, .alto = 1024});
  h.game->checkScreenSettings(true, true);
  // The dump is collected after the fit, so its section has to show the fitted values and not
  // those from before it.
  auto dump = plat::StateDump::collect();
  ASSERT_TRUE(dump.contains("pantalla"));
  const auto& p = dump["pantalla"];
  EXPECT_EQ(p["guiSize"]["height"], 960);
  EXPECT_DOUBLE_EQ(p["appScale"].get<double>(), 1024 / 960.0);
  EXPECT_EQ(p["appLeftOffset"], 42);
  EXPECT_EQ(p["appTopOffset"], 0);
  EXPECT_EQ(p["bannerHeight"], 0);
  EXPECT_EQ(p["deviceSize"]["width"], 768);
  EXPECT_DOUBLE_EQ(p["ratio"].get<double>(), 1024 / 768.0);
  // Bars are dumped in logical units and the offset in device pixels: 42 / (1024 / 960) = 39.375.
  EXPECT_DOUBLE_EQ(p["barras"]["barraIzda"]["width"].get<double>(), 39.375);
  EXPECT_DOUBLE_EQ(p["barras"]["barraIzda"]["x"].get<double>(), -39.375);
  EXPECT_EQ(p["NoAdRect"], 1);
}
