#pragma once
// Resampling by area: each destination pixel is the average of the source it covers, so an edge
// between two source pixels softens at most one destination pixel.
#include <vector>

namespace plat {

// The source pixels one destination pixel overlaps along an axis, from `first` on, each with the
// share of the destination pixel it covers (the shares add up to 1 inside the source).
struct AreaSpan {
  int first = 0;
  std::vector<float> weights;
};

// For a source of `sourceLength` pixels drawn `scale` destination pixels to one, over
// `outLength` destination pixels.
std::vector<AreaSpan> areaSpans(int sourceLength, int outLength, double scale);

}  // namespace plat
