#pragma once
// A resizable portrait window with an accelerated renderer (software as a fallback).
#include "platform/Backend.h"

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

 private:
  // Window points to drawable pixels (high-DPI displays).
  double pixelScaleX() const;
  double pixelScaleY() const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace plat
