#pragma once
// Filled rectangles: fades, ribbons, bars and invisible hit boxes.
#include <cstddef>
#include <cstdint>
#include <span>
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
  // Drawing: beginFill sets the colour for the following rectangles.
  void beginFill(uint32_t rgb, double alpha = 1.0) {
    fillRgb_ = rgb;
    fillAlpha_ = alpha;
  }
  void drawRect(double x, double y, double w, double h) {
    const Fill f{{x, y, w, h}, fillRgb_, fillAlpha_};
    if (n_ == 0) {
      uno_ = f;
    } else {
      if (n_ == 1) varios_.assign(1, uno_);
      varios_.push_back(f);
    }
    ++n_;
  }
  void endFill() {}
  void clear() {
    n_ = 0;
    varios_.clear();
  }
  std::span<const Fill> fills() const {
    return n_ <= 1 ? std::span<const Fill>(&uno_, n_) : std::span<const Fill>(varios_);
  }

  std::optional<Rect> localBounds() const override;
  bool hitsOwnContent(Point p) const override;
  void render(RenderTarget& target, const Matrix& m, double alpha,
              const ColorTransform& ct) const override;

  // A shape holding one filled rectangle.
  static std::shared_ptr<Shape> rect(double x, double y, double w, double h, uint32_t rgb,
                                     double alpha = 1.0);

 private:
  // Most shapes hold one rectangle (hit boxes, bars, fades): it stays in the shape, with no
  // allocation; from the second on they all live in varios_.
  Fill uno_{};
  std::vector<Fill> varios_;
  size_t n_ = 0;
  uint32_t fillRgb_ = 0;
  double fillAlpha_ = 1;
};

}  // namespace plat
