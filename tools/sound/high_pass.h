// A fourth-order Butterworth high-pass, run in place over one channel. At 300 Hz it leaves what
// a phone-sized speaker plays of a sound; the sound tool's review and the sound tests use it.
#pragma once

#include <cmath>
#include <vector>

namespace snd {

inline void highPass(std::vector<double>& x, double corner, double rate) {
  constexpr double kPi = 3.14159265358979323846;
  const double w = 2 * kPi * corner / rate, cw = std::cos(w), sw = std::sin(w);
  // two biquads with the Butterworth pole pair's Q values
  for (double q : {0.54119610, 1.30656296}) {
    const double al = sw / (2 * q), a0 = 1 + al;
    const double b0 = (1 + cw) / 2 / a0, b1 = -(1 + cw) / a0, a1 = -2 * cw / a0, a2 = (1 - al) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (double& v : x) {
      const double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = y;
    }
  }
}

}  // namespace snd
