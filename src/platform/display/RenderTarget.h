#pragma once
// What the display list draws onto; the SDL renderer implements it for windows and screenshots.
#include <cstdint>

#include "platform/display/Geometry.h"
#include "platform/display/Image.h"

namespace plat {

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  // Draws cell `src` of the image with its top-left at the local origin, through m.
  virtual void drawImage(const Image& img, const RectI& src, const Matrix& m, double alpha,
                         const ColorTransform& ct) = 0;
  virtual void fillRect(const Rect& r, const Matrix& m, uint32_t rgb, double alpha,
                        const ColorTransform& ct) = 0;
};

}  // namespace plat
