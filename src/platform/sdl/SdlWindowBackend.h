#pragma once
// A resizable portrait window with an accelerated renderer (software as a fallback).
#include "platform/Backend.h"
#include "platform/InputLog.h"

struct SDL_Window;
struct SDL_Renderer;

namespace plat {

class SdlWindowBackend : public Backend {
 public:
  // Window of the requested size, or sized to fit the display (defaultSize) for the logical screen.
  SdlWindowBackend(int logicalW, int logicalH, int requestedW = 0, int requestedH = 0);
  // The largest window showing the logical screen at a scale of thirds (2/3, 1, 4/3, 5/3, 2...),
  // so that every art pixel, three logical pixels, is a whole number of screen pixels, that fits
  // the usable desktop with room for the window's title bar; the scale is at least 1/3.
  static std::pair<int, int> defaultSize(int usableW, int usableH, int logicalW, int logicalH);
  static constexpr int kTitleBar = 48;
  ~SdlWindowBackend() override;
  std::pair<int, int> stageSize() const override;
  bool pumpEvents(Stage& stage) override;
  void present(Stage& stage) override;
  void screenshot(Stage& stage, const std::string& path) override;
  bool paced() const override { return true; }
  void showFatalError(const std::string& message) override;

 private:
  // Window points to drawable pixels (high-DPI displays).
  double pixelScaleX() const;
  double pixelScaleY() const;
  // Delivers one pointer event in stage pixels and records it.
  void pointer(Stage& stage, ScriptCommand::Kind kind, double x, double y);
  void record(ScriptCommand::Kind kind, int keyCode = 0, bool gained = false);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace plat
