#pragma once
// Cells of pictures stretched once to the size they are drawn at, for renderers that stretch in
// software: a stretched blit costs several times a plain one, and the game draws the same few
// cells at ×3 every frame. Entries are made on first draw and the least recently drawn go first
// once the cache passes its memory budget. Accelerated renderers use it only for the even cells
// of pixel art that their GPU then filters to the drawn size (see SdlRenderTarget).
#include <SDL.h>

#include <cstddef>

#include "platform/display/Image.h"

namespace plat {

// Turns every pixel of an RGBA surface white, keeping its alpha: the silhouette that draws the
// additive half of a tint.
void whitenKeepingAlpha(SDL_Surface* s);
// Gives each fully transparent pixel of an RGBA surface the colour of an opaque neighbour, so
// that a linear filter blends edges toward the picture's own colours rather than black.
void bleedIntoTransparent(SDL_Surface* s);

// The size a cell is stretched to by nearest neighbour before it is filtered (0: none).
struct ScaledCellInner {
  int w = 0, h = 0;
};

class ScaledCells {
 public:
  static constexpr size_t kDefaultBudget = size_t(48) << 20;

  // The cell of `img` stretched to w x h (the picture or its white silhouette), or null when it
  // cannot be made or the cache is off; valid until the next call that adds an entry. With an
  // inner size, the cell is first stretched to it by nearest neighbour and then resampled to
  // w x h by area (art pixels stay even, with at most one pixel of softness at an edge); an inner
  // size equal to w x h makes a nearest-neighbour cell ready for a linear filter of its own (its
  // transparent pixels take their neighbours' colour, so no dark fringe is filtered in).
  using Inner = ScaledCellInner;
  static SDL_Texture* get(SDL_Renderer* r, const Image& img, const RectI& cell, int w, int h,
                          bool silhouette, Inner inner = {});
  // The same cell made for one draw, outside the cache (the caller destroys it): what a draw with
  // the cache off uses where SDL's own stretch would not give the same picture.
  static SDL_Texture* make(SDL_Renderer* r, const Image& img, const RectI& cell, int w, int h,
                           bool silhouette, Inner inner);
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
