// The entry: reads the command line, then runs the game in a window or headless.
#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <limits>

#include "platform/Runner.h"
#include "core/Arranque.h"
#include "campania/ArranqueNivel.h"
#include "menus/Menus.h"
#include "platform/headless/Script.h"
#include "platform/web/Browser.h"
#include "services/ANEAdsControl.h"
#include "services/ExtensionAnunciosFalsa.h"

namespace {

// Splits at the first colon, so the file part may hold more of them: "120:out:a.png" gives 120 and
// "out:a.png". A missing colon, an empty frame or an empty file name is refused. Failures leave as
// CLI::ValidationError, which is a CLI::ParseError, so main reports them like any other
// command-line mistake.
std::pair<int, std::string> frameAndFile(const std::string& spec, const char* what) {
  auto colon = spec.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == spec.size())
    throw CLI::ValidationError(what, "expected FRAME:FILE, got '" + spec + "'");
  try {
    size_t used = 0;
    int f = std::stoi(spec.substr(0, colon), &used);
    // std::stoi stops quietly at the first character it can't use: "12x:a.png" reads 12 with used
    // at 2 while the colon is at 3, and the mismatch refuses it. This throw is caught just below
    // and becomes the same message as text with no number.
    if (used != colon || f < 0) throw std::invalid_argument(spec);
    return {f, spec.substr(colon + 1)};
  } catch (const std::invalid_argument&) {
    throw CLI::ValidationError(what, "bad frame number in '" + spec + "'");
  } catch (const std::out_of_range&) {
    throw CLI::ValidationError(what, "bad frame number in '" + spec + "'");
  }
}

}  // namespace

