// Device information: the maker text and the language code, and their overrides.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/device/Device.h"

using plat::Device;

namespace {

// Overrides are set through static calls on Device and would outlast the test that made them, so
// TearDown drops them even when an expectation has failed.
class DeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { Device::clearOverrides(); }
};

// Sets the locale variables (SDL reads LANG and LANGUAGE) for the length of one test.
class LocaleEnv {
 public:
  // All four variables are saved and unset first, so the host's own locale can't leak into a test.
  // A null lang then leaves every one of them unset, which is the case of no locale at all.
  explicit LocaleEnv(const char* lang) {
    for (auto name : kNames) {
      const char* v = getenv(name);
      // The text is copied because a later setenv or unsetenv may invalidate getenv's pointer.
      // nullopt keeps "was unset" apart from "was empty", so the destructor can restore either.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
    if (lang) setenv("LANG", lang, 1);
  }
  ~LocaleEnv() {
    for (size_t i = 0; i < std::size(kNames); ++i) {
      if (saved_[i])
        setenv(kNames[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kNames[i]);
    }
  }

 private:
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

}  // namespace

TEST_F(DeviceTest, MakerTextComesFromTheSystemUnlessOverridden) {
  EXPECT_EQ(Device::manufacturer(), SDL_GetPlatform());
#ifdef __linux__
  EXPECT_EQ(Device::manufacturer(), "Linux");
#endif
  Device::setManufacturer("Android");
  EXPECT_EQ(Device::manufacturer(), "Android");
  Device::setManufacturer(std::nullopt);
  EXPECT_EQ(Device::manufacturer(), SDL_GetPlatform());
}

TEST_F(DeviceTest, CodesAreComposedAsLanguageAndCountry) {
  struct Case {
    const char* language;
    const char* country;
    std::optional<std::string> code;
  };
  // A null and an empty country both leave the bare language, without a hyphen. Without a language
  // there is no code, even if a country is given, and "C" and "POSIX" count as no language.
  const Case cases[] = {
      {"en", "US", "en-US"}, {"zh", "CN", "zh-CN"}, {"de", nullptr, "de"}, {"ja", "", "ja"},
      {"", "US", std::nullopt}, {nullptr, nullptr, std::nullopt}, {"C", nullptr, std::nullopt},
      {"POSIX", nullptr, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Device::composeCode(c.language, c.country), c.code)
        << (c.language ? c.language : "null") << " " << (c.country ? c.country : "null");
}

TEST_F(DeviceTest, LanguageComesFromTheUsersLocale) {
  {
    // The inner scopes matter: each LocaleEnv restores the environment before the next one saves
    // it.
    LocaleEnv env("de_DE.UTF-8");
    EXPECT_EQ(Device::language(), "de-DE");
  }
  {
    LocaleEnv env("ja");
    EXPECT_EQ(Device::language(), "ja");
  }
  {
    LocaleEnv env(nullptr);
    EXPECT_EQ(Device::language(), std::nullopt);
  }
}

TEST_F(DeviceTest, LanguageOverrideWinsAndEmptyMeansNone) {
  LocaleEnv env("de_DE.UTF-8");
  Device::setLanguage("pt-BR");
  EXPECT_EQ(Device::language(), "pt-BR");
  // An empty override still hides the de_DE locale; only clearing the overrides lets it show
  // again.
  Device::setLanguage("");
  EXPECT_EQ(Device::language(), std::nullopt);
  Device::clearOverrides();
  EXPECT_EQ(Device::language(), "de-DE");
}
