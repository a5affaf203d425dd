#include "platform/Runner.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "platform/CrashReport.h"
#include "platform/InputLog.h"
#include "platform/Stage.h"
#include "platform/display/Fonts.h"
#include "platform/display/Image.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/Script.h"
#include "platform/headless/StateDump.h"
#include "platform/sdl/SdlWindowBackend.h"
#include "platform/FastPaths.h"
#include "platform/storage/DurableWriter.h"
#include "platform/storage/SharedObject.h"
#include "platform/tween/TweenClock.h"
#include "platform/web/Browser.h"

namespace plat {

namespace {

std::vector<std::function<void(double)>>& frameHooks() {
  static std::vector<std::function<void(double)>> hooks;
  return hooks;
}

std::vector<std::function<void()>>& shutdownHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

void writeDump(Stage& stage, uint64_t frame, const std::string& path) {
  nlohmann::json j = StateDump::collect();
  j["frame"] = frame;
  j["frameRate"] = stage.frameRate();
  j["stage"] = {{"width", stage.stageWidth()}, {"height", stage.stageHeight()}};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw RunError("Cannot write dump '" + path + "'");
  out << j.dump(2) << "\n";
  if (!out) throw RunError("Cannot write dump '" + path + "'");
}

void takeScreenshot(Backend& backend, Stage& stage, const std::string& path) {
  try {
    backend.screenshot(stage, path);
  } catch (const std::exception& e) {
    throw RunError(e.what());
  }
}

// Logical (640-wide) coordinates to stage pixels, through the game's root clip.
Point toStage(Stage& stage, double x, double y) {
  if (auto root = stage.logicalRoot()) return root->localToGlobal({x, y});
  return {x, y};
}

// Screenshots, dumps and quit are outputs of the script, not input to the game.
bool isInput(ScriptCommand::Kind k) {
  using K = ScriptCommand::Kind;
  return k != K::Screenshot && k != K::Dump && k != K::Quit;
}

void apply(const ScriptCommand& c, Stage& stage, Backend& backend, InputLog& inputs, bool& quit) {
  using K = ScriptCommand::Kind;
  if (isInput(c.kind)) inputs.add(c);
  switch (c.kind) {
    case K::Down: {
      Point p = toStage(stage, c.x, c.y);
      stage.pointerDown(p.x, p.y);
      break;
    }
    case K::Move: {
      Point p = toStage(stage, c.x, c.y);
      stage.pointerMove(p.x, p.y);
      break;
    }
    case K::Up: {
      Point p = toStage(stage, c.x, c.y);
      stage.pointerUp(p.x, p.y);
      break;
    }
    case K::Key:
      stage.keyDown(c.keyCode);
      stage.keyUp(c.keyCode);
      break;
    case K::KeyDown: stage.keyDown(c.keyCode); break;
    case K::KeyUp: stage.keyUp(c.keyCode); break;
    case K::Focus: stage.focusChanged(c.gained); break;
    case K::Resize: stage.resize(int(c.x), int(c.y)); break;
    case K::Screenshot: takeScreenshot(backend, stage, c.file); break;
    case K::Dump: writeDump(stage, stage.frameCount(), c.file); break;
    case K::Quit: quit = true; break;
    case K::Autoplay: applyAutoplay(c.gained); break;
  }
}

}  // namespace

void addFrameHook(std::function<void(double)> hook) { frameHooks().push_back(std::move(hook)); }
void addShutdownHook(std::function<void()> hook) { shutdownHooks().push_back(std::move(hook)); }
void clearFrameHooks() {
  frameHooks().clear();
  shutdownHooks().clear();
}

std::string assetFolder(const RunOptions& o) {
  if (!o.assetDir.empty()) return o.assetDir;
  return BRAKMOOR_ASSET_DIR;
}

namespace {

// A test facility: BRAKMOOR_TEST_FAIL_AT_FRAME=N makes frame N throw, as a broken invariant
// would, to check the way a failing frame ends the run.
void addTestFailure() {
  const char* at = std::getenv("BRAKMOOR_TEST_FAIL_AT_FRAME");
  if (!at || !*at) return;
  uint64_t frame = std::strtoull(at, nullptr, 10);
  auto count = std::make_shared<uint64_t>(0);
  addFrameHook([frame, count](double) {
    if ((*count)++ == frame) throw std::logic_error("test failure at frame " + std::to_string(frame));
  });
}

struct Frames {
  const RunOptions& o;
  const std::vector<ScriptCommand>& script;
  Stage& stage;
  Backend& backend;
  InputLog& inputs;
  uint64_t frame = 0;  // the frame running, for the report when one fails
  size_t next = 0;     // the next script command
  // Headless runs stop at --frames, at the script's quit, or after the script's last frame.
  int64_t lastFrame = -1;
};

// One frame: input, the frame hooks, the stage's frame, the frame's outputs. False: the run ends
// (the user quit, the script or the frames ran out); the frame counter then stays on that frame.
bool runFrame(Frames& run) {
  auto& [o, script, stage, backend, inputs, frame, next, lastFrame] = run;
  if (o.headless && int64_t(frame) >= lastFrame) return false;
  inputs.setFrame(frame);
  if (!backend.pumpEvents(stage)) return false;
  bool quit = false;
  while (next < script.size() && uint64_t(script[next].frame) == frame && !quit)
    apply(script[next++], stage, backend, inputs, quit);
  if (quit) return false;
  double dt = 1.0 / stage.frameRate();
  for (auto& hook : frameHooks()) hook(dt);
  stage.advanceFrame();
  for (auto& [f, file] : o.screenshots)
    if (uint64_t(f) == frame) takeScreenshot(backend, stage, file);
  for (auto& [f, file] : o.dumps)
    if (uint64_t(f) == frame) writeDump(stage, frame, file);
  ++frame;
  return true;
}

void startFrames(Frames& run) {
  run.lastFrame = run.o.frames;
  if (run.o.headless && run.lastFrame < 0)
    run.lastFrame = run.script.empty() ? 1 : int64_t(run.script.back().frame) + 1;
}

// The frame loop with its pacing.
void runFrames(Frames& run) {
  startFrames(run);
  using clock = std::chrono::steady_clock;
  auto due = clock::now();
  while (runFrame(run)) {
    if (run.backend.paced()) {
      run.backend.present(run.stage);
      // Fixed-rate pacing; after a long stall, drop the backlog instead of racing to catch up.
      double dt = 1.0 / run.stage.frameRate();
      due += std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(dt));
      auto now = clock::now();
      // Pictures not drawn yet are decoded in spare time, one a frame, before play needs them.
      if (due - now > std::chrono::milliseconds(4) && Image::decodeNextWaiting()) now = clock::now();
      if (due > now) std::this_thread::sleep_until(due);
      else if (now - due > std::chrono::milliseconds(250)) due = now;
    }
  }
}

// A frame threw: the game's state can no longer be trusted. Nothing more is saved, a report goes
// beside the save, and the player is told once.
int failSafely(const std::string& what, const Frames& run) {
  SharedObject::freezeWrites();
  std::string message = "internal error at frame " + std::to_string(run.frame) + " (" +
                        CrashReport::context() + "): " + what + ". The saved game was left as it was";
  std::string problem;
  auto report = CrashReport::gather(what, run.frame, run.o, run.inputs.script());
  if (auto path = CrashReport::write(SharedObject::folder(), report, problem))
    message += "; crash report: " + path->string();
  else
    message += "; no crash report could be written (" + problem + ")";
  std::cerr << "brakmoor: " << message << "\n";
  run.backend.showFatalError(message);
  return kInternalErrorStatus;
}

// Once every save has ended: the last one failing means the progress since the last good one
// is not on disk, whatever was said when it failed.
void warnOfLastSave() {
  DurableWriter::instance().wait();
  if (DurableWriter::instance().lastFailed())
    std::cerr << "brakmoor: storage: the last save failed; the progress it held is not on disk\n";
}

void shutDown(Stage& stage) {
  for (auto it = shutdownHooks().rbegin(); it != shutdownHooks().rend(); ++it) (*it)();
  StateDump::clear();
  CrashReport::clearContext();
  resetTweens();
  clearFrameHooks();
  stage.removeChildren();
  stage.frames().clear();
}

#ifdef __EMSCRIPTEN__
// The page owns the loop and calls back once per animation frame; the run outlives runGame, so
// what its frames use lives as long as the page.
int runInPage(const RunOptions& o, std::vector<ScriptCommand> script, std::unique_ptr<Backend> backend,
              std::shared_ptr<Stage> stage) {
  struct Page {
    RunOptions o;
    std::vector<ScriptCommand> script;
    std::unique_ptr<Backend> backend;
    std::shared_ptr<Stage> stage;
    InputLog inputs;
    std::optional<Frames> run;
  };
  auto* page = new Page{o, std::move(script), std::move(backend), std::move(stage), {}, {}};
  page->backend->recordInputInto(&page->inputs);
  page->run.emplace(Frames{page->o, page->script, *page->stage, *page->backend, page->inputs});
  startFrames(*page->run);
  auto frame = [page] {
    try {
      return runFrame(*page->run);
    } catch (const RunError& e) {
      std::cerr << "brakmoor: " << e.what() << "\n";
    } catch (const std::exception& e) {
      failSafely(e.what(), *page->run);
    } catch (...) {
      failSafely("unknown exception", *page->run);
    }
    return false;
  };
  runInBrowser(page->stage->frameRate(), frame, [page] {
    page->backend->present(*page->stage);
    Image::decodeNextWaiting();  // pictures not drawn yet, one a frame, before play needs them
  });
  return 0;
}
#endif

}  // namespace

