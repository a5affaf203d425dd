// The long-term spectrum of a sound and the measures the encoder and the review read from it:
// where its content ends (the upper edge) and how much of it differs between the two sides.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace snd {

// In-place radix-2 FFT; the size is a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2 * 3.14159265358979323846 / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

struct Spectrum {
  double binHz = 0;
  std::vector<double> power;  // mean power per bin, both sides summed
};

// Welch's average of Hann-windowed 4096-sample frames over interleaved stereo; `side` takes the
// difference of the two sides instead of their sum.
inline Spectrum longTermSpectrum(const std::vector<float>& stereo, int rate, bool side = false) {
  constexpr size_t kSize = 4096;
  Spectrum s;
  s.binHz = static_cast<double>(rate) / kSize;
  s.power.assign(kSize / 2 + 1, 0.0);
  const size_t frames = stereo.size() / 2;
  std::vector<double> window(kSize);
  for (size_t i = 0; i < kSize; ++i) window[i] = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / kSize);
  std::vector<std::complex<double>> buf(kSize);
  size_t count = 0;
  for (size_t at = 0; at + kSize <= frames; at += kSize / 2, ++count) {
    for (size_t i = 0; i < kSize; ++i) {
      const double l = stereo[2 * (at + i)], r = stereo[2 * (at + i) + 1];
      buf[i] = window[i] * 0.5 * (side ? l - r : l + r);
    }
    fft(buf);
    for (size_t k = 0; k < s.power.size(); ++k) s.power[k] += std::norm(buf[k]);
  }
  for (double& p : s.power) p /= std::max<size_t>(count, 1);
  return s;
}

// The highest frequency whose power, over a 1/6-octave band around it, lies within `belowDb` of
// the loudest such band: above it the sound holds nothing a listener could pick out.
inline double upperEdgeHz(const Spectrum& s, double belowDb) {
  const size_t n = s.power.size();
  std::vector<double> band(n, 0.0);
  const double half = std::pow(2.0, 1.0 / 12);
  double loudest = 0;
  for (size_t k = 1; k < n; ++k) {
    const size_t lo = std::max<size_t>(1, static_cast<size_t>(k / half));
    const size_t hi = std::min(n - 1, static_cast<size_t>(std::ceil(k * half)));
    double sum = 0;
    for (size_t j = lo; j <= hi; ++j) sum += s.power[j];
    band[k] = sum / static_cast<double>(hi - lo + 1);
    loudest = std::max(loudest, band[k]);
  }
  const double floor = loudest * std::pow(10.0, -belowDb / 10);
  for (size_t k = n - 1; k > 0; --k)
    if (band[k] >= floor) return static_cast<double>(k) * s.binHz;
  return 0;
}

// How far the side signal (left minus right) lies below the middle (left plus right), in dB.
inline double sideBelowMidDb(const std::vector<float>& stereo) {
  double mid = 0, side = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    const double l = stereo[i], r = stereo[i + 1];
    mid += (l + r) * (l + r);
    side += (l - r) * (l - r);
  }
  if (side <= 0) return 200;
  return 10 * std::log10(std::max(mid, 1e-30) / side);
}

// The coding noise of `coded` against the `source` it was made from (same rate, aligned): the
// mean, over 4096-sample frames and third-octave bands from 100 Hz to 12 kHz that carry the
// frame's sound (within 40 dB of its loudest band), of the difference's power against the
// source's, in dB. Lower is cleaner; it compares encodings of one sound, not different sounds.
inline double codingNoiseDb(const std::vector<float>& source, const std::vector<float>& coded, int rate) {
  constexpr size_t kSize = 4096;
  const size_t frames = std::min(source.size(), coded.size()) / 2;
  std::vector<std::complex<double>> s(kSize), d(kSize);
  std::vector<std::pair<size_t, size_t>> bands;
  for (double f = 100; f < 12000 && f < rate / 2.0; f *= std::pow(2.0, 1.0 / 3)) {
    const size_t lo = static_cast<size_t>(f / rate * kSize);
    const size_t hi = std::min(kSize / 2, static_cast<size_t>(f * std::pow(2.0, 1.0 / 3) / rate * kSize));
    if (hi >= lo) bands.emplace_back(lo, hi);
  }
  double total = 0;
  long count = 0;
  std::vector<double> sig(bands.size()), err(bands.size());
  for (size_t at = 0; at + kSize <= frames; at += kSize) {
    for (size_t i = 0; i < kSize; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * 3.14159265358979323846 * i / kSize);
      const double a = source[2 * (at + i)] + source[2 * (at + i) + 1];
      const double b = coded[2 * (at + i)] + coded[2 * (at + i) + 1];
      s[i] = w * a;
      d[i] = w * (b - a);
    }
    fft(s);
    fft(d);
    double loudest = 0;
    for (size_t b = 0; b < bands.size(); ++b) {
      sig[b] = err[b] = 0;
      for (size_t k = bands[b].first; k <= bands[b].second; ++k) {
        sig[b] += std::norm(s[k]);
        err[b] += std::norm(d[k]);
      }
      loudest = std::max(loudest, sig[b]);
    }
    for (size_t b = 0; b < bands.size(); ++b)
      if (sig[b] > 0 && sig[b] >= loudest * 1e-4) {
        total += 10 * std::log10(std::max(err[b], 1e-30) / sig[b]);
        ++count;
      }
  }
  return count ? total / static_cast<double>(count) : 0;
}

}  // namespace snd
