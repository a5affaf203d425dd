/*
 * Keeps a picture as PNG bytes until something needs its pixels, then as an RGBA surface, with
 * textures for one renderer at a time built from that. Two process-wide lists support this: the
 * live pictures, so a renderer can be released everywhere, and the undecoded ones in order of
 * creation. surface() is the single step from bytes to pixels; texture(), silhouette() and
 * decodeNextWaiting() all go through it.
 */
#include "platform/display/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/display/PngStructure.h"
#include "platform/sdl/ScaledCells.h"

namespace plat {

namespace {
// Never destroyed: pictures held by other statics may outlive them at exit.
std::set<const Image*>& liveImages() {
  static auto* s = new std::set<const Image*>;
  return *s;
}
// Pictures whose pixels are not decoded yet, oldest first.
std::vector<const Image*>& waiting() {
  static auto* w = new std::vector<const Image*>;
  return *w;
}

void stopWaiting(const Image* img) {
  auto& w = waiting();
  w.erase(std::remove(w.begin(), w.end(), img), w.end());
}
}  // namespace

void Image::releaseRenderer(SDL_Renderer* r) {
  for (const Image* img : liveImages())
    if (img->renderer_ == r) img->dropTextures();
}

// Throwing before the insert matters: the destructor does not run for a half-built object, so a
// registered one would leave a dangling pointer in the live set.
Image::Image(SDL_Surface* surface) : surface_(surface) {
  if (!surface_) throw std::runtime_error("Image: null surface");
  width_ = surface_->w;
  height_ = surface_->h;
  liveImages().insert(this);
}

Image::Image(std::string path, std::string png, int width, int height)
    : width_(width), height_(height), path_(std::move(path)), png_(std::move(png)) {
  liveImages().insert(this);
  waiting().push_back(this);
}

Image::~Image() {
  liveImages().erase(this);
  // A picture with a surface either never waited or was taken off the list when it decoded.
  if (!surface_) stopWaiting(this);
  dropTextures();
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Image> Image::load(const std::string& path) {
  std::error_code ec;
  // A directory can open as a stream on some systems, so it is refused here. With `ec`, a failed
  // lookup gives false instead of throwing its own error.
  if (!std::filesystem::is_regular_file(path, ec))
    throw std::runtime_error("Cannot read picture '" + path + "': not a file");
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::string bytes;
  // `ate` opens at the end, so the position is the file's length; -1 stands for a file that did
  // not open.
  const std::streamoff length = in ? std::streamoff(in.tellg()) : -1;
  if (length >= 0) {
    bytes.resize(size_t(length));
    in.seekg(0);
    in.read(bytes.data(), length);
  }
  // A read that comes up short sets the stream's fail state, which `!in` catches.
  if (length < 0 || !in) throw std::runtime_error("Cannot read picture '" + path + "'");
  PngSize size;
  try {
    size = checkPngStructure(bytes);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("Cannot load picture '" + path + "': " + e.what());
  }
  return std::make_shared<Image>(path, std::move(bytes), size.width, size.height);
}

std::shared_ptr<Image> Image::blank(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error("Cannot create a picture");
  SDL_FillRect(s, nullptr, 0);
  return std::make_shared<Image>(s);
}

SDL_Surface* Image::surface() const {
  if (surface_) return surface_;
  SDL_RWops* rw = SDL_RWFromConstMem(png_.data(), int(png_.size()));
  SDL_Surface* raw = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!raw) throw std::runtime_error("Cannot decode picture '" + path_ + "': " + IMG_GetError());
  SDL_Surface* rgba = raw;
  // A picture decoded as RGBA already is kept as it came; anything else is converted.
  if (raw->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(raw)) {
    rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) throw std::runtime_error("Cannot convert picture '" + path_ + "'");
  }
  // Callers were given the header's size before any decoding, so pixels of another size are
  // refused.
  if (rgba->w != width_ || rgba->h != height_) {
    SDL_FreeSurface(rgba);
    throw std::runtime_error("Picture '" + path_ + "' decodes to another size than its header's");
  }
  surface_ = rgba;
  // Swapping with an empty string gives the memory back, where clear() may keep it. It comes after
  // every check, so a decode that throws leaves the bytes in place.
  std::string().swap(png_);
  stopWaiting(this);
  return surface_;
}

bool Image::decodeNextWaiting() {
  if (waiting().empty()) return false;
  // surface() takes the picture off the list once decoded, which moves the next one to the front.
  waiting().front()->surface();
  return true;
}

void Image::dropTextures() const {
  ScaledCells::dropImage(*this);
  if (texture_) SDL_DestroyTexture(texture_);
  if (silhouette_) SDL_DestroyTexture(silhouette_);
  texture_ = silhouette_ = nullptr;
  renderer_ = nullptr;
}

SDL_Texture* Image::texture(SDL_Renderer* r) const {
  // Textures belong to the renderer that made them, so a change of renderer drops both before any
  // is reused.
  if (renderer_ != r) {
    dropTextures();
    renderer_ = r;
  }
  if (!texture_) {
    texture_ = SDL_CreateTextureFromSurface(r, surface());
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  return texture_;
}

SDL_Texture* Image::silhouette(SDL_Renderer* r) const {
  // Called for its side effect: it drops a silhouette made for another renderer before the test
  // below.
  texture(r);
  if (!silhouette_) {
    // Whitening changes pixels in place, so it works on a copy and the picture keeps its colours.
    SDL_Surface* w = SDL_ConvertSurfaceFormat(surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!w) return nullptr;
    whitenKeepingAlpha(w);
    silhouette_ = SDL_CreateTextureFromSurface(r, w);
    SDL_FreeSurface(w);
    if (silhouette_) SDL_SetTextureBlendMode(silhouette_, SDL_BLENDMODE_ADD);
  }
  return silhouette_;
}

}  // namespace plat
