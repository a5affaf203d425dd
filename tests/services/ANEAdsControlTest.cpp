/*
 * Checks an ads wrapper from both ends: the codes its calls return and report, and the callbacks
 * and counters that follow from an extension's events. The extension queues events, atenderEventos
 * collects them, and the wrapper turns them into callback calls, counts and stored reward data.
 * Some tests fill the queue of a hand-set extension, others let a scripted one produce its events
 * frame by frame. The callbacks, the factory and the last error are static, so the fixture resets
 * static state around each test, and a factory must be in place before Init for the wrapper to get
 * an extension.
 */
#include "services/ANEAdsControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/ExtensionAnunciosFalsa.h"

namespace brakmoor {
namespace {

using Tipo = ExtensionAdColony::Evento::Tipo;

// An extension whose answers the test sets, and whose events it queues by hand.
struct ExtensionDePrueba : ExtensionAdColony {
  bool soportada = true;
  std::string estado;
  bool disponible = false;
  std::vector<Evento> cola;
  int configuraciones = 0, mostrados = 0;
  std::vector<std::string> configuracion;
  bool isSupported() override { return soportada; }
  void registrarEventos() override {}
  void configure(const std::string& v, const std::string& app, const std::vector<std::string>& zonas) override {
    ++configuraciones;
    // Version, app and zones are flattened into one list, so a test can compare the whole call
    // with a single vector.
    configuracion = {v, app};
    configuracion.insert(configuracion.end(), zonas.begin(), zonas.end());
  }
  std::string statusForZone(const std::string&) override { return estado; }
  bool isVideoAvailable(const std::string&) override { return disponible; }
  void showVideoAd(const std::string&) override { ++mostrados; }
  // Hands the queue over and leaves it empty, so a queued event is delivered once and a second
  // collection finds nothing.
  std::vector<Evento> eventosPendientes() override { return std::exchange(cola, {}); }
};

class Anuncios : public ::testing::Test {
 protected:
  void SetUp() override {
    ANEAdsControl::reiniciarEstaticos();
    // Set after the reset, so that the reset cannot undo it.
    ANEAdsControl::errorMsgCallback = [this](uint32_t c) { errores.push_back(c); };
  }
  void TearDown() override {
    ANEAdsControl::reiniciarEstaticos();
    // The factory is static and outlives the fixture; clearing it keeps it away from later rows
    // that install none, such as no_extension.
    ANEAdsControl::fabricaExtension = nullptr;
  }
  // The factory makes `ext`; the test keeps a view of it.
  ExtensionDePrueba* instalar(bool soportada = true) {
    auto e = std::make_unique<ExtensionDePrueba>();
    e->soportada = soportada;
    // The raw view is taken before ownership moves on; it is valid only while the factory, or
    // whoever took the extension from it, still holds it.
    ext = e.get();
    // std::function needs a copyable callable, which a lambda owning a unique_ptr is not, hence
    // the shared holder. The factory can give the extension only once; a further call returns
    // null.
    auto guardada = std::make_shared<std::unique_ptr<ExtensionDePrueba>>(std::move(e));
    ANEAdsControl::fabricaExtension = [guardada]() -> std::unique_ptr<ExtensionAdColony> {
      return std::move(*guardada);
    };
    return ext;
  }
  ExtensionDePrueba* ext = nullptr;
  std::vector<uint32_t> errores;
};

struct CasoModo {
  const char* nombre;
  int modo;
  bool fabrica, soportada;
  const char* estado;
  bool disponible;
  // The codes expected from Init, CheckAdReady and PlayVideoAd, called in that order on one
  // wrapper.
  uint32_t init, check, play;
  std::vector<uint32_t> errores;  // every code reported, in order
  int mostrados;                  // videos the extension was asked to show
};
// gtest finds this by the argument type and names the row in a failure; without it the row would
// be printed as raw bytes.
void PrintTo(const CasoModo& c, std::ostream* os) { *os << c.nombre; }

// Anuncios already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Modos : public Anuncios, public ::testing::WithParamInterface<CasoModo> {};

TEST_P(Modos, InitCheckAndPlayGiveTheirCodes) {
  const auto& c = GetParam();
  if (c.fabrica) {
    instalar(c.soportada);
    ext->estado = c.estado;
    ext->disponible = c.disponible;
  }
  ANEAdsControl a(c.modo);
  EXPECT_EQ(a.Init(), c.init);
  EXPECT_EQ(a.GetReady(), c.init == ANEAdsControl::ERROR_NONE);
  EXPECT_EQ(a.CheckAdReady("zona"), c.check);
  EXPECT_EQ(a.PlayVideoAd("zona"), c.play);
  EXPECT_EQ(errores, c.errores);
  // The last error keeps the latest reported code even when a later call returns 0: in ios_loading
  // the play returns 0 and the field still reads 43.
  EXPECT_EQ(ANEAdsControl::last_ads_error, c.errores.empty() ? 0u : c.errores.back());
  // Rows without a factory leave ext null.
  EXPECT_EQ(ext ? ext->mostrados : 0, c.mostrados);
}

// Check and play ask different questions. In ios_android_word the status word does not fit mode 1,
// so the check gives 52, but a video is available and the play reports nothing. In ios_loading no
// video is available: the play reports 43, still returns 0 and still asks the extension to show.
// After a failed Init (41) both calls give 42 and the extension is not asked.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Modos,
    ::testing::Values(
        CasoModo{"mode0", 0, false, true, "", false, 0, 0, 0, {}, 0},
        CasoModo{"mode0_ignores_extension", 0, true, true, "", false, 0, 0, 0, {}, 0},
        CasoModo{"ios_ready", 1, true, true, "3", true, 0, 0, 0, {}, 1},
        CasoModo{"ios_loading", 1, true, true, "2", false, 0, 43, 0, {43, 43}, 1},
        CasoModo{"ios_android_word", 1, true, true, "active", true, 0, 52, 0, {52}, 1},
        CasoModo{"android_ready", 2, true, true, "active", true, 0, 0, 0, {}, 1},
        CasoModo{"android_loading", 2, true, true, "loading", false, 0, 43, 0, {43, 43}, 1},
        CasoModo{"amazon_no_video", 3, true, true, "", false, 0, 52, 0, {52, 43}, 1},
        CasoModo{"android_ios_word", 2, true, true, "3", true, 0, 52, 0, {52}, 1},
        CasoModo{"unsupported", 2, true, false, "active", true, 41, 42, 42, {41, 42, 42}, 0},
        CasoModo{"no_extension", 2, false, true, "", false, 41, 42, 42, {41, 42, 42}, 0},
        CasoModo{"mode4", 4, true, true, "active", true, 41, 42, 42, {41, 42, 42}, 0},
        CasoModo{"mode_minus1", -1, true, true, "active", true, 41, 42, 42, {41, 42, 42}, 0}));

// Init is not called, so the extension stays with the factory and ext remains readable to the end.
TEST_F(Anuncios, BeforeInitCheckAndPlayReport42) {
  instalar();
  ANEAdsControl a(2);
  EXPECT_EQ(a.CheckAdReady("z"), 42u);
  EXPECT_EQ(a.PlayVideoAd("z"), 42u);
  EXPECT_EQ(errores, (std::vector<uint32_t>{42, 42}));
  EXPECT_EQ(ext->mostrados, 0);
}

TEST_F(Anuncios, InitConfiguresOnceWithTheHubsIdentifiers) {
  instalar();
  ANEAdsControl a(2);
  // Init passes these identifiers to configure, so they must be set before it.
  a.adcolony_cur_app_id = "app";
  a.adcolony_cur_video_zone_array = {"zona1"};
  ASSERT_EQ(a.Init(), 0u);
  // A marker: an Init that did its work would put the field back to 0, as the next test shows, so
  // a surviving 7 proves the early return.
  ANEAdsControl::last_ads_error = 7;
  EXPECT_EQ(a.Init(), 0u);
  EXPECT_EQ(ANEAdsControl::last_ads_error, 7u);  // the second Init does nothing at all
  EXPECT_EQ(ext->configuraciones, 1);
  EXPECT_EQ(ext->configuracion, (std::vector<std::string>{"1.0", "app", "zona1"}));
}

TEST_F(Anuncios, AFailedInitClearsTheLastErrorFirst) {
  // Left over from an earlier error; Init in mode 0 succeeds and still sets the field back to 0.
  ANEAdsControl::last_ads_error = 53;
  ANEAdsControl a(0);
  EXPECT_EQ(a.Init(), 0u);
  EXPECT_EQ(ANEAdsControl::last_ads_error, 0u);
}

// The callbacks' calls, in order, as one text.
struct Registro {
  std::string r;
  // The callbacks capture this object's address, so it must stay in place while they can fire. It
  // also replaces the fixture's error callback, so later codes go to r and not to errores.
  void poner() {
    ANEAdsControl::successAdAvailableCallback = [this] { r += "available "; };
    ANEAdsControl::successAdStartCallback = [this] { r += "start "; };
    ANEAdsControl::successAdFinishedCallback = [this] { r += "finished "; };
    ANEAdsControl::successAdPaymentCallback = [this] { r += "payment "; };
    ANEAdsControl::errorMsgCallback = [this](uint32_t c) { r += "error" + std::to_string(c) + " "; };
  }
};

struct CasoEvento {
  const char* nombre;
  std::vector<ExtensionAdColony::Evento> eventos;
  const char* esperado;
  uint32_t disponibles;
};
void PrintTo(const CasoEvento& c, std::ostream* os) { *os << c.nombre; }

class Eventos : public Anuncios, public ::testing::WithParamInterface<CasoEvento> {};

TEST_P(Eventos, ReachTheirCallbacksInOrder) {
  const auto& c = GetParam();
  instalar();
  ANEAdsControl a(2);
  ASSERT_EQ(a.Init(), 0u);
  // Recording starts after Init, so the text holds only what the queued events cause.
  Registro reg;
  reg.poner();
  ext->cola = c.eventos;
  a.atenderEventos();
  EXPECT_EQ(reg.r, c.esperado);
  EXPECT_EQ(a.GetNumAdsAvailable(), c.disponibles);
}

// A finish calls the finished callback first, then payment or error 53. Only a gain calls the
// available callback: in available_then_gone the count goes 1, 2, 1 with two calls, and it stops
// at 0 when nothing is left to take away. A reward pays only if it succeeded and its amount is
// above zero.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Eventos,
    ::testing::Values(
        CasoEvento{"finish_success", {{Tipo::Fin, true}}, "finished payment ", 0},
        CasoEvento{"finish_failure", {{Tipo::Fin, false}}, "finished error53 ", 0},
        CasoEvento{"available", {{Tipo::Disponibilidad, true, "z"}}, "available ", 1},
        CasoEvento{"unavailable_never_below_zero", {{Tipo::Disponibilidad, false}, {Tipo::Disponibilidad, false}}, "", 0},
        CasoEvento{"available_then_gone",
                   {{Tipo::Disponibilidad, true, "z"}, {Tipo::Disponibilidad, true, "z"}, {Tipo::Disponibilidad, false}},
                   "available available ", 1},
        CasoEvento{"reward_paid", {{Tipo::Recompensa, true, "", "gold", 5}}, "payment ", 0},
        CasoEvento{"reward_zero", {{Tipo::Recompensa, true, "", "gold", 0}}, "", 0},
        CasoEvento{"reward_failed", {{Tipo::Recompensa, false, "", "gold", 5}}, "", 0},
        CasoEvento{"start", {{Tipo::Inicio}}, "start ", 0}));

