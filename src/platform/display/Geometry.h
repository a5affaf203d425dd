#pragma once
// Plain 2D geometry shared by the display list: points, boxes, affine matrices, colour transforms.
#include <cstdint>
#include <optional>

namespace plat {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  Rect unite(const Rect& o) const;
  // Touching edges count as overlapping: the game's collision arithmetic depends on it.
  bool intersectsInclusive(const Rect& o) const;
  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

// Union where "no box" adds nothing (empty containers do not widen their parent).
std::optional<Rect> unite(const std::optional<Rect>& a, const std::optional<Rect>& b);

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg);
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (outer * inner) applies inner first.
  Matrix operator*(const Matrix& inner) const;
  Matrix inverse() const;
  // Axis-aligned box of the transformed rectangle.
  Rect transformRect(const Rect& r) const;
  bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }
};

// RGB(A)' = value * mul + off, channels in 0..255 for the offsets.
struct ColorTransform {
  double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
  double rOff = 0, gOff = 0, bOff = 0, aOff = 0;
  // Tint toward colour at strength s: multiply by (1 - s), add s * colour. Alpha untouched.
  static ColorTransform tint(uint32_t rgb, double strength);
  // Transform of a child under this one: the child's applies first.
  ColorTransform concat(const ColorTransform& inner) const;
  bool isIdentity() const;
  bool hasOffset() const { return rOff != 0 || gOff != 0 || bOff != 0; }
  static ColorTransform lerp(const ColorTransform& from, const ColorTransform& to, double t);
};

}  // namespace plat
