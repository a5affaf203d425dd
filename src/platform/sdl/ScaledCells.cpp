/*
 * Stretches picture cells on surfaces in memory, uploads them as textures and keeps those in one
 * process-wide cache. A lookup either finds a texture and moves it to the front of the list, or
 * makes one, files it and trims from the back until the byte total fits the budget. The cache owns
 * its textures, while those from make belong to the caller. There is no locking around the shared
 * state.
 */
#include "platform/sdl/ScaledCells.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>
#include <unordered_map>

#include "platform/FastPaths.h"
#include "platform/display/AreaFilter.h"

namespace plat {

namespace {

// Pictures are told apart by address, so a picture's entries must be dropped before its address
// can be reused or its pixels change. The renderer is part of the key because a texture works only
// with the renderer that made it.
struct Key {
  const Image* image;
  SDL_Renderer* renderer;
  int cx, cy, cw, ch, w, h, iw, ih;
  bool silhouette;
  bool operator==(const Key&) const = default;
};

struct KeyHash {
  size_t operator()(const Key& k) const {
    size_t s = std::hash<const void*>()(k.image) ^ (std::hash<const void*>()(k.renderer) << 1);
    for (int v : {k.cx, k.cy, k.cw, k.ch, k.w, k.h, k.iw, k.ih, int(k.silhouette)})
      s ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (s << 6) + (s >> 2);
    return s;
  }
};

struct Entry {
  Key key;
  SDL_Texture* texture;
  size_t bytes;
};

// Each entry in the list has one index record, is counted once in perImage and has its size in
// bytes. Code that adds or removes entries must keep all four in step.
struct Cache {
  bool enabled = fastPathsEnabled();
  size_t budget = ScaledCells::kDefaultBudget;
  size_t bytes = 0;
  std::list<Entry> lru;  // most recently drawn first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
  std::unordered_map<const Image*, int> perImage;  // entries per picture, for a quick drop

  // The list node goes last because the key used for the other two maps lives inside it.
  void erase(std::list<Entry>::iterator it) {
    SDL_DestroyTexture(it->texture);
    bytes -= it->bytes;
    if (--perImage[it->key.image] == 0) perImage.erase(it->key.image);
    index.erase(it->key);
    lru.erase(it);
  }
  void trim() {
    while (bytes > budget && !lru.empty()) erase(std::prev(lru.end()));
  }
};

// Never destroyed: pictures held by other statics may drop their entries at exit.
Cache& cache() {
  static auto* c = new Cache;
  return *c;
}

// The cell stretched by SDL's own nearest-neighbour stretch, the one its software renderer uses.
SDL_Surface* nearest(const Image& img, const RectI& cell, int w, int h) {
  SDL_Surface* src = img.surface();
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(src, &mode);
  // With blending off the blit copies source pixels with their alpha instead of mixing them into
  // the empty target. The surface belongs to the picture, so its own mode is put back afterwards,
  // even when the blit fails.
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_Rect s{cell.x, cell.y, cell.w, cell.h}, d{0, 0, w, h};
  const int rc = SDL_BlitScaled(src, &s, out, &d);
  SDL_SetSurfaceBlendMode(src, mode);
  if (rc != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

// An RGBA surface resampled to w x h by area, colours weighted by their alpha.
SDL_Surface* byArea(SDL_Surface* in, int w, int h) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  const std::vector<AreaSpan> xs = areaSpans(in->w, w, double(w) / in->w), ys = areaSpans(in->h, h, double(h) / in->h);
  const auto* src = static_cast<const Uint8*>(in->pixels);
  auto* dst = static_cast<Uint8*>(out->pixels);
  for (int y = 0; y < h; ++y) {
    const AreaSpan& sy = ys[size_t(y)];
    for (int x = 0; x < w; ++x) {
      const AreaSpan& sx = xs[size_t(x)];
      float r = 0, g = 0, b = 0, a = 0;
      for (size_t j = 0; j < sy.weights.size(); ++j) {
        const Uint8* row = src + (sy.first + int(j)) * in->pitch;
        for (size_t i = 0; i < sx.weights.size(); ++i) {
          const Uint8* p = row + (sx.first + int(i)) * 4;
          // Weighting by alpha keeps the hidden colour of transparent pixels out of the average.
          // An opaque red pixel and a transparent one at half weight each give a = 127.5 and r / a
          // = 255: pure red at alpha 128, not a darkened red.
          const float wa = sy.weights[j] * sx.weights[i] * p[3];
          r += wa * p[0], g += wa * p[1], b += wa * p[2], a += wa;
        }
      }
      Uint8* q = dst + y * out->pitch + x * 4;
      if (a > 0) q[0] = Uint8(std::lround(r / a)), q[1] = Uint8(std::lround(g / a)), q[2] = Uint8(std::lround(b / a));
      else q[0] = q[1] = q[2] = 0;
      q[3] = Uint8(std::clamp(std::lround(a), 0L, 255L));
    }
  }
  return out;
}

// Without an inner size this is a plain nearest-neighbour stretch to w x h. With inner equal to w
// x h the transparent pixels are also given colour. With any other inner size the cell goes
// through it: a 30 pixel cell drawn 45 wide with an inner width of 40 is stretched to 40, then
// resampled to 45. Silhouettes need no bleeding, as whitening already colours their transparent
// pixels.
SDL_Surface* stretch(const Image& img, const RectI& cell, int w, int h, bool silhouette, ScaledCells::Inner inner) {
  const bool forAFilter = inner.w > 0 && inner.h > 0;
  if (!forAFilter) inner = {w, h};
  const bool filtered = inner.w != w || inner.h != h;
  SDL_Surface* out = nearest(img, cell, inner.w, inner.h);
  if (!out) return nullptr;
  if (silhouette) whitenKeepingAlpha(out);
  else if (forAFilter && !filtered) bleedIntoTransparent(out);  // for a GPU's linear filter
  if (filtered) {
    SDL_Surface* fine = byArea(out, w, h);
    SDL_FreeSurface(out);
    out = fine;
  }
  return out;
}

// Takes over the surface and frees it whether or not the texture could be made. Silhouettes are
// added to what is already drawn, pictures are blended over it.
SDL_Texture* textureOf(SDL_Renderer* r, SDL_Surface* s, bool silhouette) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, silhouette ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

void whitenKeepingAlpha(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int yy = 0; yy < s->h; ++yy) {
    Uint8* row = px + yy * s->pitch;
    for (int xx = 0; xx < s->w; ++xx) row[xx * 4] = row[xx * 4 + 1] = row[xx * 4 + 2] = 255;
  }
  SDL_UnlockSurface(s);
}

void bleedIntoTransparent(SDL_Surface* s) {
  SDL_LockSurface(s);
  auto* px = static_cast<Uint8*>(s->pixels);
  auto at = [&](int x, int y) { return px + y * s->pitch + x * 4; };
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      Uint8* p = at(x, y);
      if (p[3] != 0) continue;
      const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        if (nx[k] < 0 || ny[k] < 0 || nx[k] >= s->w || ny[k] >= s->h) continue;
        const Uint8* q = at(nx[k], ny[k]);
        // Filled pixels keep alpha 0 and so are skipped as sources here. The colour therefore
        // spreads exactly one pixel, whatever the scan order.
        if (q[3] == 0) continue;
        p[0] = q[0], p[1] = q[1], p[2] = q[2];
        break;
      }
    }
  SDL_UnlockSurface(s);
}

