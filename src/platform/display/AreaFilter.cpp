/*
 * Maps each destination pixel back onto the source axis and turns its overlaps into weights.
 */
#include "platform/display/AreaFilter.h"

#include <algorithm>
#include <cmath>

namespace plat {

std::vector<AreaSpan> areaSpans(int sourceLength, int outLength, double scale) {
  std::vector<AreaSpan> out(static_cast<size_t>(std::max(0, outLength)));
  for (int o = 0; o < outLength; ++o) {
    const double lo = o / scale, hi = (o + 1) / scale;
    // Past the source's end, last falls below first and weights stay empty.
    const int first = std::max(0, int(std::floor(lo))), last = std::min(sourceLength - 1, int(std::ceil(hi)) - 1);
    AreaSpan& s = out[size_t(o)];
    s.first = first;
    // At scale 0.4, pixel 0 covers 0 to 2.5: weights 0.4, 0.4, 0.2.
    for (int g = first; g <= last; ++g)
      s.weights.push_back(float((std::min(hi, g + 1.0) - std::max(lo, double(g))) * scale));
  }
  return out;
}

}  // namespace plat
