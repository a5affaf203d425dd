/*
 * Does the arithmetic on boxes, affine matrices and colour transforms. Each function returns a new
 * value and leaves its operands as they were, so results can be chained from parent to child.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>

namespace plat {

Rect Rect::unite(const Rect& o) const {
  // A box of zero size still counts here: a default Rect would stretch the union to the origin.
  // Absence needs the optional overload below.
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

bool Rect::intersectsInclusive(const Rect& o) const {
  return x <= o.right() && o.x <= right() && y <= o.bottom() && o.y <= bottom();
}

std::optional<Rect> unite(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a) return b;
  if (!b) return a;
  return a->unite(*b);
}

Matrix Matrix::fromTransform(double x, double y, double sx, double sy, double rotationDeg) {
  Matrix m;
  // Skipping the sine and cosine keeps b and c at exactly 0, which isTranslationOnly tests for.
  if (rotationDeg == 0) {
    m.a = sx;
    m.d = sy;
  } else {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Scale applies before rotation: at 90 degrees with sx = 2, local x maps to y at twice the
    // length.
    m.a = cs * sx;
    m.b = sn * sx;
    m.c = -sn * sy;
    m.d = cs * sy;
  }
  m.tx = x;
  m.ty = y;
  return m;
}

Matrix Matrix::operator*(const Matrix& n) const {
  Matrix m;
  m.a = a * n.a + c * n.b;
  m.b = b * n.a + d * n.b;
  m.c = a * n.c + c * n.d;
  m.d = b * n.c + d * n.d;
  m.tx = a * n.tx + c * n.ty + tx;
  m.ty = b * n.tx + d * n.ty + ty;
  return m;
}

Matrix Matrix::inverse() const {
  double det = a * d - b * c;
  Matrix m;
  // A zero scale flattens the plane and cannot be undone. Instead of dividing by 0, the result
  // sends every point to (-tx, -ty).
  if (det == 0) {
    m.a = m.d = 0;
    m.tx = -tx;
    m.ty = -ty;
    return m;
  }
  m.a = d / det;
  m.b = -b / det;
  m.c = -c / det;
  m.d = a / det;
  // Uses the linear part inverted just above, so it must come after it: scale 2 with tx = 10 gives
  // a = 0.5 and tx = -5.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

Rect Matrix::transformRect(const Rect& r) const {
  // Keeps w and h exact, where the corner path gets them by subtraction and may round.
  if (isTranslationOnly()) return {r.x + tx, r.y + ty, r.w, r.h};
  // Under rotation or a negative scale any corner can become the extreme one, so all four are
  // compared.
  Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                apply({r.right(), r.bottom()})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (const Point& q : p) {
    l = std::min(l, q.x);
    t = std::min(t, q.y);
    rr = std::max(rr, q.x);
    bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

ColorTransform ColorTransform::tint(uint32_t rgb, double s) {
  ColorTransform ct;
  // Half strength toward 0xFF0000 turns a red of 200 into 100 + 127.5 = 227.5.
  ct.rMul = ct.gMul = ct.bMul = 1 - s;
  ct.rOff = s * ((rgb >> 16) & 0xFF);
  ct.gOff = s * ((rgb >> 8) & 0xFF);
  ct.bOff = s * (rgb & 0xFF);
  return ct;
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
  ColorTransform o;
  o.rMul = rMul * in.rMul;
  o.gMul = gMul * in.gMul;
  o.bMul = bMul * in.bMul;
  o.aMul = aMul * in.aMul;
  // The inner offset is scaled too, from rMul * (in.rMul * v + in.rOff) + rOff.
  o.rOff = rMul * in.rOff + rOff;
  o.gOff = gMul * in.gOff + gOff;
  o.bOff = bMul * in.bOff + bOff;
  o.aOff = aMul * in.aOff + aOff;
  return o;
}

bool ColorTransform::isIdentity() const {
  return rMul == 1 && gMul == 1 && bMul == 1 && aMul == 1 && rOff == 0 && gOff == 0 && bOff == 0 &&
         aOff == 0;
}

ColorTransform ColorTransform::lerp(const ColorTransform& f, const ColorTransform& t, double k) {
  // k is not clamped: values outside 0..1 extrapolate.
  auto l = [k](double a, double b) { return a + (b - a) * k; };
  ColorTransform o;
  o.rMul = l(f.rMul, t.rMul);
  o.gMul = l(f.gMul, t.gMul);
  o.bMul = l(f.bMul, t.bMul);
  o.aMul = l(f.aMul, t.aMul);
  o.rOff = l(f.rOff, t.rOff);
  o.gOff = l(f.gOff, t.gOff);
  o.bOff = l(f.bOff, t.bOff);
  o.aOff = l(f.aOff, t.aOff);
  return o;
}

}  // namespace plat
