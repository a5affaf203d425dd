/*
 * Opens the game window, feeds its input to the stage and draws the stage into it. Each pump
 * drains SDL's event queue, converts mouse positions to drawable pixels and passes events on,
 * writing most kinds to the input log first when there is one. Presenting and taking a screenshot
 * both redraw the whole tree with a render target made for that call. The window and renderer live
 * as long as the object.
 */
#include "platform/sdl/SdlWindowBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "platform/Stage.h"
#include "platform/display/Image.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace plat {

// Works in whole thirds of the logical size. For a 480 x 800 screen on a 1920 x 1200 desktop, the
// height allows 3 * 1152 / 800 = 4 thirds and the width 12, so k is 4 and the window is 640 x
// 1067.
std::pair<int, int> SdlWindowBackend::defaultSize(int usableW, int usableH, int logicalW, int logicalH) {
  const int byHeight = 3 * (usableH - kTitleBar) / logicalH, byWidth = 3 * usableW / logicalW;
  const int k = std::max(1, std::min(byHeight, byWidth));
  // Rounded up: the fit then scales by the height, exactly k / 3 when the height is whole.
  return {(logicalW * k + 2) / 3, (logicalH * k + 2) / 3};
}

SdlWindowBackend::SdlWindowBackend(int logicalW, int logicalH, int requestedW, int requestedH) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("Cannot start the video system: ") + SDL_GetError());
  // Without a display SDL falls back to a driver with no screen, and a window nobody sees would
  // run for ever; those drivers serve only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  // An SDL_VIDEODRIVER that is set but empty counts as not asking.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  bool screenless = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (screenless && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("No display to open a window on; set DISPLAY or use --headless");
  }
  // Textures take their scale mode from this hint when they are created, so it is set before the
  // renderer exists. Nearest neighbour is the default, and the render target switches single
  // textures to linear.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  int w = requestedW, h = requestedH;
  if (w <= 0 || h <= 0) {
    // These starting values stand if the display's bounds cannot be read: they give k = 3, a
    // window of exactly the logical size.
    SDL_Rect usable{0, 0, logicalW, logicalH + kTitleBar};
    SDL_GetDisplayUsableBounds(0, &usable);
    std::tie(w, h) = defaultSize(usable.w, usable.h, logicalW, logicalH);
  }
  window_ = SDL_CreateWindow("Brakmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("Cannot open a window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("Cannot create a renderer: ") + SDL_GetError());
}

// Textures belong to their renderer, so pictures let go of theirs while it still exists. The
// renderer then goes before its window, and the video system last.
SdlWindowBackend::~SdlWindowBackend() {
  if (renderer_) {
    Image::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size is in drawable pixels, which on a high-DPI display can be more than the window's size
// in points.
std::pair<int, int> SdlWindowBackend::stageSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// A window 400 points wide with an 800 pixel output gives 2. The lower bound of 1 avoids dividing
// by zero.
double SdlWindowBackend::pixelScaleX() const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  return double(stageSize().first) / std::max(1, ww);
}

double SdlWindowBackend::pixelScaleY() const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  return double(stageSize().second) / std::max(1, wh);
}

// Scaling comes before logging, so the log and the stage get the same coordinates.
void SdlWindowBackend::pointer(Stage& stage, ScriptCommand::Kind kind, double x, double y) {
  x *= pixelScaleX();
  y *= pixelScaleY();
  if (inputLog_) inputLog_->addPointer(stage, kind, x, y);
  using K = ScriptCommand::Kind;
  if (kind == K::Down) stage.pointerDown(x, y);
  else if (kind == K::Up) stage.pointerUp(x, y);
  else stage.pointerMove(x, y);
}

void SdlWindowBackend::record(ScriptCommand::Kind kind, int keyCode, bool gained) {
  if (!inputLog_) return;
  ScriptCommand c;
  c.kind = kind;
  c.keyCode = keyCode;
  c.gained = gained;
  inputLog_->add(c);
}

// Returns false as soon as a quit event is met, leaving later events in the queue. Otherwise it
// returns true once the queue is empty.
bool SdlWindowBackend::pumpEvents(Stage& stage) {
  using K = ScriptCommand::Kind;
  auto focus = [&](bool gained) {
    record(K::Focus, 0, gained);
    stage.focusChanged(gained);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEMOTION: pointer(stage, K::Move, e.motion.x, e.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(stage, K::Down, e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) pointer(stage, K::Up, e.button.x, e.button.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.repeat) break;  // holding a key must not toggle things over and over
        int code = gameKeyCode(e.key.keysym.sym);
        // Keys without a game code are neither logged nor delivered.
        if (code < 0) break;
        record(e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp, code);
        if (e.type == SDL_KEYDOWN) stage.keyDown(code);
        else stage.keyUp(code);
        break;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            // The size is asked of the renderer because the event carries window points, while the
            // stage is laid out in pixels.
            auto [w, h] = stageSize();
            if (inputLog_) {
              ScriptCommand c;
              c.kind = K::Resize;
              c.x = w;
              c.y = h;
              inputLog_->add(c);
            }
            stage.resize(w, h);
            break;
          }
          case SDL_WINDOWEVENT_FOCUS_GAINED: focus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: focus(false); break;
          case SDL_WINDOWEVENT_LEAVE: stage.pointerLeave(); break;
          default: break;
        }
        break;
      // On mobile systems, going to the background is treated like losing focus.
      case SDL_APP_WILLENTERBACKGROUND: focus(false); break;
      case SDL_APP_DIDENTERFOREGROUND: focus(true); break;
      default: break;
    }
  }
  return true;
}

void SdlWindowBackend::present(Stage& stage) {
  SdlRenderTarget target(renderer_);
  target.renderTree(stage);
  SDL_RenderPresent(renderer_);
}

void SdlWindowBackend::screenshot(Stage& stage, const std::string& path) {
  SdlRenderTarget target(renderer_);
  // The tree is drawn afresh and read back before presenting, because the back buffer's contents
  // are not defined after a present.
  target.renderTree(stage);
  auto [w, h] = stageSize();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error("Cannot capture the window");
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
  SDL_RenderPresent(renderer_);
  // Writing throws on failure, so the surface is freed on that path too before the error goes on
  // to the caller.
  try {
    writePngFile(s, path);
  } catch (...) {
    SDL_FreeSurface(s);
    throw;
  }
  SDL_FreeSurface(s);
}

void SdlWindowBackend::showFatalError(const std::string& message) {
  // Best effort: the player may have started the game without a terminal to read stderr.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brakmoor", message.c_str(), window_);
}

}  // namespace plat
