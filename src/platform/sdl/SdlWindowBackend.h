#pragma once
// A resizable portrait window with an accelerated renderer (software as a fallback).
#include "platform/Backend.h"
#include "platform/InputLog.h"

struct SDL_Window;
struct SDL_Renderer;

namespace plat {

class SdlWindowBackend : public Backend {
 public:
  // Window sized to fit the display at the given logical aspect (width / height).
  explicit SdlWindowBackend(double aspect, int requestedW = 0, int requestedH = 0);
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
