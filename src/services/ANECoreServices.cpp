/*
 * Turns each request into a call on one process-wide native extension and answers with a numeric
 * code. Init makes that extension and subscribes to its events; later requests are refused until
 * ready is set. Dialog results go into static strings before the finished callback runs, so the
 * callback can read them there. The extension, results and callbacks are shared, while ready and
 * the feature switches belong to each instance, so a second instance reuses the extension but
 * still needs its own Init.
 */
#include "services/ANECoreServices.h"

#include "services/Envoltorio.h"

#include <utility>
#include <vector>

namespace brakmoor {

namespace {

using envoltorio::llamar;

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other source files. The returned reference lets Init fill it and reiniciarEstaticos empty it.
std::unique_ptr<ExtensionCoreServices>& extensionCreada() {
  static std::unique_ptr<ExtensionCoreServices> e;
  return e;
}

// Stores the result of a dismissed dialog, then tells whoever waits for it.
ExtensionCoreServices::AlCerrar alCerrar(std::function<void(const ExtensionCoreServices::Cierre&)> guardar) {
  // The callback is looked up when the dialog closes, not when it opens, so one set or replaced in
  // between is the one that runs.
  return [guardar = std::move(guardar)](const ExtensionCoreServices::Cierre& c) {
    guardar(c);
    llamar(ANECoreServices::eventDialogFinishedCallback);
  };
}

}  // namespace

std::function<std::unique_ptr<ExtensionCoreServices>()> ANECoreServices::fabricaExtension;
std::function<void(const std::string&)> ANECoreServices::consola;
std::function<void()> ANECoreServices::eventNetworkChangedCallback;
std::function<void()> ANECoreServices::eventDialogFinishedCallback;
std::function<void()> ANECoreServices::eventMinimizedCallback;
std::function<void()> ANECoreServices::eventMaximizedCallback;
std::function<void(uint32_t)> ANECoreServices::errorMsgCallback;
uint32_t ANECoreServices::last_ads_error = 0;
int ANECoreServices::network_working = -1;
std::string ANECoreServices::network_type;
double ANECoreServices::roll = 0, ANECoreServices::pitch = 0, ANECoreServices::yaw = 0;
double ANECoreServices::qw = 0, ANECoreServices::qx = 0, ANECoreServices::qy = 0, ANECoreServices::qz = 0;
std::string ANECoreServices::dialogReturnedContent;
std::string ANECoreServices::dialogReturnedContentPassword;

ANECoreServices::ANECoreServices(int _mode) : modeOS(_mode) {}

ExtensionCoreServices* ANECoreServices::extension() { return extensionCreada().get(); }

// The factory and the console function survive. Instances are not touched: one that was ready
// stays so, and its dialogs and vibration then answer 61.
void ANECoreServices::reiniciarEstaticos() {
  extensionCreada().reset();
  eventNetworkChangedCallback = eventDialogFinishedCallback = nullptr;
  eventMinimizedCallback = eventMaximizedCallback = nullptr;
  errorMsgCallback = nullptr;
  last_ads_error = 0;
  network_working = -1;
  network_type.clear();
  roll = pitch = yaw = qw = qx = qy = qz = 0;
  dialogReturnedContent.clear();
  dialogReturnedContentPassword.clear();
}

// Returns the code it was given, so callers can report and return in one expression.
// last_ads_error is already updated when errorMsgCallback runs.
uint32_t ANECoreServices::informarError(uint32_t codigo) {
  return envoltorio::informarError("ANECoreServices", consola, last_ads_error, errorMsgCallback, codigo);
}

// Static, so the listener that Init registers captures no instance and stays valid after the
// wrapper is destroyed. Both fields are written before the callback, which therefore sees a
// matching pair.
void ANECoreServices::cambioDeRed(const ExtensionCoreServices::LecturaRed& r) {
  using T = ExtensionCoreServices::TipoRed;
  network_working = r.alcanzable ? 1 : 0;
  if (r.tipo == T::Ninguna) network_type = "";
  else if (r.tipo == T::Movil) network_type = "mobile";
  else if (r.tipo == T::Wifi) network_type = "wifi";
  llamar(eventNetworkChangedCallback);
}

uint32_t ANECoreServices::Init() {
  // A repeated Init changes nothing, so one instance never subscribes twice; network and
  // foreground switches must be set before the first successful call.
  if (ready) return ERROR_NONE;
  last_ads_error = ERROR_NONE;
  if (modeOS == 0) {
    ready = true;
    return ERROR_NONE;
  }
  if (modeOS < 1 || modeOS > 3) return informarError(ERROR_PLATFORM_NOT_SUPPORTED);
  auto& e = extensionCreada();
  // An unsupported extension is kept too, so a retry asks it again instead of making another; only
  // a null result calls the factory again.
  if (!e && fabricaExtension) e = fabricaExtension();
  if (!e || !e->isSupported()) return informarError(ERROR_PLATFORM_NOT_SUPPORTED);
  // The current state is read before listening, so network_working can be known when Init returns.
  // That first callback runs while ready is still false, so requests made from it get 62.
  if (coreServices_enableCheckNetworkStatus) {
    // A device without a reading leaves network_working at -1.
    if (auto r = e->leerRed()) cambioDeRed(*r);
    e->escucharRed([](const ExtensionCoreServices::LecturaRed& r) { cambioDeRed(r); });
  }
  if (coreServices_enableMinimizedMaximizedEvents)
    e->escucharPrimerPlano([] { llamar(eventMinimizedCallback); }, [] { llamar(eventMaximizedCallback); });
  // Set last, so an Init that failed can be tried again.
  ready = true;
  return ERROR_NONE;
}

// ERROR_NONE is 0, so callers can test the result directly and enter the branch only on failure.
// Success also guarantees that extension() is not null.
uint32_t ANECoreServices::comprobarUso() {
  if (!ready) return informarError(ERROR_NOT_ALLOWED_OR_DISABLED);
  // Mode 0 has no extension to ask.
  if (!extension()) return informarError(ERROR_PLATFORM_NOT_SUPPORTED);
  return ERROR_NONE;
}

// Without an extension this answers 62, not the 61 of the other requests.
uint32_t ANECoreServices::RefreshDeviceMotionData() {
  if (!ready) return informarError(ERROR_NOT_ALLOWED_OR_DISABLED);
  auto* e = extension();
  if (!e || !e->isMotionAvailable()) return informarError(ERROR_NOT_ALLOWED_OR_DISABLED);
  // Sensors start at the first refresh with the switch on; startedMotion keeps later refreshes
  // from starting them again.
  if (coreServices_enableMotion && !startedMotion) {
    e->startMotion();
    startedMotion = true;
  }
  // Turning the switch off takes effect at the next refresh, which stops the sensors and leaves
  // the last angles in place.
  if (!coreServices_enableMotion && startedMotion) {
    e->stopMotion();
    startedMotion = false;
    return ERROR_NONE;
  }
  const auto m = e->leerMovimiento();
  roll = m.roll, pitch = m.pitch, yaw = m.yaw, qw = m.qw, qx = m.qx, qy = m.qy, qz = m.qz;
  return ERROR_NONE;
}

uint32_t ANECoreServices::ShowModalDialog(const std::string& title, const std::string& subtitle,
                                          const std::string& answer1, const std::string& answer2,
                                          const std::string& answer3) {
  if (auto error = comprobarUso()) return error;
  auto* e = extension();
  auto boton = alCerrar([](const ExtensionCoreServices::Cierre& c) { dialogReturnedContent = c.boton; });
  bool mostrado;
  // The first empty answer decides the dialog: with answer2 empty, answer3 is ignored.
  if (answer2.empty()) {
    mostrado = e->dialogoConfirmacion(title, subtitle, answer1, boton);
  } else if (answer3.empty()) {
    mostrado = e->dialogoSiNo(title, subtitle, answer1, answer2, boton);
  } else {
    std::vector<std::string> elementos{answer1, answer2, answer3};
    // The selector has no place for the subtitle and reports a position instead of a label. The
    // list is captured by copy because the dialog may close after this method returns: with A, B,
    // C, position 1 stores B and -1 stores an empty string.
    mostrado = e->dialogoSelector(title, elementos, 2, "", "",
                                  alCerrar([elementos](const ExtensionCoreServices::Cierre& c) {
                                    const bool dentro = c.eleccion >= 0 && size_t(c.eleccion) < elementos.size();
                                    dialogReturnedContent = dentro ? elementos[size_t(c.eleccion)] : "";
                                  }));
  }
  return mostrado ? ERROR_NONE : informarError(ERROR_PLATFORM_NOT_SUPPORTED);
}

uint32_t ANECoreServices::ShowModalDialogInput(const std::string& title, const std::string& subtitle,
                                               const std::string& answer_ok, const std::string& answer_cancel,
                                               int inputType, int inputMaxLength) {
  if (auto error = comprobarUso()) return error;
  using K = ExtensionCoreServices::Teclado;
  using C = ExtensionCoreServices::Cierre;
  auto* e = extension();
  auto texto = alCerrar([](const C& c) { dialogReturnedContent = c.texto; });
  auto secreto = alCerrar([](const C& c) {
    dialogReturnedContent = c.usuario;
    // The text or the password may carry the secret, depending on the dialog, so joining them
    // serves both as long as the other is empty.
    dialogReturnedContentPassword = c.texto + c.password;
  });
  bool mostrado = true;
  switch (inputType) {
    case 0: mostrado = e->dialogoEntrada(title, subtitle, answer_ok, "", answer_cancel, K::Texto, inputMaxLength, false, texto); break;
    case 1: mostrado = e->dialogoEntrada(title, subtitle, answer_ok, "", answer_cancel, K::Email, inputMaxLength, false, texto); break;
    case 2: mostrado = e->dialogoEntrada(title, subtitle, answer_ok, "", answer_cancel, K::Numero, inputMaxLength, false, texto); break;
    case 3: mostrado = e->dialogoEntrada(title, subtitle, answer_ok, "", answer_cancel, K::Texto, inputMaxLength, true, secreto); break;
    // The same length limit applies to the user name and to the password.
    case 4: mostrado = e->dialogoCredenciales(title, subtitle, answer_ok, answer_cancel, inputMaxLength, inputMaxLength, secreto); break;
    default: break;  // no such dialog: nothing shown
  }
  return mostrado ? ERROR_NONE : informarError(ERROR_PLATFORM_NOT_SUPPORTED);
}

uint32_t ANECoreServices::Vibrate() {
  if (auto error = comprobarUso()) return error;
  return extension()->vibrar() ? ERROR_NONE : informarError(ERROR_PLATFORM_NOT_SUPPORTED);
}

}  // namespace brakmoor
