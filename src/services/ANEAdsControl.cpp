/*
 * Runs video ads through an AdColony extension and turns the events it queues into the game's
 * callbacks. Init has to succeed before an ad can be checked or played, and atenderEventos has to
 * be called regularly, because callbacks for ad events fire from there. The extension, the
 * callbacks, the last error and the reward data are static and so shared by all instances. Mode 0
 * needs no extension: it reports ads as ready and shows nothing.
 */
#include "services/ANEAdsControl.h"

#include "services/Envoltorio.h"

#include <utility>

namespace brakmoor {

namespace {

using envoltorio::llamar;

// Created on first use, which avoids depending on the initialisation order of statics in other
// files.
std::unique_ptr<ExtensionAdColony>& extensionCreada() {
  static std::unique_ptr<ExtensionAdColony> e;
  return e;
}

}  // namespace

// Has to be set before Init in modes 1 to 3; with no extension made, Init reports the platform as
// unsupported.
std::function<std::unique_ptr<ExtensionAdColony>()> ANEAdsControl::fabricaExtension;
std::function<void(const std::string&)> ANEAdsControl::consola;
std::function<void()> ANEAdsControl::successAdAvailableCallback;
std::function<void()> ANEAdsControl::successAdStartCallback;
std::function<void()> ANEAdsControl::successAdFinishedCallback;
std::function<void()> ANEAdsControl::successAdPaymentCallback;
std::function<void(uint32_t)> ANEAdsControl::errorMsgCallback;
uint32_t ANEAdsControl::last_ads_error = 0;
std::string ANEAdsControl::adc_zoneReturned;
std::string ANEAdsControl::adc_v4vc_virtualcurrencynameReturned;
uint32_t ANEAdsControl::adc_v4vc_amountReturned = 0;

ANEAdsControl::ANEAdsControl(int _mode) : modeOS(_mode) {}

ExtensionAdColony* ANEAdsControl::extension() { return extensionCreada().get(); }

// Leaves fabricaExtension and consola in place, so a new instance can build its extension again.
void ANEAdsControl::reiniciarEstaticos() {
  extensionCreada().reset();
  successAdAvailableCallback = nullptr;
  successAdStartCallback = nullptr;
  successAdFinishedCallback = nullptr;
  successAdPaymentCallback = nullptr;
  errorMsgCallback = nullptr;
  last_ads_error = 0;
  adc_zoneReturned.clear();
  adc_v4vc_virtualcurrencynameReturned.clear();
  adc_v4vc_amountReturned = 0;
}

// The zone is ignored: the count covers all zones together.
uint32_t ANEAdsControl::GetNumAdsDisplayed(const std::string&) const { return numAdsDisplayedAdColony; }

uint32_t ANEAdsControl::informarError(uint32_t codigo) {
  return envoltorio::informarError("ANEAdsControl", consola, last_ads_error, errorMsgCallback, codigo);
}

// Repeating it after success does nothing. After a failure ready stays false, so it can be tried
// again, and an extension already made is reused.
uint32_t ANEAdsControl::Init() {
  if (ready) return ERROR_NONE;
  last_ads_error = ERROR_NONE;
  if (modeOS == 0) {
    ready = true;
    return ERROR_NONE;
  }
  if (modeOS < 1 || modeOS > 3) return informarError(ERROR_PLATFORM_NOT_SUPPORTED);
  auto& e = extensionCreada();
  if (!e && fabricaExtension) e = fabricaExtension();
  if (!e || !e->isSupported()) return informarError(ERROR_PLATFORM_NOT_SUPPORTED);
  // Registered before configure, so that events raised by the configuration are not lost.
  e->registrarEventos();
  e->configure(adcolony_your_ads_strategy_version, adcolony_cur_app_id, adcolony_cur_video_zone_array);
  ready = true;
  return ERROR_NONE;
}

uint32_t ANEAdsControl::CheckAdReady(const std::string& zoneAdID) {
  if (!ready) return informarError(ERROR_NOT_ALLOWED_OR_DISABLED);
  if (modeOS == 0) return ERROR_NONE;
  const std::string estado = extension()->statusForZone(zoneAdID);
  // Mode 1 reports its state as a number in text, the other modes as a word. Any state besides
  // ready and loading counts as no ad found.
  const bool ios = modeOS == 1;
  if (estado == (ios ? "3" : "active")) return ERROR_NONE;
  if (estado == (ios ? "2" : "loading")) return informarError(ERROR_STILL_WAITING_SERVER);
  return informarError(ERROR_ADS_NOT_FOUND);
}

// A missing video is reported through informarError, but the return value is still ERROR_NONE, so
// the result doesn't tell whether a video was there.
uint32_t ANEAdsControl::PlayVideoAd(const std::string& zoneAdID) {
  if (!ready) return informarError(ERROR_NOT_ALLOWED_OR_DISABLED);
  if (modeOS != 0) {
    // Shown all the same: the network answers a missing video with a finish without success.
    if (!extension()->isVideoAvailable(zoneAdID)) informarError(ERROR_STILL_WAITING_SERVER);
    extension()->showVideoAd(zoneAdID);
  }
  return ERROR_NONE;
}

void ANEAdsControl::atenderEventos() {
  // The extension can be missing even when ready is true, if reiniciarEstaticos ran after Init.
  if (!ready || modeOS == 0 || !extension()) return;
  using T = ExtensionAdColony::Evento::Tipo;
  for (const auto& e : extension()->eventosPendientes()) {
    switch (e.tipo) {
      case T::Disponibilidad: onAdAvailabilityChange(e.exito, e.zona); break;
      case T::Inicio: onAdStarted(); break;
      case T::Fin: onAdFinished(e.exito); break;
      case T::Recompensa: onV4VCReward(e.exito, e.nombre, e.cantidad); break;
    }
  }
}

void ANEAdsControl::onAdAvailabilityChange(bool available, const std::string& zone) {
  llamar(consola, std::string("AD ADCOLONY: AdAvailabilityChange available=") + (available ? "true" : "false") +
                      ",zone=" + zone);
  if (!available) {
    // The test stops the count at zero when a loss is announced with no earlier availability.
    if (numAdsAvailable > 0) --numAdsAvailable;
    return;
  }
  ++numAdsAvailable;
  adc_zoneReturned = zone;
  llamar(successAdAvailableCallback);
}

void ANEAdsControl::onAdStarted() {
  llamar(consola, "AD ADCOLONY: AdStarted");
  // Clears the previous ad's reward before the start callback, so that nobody reads it as this
  // ad's.
  adc_v4vc_virtualcurrencynameReturned.clear();
  adc_v4vc_amountReturned = 0;
  ++numAdsDisplayedAdColony;
  llamar(successAdStartCallback);
}

void ANEAdsControl::onAdFinished(bool success) {
  llamar(consola, std::string("AD ADCOLONY: AdFinished success=") + (success ? "true" : "false"));
  // Runs for any ending, and before the payment or the cancellation error, so listeners hear of
  // the end first.
  llamar(successAdFinishedCallback);
  if (success) llamar(successAdPaymentCallback);
  else informarError(ERROR_ADS_CANCELLED);
}

void ANEAdsControl::onV4VCReward(bool success, const std::string& name, uint32_t amount) {
  llamar(consola, std::string("AD ADCOLONY: V4VCReward success=") + (success ? "true" : "false") +
                      ",name=" + name + ",amount=" + std::to_string(amount));
  // Stored before the callback so that it can read them, and stored even when the reward failed or
  // is 0, in which case no payment is announced.
  adc_v4vc_virtualcurrencynameReturned = name;
  adc_v4vc_amountReturned = amount;
  if (success && amount > 0) llamar(successAdPaymentCallback);
}

}  // namespace brakmoor
