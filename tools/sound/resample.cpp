// Band-limited rate conversion of the synthesiser's 44.1 kHz output: a Kaiser-windowed sinc
// evaluated at each output sample's exact position. A loop is read round its end, so the file
// still runs from its last sample into its first.
#include <cmath>
#include <numeric>

#include "score.h"

namespace snd {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTaps = 48;  // each side of the output sample

double besselI0(double x) {
  double sum = 1, term = 1;
  for (int k = 1; k < 40; ++k) {
    term *= (x / (2 * k)) * (x / (2 * k));
    sum += term;
  }
  return sum;
}

}  // namespace

std::vector<float> resample(const std::vector<float>& stereo, int toRate, bool loop) {
  if (toRate == kRate) return stereo;
  const long n = static_cast<long>(stereo.size() / 2);
  // The output has L samples for every M of the input; each output sample sits at one of L phases.
  const long g = std::gcd(static_cast<long>(kRate), static_cast<long>(toRate));
  const long L = toRate / g, M = kRate / g;
  const long out = loop ? n * L / M : (n * L + M - 1) / M;
  // Cut a little below the new Nyquist frequency; the window's beta gives about 90 dB of rejection.
  const double cut = 0.5 * std::min(1.0, static_cast<double>(toRate) / kRate) * 0.94;
  const double beta = 8.6, i0beta = besselI0(beta);
  std::vector<std::vector<double>> phases(static_cast<size_t>(L), std::vector<double>(2 * kTaps));
  for (long p = 0; p < L; ++p) {
    const double frac = static_cast<double>(p * M % L) / static_cast<double>(L);
    double sum = 0;
    for (int k = 0; k < 2 * kTaps; ++k) {
      const double t = (k - kTaps + 1) - frac;  // input offset from the output's position
      const double u = t / kTaps;
      const double w = std::fabs(u) >= 1 ? 0 : besselI0(beta * std::sqrt(1 - u * u)) / i0beta;
      const double x = 2 * cut * t;
      const double sinc = x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
      phases[static_cast<size_t>(p)][static_cast<size_t>(k)] = 2 * cut * sinc * w;
      sum += 2 * cut * sinc * w;
    }
    for (double& h : phases[static_cast<size_t>(p)]) h /= sum;  // unity gain at 0 Hz
  }
  std::vector<float> res(2 * static_cast<size_t>(out));
  for (long m = 0; m < out; ++m) {
    const long base = m * M / L;
    const auto& h = phases[static_cast<size_t>(m % L)];
    double acc[2] = {0, 0};
    for (int k = 0; k < 2 * kTaps; ++k) {
      long i = base + k - kTaps + 1;
      if (loop) {
        i %= n;
        if (i < 0) i += n;
      } else if (i < 0 || i >= n) {
        continue;
      }
      acc[0] += h[static_cast<size_t>(k)] * stereo[2 * static_cast<size_t>(i)];
      acc[1] += h[static_cast<size_t>(k)] * stereo[2 * static_cast<size_t>(i) + 1];
    }
    res[2 * static_cast<size_t>(m)] = static_cast<float>(acc[0]);
    res[2 * static_cast<size_t>(m) + 1] = static_cast<float>(acc[1]);
  }
  return res;
}

}  // namespace snd