TEST_F(Anuncios, StartCountsTheVideoAndForgetsTheLastReward) {
  instalar();
  ANEAdsControl a(1);
  ASSERT_EQ(a.Init(), 0u);
  ext->cola = {{Tipo::Disponibilidad, true, "zona7"}, {Tipo::Recompensa, true, "", "gold", 5}};
  a.atenderEventos();
  EXPECT_EQ(ANEAdsControl::adc_zoneReturned, "zona7");
  EXPECT_EQ(ANEAdsControl::adc_v4vc_virtualcurrencynameReturned, "gold");
  EXPECT_EQ(ANEAdsControl::adc_v4vc_amountReturned, 5u);
  // A starting video wipes the stored currency and amount, so a reward from before it cannot be
  // read as its own.
  ext->cola = {{Tipo::Inicio}};
  a.atenderEventos();
  EXPECT_EQ(ANEAdsControl::adc_v4vc_virtualcurrencynameReturned, "");
  EXPECT_EQ(ANEAdsControl::adc_v4vc_amountReturned, 0u);
  EXPECT_EQ(a.GetNumAdsDisplayed("AdColony"), 1u);
  // The count does not depend on the network name given.
  EXPECT_EQ(a.GetNumAdsDisplayed("another"), 1u);
}

TEST_F(Anuncios, ClearedCallbacksNeverFire) {
  instalar();
  ANEAdsControl a(2);
  ASSERT_EQ(a.Init(), 0u);
  Registro reg;
  reg.poner();
  // Calling an empty std::function throws, so this passes only if the wrapper tests each callback
  // before the call.
  ANEAdsControl::successAdAvailableCallback = nullptr;
  ANEAdsControl::successAdStartCallback = nullptr;
  ANEAdsControl::successAdFinishedCallback = nullptr;
  ANEAdsControl::successAdPaymentCallback = nullptr;
  ANEAdsControl::errorMsgCallback = nullptr;
  ext->cola = {{Tipo::Disponibilidad, true, "z"}, {Tipo::Inicio}, {Tipo::Recompensa, true, "", "g", 1},
               {Tipo::Fin, true}, {Tipo::Fin, false}};
  a.atenderEventos();
  EXPECT_EQ(reg.r, "");
  // The failed finish is recorded even with nobody listening.
  EXPECT_EQ(ANEAdsControl::last_ads_error, 53u);
}

