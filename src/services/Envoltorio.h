#pragma once
// What both service wrappers do alike: call a static callback that may clear or replace itself
// while it runs, and report an error code (console line, last code, error callback).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace brakmoor::envoltorio {

template <class F, class... A>
void llamar(const F& f, A&&... a) {
  if (F copia = f) copia(std::forward<A>(a)...);
}

inline uint32_t informarError(const char* clase, const std::function<void(const std::string&)>& consola,
                              uint32_t& ultimo, const std::function<void(uint32_t)>& alError, uint32_t codigo) {
  llamar(consola, std::string(clase) + " Error encountered. Error ID: " + std::to_string(codigo));
  ultimo = codigo;
  llamar(alError, codigo);
  return codigo;
}

}  // namespace brakmoor::envoltorio
