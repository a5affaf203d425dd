/*
 * Draws a display tree into a plain memory surface through SDL's software renderer.
 * HeadlessBackend keeps one surface and renderer across screenshots and replaces both when the
 * stage size changes, while renderToSurface makes its own pair and hands the surface to the
 * caller. In both, the surface must outlive the renderer that draws into it.
 */
#include "platform/headless/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/Stage.h"
#include "platform/display/Image.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace plat {

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {}

HeadlessBackend::~HeadlessBackend() {
  if (renderer_) {
    Image::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessBackend::ensureCanvas(int w, int h) {
  if (surface_ && surface_->w == w && surface_->h == h) return;
  if (renderer_) {
    Image::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) throw std::runtime_error("Cannot create the headless canvas");
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) throw std::runtime_error(std::string("Software renderer: ") + SDL_GetError());
  // SDL reads this hint when a texture is created, so it covers textures made after this point.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
}

void HeadlessBackend::screenshot(Stage& stage, const std::string& path) {
  width_ = stage.stageWidth();
  height_ = stage.stageHeight();
  ensureCanvas(width_, height_);
  SdlRenderTarget target(renderer_);
  target.renderTree(stage);
  // SDL may queue draw calls, so the present flushes them into surface_ before its pixels are
  // encoded.
  SDL_RenderPresent(renderer_);
  writePngFile(surface_, path);
}

SDL_Surface* renderToSurface(const DisplayObject& root, int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  {
    // The inner block ends the target's life while its renderer still exists.
    SdlRenderTarget target(r);
    target.renderTree(root);
    SDL_RenderPresent(r);
  }
  Image::releaseRenderer(r);
  SDL_DestroyRenderer(r);
  return s;
}

}  // namespace plat
