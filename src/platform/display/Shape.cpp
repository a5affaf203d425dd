/*
 * Serves bounds, hit tests and drawing from the same list of filled rectangles, so the three
 * agree. With no fills there are no bounds, no hit and nothing drawn.
 */
#include "platform/display/Shape.h"

#include "platform/SmallBlocks.h"
#include "platform/display/RenderTarget.h"

namespace plat {

std::optional<Rect> Shape::localBounds() const {
  if (n_ == 1) return uno_.rect;  // most shapes: one hit box or bar
  std::optional<Rect> r;
  for (const Fill& f : fills()) r = unite(r, f.rect);
  return r;
}

bool Shape::hitsOwnContent(Point p) const {
  // Alpha plays no part here: a fully transparent rectangle still takes hits.
  for (const Fill& f : fills())
    if (f.rect.contains(p)) return true;
  return false;
}

void Shape::render(RenderTarget& target, const Matrix& m, double alpha,
                   const ColorTransform& ct) const {
  for (const Fill& f : fills()) target.fillRect(f.rect, m, f.rgb, alpha * f.alpha, ct);
}

std::shared_ptr<Shape> Shape::rect(double x, double y, double w, double h, uint32_t rgb,
                                   double alpha) {
  auto s = makeSmallShared<Shape>();
  s->beginFill(rgb, alpha);
  s->drawRect(x, y, w, h);
  return s;
}

}  // namespace plat
