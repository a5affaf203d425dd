#pragma once
// The caches and shortcuts that only save time (scaled cells, the ball's box test) can be turned
// off for a run with BRAKMOOR_NO_FAST_PATHS=1, so that tests can show a run gives the same state
// and pictures either way.
#include <cstdlib>

namespace plat {

inline bool fastPathsEnabled() {
  static const bool on = [] {
    const char* v = std::getenv("BRAKMOOR_NO_FAST_PATHS");
    return !(v && *v && *v != '0');
  }();
  return on;
}

}  // namespace plat
