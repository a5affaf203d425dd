/*
 * Draws random numbers from one shared 64-bit generator and offers small list, distance and
 * draw-order helpers. aleatorio asks a script function first when one is set and otherwise scales
 * uniforme, so the same seed and the same order of calls give the same results.
 */
#include "core/Utils.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

namespace {
// The fixed starting seed makes draws taken before sembrar repeatable too.
std::mt19937_64& generador() {
  static std::mt19937_64 g(0x5eed);
  return g;
}
Utils::Guion& guion() {
  static Utils::Guion g;
  return g;
}
}  // namespace

void Utils::fijarGuion(Guion g) { guion() = std::move(g); }

void Utils::sembrar(uint64_t semilla) { generador().seed(semilla); }

double Utils::uniforme() {
  // 53 random bits: exactly representable, always below 1.
  return static_cast<double>(generador()() >> 11) * 0x1.0p-53;
}

int32_t Utils::aleatorio(int32_t minimo, int32_t maximo) {
  if (guion()) return guion()(minimo, maximo);
  // Doubles keep the span from overflowing 32 bits. For 3 to 10 the span is 8, so a draw of 0.5
  // gives floor(4) + 3 = 7.
  double rango = static_cast<double>(maximo) - static_cast<double>(minimo) + 1.0;
  return static_cast<int32_t>(std::floor(uniforme() * rango) + static_cast<double>(minimo));
}

std::vector<std::string> Utils::getStringList(const std::string& str, char separador) {
  std::vector<std::string> piezas;
  if (str.empty()) return piezas;
  if (str.find(separador) == std::string::npos) return {str};
  size_t pos = 0;
  // Neighbouring separators give an empty piece: "a,,b," split at commas becomes "a", "" and "b".
  while (pos < str.size()) {
    size_t sep = str.find(separador, pos);
    if (sep == std::string::npos) {
      piezas.push_back(str.substr(pos));
      break;
    }
    piezas.push_back(str.substr(pos, sep - pos));
    pos = sep + 1;
  }
  return piezas;
}

double Utils::obtenerDistancia(int32_t aX, int32_t aY, int32_t bX, int32_t bY) {
  // 64-bit magnitudes: the absolute value of the lowest 32-bit integer does not fit in 32 bits.
  auto mag = [](int32_t v) { return static_cast<double>(std::llabs(static_cast<long long>(v))); };
  double dx = mag(bX) - mag(aX), dy = mag(bY) - mag(aY);
  return std::sqrt(dx * dx + dy * dy);
}

void Utils::toFront(plat::DisplayObject& obj) {
  // An object with no parent has no order to change and is left alone.
  if (auto* p = obj.parent()) p->setChildIndex(&obj, p->numChildren() - 1);
}

void Utils::toBack(plat::DisplayObject& obj) {
  if (auto* p = obj.parent()) p->setChildIndex(&obj, 0);
}

void Utils::removeMe(plat::DisplayObject& obj) { obj.removeFromParent(); }

}  // namespace brakmoor