int runGame(const RunOptions& o, const StartGame& start) {
  std::vector<ScriptCommand> script;
  // A ScriptError or ScriptFileError is a failure of the input, before anything starts.
  if (!o.script.empty()) script = parseScript(readScriptFile(o.script));

  if (SDL_Init(0) != 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
  Fonts::instance().useGameFonts(assetFolder(o));
  std::unique_ptr<Backend> backend;
  if (o.headless) {
    int w = o.stageWidth > 0 ? o.stageWidth : 640;
    int h = o.stageHeight > 0 ? o.stageHeight : 960;
    backend = std::make_unique<HeadlessBackend>(w, h);
  } else {
    auto [w, h] = browserCanvasSize();  // none outside a browser: the window fits the display
    backend = std::make_unique<SdlWindowBackend>(640, 960, o.stageWidth > 0 ? o.stageWidth : w,
                                                 o.stageHeight > 0 ? o.stageHeight : h);
  }
  auto [w, h] = backend->stageSize();
  auto stage = Stage::create(w, h, o.frameRate);
  stage->setTouchMode(o.system == "MOBILE");
  start(stage, o);
  addTestFailure();

#ifdef __EMSCRIPTEN__
  if (!o.headless) return runInPage(o, std::move(script), std::move(backend), stage);
#endif
  InputLog inputs;
  backend->recordInputInto(&inputs);
  Frames run{o, script, *stage, *backend, inputs};
  int status = 0;
  try {
    // Saves made during play finish on the writer's thread; all are on disk once the frames end.
    struct BackgroundSaves {
      BackgroundSaves() { DurableWriter::instance().setInBackground(fastPathsEnabled()); }
      ~BackgroundSaves() { DurableWriter::instance().setInBackground(false); }
    } saves;
    runFrames(run);
  } catch (const RunError&) {
    warnOfLastSave();
    throw;  // an unwritable screenshot or dump: the run's own outputs, not the game's state
  } catch (const std::exception& e) {
    status = failSafely(e.what(), run);
  } catch (...) {
    status = failSafely("unknown exception", run);
  }
  warnOfLastSave();
  try {
    shutDown(*stage);
  } catch (const std::exception&) {
    if (status == 0) throw;  // a clean run that fails to close is a failure of its own
  }
  backend.reset();
  Fonts::instance().shutdown();
  SDL_Quit();
  return status;
}

}  // namespace plat
