#pragma once
// A scripted random source for the length of a test: every Utils::aleatorio call must be the
// next expected range and answers the scripted value; or one rule answers every call.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "core/Utils.h"

namespace brakmoor::prueba {

class GuionAleatorio {
 public:
  struct Tirada {
    int32_t minimo, maximo, valor;
  };
  explicit GuionAleatorio(std::deque<Tirada> tiradas) : tiradas_(std::move(tiradas)) {
    Utils::fijarGuion([this](int32_t minimo, int32_t maximo) {
      if (tiradas_.empty()) {
        ADD_FAILURE() << "unexpected draw from " << minimo << " to " << maximo;
        return minimo;
      }
      const Tirada t = tiradas_.front();
      tiradas_.pop_front();
      EXPECT_EQ(minimo, t.minimo) << "draw " << usadas_;
      EXPECT_EQ(maximo, t.maximo) << "draw " << usadas_;
      ++usadas_;
      return t.valor;
    });
  }
  explicit GuionAleatorio(std::function<int32_t(int32_t, int32_t)> regla) {
    Utils::fijarGuion(std::move(regla));
  }
  ~GuionAleatorio() { Utils::fijarGuion(nullptr); }
  GuionAleatorio(const GuionAleatorio&) = delete;
  GuionAleatorio& operator=(const GuionAleatorio&) = delete;

  // Draws scripted but not made.
  size_t pendientes() const { return tiradas_.size(); }

  // Every draw answers its lower bound.
  static int32_t siempreMinimo(int32_t minimo, int32_t) { return minimo; }

 private:
  std::deque<Tirada> tiradas_;
  int usadas_ = 0;
};

}  // namespace brakmoor::prueba
