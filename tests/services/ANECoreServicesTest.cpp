/*
 * Checks a device services wrapper: its codes by mode, the network state, dialogs, motion and the
 * window's focus events. Most tests go through preparar, which hands the wrapper a desktop
 * extension with a chosen network reading and runs Init; the test then steers that extension
 * through ext. Results and callbacks are static, so the fixture resets them around each test and
 * they can be read without an instance. The network and window-event flags are set before
 * preparar, because Init is where the wrapper acts on them.
 */
#include "services/ANECoreServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "platform/display/Event.h"
#include "services/ExtensionServiciosEscritorio.h"

namespace brakmoor {
namespace {

using Red = ExtensionCoreServices::TipoRed;

// The desktop extension with a network reading and motion the test chooses.
struct ConRed : ExtensionServiciosEscritorio {
  using ExtensionServiciosEscritorio::ExtensionServiciosEscritorio;
  // Empty means that the system gives no reading, which leaves the network state untouched.
  std::optional<LecturaRed> lectura;
  // The listener the wrapper registers; a test calls it to play a network change.
  std::function<void(const LecturaRed&)> alCambiar;
  bool movimiento = false, enMarcha = false;
  // Starting and stopping are only counted; the readings come from actual whether motion was
  // started or not.
  int arranques = 0, paradas = 0;
  Movimiento actual;
  std::optional<LecturaRed> leerRed() override { return lectura; }
  void escucharRed(std::function<void(const LecturaRed&)> f) override { alCambiar = std::move(f); }
  bool isMotionAvailable() override { return movimiento; }
  void startMotion() override { ++arranques; }
  void stopMotion() override { ++paradas; }
  Movimiento leerMovimiento() override { return actual; }
};

class Servicios : public ::testing::Test {
 protected:
  void SetUp() override {
    ANECoreServices::reiniciarEstaticos();
    ANECoreServices::errorMsgCallback = [this](uint32_t c) { errores.push_back(c); };
    // The extension is built on this stage, and the focus test sends its window events through it.
    stage = plat::Stage::create(640, 960, 60);
  }
  void TearDown() override {
    ANECoreServices::reiniciarEstaticos();
    // The factory is static and would otherwise stay in place for later tests, including rows that
    // expect none.
    ANECoreServices::fabricaExtension = nullptr;
  }
  // A ready wrapper in mode 2 over the headless desktop extension.
  ConRed* preparar(ANECoreServices& s, std::optional<ExtensionCoreServices::LecturaRed> lectura = std::nullopt) {
    auto e = std::make_unique<ConRed>(stage, true);
    // Must be set before the Init below, which takes the first reading.
    e->lectura = lectura;
    ext = e.get();
    // A shared holder makes the lambda copyable, as std::function requires; the extension can be
    // taken from it only once.
    auto guardada = std::make_shared<std::unique_ptr<ConRed>>(std::move(e));
    ANECoreServices::fabricaExtension = [guardada]() -> std::unique_ptr<ExtensionCoreServices> {
      return std::move(*guardada);
    };
    EXPECT_EQ(s.Init(), 0u);
    // A second call in the same test points ext at the newer extension.
    return ext;
  }
  std::shared_ptr<plat::Stage> stage;
  ConRed* ext = nullptr;
  std::vector<uint32_t> errores;
};

TEST_F(Servicios, WithoutAnInstanceTheNetworkStateStaysUnread) {
  // -1 means not read yet, as opposed to 0 for unreachable and 1 for reachable.
  EXPECT_EQ(ANECoreServices::network_working, -1);
  EXPECT_EQ(ANECoreServices::network_type, "");
  // The desktop gives no reading either.
  ANECoreServices s(2);
  s.coreServices_enableCheckNetworkStatus = true;
  preparar(s);
  EXPECT_EQ(ANECoreServices::network_working, -1);
}

struct CasoInit {
  const char* nombre;
  int modo;
  bool fabrica;
  uint32_t codigo;
};
void PrintTo(const CasoInit& c, std::ostream* os) { *os << c.nombre; }
class Inits : public Servicios, public ::testing::WithParamInterface<CasoInit> {};

TEST_P(Inits, InitByModeAndEveryOperationBeforeIt) {
  const auto& c = GetParam();
  if (c.fabrica)
    ANECoreServices::fabricaExtension = [this] { return std::make_unique<ExtensionServiciosEscritorio>(stage, true); };
  ANECoreServices s(c.modo);
  // Before Init every operation reports 62.
  EXPECT_EQ(s.RefreshDeviceMotionData(), 62u);
  EXPECT_EQ(s.ShowModalDialog("t", "s", "a", "", ""), 62u);
  EXPECT_EQ(s.ShowModalDialogInput("t", "s", "ok", "no"), 62u);
  EXPECT_EQ(s.Vibrate(), 62u);
  // Drops the four 62 codes, so that the list then holds only what Init reports.
  errores.clear();
  EXPECT_EQ(s.Init(), c.codigo);
  EXPECT_EQ(s.GetReady(), c.codigo == 0);
  EXPECT_EQ(s.GetModeOS(), c.modo);
  EXPECT_EQ(errores, c.codigo ? std::vector<uint32_t>{c.codigo} : std::vector<uint32_t>{});
  EXPECT_EQ(s.Init(), c.codigo);  // a ready wrapper answers 0 at once; a failed one tries again
}
// Mode 0 succeeds without an extension. Mode 3 fails here for want of a factory, while 4 and -2
// fail although one is set.
INSTANTIATE_TEST_SUITE_P(Tabla, Inits,
                         ::testing::Values(CasoInit{"mode0", 0, false, 0}, CasoInit{"android", 2, true, 0},
                                           CasoInit{"ios", 1, true, 0}, CasoInit{"no_extension", 3, false, 61},
                                           CasoInit{"mode4", 4, true, 61}, CasoInit{"mode_minus2", -2, true, 61}));

TEST_F(Servicios, Mode0HasNoExtensionToAsk) {
  ANECoreServices s(0);
  ASSERT_EQ(s.Init(), 0u);
  EXPECT_EQ(s.ShowModalDialog("t", "s", "a", "", ""), 61u);
  EXPECT_EQ(s.Vibrate(), 61u);
  // Init succeeded, yet this answers 62 and not 61, so from a motion refresh 62 does not only mean
  // that Init is missing.
  EXPECT_EQ(s.RefreshDeviceMotionData(), 62u);
}

struct CasoRed {
  bool alcanzable;
  Red tipo;
  int working;
  const char* texto;
};
class Redes : public Servicios, public ::testing::WithParamInterface<CasoRed> {};
TEST_P(Redes, AReadingAndEveryChangeSetTheNetworkState) {
  const auto& c = GetParam();
  int avisos = 0;
  ANECoreServices::eventNetworkChangedCallback = [&avisos] { ++avisos; };
  // A marker that tells an untouched text from an emptied one: Red::Otra leaves "before" in place,
  // Red::Ninguna writes "".
  ANECoreServices::network_type = "before";
  ANECoreServices s(2);
  s.coreServices_enableCheckNetworkStatus = true;
  preparar(s, ExtensionCoreServices::LecturaRed{c.alcanzable, c.tipo});
  EXPECT_EQ(ANECoreServices::network_working, c.working);
  EXPECT_EQ(ANECoreServices::network_type, c.texto);
  // The reading taken during Init already counts as one notice.
  EXPECT_EQ(avisos, 1);
  // Calling an empty listener would throw, so the test stops here if none was registered.
  ASSERT_TRUE(ext->alCambiar);
  // Reachability and type are stored independently: from a reachable Wifi the state goes to 0
  // while the text stays "wifi".
  ext->alCambiar({!c.alcanzable, Red::Wifi});
  EXPECT_EQ(ANECoreServices::network_working, 1 - c.working);
  EXPECT_EQ(ANECoreServices::network_type, "wifi");
  EXPECT_EQ(avisos, 2);
}
INSTANTIATE_TEST_SUITE_P(Tabla, Redes,
                         ::testing::Values(CasoRed{true, Red::Wifi, 1, "wifi"}, CasoRed{true, Red::Movil, 1, "mobile"},
                                           CasoRed{false, Red::Ninguna, 0, ""},
                                           CasoRed{true, Red::Otra, 1, "before"}));

struct CasoDialogo {
  const char* nombre;
  std::vector<std::string> respuestas;  // answer1 to answer3
  int pulsado;                          // the button the box answers with; -1 closed
  std::vector<std::string> botones;     // what the box showed
  const char* contenido;
};
void PrintTo(const CasoDialogo& c, std::ostream* os) { *os << c.nombre; }
class Dialogos : public Servicios, public ::testing::WithParamInterface<CasoDialogo> {};

TEST_P(Dialogos, ShowTheirButtonsAndStoreTheAnswerBeforeTheCallback) {
  const auto& c = GetParam();
  ANECoreServices s(2);
  preparar(s);
  // Chosen before the call, because the headless box answers at once and the callback has run by
  // the time ShowModalDialog returns.
  ext->respuesta = c.pulsado;
  std::string visto = "unset";
  // With "old" in place, a row that expects "" proves that the content was cleared and not merely
  // left alone.
  ANECoreServices::dialogReturnedContent = "old";
  // Copies the content from inside the callback, which shows that the answer was stored before the
  // call.
  ANECoreServices::eventDialogFinishedCallback = [&visto] { visto = ANECoreServices::dialogReturnedContent; };
  EXPECT_EQ(s.ShowModalDialog("Title", "Sub", c.respuestas[0], c.respuestas[1], c.respuestas[2]), 0u);
  ASSERT_EQ(ext->cuadros.size(), 1u);
  EXPECT_EQ(ext->cuadros[0].titulo, "Title");
  EXPECT_EQ(ext->cuadros[0].botones, c.botones);
  EXPECT_EQ(ANECoreServices::dialogReturnedContent, c.contenido);
  EXPECT_EQ(visto, c.contenido);
}
// An empty second answer gives one button, even if a third is set; an empty third gives two.
// Closing a two-button box (-1) counts as the second answer, "No", while a three-button box that
// is closed, or answers with an index such as 7, gives "".
INSTANTIATE_TEST_SUITE_P(
    Tabla, Dialogos,
    ::testing::Values(CasoDialogo{"one_button", {"Ok", "", ""}, 0, {"Ok"}, "Ok"},
                      CasoDialogo{"one_button_even_with_a_third", {"Ok", "", "Third"}, 0, {"Ok"}, "Ok"},
                      CasoDialogo{"yes", {"Yes", "No", ""}, 0, {"Yes", "No"}, "Yes"},
                      CasoDialogo{"no", {"Yes", "No", ""}, 1, {"Yes", "No"}, "No"},
                      CasoDialogo{"yes_no_closed", {"Yes", "No", ""}, -1, {"Yes", "No"}, "No"},
                      CasoDialogo{"picker", {"A", "B", "C"}, 2, {"A", "B", "C"}, "C"},
                      CasoDialogo{"picker_cancelled", {"A", "B", "C"}, -1, {"A", "B", "C"}, ""},
                      CasoDialogo{"picker_outside", {"A", "B", "C"}, 7, {"A", "B", "C"}, ""}));

TEST_F(Servicios, TheDesktopOffersNoInputVibrationOrMotion) {
  ANECoreServices s(2);
  preparar(s);
  // These types are known dialogs that the desktop cannot show, hence 61; the streamed number
  // names the failing one.
  for (int tipo = 0; tipo <= 4; ++tipo) EXPECT_EQ(s.ShowModalDialogInput("t", "s", "ok", "no", tipo), 61u) << tipo;
  EXPECT_EQ(s.ShowModalDialogInput("t", "s", "ok", "no", 9), 0u);  // no such dialog: nothing shown
  EXPECT_EQ(s.Vibrate(), 61u);
  EXPECT_EQ(s.RefreshDeviceMotionData(), 62u);
  EXPECT_TRUE(ext->cuadros.empty());
}

TEST_F(Servicios, AMotionRefreshStartsStopsAndKeepsTheLastReading) {
  ANECoreServices s(2);
  preparar(s);
  // Set after Init, and the refresh still sees it, so availability is not fixed when the wrapper
  // starts.
  ext->movimiento = true;
  // The values differ so that a mixed-up field would show: roll is the first, yaw the third and qz
  // the last.
  ext->actual = {1, 2, 3, 4, 5, 6, 7};
  s.coreServices_enableMotion = true;
  EXPECT_EQ(s.RefreshDeviceMotionData(), 0u);
  EXPECT_TRUE(s.startedMotion);
  EXPECT_EQ(ANECoreServices::yaw, 3);
  EXPECT_EQ(s.RefreshDeviceMotionData(), 0u);
  // The second refresh only reads again; motion was already started.
  EXPECT_EQ(ext->arranques, 1);
  // New values wait in the extension while motion is switched off; roll and qz below keep 1 and 7,
  // so the stopping refresh does not read.
  ext->actual = {9, 9, 9, 9, 9, 9, 9};
  s.coreServices_enableMotion = false;
  EXPECT_EQ(s.RefreshDeviceMotionData(), 0u);
  EXPECT_FALSE(s.startedMotion);
  EXPECT_EQ(ext->paradas, 1);
  EXPECT_EQ(ANECoreServices::roll, 1);
  EXPECT_EQ(ANECoreServices::qz, 7);
}

TEST_F(Servicios, TheWindowsFocusBringsTheBackgroundAndForegroundEvents) {
  std::string r;
  ANECoreServices::eventMinimizedCallback = [&r] { r += "min "; };
  ANECoreServices::eventMaximizedCallback = [&r] { r += "max "; };
  ANECoreServices sinEventos(2);
  preparar(sinEventos);
  plat::Event perdido{plat::EventType::Deactivate}, ganado{plat::EventType::Activate};
  // The flag was not set before Init, so losing the focus calls nothing.
  stage->notify(perdido);
  EXPECT_EQ(r, "");

  ANECoreServices::reiniciarEstaticos();
  // Set again so that this half does not depend on what the reset leaves. The first wrapper is
  // still alive on the same stage, and any reaction from it would show as an extra entry.
  ANECoreServices::eventMinimizedCallback = [&r] { r += "min "; };
  ANECoreServices::eventMaximizedCallback = [&r] { r += "max "; };
  ANECoreServices s(2);
  s.coreServices_enableMinimizedMaximizedEvents = true;
  preparar(s);
  stage->notify(perdido);
  stage->notify(ganado);
  // With the callback cleared, the third event must neither throw nor add a second "min ".
  ANECoreServices::eventMinimizedCallback = nullptr;
  stage->notify(perdido);
  EXPECT_EQ(r, "min max ");
}

}  // namespace
}  // namespace brakmoor
