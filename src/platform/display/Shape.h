#pragma once
// Filled rectangles: fades, ribbons, bars and invisible hit boxes.
#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

class Shape : public DisplayObject {
 public:
  struct Fill {
    Rect rect;
    uint32_t rgb;
    double alpha;
  };
  // Flash-style drawing: beginFill sets the colour for the following rectangles.
  void beginFill(uint32_t rgb, double alpha = 1.0) {
    fillRgb_ = rgb;
    fillAlpha_ = alpha;
  }
  void drawRect(double x, double y, double w, double h) {
    fills_.push_back({{x, y, w, h}, fillRgb_, fillAlpha_});
  }
  void endFill() {}
  void clear() { fills_.clear(); }
  const std::vector<Fill>& fills() const { return fills_; }

  std::optional<Rect> localBounds() const override;
  bool hitsOwnContent(Point p) const override;
  void render(RenderTarget& target, const Matrix& m, double alpha,
              const ColorTransform& ct) const override;

  // A shape holding one filled rectangle.
  static std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb,
                                     double alpha = 1.0);

 private:
  std::vector<Fill> fills_;
  uint32_t fillRgb_ = 0;
  double fillAlpha_ = 1;
};

}  // namespace plat
