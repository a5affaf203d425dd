/*
 * Draws the chosen cell of a picture, or nothing when there is no image or the cell is empty.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/RenderTarget.h"

namespace plat {

void Bitmap::render(RenderTarget& target, const Matrix& m, double alpha,
                    const ColorTransform& ct) const {
  if (image_ && cell_.w > 0 && cell_.h > 0) target.drawImage(*image_, cell_, m, alpha, ct);
}

}  // namespace plat