TEST_F(Anuncios, ACallbackThatClearsItselfRunsOnceAndEventsInMode0GoNowhere) {
  instalar();
  ANEAdsControl a(2);
  ASSERT_EQ(a.Init(), 0u);
  int llamadas = 0;
  ANEAdsControl::successAdFinishedCallback = [&llamadas] {
    ++llamadas;
    // The callback empties its own slot while running, so the second finish of the same batch
    // finds nothing to call.
    ANEAdsControl::successAdFinishedCallback = nullptr;
  };
  ext->cola = {{Tipo::Fin, true}, {Tipo::Fin, true}};
  a.atenderEventos();
  EXPECT_EQ(llamadas, 1);

  // Mode 0 has no extension: nothing is collected, nothing follows a play.
  ANEAdsControl cero(0);
  ASSERT_EQ(cero.Init(), 0u);
  ANEAdsControl::successAdFinishedCallback = [&llamadas] { ++llamadas; };
  EXPECT_EQ(cero.PlayVideoAd("z"), 0u);
  // This queue belongs to the extension held by a, which is still alive; cero does not read it, so
  // the count stays at 1.
  ext->cola = {{Tipo::Fin, true}};
  cero.atenderEventos();
  EXPECT_EQ(llamadas, 1);
  EXPECT_EQ(cero.GetNumAdsDisplayed("AdColony"), 0u);
}