SDL_Texture* ScaledCells::make(SDL_Renderer* r, const Image& img, const RectI& cell, int w, int h,
                               bool silhouette, Inner inner) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = stretch(img, cell, w, h, silhouette, inner);
  return s ? textureOf(r, s, silhouette) : nullptr;
}

SDL_Texture* ScaledCells::get(SDL_Renderer* r, const Image& img, const RectI& cell, int w, int h,
                              bool silhouette, Inner inner) {
  Cache& c = cache();
  if (!c.enabled || w <= 0 || h <= 0) return nullptr;
  // Four bytes per pixel. One cell may take at most a quarter of the budget: with the default 48
  // MiB a 2048 x 1536 cell, exactly 12 MiB, is still accepted.
  const size_t size = size_t(w) * size_t(h) * 4;
  // A cell reaching past its picture is left to SDL, which clips it its own way.
  if (size > c.budget / 4 || cell.x < 0 || cell.y < 0 || cell.x + cell.w > img.width() ||
      cell.y + cell.h > img.height())
    return nullptr;
  const Key key{&img, r, cell.x, cell.y, cell.w, cell.h, w, h, inner.w, inner.h, silhouette};
  if (auto it = c.index.find(key); it != c.index.end()) {
    // Splicing moves the node without copying it, so the iterator held in the index stays valid.
    c.lru.splice(c.lru.begin(), c.lru, it->second);
    return it->second->texture;
  }
  SDL_Texture* t = make(r, img, cell, w, h, silhouette, inner);
  if (!t) return nullptr;
  c.lru.push_front({key, t, size});
  c.index.emplace(key, c.lru.begin());
  ++c.perImage[&img];
  c.bytes += size;
  // The new entry is never the one dropped: it is first and smaller than the budget.
  c.trim();
  return t;
}

void ScaledCells::dropImage(const Image& img) {
  Cache& c = cache();
  // Spares a walk through the whole list for pictures that have no entries.
  if (!c.perImage.contains(&img)) return;
  for (auto it = c.lru.begin(); it != c.lru.end();) {
    auto next = std::next(it);
    if (it->key.image == &img) c.erase(it);
    it = next;
  }
}

void ScaledCells::setEnabled(bool on) { cache().enabled = on; }
bool ScaledCells::enabled() { return cache().enabled; }

// Lowering the budget destroys the least recently drawn textures at once, so pointers obtained
// from get earlier may no longer be valid.
void ScaledCells::setBudget(size_t b) {
  cache().budget = b;
  cache().trim();
}

size_t ScaledCells::budget() { return cache().budget; }
size_t ScaledCells::bytes() { return cache().bytes; }
size_t ScaledCells::entries() { return cache().lru.size(); }

}  // namespace plat
