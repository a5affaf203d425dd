#pragma once
// One cell of a picture, drawn nearest-neighbour at the node's scale.
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace plat {

class Bitmap : public DisplayObject {
 public:
  Bitmap() = default;
  Bitmap(ImagePtr image, RectI cell) : image_(std::move(image)), cell_(cell) {}

  void setImage(ImagePtr image, RectI cell) {
    image_ = std::move(image);
    cell_ = cell;
  }
  void setCell(RectI cell) { cell_ = cell; }
  const RectI& cell() const { return cell_; }
  const ImagePtr& image() const { return image_; }
  // Releases the picture (the node keeps its size).
  void releaseImage() { image_.reset(); }

  std::optional<Rect> localBounds() const override {
    return Rect{0, 0, double(cell_.w), double(cell_.h)};
  }
  bool hitsOwnContent(Point p) const override { return localBounds()->contains(p); }
  void render(RenderTarget& target, const Matrix& m, double alpha,
              const ColorTransform& ct) const override;

 private:
  ImagePtr image_;
  RectI cell_;
};

}  // namespace plat
