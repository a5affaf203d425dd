#pragma once
// Draws the display list with an SDL renderer (window or software surface).
#include "platform/display/RenderTarget.h"

struct SDL_Renderer;

namespace plat {

class DisplayObject;

class SdlRenderTarget : public RenderTarget {
 public:
  explicit SdlRenderTarget(SDL_Renderer* r);
  void drawImage(const Image& img, const RectI& src, const Matrix& m, double alpha,
                 const ColorTransform& ct) override;
  void fillRect(const Rect& r, const Matrix& m, uint32_t rgb, double alpha,
                const ColorTransform& ct) override;
  // Clears to black and draws the whole tree.
  void renderTree(const DisplayObject& root);
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Renderer* renderer_;
  bool software_ = false;  // stretches in software: scaled cells are drawn from a cache
};

}  // namespace plat