// ---- The scripted extension ---------------------------------------------------------------------

struct CasoGuion {
  const char* texto;
  bool valido;
};
class Guiones : public ::testing::TestWithParam<CasoGuion> {};
TEST_P(Guiones, ReadOnlyTheirFiveForms) {
  const auto& c = GetParam();
  auto g = GuionAnuncios::leer(c.texto);
  EXPECT_EQ(g.has_value(), c.valido);
  if (g) {
    // A script that was read writes itself back as the same text.
    EXPECT_EQ(g->texto(), c.texto);
  }
}
// The number after "later:" must be present, not negative, free of trailing characters and within
// a limit that 99999999 exceeds; 0 is allowed. Words are case sensitive.
INSTANTIATE_TEST_SUITE_P(Tabla, Guiones,
                         ::testing::Values(CasoGuion{"ready", true}, CasoGuion{"never", true},
                                           CasoGuion{"fail", true}, CasoGuion{"unsupported", true},
                                           CasoGuion{"later:0", true}, CasoGuion{"later:120", true},
                                           CasoGuion{"later:", false}, CasoGuion{"later:-3", false},
                                           CasoGuion{"later:12x", false}, CasoGuion{"later:99999999", false},
                                           CasoGuion{"Ready", false}, CasoGuion{"", false}));

