// Screen fitting: one uniform scale of MAIN for the logical screen, black side bars in the
// margins, and the black cover of the bottom strip in the menus.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/display/Shape.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {

// Turns the stage size into a logical height for a fixed width, one scale and a left margin, and
// applies them to MAIN. checkScreenSettings serves the switch between menus and play; it sets the
// stretch flag that onResizeWindow reads to choose the height and to skip the side bars, so the
// flag has to be set before the fit. The results stay in hub fields, which estadoPantalla reports.
// STAGE and MAIN must exist before a fit.
constexpr double kRatioAlto = 1.77;  // 16:9 (1.778) and 640 × 1136 (1.775) take the tall layout
constexpr int kAltoMinimo = 960;
constexpr int kAltoMaximo = 1136;

nlohmann::json rectJson(const plat::Rect& r) {
  return {{"x", r.x}, {"y", r.y}, {"width", r.w}, {"height", r.h}};
}

void registrarDumpPantalla() {
  plat::StateDump::registerSection("pantalla", [] {
    return Game::hasInstance() ? Game::instance().estadoPantalla() : nlohmann::json();
  });
}

}  // namespace

void Game::checkScreenSettings(bool activarBanner, bool llamadaInicial) {
  registrarDumpPantalla();
  if (forzarStrechToScreen && !llamadaInicial) onResizeWindow();
  forzarStrechToScreen = isAndroid;
  // Off Android, calls after the first keep the fit they find and only clear the banner height.
  if (llamadaInicial || forzarStrechToScreen) onResizeWindow();
  else bannerHeight = 0;

  if (activarBanner) {
    // Rows 1036 to 1136 are the last 100 of the tallest layout.
    noBannerRectangle = plat::Shape::rect(0, 1036, 640, 100, 0x000000);
    noBannerRectangle->name = "NoAdRect";
    MAIN->addChild(noBannerRectangle);
  } else if (auto cubierta = MAIN->getChildByName("NoAdRect")) {
    MAIN->removeChild(cubierta.get());
    noBannerRectangle.reset();
  }
}

void Game::onResizeWindow(plat::Event*) {
  const int ancho = STAGE->stageWidth();
  const int alto = STAGE->stageHeight();
  // A minimised window can report an empty stage: keep the last fit rather than divide by 0.
  if (ancho <= 0 || alto <= 0) return;

  // Long side over short side, so turning the device does not change it.
  ratio = double(std::max(ancho, alto)) / double(std::min(ancho, alto));
  deviceSize = {0, 0, double(ancho), double(alto)};

  // 960 stays when that view is forced, and for iOS devices below the tall ratio.
  int altoLogico = kAltoMinimo;
  const bool escritorio = system == "BROWSER" || system == "PC_DEBUG" || system == "PC_RELEASE";
  if (forzarStrechToScreen && ratio < kRatioAlto && !forzarVista640x960) {
    // ceil(alto × 640 ÷ ancho) in whole numbers, so no rounding error moves it by one.
    int64_t estirado = (int64_t(alto) * WIDTHAPP + ancho - 1) / ancho;
    // An 800 × 1280 stage gives 1024; 768 × 1024 gives 854, raised to 960.
    altoLogico = int(std::clamp<int64_t>(estirado, kAltoMinimo, kAltoMaximo));
  } else if (!forzarVista640x960 &&
             ((system == "MOBILE" && ratio >= kRatioAlto) || (system == "MOBILE" && !isIOS) ||
              escritorio)) {
    altoLogico = system == "MOBILE" ? kAltoMaximo : 1036;
  }
  guiSize = {0, 0, double(WIDTHAPP), double(altoLogico)};
  bannerHeight = 0;

  // A stage wider in proportion than the logical screen is fitted by height and centred: 1920 ×
  // 1080 with height 1036 gives scale 1.042 and an offset of 626. Otherwise the width decides and
  // there is no side margin.
  if (double(ancho) / alto > double(WIDTHAPP) / altoLogico) {
    appScale = double(alto) / altoLogico;
    appLeftOffset = std::fabs(std::trunc(ancho / 2.0 - WIDTHAPP * appScale / 2));
  } else {
    appScale = double(ancho) / WIDTHAPP;
    appLeftOffset = 0;
  }
  appTopOffset = 0;
  appScaledSize = {0, 0, guiSize.w * appScale, guiSize.h * appScale};

  MAIN->x = appLeftOffset;
  MAIN->y = appTopOffset;
  MAIN->scaleX = MAIN->scaleY = appScale;

  if (forzarStrechToScreen) return;
  // Without this each resize would leave another pair of bars in MAIN.
  if (barras) barras->removeFromParent();
  barras = std::make_shared<plat::Sprite>();
  // The bars are children of MAIN and get its scale, so the margin is divided by it first: 626
  // pixels become about 600.5 units.
  const double margen = appLeftOffset / appScale;
  auto izda = plat::Shape::rect(0, 0, margen, altoLogico, 0x000000);
  izda->name = "barraIzda";
  izda->x = -margen;
  auto dcha = plat::Shape::rect(0, 0, margen, altoLogico, 0x000000);
  dcha->name = "barraDcha";
  dcha->x = WIDTHAPP;
  barras->addChild(izda);
  barras->addChild(dcha);
  MAIN->addChild(barras);
}

nlohmann::json Game::estadoPantalla() const {
  nlohmann::json barrasJson = nullptr;
  if (barras) {
    barrasJson = nlohmann::json::object();
    for (const auto& b : barras->children())
      barrasJson[b->name] = {{"x", b->x}, {"y", b->y}, {"width", b->width()}, {"height", b->height()}};
  }
  // A count, not a flag, so the dump shows if more than one cover is in MAIN.
  int cubiertas = 0;
  if (MAIN)
    for (const auto& hijo : MAIN->children()) cubiertas += hijo->name == "NoAdRect";
  return {
      {"deviceSize", rectJson(deviceSize)},
      {"ratio", ratio},
      {"guiSize", rectJson(guiSize)},
      {"appScale", appScale},
      {"appScaledSize", rectJson(appScaledSize)},
      {"appLeftOffset", appLeftOffset},
      {"appTopOffset", appTopOffset},
      {"bannerHeight", bannerHeight},
      {"forzarVista640x960", forzarVista640x960},
      {"forzarStrechToScreen", forzarStrechToScreen},
      {"barras", barrasJson},
      {"NoAdRect", cubiertas},
  };
}

}  // namespace brakmoor
