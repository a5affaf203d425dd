/*
 * Owns one RGBA surface and builds up to two textures from it on demand, for one renderer at a
 * time. The surface stays for the object's whole life, so dropped textures can be made again. Live
 * pictures are listed in a shared set, through which releaseRenderer reaches those tied to a
 * renderer about to go.
 */
#include "platform/display/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>
#include <stdexcept>

#include "platform/sdl/ScaledCells.h"

namespace plat {

namespace {
// Never destroyed: pictures held by other statics may outlive it at exit.
std::set<const Image*>& liveImages() {
  static auto* s = new std::set<const Image*>;
  return *s;
}
}  // namespace

void Image::releaseRenderer(SDL_Renderer* r) {
  for (const Image* img : liveImages())
    if (img->renderer_ == r) img->dropTextures();
}

Image::Image(SDL_Surface* surface) : surface_(surface) {
  if (!surface_) throw std::runtime_error("Image: null surface");
  // Registers only after the null check: a constructor that throws runs no destructor, and the set
  // would keep a dangling pointer.
  liveImages().insert(this);
}

Image::~Image() {
  liveImages().erase(this);
  dropTextures();
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Image> Image::load(const std::string& path) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) throw std::runtime_error("Cannot load picture '" + path + "': " + IMG_GetError());
  // The conversion makes a new surface, so the decoded one is freed here whether or not it worked.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!rgba) throw std::runtime_error("Cannot convert picture '" + path + "'");
  return std::make_shared<Image>(rgba);
}

std::shared_ptr<Image> Image::blank(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error("Cannot create a picture");
  SDL_FillRect(s, nullptr, 0);
  return std::make_shared<Image>(s);
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

void Image::dropTextures() const {
  ScaledCells::dropImage(*this);
  if (texture_) SDL_DestroyTexture(texture_);
  if (silhouette_) SDL_DestroyTexture(silhouette_);
  texture_ = silhouette_ = nullptr;
  renderer_ = nullptr;
}

SDL_Texture* Image::texture(SDL_Renderer* r) const {
  // A change of renderer destroys both textures, so pointers from earlier calls go stale, and
  // alternating two renderers rebuilds them each time.
  if (renderer_ != r) {
    dropTextures();
    renderer_ = r;
  }
  if (!texture_) {
    texture_ = SDL_CreateTextureFromSurface(r, surface_);
    // A failed creation leaves null, so the next call tries again.
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  return texture_;
}

SDL_Texture* Image::silhouette(SDL_Renderer* r) const {
  // Called for its side effect: it drops a silhouette made for another renderer before the test
  // below could reuse it.
  texture(r);
  if (!silhouette_) {
    // Works on a copy, because whitening overwrites pixels and surface_ must keep its colours.
    SDL_Surface* w = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    if (!w) return nullptr;
    whitenKeepingAlpha(w);
    silhouette_ = SDL_CreateTextureFromSurface(r, w);
    SDL_FreeSurface(w);
    if (silhouette_) SDL_SetTextureBlendMode(silhouette_, SDL_BLENDMODE_ADD);
  }
  return silhouette_;
}

}  // namespace plat