// A wrapper over the scripted extension, and the record of its callbacks frame by frame.
struct ConGuion {
  // The script is dereferenced unchecked, so it must be one that leer accepts. Unlike instalar's
  // factory, this one builds a new extension at each call.
  explicit ConGuion(const std::string& guion, int modo = 2) : a(modo) {
    ANEAdsControl::fabricaExtension = [g = *GuionAnuncios::leer(guion), modo] {
      return std::make_unique<ExtensionAnunciosFalsa>(g, modo);
    };
    a.adcolony_cur_video_zone_array = {"zona"};
    a.Init();
    // Placed after Init, so codes that Init might report stay out of the record.
    reg.poner();
  }
  // Frames until the record grows (at most n); the frame count taken.
  int hasta(int n) {
    // Lengths are compared, so older text may stay in the record. One atenderEventos call counts
    // as one frame, and -1 means that n frames brought nothing.
    const auto antes = reg.r.size();
    for (int i = 1; i <= n; ++i) {
      a.atenderEventos();
      if (reg.r.size() != antes) return i;
    }
    return -1;
  }
  ANEAdsControl a;
  Registro reg;
};

TEST_F(Anuncios, AScriptedLateVideoBecomesReadyAfterItsFrames) {
  ConGuion c("later:10");
  EXPECT_EQ(c.a.CheckAdReady("zona"), 43u);
  // Drops the "error43 " that the check has just written.
  c.reg.r.clear();
  EXPECT_EQ(c.hasta(50), 10);
  EXPECT_EQ(c.reg.r, "available ");
  c.reg.r.clear();
  EXPECT_EQ(c.a.CheckAdReady("zona"), 0u);
  EXPECT_EQ(ANEAdsControl::adc_zoneReturned, "zona");
  EXPECT_EQ(c.hasta(30), -1);  // told once
}

struct CasoVideo {
  const char* guion;
  int modo;
  const char* esperado;  // the record from the play to the end
  uint32_t mostrados;
};
void PrintTo(const CasoVideo& c, std::ostream* os) { *os << c.guion << " mode " << c.modo; }
class Videos : public Anuncios, public ::testing::WithParamInterface<CasoVideo> {};

TEST_P(Videos, AScriptedVideoEndsInTheFinishedCallbackWhateverHappens) {
  const auto& p = GetParam();
  ConGuion c(p.guion, p.modo);
  // Lets a ready video announce itself first, so that "available " is cleared away and the record
  // starts at the play.
  c.hasta(2);
  c.reg.r.clear();
  EXPECT_EQ(c.a.PlayVideoAd("zona"), 0u);
  // The extra frames carry the loop past the end of the video, so its closing events are collected
  // too.
  for (int i = 0; i < ExtensionAnunciosFalsa::FOTOGRAMAS_VIDEO + 5; ++i) c.a.atenderEventos();
  EXPECT_EQ(c.reg.r, p.esperado);
  EXPECT_EQ(c.a.GetNumAdsDisplayed("AdColony"), p.mostrados);
}
// A ready video pays twice, once for the reward event and once for the successful finish. With no
// video at the play, error 43 comes at once and a failed finish follows without a start, so
// nothing is counted as displayed; a failed video did start and counts as 1.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Videos,
    ::testing::Values(CasoVideo{"ready", 2, "start payment finished payment ", 1},
                      CasoVideo{"ready", 1, "start payment finished payment ", 1},
                      CasoVideo{"fail", 2, "start finished error53 ", 1},
                      CasoVideo{"never", 2, "error43 finished error53 ", 0},
                      CasoVideo{"later:1000", 1, "error43 finished error53 ", 0}));

}  // namespace
}  // namespace brakmoor
