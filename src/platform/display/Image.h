#pragma once
// A picture with alpha (a whole sprite sheet, or rendered text), drawn by cells. A picture read
// from a file knows its size at once and decodes its pixels the first time they are needed: a run
// that draws nothing never pays for them.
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
  // A PNG file's bytes, already checked, whose pixels wait until they are needed.
  Image(std::string path, std::string png, int width, int height);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Reads a PNG file and checks its structure (signature, header, every chunk's checksum, the
  // end). Throws std::runtime_error naming the file when it cannot be read or is damaged.
  static std::shared_ptr<Image> load(const std::string& path);
  static std::shared_ptr<Image> blank(int w, int h);

  int width() const { return width_; }
  int height() const { return height_; }
  // The RGBA pixels, decoded on the first call; throws naming the file if they cannot be.
  SDL_Surface* surface() const;
  bool decoded() const { return surface_ != nullptr; }
  // Decodes the oldest picture still waiting (a window's spare time between frames); false when
  // none waits.
  static bool decodeNextWaiting();

  // Textures for one renderer, made on first use: the picture, and a white silhouette used for
  // the additive part of tints.
  SDL_Texture* texture(SDL_Renderer* r) const;
  SDL_Texture* silhouette(SDL_Renderer* r) const;
  void dropTextures() const;
  // Call before destroying a renderer: every picture forgets its textures of that renderer.
  static void releaseRenderer(SDL_Renderer* r);

 private:
  mutable SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  std::string path_;
  mutable std::string png_;  // the file until its pixels are decoded
  mutable SDL_Renderer* renderer_ = nullptr;
  mutable SDL_Texture* texture_ = nullptr;
  mutable SDL_Texture* silhouette_ = nullptr;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace plat
