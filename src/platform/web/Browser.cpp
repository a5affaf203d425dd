#include "platform/web/Browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/headless/StateDump.h"
#include "platform/storage/SharedObject.h"
#endif

#ifdef __EMSCRIPTEN__

namespace plat {

namespace {

struct Loop {
  double frameRate;
  std::function<bool()> frame;
  std::function<void()> present;
  double last = -1;  // ms of the last callback
  double owed = 0;   // frames due and not yet run
  uint64_t frames = 0;
  bool presented = false;
};

Loop* theLoop = nullptr;

void tick(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  double now = emscripten_get_now();
  if (loop->last < 0) loop->last = now - 1000.0 / loop->frameRate;
  loop->owed += (now - loop->last) * loop->frameRate / 1000.0;
  loop->last = now;
  // A hidden tab gets no callbacks; back, it goes on instead of racing through the missed time.
  loop->owed = std::min(loop->owed, 4.0);
  bool ran = false;
  // A little slack, so a display at the game's own rate runs one frame a callback despite jitter.
  while (loop->owed > 0.8) {
    loop->owed -= 1;
    if (!loop->frame()) {
      emscripten_cancel_main_loop();
      return;
    }
    ++loop->frames;
    ran = true;
  }
  if (!ran) return;
  loop->present();
  if (!loop->presented) {
    loop->presented = true;
    EM_ASM(Module.brakmoorFirstFrame = performance.now(););  // ms since the page began to load
  }
}

std::string& dumpText() {
  static std::string text;
  return text;
}

}  // namespace

std::pair<int, int> browserCanvasSize() {
  double w = 0, h = 0;
  if (emscripten_get_element_css_size("#canvas", &w, &h) != EMSCRIPTEN_RESULT_SUCCESS || w < 1 || h < 1)
    return {640, 1036};
  return {int(std::lround(w)), int(std::lround(h))};
}

void runInBrowser(double frameRate, std::function<bool()> frame, std::function<void()> present) {
  theLoop = new Loop{frameRate, std::move(frame), std::move(present)};
  EM_ASM(if (Module.brakmoorStarted) Module.brakmoorStarted(););
  emscripten_set_main_loop_arg(tick, theLoop, 0, 0);
}

std::optional<bool> browserHoldsSaveLock() {
  const int held = EM_ASM_INT({ return Module.brakmoorSaveLock === undefined ? -1 : Module.brakmoorSaveLock ? 1 : 0; });
  if (held < 0) return std::nullopt;
  return held == 1;
}

void keepSaveInBrowser() {
  EM_ASM(if (Module.brakmoorSyncOut) Module.brakmoorSyncOut(););
}

}  // namespace plat

// For the page and its tests: the frames run so far, and the running game's state (the JSON the
// headless dump writes).
extern "C" EMSCRIPTEN_KEEPALIVE double brakmoor_frames() { return plat::theLoop ? double(plat::theLoop->frames) : 0; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* brakmoor_dump() {
  nlohmann::json j = plat::StateDump::collectSafely();
  j["frame"] = plat::theLoop ? plat::theLoop->frames : 0;
  plat::dumpText() = j.dump();
  return plat::dumpText().c_str();
}

#else

namespace plat {

std::pair<int, int> browserCanvasSize() { return {0, 0}; }
void runInBrowser(double, std::function<bool()>, std::function<void()>) {}
std::optional<bool> browserHoldsSaveLock() { return std::nullopt; }
void keepSaveInBrowser() {}

}  // namespace plat

#endif
