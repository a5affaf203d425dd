#pragma once
// Cells of pictures stretched once to the size they are drawn at, for renderers that stretch in
// software: a stretched blit costs several times a plain one, and the game draws the same few
// cells at ×3 every frame. Entries are made on first draw and the least recently drawn go first
// once the cache passes its memory budget. Accelerated renderers never use it: the GPU stretches.
#include <SDL.h>

#include <cstddef>

#include "platform/display/Image.h"

namespace plat {

// Turns every pixel of an RGBA surface white, keeping its alpha: the silhouette that draws the
// additive half of a tint.
void whitenKeepingAlpha(SDL_Surface* s);

class ScaledCells {
 public:
  static constexpr size_t kDefaultBudget = size_t(48) << 20;

  // The cell of `img` stretched to w x h (the picture or its white silhouette), or null when it
  // cannot be made; valid until the next call that adds an entry.
  static SDL_Texture* get(SDL_Renderer* r, const Image& img, const RectI& cell, int w, int h,
                          bool silhouette);
  // Forgets every entry made from this picture (it is destroyed or changes renderer).
  static void dropImage(const Image& img);

  // Off: every draw goes through SDL's own stretch (tests compare the two).
  static void setEnabled(bool on);
  static bool enabled();
  static void setBudget(size_t bytes);
  static size_t budget();
  // Bytes of pixels held now, and the number of entries.
  static size_t bytes();
  static size_t entries();
};

}  // namespace plat
