#pragma once
// The thin wrapper over the mobile core-services native extension, in the pattern of the advert
// wrapper: results arrive in static fields and callbacks, failures are numeric codes. The game
// itself only reads network_working.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/ExtensionCoreServices.h"

namespace brakmoor {

class ANECoreServices {
 public:
  static constexpr uint32_t ERROR_NONE = 0;
  static constexpr uint32_t ERROR_PLATFORM_NOT_SUPPORTED = 61;
  static constexpr uint32_t ERROR_NOT_ALLOWED_OR_DISABLED = 62;

  explicit ANECoreServices(int _mode = 0);

  bool coreServices_enableMotion = false;
  bool coreServices_enableCheckNetworkStatus = false;
  bool coreServices_enableMinimizedMaximizedEvents = false;
  bool startedMotion = false;
  bool ready = false;
  int modeOS;

  // ---- Shared by every instance ------------------------------------------------------------------
  static std::function<std::unique_ptr<ExtensionCoreServices>()> fabricaExtension;
  static std::function<void(const std::string&)> consola;
  static std::function<void()> eventNetworkChangedCallback;
  static std::function<void()> eventDialogFinishedCallback;
  static std::function<void()> eventMinimizedCallback;
  static std::function<void()> eventMaximizedCallback;
  static std::function<void(uint32_t)> errorMsgCallback;
  static uint32_t last_ads_error;
  static int network_working;  // -1 no reading yet, 1 reachable, 0 not
  static std::string network_type;
  static double roll, pitch, yaw, qw, qx, qy, qz;
  static std::string dialogReturnedContent;
  static std::string dialogReturnedContentPassword;
  static ExtensionCoreServices* extension();
  static void reiniciarEstaticos();

  bool GetReady() const { return ready; }
  int GetModeOS() const { return modeOS; }
  uint32_t Init();
  uint32_t RefreshDeviceMotionData();
  uint32_t ShowModalDialog(const std::string& title, const std::string& subtitle, const std::string& answer1,
                           const std::string& answer2, const std::string& answer3);
  uint32_t ShowModalDialogInput(const std::string& title, const std::string& subtitle,
                                const std::string& answer_ok, const std::string& answer_cancel,
                                int inputType = 0, int inputMaxLength = 1024);
  uint32_t Vibrate();

 private:
  uint32_t informarError(uint32_t codigo);
  // Not ready: 62; ready without an extension (mode 0): 61; else 0.
  uint32_t comprobarUso();
  static void cambioDeRed(const ExtensionCoreServices::LecturaRed& r);
};

}  // namespace brakmoor
