#pragma once
// The game's only source of randomness, and small helpers for lists, distances and the drawing
// order of display objects.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace brakmoor {

class Utils {
 public:
  // Seeds the generator; called once at start-up.
  static void sembrar(uint64_t semilla);
  // A draw in [0, 1).
  static double uniforme();

  // floor(u * (maximo - minimo + 1)) + minimo: both bounds included.
  static int32_t aleatorio(int32_t minimo, int32_t maximo);
  // Tests: every aleatorio answered by this instead of the generator; empty restores it.
  using Guion = std::function<int32_t(int32_t minimo, int32_t maximo)>;
  static void fijarGuion(Guion guion);

  // numItems elements drawn without repetition, in the order drawn; 0 or more than the length
  // means all (a full shuffle). The input is not changed.
  template <class T>
  static std::vector<T> shuffleAndPick(const std::vector<T>& array, uint32_t numItems = 0) {
    std::vector<T> result;
    size_t n = numItems;
    if (n == 0 || n > array.size()) n = array.size();
    std::vector<bool> taken(array.size(), false);
    size_t untaken = array.size();
    while (n != 0) {
      int32_t k = aleatorio(1, static_cast<int32_t>(untaken));
      for (size_t i = 0; i < array.size(); ++i) {
        if (taken[i]) continue;
        if (--k == 0) {
          taken[i] = true;
          result.push_back(array[i]);
          break;
        }
      }
      --untaken;
      --n;
    }
    return result;
  }

  // The pieces of str between one-character separators; a trailing separator adds no piece.
  static std::vector<std::string> getStringList(const std::string& str, char separador);

  // Distance between (|aX|, |aY|) and (|bX|, |bY|).
  static double obtenerDistancia(int32_t aX, int32_t aY, int32_t bX, int32_t bY);

  static void toFront(plat::DisplayObject& obj);
  static void toBack(plat::DisplayObject& obj);
  static void removeMe(plat::DisplayObject& obj);

  Utils() = delete;
};

}  // namespace brakmoor
