#pragma once
// A decoded picture with alpha (a whole sprite sheet, or rendered text), drawn by cells.
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace plat {

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
};

class Image {
 public:
  // Takes ownership of an RGBA surface.
  explicit Image(SDL_Surface* surface);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Throws std::runtime_error naming the file when it cannot be read.
  static std::shared_ptr<Image> load(const std::string& path);
  static std::shared_ptr<Image> blank(int w, int h);

  int width() const;
  int height() const;
  SDL_Surface* surface() const { return surface_; }

  // Textures for one renderer, made on first use: the picture, and a white silhouette used for
  // the additive part of tints.
  SDL_Texture* texture(SDL_Renderer* r) const;
  SDL_Texture* silhouette(SDL_Renderer* r) const;
  void dropTextures() const;
  // Call before destroying a renderer: every picture forgets its textures of that renderer.
  static void releaseRenderer(SDL_Renderer* r);

 private:
  SDL_Surface* surface_;
  mutable SDL_Renderer* renderer_ = nullptr;
  mutable SDL_Texture* texture_ = nullptr;
  mutable SDL_Texture* silhouette_ = nullptr;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace plat
