#pragma once
// The build's constants and settings. The hub derives from this, so every class reads them
// through the hub. The switches are plain fields so that a deployment or a test can choose
// another build; nothing in the game changes them while it runs.
#include <string>

namespace brakmoor {

class Configuracion {
 public:
  static constexpr int WIDTHAPP = 640;
  static constexpr int program_data_version = 10002;

  std::string version = "v1.0.2";
  // "MOBILE", "BROWSER", "PC_DEBUG" or "PC_RELEASE"; the desktop executable defaults to the last.
  std::string system = "PC_RELEASE";
  int MASTER = 1;
  int RELEASE_TO_MANUFACTURING = 1;
  bool EXTRASACTIVADOS = true;
  bool VIDEOSACTIVADOS = false;
  std::string SPECIAL_STORE = "";
  int FORCE_NO_SOUND = 0;
  std::string FORCE_UNIQUE_INITIAL_LANGUAGE = "";
  int LANGUAGE_ENGLISH_AVAILABLE = 1;
  int LANGUAGE_GERMAN_AVAILABLE = 1;
  int LANGUAGE_SPANISH_AVAILABLE = 1;
  int LANGUAGE_CHINESE_AVAILABLE = 1;
  int LANGUAGE_KOREAN_AVAILABLE = 1;
  int LANGUAGE_JAPANESE_AVAILABLE = 1;
  int CHALLENGE1_NOT_VISIBLE = 0;
  int CHALLENGE2_NOT_VISIBLE = 0;
  int CHALLENGE3_NOT_VISIBLE = 0;
  int CHALLENGE1_ALWAYS_UNLOCKED = 0;
  int CHALLENGE2_ALWAYS_UNLOCKED = 0;
  int CHALLENGE3_ALWAYS_UNLOCKED = 0;
  int ADS_VIDEOREWARD_ACTIVE = 1;

  // Deployment settings of the video-advert service; empty unless a deployment provides them.
  std::string ADCOLONY_APPID_IOS;
  std::string ADCOLONY_APPID_ANDROID_GOOGLEPLAY;
  std::string ADCOLONY_APPID_ANDROID_AMAZON;
  std::string ADCOLONY_VIDEOZONE1_IOS;
  std::string ADCOLONY_VIDEOZONE1_ANDROID_GOOGLEPLAY;
  std::string ADCOLONY_VIDEOZONE1_ANDROID_AMAZON;

  // Whether `s` is one of the four build targets.
  static bool sistemaValido(const std::string& s) {
    return s == "MOBILE" || s == "BROWSER" || s == "PC_DEBUG" || s == "PC_RELEASE";
  }
};

}  // namespace brakmoor
