/*
 * Answers questions about the device from one process-wide set of overrides first, and from SDL
 * when none is set. An override stays until it is replaced or cleared.
 */
#include "platform/device/Device.h"

#include <SDL.h>

#include <cstring>

namespace plat {

namespace {

struct Overrides {
  std::optional<std::string> manufacturer;
  std::optional<std::string> language;
};

Overrides& overrides() {
  static Overrides o;
  return o;
}

}  // namespace

std::string Device::manufacturer() {
  if (overrides().manufacturer) return *overrides().manufacturer;
  return SDL_GetPlatform();
}

std::optional<std::string> Device::language() {
  if (auto& code = overrides().language) {
    // A set but empty override ends the search here, without asking SDL. Any other override is
    // returned as given, without passing through composeCode.
    if (code->empty()) return std::nullopt;
    return *code;
  }
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return std::nullopt;
  std::optional<std::string> code;
  // SDL lists locales by preference, so only the first counts. The code is built as a new string
  // before the list is freed.
  if (locales[0].language) code = composeCode(locales[0].language, locales[0].country);
  SDL_free(locales);
  return code;
}

void Device::setManufacturer(std::optional<std::string> text) { overrides().manufacturer = std::move(text); }

void Device::setLanguage(std::optional<std::string> code) { overrides().language = std::move(code); }

void Device::clearOverrides() { overrides() = {}; }

std::optional<std::string> Device::composeCode(const char* language, const char* country) {
  if (!language || !*language || std::strcmp(language, "C") == 0 || std::strcmp(language, "POSIX") == 0)
    return std::nullopt;
  std::string code = language;
  // "pt" with "BR" gives "pt-BR"; without a country it stays "pt".
  if (country && *country) code += std::string("-") + country;
  return code;
}

}  // namespace plat
