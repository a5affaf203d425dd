#pragma once
// No window and no audio device: frames run back to back, pictures come from a software renderer.
#include "platform/Backend.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace plat {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int width, int height);
  ~HeadlessBackend() override;
  std::pair<int, int> stageSize() const override { return {width_, height_}; }
  bool pumpEvents(Stage&) override { return true; }
  void present(Stage&) override {}
  void screenshot(Stage& stage, const std::string& path) override;
  bool paced() const override { return false; }

 private:
  void ensureCanvas(int w, int h);
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Renders a tree into a new RGBA surface of the given size (the caller frees it).
SDL_Surface* renderToSurface(const class DisplayObject& root, int width, int height);

}  // namespace plat