int main(int argc, char** argv) {
  plat::RunOptions o;
#ifdef __EMSCRIPTEN__
  // The browser build: its own target system, and its save in the folder the page keeps.
  o.system = "BROWSER";
  o.saveDir = plat::kBrowserSaveFolder;
#endif
  // The options write straight into the variables bound to them while parse runs, so those
  // variables have to be declared out here and live until the values are copied into o.
  CLI::App app{"Brakmoor"};
  app.add_flag("--headless", o.headless, "Run without a window or an audio device");
  app.add_option("--frames", o.frames, "Headless: number of frames to run")->check(CLI::NonNegativeNumber);
  // Read into a local and copied to o only when the option was given, which keeps an explicit seed
  // of 0 distinct from no seed.
  uint64_t seed = 0;
  auto* seedOpt = app.add_option("--seed", seed, "Random seed (0 to 18446744073709551615)")
                      ->check(CLI::Validator(
                          [](std::string& text) -> std::string {
                            // Digits only: the reader would take "-1" as the largest seed and wrap
                            // what is beyond 64 bits.
                            uint64_t v = 0;
                            const char* end = text.data() + text.size();
                            // at is where reading stopped: for "12a" it points at the "a", not at
                            // end, so the text is refused. A number over 64 bits is reported
                            // through ec instead.
                            auto [at, ec] = std::from_chars(text.data(), end, v);
                            if (text.empty() || ec != std::errc() || at != end)
                              return "expected a seed from 0 to 18446744073709551615, got '" + text + "'";
                            return "";
                          },
                          "0 to 2^64-1"));
  app.add_option("--system", o.system, "Target system")
      ->check(CLI::IsMember({"MOBILE", "BROWSER", "PC_DEBUG", "PC_RELEASE"}));
  std::string os, lang;
  auto* osOpt = app.add_option("--os", os, "Operating-system maker text (e.g. Android, iOS, Linux)");
  auto* langOpt = app.add_option("--device-language", lang, "Device language code (e.g. en, zh-CN)");
  std::string stageSize;
  app.add_option("--stage", stageSize, "Stage size WxH in device pixels");
  app.add_option("--save-dir", o.saveDir, "Folder for the saved game");
  app.add_option("--asset-dir", o.assetDir, "Folder of the built assets");
  app.add_option("--script", o.script, "Timed input script")->check(CLI::ExistingFile);
  std::vector<std::string> shots, dumps;
  app.add_option("--screenshot", shots, "FRAME:FILE.png (repeatable)");
  app.add_option("--dump", dumps, "FRAME:FILE.json (repeatable)");
  app.add_option("--level", o.level, "Start this level directly instead of the main menu")
      ->check(CLI::Range(-1, std::numeric_limits<int>::max()));
  app.add_option("--challenge", o.challenge,
                 "Start this challenge directly: 1 (4 minutes), 2 (8 minutes) or 3 (endless)")
      ->check(CLI::Range(1, 3));
  app.add_flag("--autoplay", o.autoplay, "Let the game play itself");
  app.add_flag("--autoplay-campaign", o.autoplayCampaign,
               "Let the game play itself from level to level: the next level after a win, a retry "
               "after a loss");
  app.add_option("--frame-rate", o.frameRate, "Frames per second (1 to 1000)")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            double fps = 0;
            // NaN fails both comparisons; CLI::Range would let it through.
            if (!CLI::detail::lexical_cast(text, fps) || !(fps >= 1 && fps <= 1000))
              return "expected a frame rate from 1 to 1000, got '" + text + "'";
            return "";
          },
          "1 to 1000"));

  std::string fakeAds;
  app.add_option("--fake-ads", fakeAds,
                 "Run as an Android phone (unless --os names one) whose video-advert network is "
                 "scripted: ready, later:N (ready N frames after start-up), never, fail (the video "
                 "ends without success) or unsupported")
      ->check(CLI::Validator(
          [](std::string& text) -> std::string {
            // Only checks the text here; the script is read again from the same text once parsing
            // has succeeded.
            return brakmoor::GuionAnuncios::leer(text) ? "" : "expected ready, later:N, never, fail or unsupported, got '" + text + "'";
          },
          "ready|later:N|never|fail|unsupported"));

  try {
    app.parse(argc, argv);
    // count() tells a given option from one left out, so the defaults in o survive when nothing
    // was passed.
    if (seedOpt->count()) o.seed = seed;
    if (osOpt->count()) o.os = os;
    if (langOpt->count()) o.deviceLanguage = lang;
    if (!stageSize.empty()) {
      auto x = stageSize.find('x');
      auto digits = [](const std::string& t) {
        // Five digits at most keeps std::stoi below from overflowing: the largest side is 99999.
        return !t.empty() && t.size() <= 5 && t.find_first_not_of("0123456789") == std::string::npos;
      };
      std::string ws = stageSize.substr(0, x), hs = x == std::string::npos ? "" : stageSize.substr(x + 1);
      // The order matters: std::stoi runs only after digits has accepted both halves, because on
      // an empty half it would throw std::invalid_argument, which the handler below doesn't catch.
      // "800x600" gives 800 and 600; "800" has no x, "1x2x3" leaves "2x3" as the height, and
      // "0x600" has a side below 1, so all three are refused.
      if (x == std::string::npos || !digits(ws) || !digits(hs) || std::stoi(ws) < 1 || std::stoi(hs) < 1)
        throw CLI::ValidationError("--stage", "expected WxH, got '" + stageSize + "'");
      o.stageWidth = std::stoi(ws);
      o.stageHeight = std::stoi(hs);
    }
    for (auto& s : shots) o.screenshots.push_back(frameAndFile(s, "--screenshot"));
    for (auto& s : dumps) o.dumps.push_back(frameAndFile(s, "--dump"));
    if (!fakeAds.empty()) {
      // Needs o.os already filled from --os. A maker text naming neither phone system, such as
      // "Linux", is replaced as well.
      if (!o.os || (o.os->find("Android") == std::string::npos && o.os->find("iOS") == std::string::npos))
        o.os = "Android";
      const int modo = o.os->find("iOS") != std::string::npos ? 1 : 2;
      // The dereference relies on the option's validator having accepted this same text. guion and
      // modo are captured by value because the factory is called after this block has ended. It
      // must be in place before the game runs.
      brakmoor::ANEAdsControl::fabricaExtension = [guion = *brakmoor::GuionAnuncios::leer(fakeAds), modo] {
        return std::make_unique<brakmoor::ExtensionAnunciosFalsa>(guion, modo);
      };
    }
  } catch (const CLI::ParseError& e) {
    int rc = app.exit(e);
    // A request for help also arrives as a ParseError, with exit code 0, and stays a success.
    // CLI11's various error codes are folded into 2, the same code that a failed run gives.
    return rc == 0 ? 0 : 2;
  }

  try {
    // Sets the menu factory and the bot's menu hook, so it has to come before the run that uses
    // them.
    brakmoor::Menus::registrar();
    return plat::runGame(o, brakmoor::ArranqueNivel::arrancarPartida);
  } catch (const plat::ScriptError& e) {
    std::cerr << "brakmoor: " << e.what() << "\n";
    return 2;
  } catch (const plat::RunError& e) {
    std::cerr << "brakmoor: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    // Anything else that escapes (no video system, a broken asset folder) is one line, not an abort.
    std::cerr << "brakmoor: " << e.what() << "\n";
    return 2;
  } catch (...) {
    // A thrown value that isn't a std::exception carries no message to print.
    std::cerr << "brakmoor: unknown error\n";
    return 2;
  }
}
