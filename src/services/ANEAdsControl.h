#pragma once
// The thin wrapper over the video-advert network's native extension: it hides the platform
// differences, reports every failure as a numeric code and hands the network's events to
// whoever set one of the static callbacks. The identifiers come from the hub's settings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ExtensionAdColony.h"

namespace brakmoor {

class ANEAdsControl {
 public:
  static constexpr uint32_t ERROR_NONE = 0;
  static constexpr uint32_t ERROR_PLATFORM_NOT_SUPPORTED = 41;
  static constexpr uint32_t ERROR_NOT_ALLOWED_OR_DISABLED = 42;
  static constexpr uint32_t ERROR_STILL_WAITING_SERVER = 43;
  static constexpr uint32_t ERROR_ADS_CONNECTION_FAILED = 51;
  static constexpr uint32_t ERROR_ADS_NOT_FOUND = 52;
  static constexpr uint32_t ERROR_ADS_CANCELLED = 53;

  // 0 none, 1 iOS, 2 Android, 3 Android with the "amazon" store.
  explicit ANEAdsControl(int _mode = 0);

  std::string adcolony_your_ads_strategy_version = "1.0";
  std::string adcolony_cur_app_id;
  uint32_t numAdsDisplayedAdColony = 0;
  bool ready = false;
  int modeOS;
  uint32_t numAdsAvailable = 0;
  std::vector<std::string> adcolony_cur_video_zone_array;

  // ---- Shared by every instance ------------------------------------------------------------------
  // Makes the platform's extension; none (or an unsupported one) leaves Init at 41.
  static std::function<std::unique_ptr<ExtensionAdColony>()> fabricaExtension;
  // Where the development console lines go (the hub's console trace); none: nowhere.
  static std::function<void(const std::string&)> consola;
  static std::function<void()> successAdAvailableCallback;
  static std::function<void()> successAdStartCallback;
  static std::function<void()> successAdFinishedCallback;
  static std::function<void()> successAdPaymentCallback;
  static std::function<void(uint32_t)> errorMsgCallback;
  static uint32_t last_ads_error;
  static std::string adc_zoneReturned;
  static std::string adc_v4vc_virtualcurrencynameReturned;
  static uint32_t adc_v4vc_amountReturned;
  // The extension made by the first successful Init in modes 1 to 3, or null.
  static ExtensionAdColony* extension();
  // Back to the state before any instance (a new hub): the extension, callbacks and results go;
  // the factory stays.
  static void reiniciarEstaticos();

  bool GetReady() const { return ready; }
  int GetModeOS() const { return modeOS; }
  uint32_t GetNumAdsAvailable() const { return numAdsAvailable; }
  uint32_t GetNumAdsDisplayed(const std::string& partner) const;
  uint32_t Init();
  uint32_t CheckAdReady(const std::string& zoneAdID);
  uint32_t PlayVideoAd(const std::string& zoneAdID);

  // Hands the extension's queued events to their handlers; the hub calls it once a frame.
  void atenderEventos();

 private:
  uint32_t informarError(uint32_t codigo);
  void onAdAvailabilityChange(bool available, const std::string& zone);
  void onAdStarted();
  void onAdFinished(bool success);
  void onV4VCReward(bool success, const std::string& name, uint32_t amount);
};

}  // namespace brakmoor
