#pragma once
// The integer coercions the game's arithmetic relies on, kept in one place: truncation toward
// zero for whole-number arguments, and modulo-2^32 wrap for unsigned ones (-1 reads 4294967295).
#include <cmath>
#include <concepts>
#include <cstdint>

namespace brakmoor::enteros {

// Whole part modulo 2^32 as a signed 32-bit value; NaN and infinities give 0.
inline int32_t aInt(double v) {
  if (!std::isfinite(v)) return 0;
  double t = std::trunc(v);
  double m = std::fmod(t, 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<int32_t>(static_cast<uint32_t>(m));
}

// Whole part modulo 2^32 as an unsigned 32-bit value; NaN and infinities give 0.
inline uint32_t aUint(double v) { return static_cast<uint32_t>(aInt(v)); }

// Unsigned wrap of a whole number: -1 becomes 4294967295.
template <std::integral T>
uint32_t aUint(T v) {
  return static_cast<uint32_t>(v);
}

// Unsigned subtraction of unsigned counters: wraps below zero, on purpose.
inline uint32_t restaSinSigno(uint32_t a, uint32_t b) { return a - b; }

}  // namespace brakmoor::enteros
