#include "platform/sdl/SdlRenderTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObject.h"
#include "platform/sdl/ScaledCells.h"

namespace plat {

namespace {

Uint8 clampByte(double v) { return Uint8(std::clamp(std::lround(v), 0L, 255L)); }

// Splits a matrix into scale and rotation, enough for SDL's rotated copies (no skew).
struct Decomposed {
  double sx, sy, angleDeg;
};

Decomposed decompose(const Matrix& m) {
  double sx = std::hypot(m.a, m.b);
  double angle = std::atan2(m.b, m.a);
  double det = m.a * m.d - m.b * m.c;
  double sy = sx == 0 ? std::hypot(m.c, m.d) : det / sx;
  return {sx, sy, angle * 180.0 / M_PI};
}

// Pixel art is drawn even: first at the largest scale of thirds not above the drawn one (an art
// pixel, three picture pixels, is then a whole number of screen pixels), by nearest neighbour,
// then filtered to the drawn size. None where the drawn scale already is such a scale.
ScaledCells::Inner evenInner(const RectI& src, double sx, double sy) {
  auto thirds = [](double s) { return std::floor(3 * s + 1e-6) / 3; };
  const double qx = thirds(sx), qy = thirds(sy);
  if (qx <= 0 || qy <= 0 || (std::fabs(sx - qx) < 1e-6 && std::fabs(sy - qy) < 1e-6)) return {};
  return {std::max(1, int(std::lround(src.w * qx))), std::max(1, int(std::lround(src.h * qy)))};
}

}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* r) : renderer_(r) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void SdlRenderTarget::drawImage(const Image& img, const RectI& src, const Matrix& m, double alpha,
                                const ColorTransform& ct) {
  double a = std::clamp(alpha * ct.aMul + ct.aOff / 255.0, 0.0, 1.0);
  if (a <= 0) return;
  SDL_Texture* tex = img.texture(renderer_);
  if (!tex) return;
  SDL_Rect s{src.x, src.y, src.w, src.h};
  Decomposed d = decompose(m);
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  double w = src.w * d.sx, h = src.h * d.sy;
  // A negative vertical scale shows up as a flip; SDL wants positive sizes.
  if (h < 0) {
    flip = SDL_FLIP_VERTICAL;
    h = -h;
  }
  SDL_FRect dst{float(m.tx), float(m.ty), float(w), float(h)};
  SDL_FPoint centre{0, 0};
  if (flip == SDL_FLIP_VERTICAL) {
    // Flipping about the top edge: move the box up by its height along the rotated y axis.
    double r = d.angleDeg * M_PI / 180.0;
    dst.x = float(m.tx + std::sin(r) * h);
    dst.y = float(m.ty - std::cos(r) * h);
  }
  const bool plain = d.angleDeg == 0 && flip == SDL_FLIP_NONE;  // the common case, cheaper in software
  // In software a stretched copy costs several plain ones: copy the cell stretched beforehand,
  // at the size SDL would stretch it to (it truncates the destination's size).
  const int sw = int(dst.w), sh = int(dst.h);
  const bool stretched = software_ && plain && (sw != src.w || sh != src.h);
  const ScaledCells::Inner inner = plain ? evenInner(src, d.sx, d.sy) : ScaledCells::Inner{};
  auto copy = [&](SDL_Texture* t, bool silhouette) {
    SDL_Texture *cell = nullptr, *once = nullptr;
    if (inner.w > 0) {
      // In software the whole path is done beforehand; a GPU filters the even cell itself.
      const int cw = software_ ? sw : inner.w, ch = software_ ? sh : inner.h;
      cell = ScaledCells::get(renderer_, img, src, cw, ch, silhouette, inner);
      if (!cell) cell = once = ScaledCells::make(renderer_, img, src, cw, ch, silhouette, inner);
      if (cell && !software_) SDL_SetTextureScaleMode(cell, SDL_ScaleModeLinear);
    } else if (stretched) {
      cell = ScaledCells::get(renderer_, img, src, sw, sh, silhouette);
    }
    if (cell) t = cell;
    if (silhouette) SDL_SetTextureColorMod(t, clampByte(ct.rOff), clampByte(ct.gOff), clampByte(ct.bOff));
    else SDL_SetTextureColorMod(t, clampByte(255 * ct.rMul), clampByte(255 * ct.gMul), clampByte(255 * ct.bMul));
    SDL_SetTextureAlphaMod(t, clampByte(255 * a));
    if (plain) SDL_RenderCopyF(renderer_, t, cell ? nullptr : &s, &dst);
    else SDL_RenderCopyExF(renderer_, t, &s, &dst, d.angleDeg, &centre, flip);
    if (once) SDL_DestroyTexture(once);
  };
  copy(tex, false);
  // The additive half of a tint: a white silhouette modulated by the offset colour.
  if (ct.hasOffset())
    if (SDL_Texture* sil = img.silhouette(renderer_)) copy(sil, true);
}

void SdlRenderTarget::fillRect(const Rect& r, const Matrix& m, uint32_t rgb, double alpha,
                               const ColorTransform& ct) {
  double a = std::clamp(alpha * ct.aMul + ct.aOff / 255.0, 0.0, 1.0);
  if (a <= 0 || r.w <= 0 || r.h <= 0) return;
  double cr = ((rgb >> 16) & 0xFF) * ct.rMul + ct.rOff;
  double cg = ((rgb >> 8) & 0xFF) * ct.gMul + ct.gOff;
  double cb = (rgb & 0xFF) * ct.bMul + ct.bOff;
  SDL_Color col{clampByte(cr), clampByte(cg), clampByte(cb), clampByte(255 * a)};
  Point p[4] = {m.apply({r.x, r.y}), m.apply({r.right(), r.y}), m.apply({r.right(), r.bottom()}),
                m.apply({r.x, r.bottom()})};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{float(p[i].x), float(p[i].y)}, col, {0, 0}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void SdlRenderTarget::renderTree(const DisplayObject& root) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (root.visible)
    root.render(*this, root.localMatrix(), root.alpha, root.colorTransform);
}

}  // namespace plat
