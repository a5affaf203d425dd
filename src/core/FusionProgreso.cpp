/*
 * Merges three states of the saved game key by key: the data about to be written, what the file
 * holds now and what this copy last knew of it. The call operator walks the plain marks first and
 * then the entries of each map, and both go through the same test in delOtro. Only `nuevo` is
 * changed, and a merged number can only rise.
 */
#include "core/FusionProgreso.h"

#include <optional>

namespace brakmoor {

namespace {

using nlohmann::json;

std::optional<int64_t> entero(const json& objeto, const std::string& clave) {
  if (!objeto.is_object()) return std::nullopt;
  auto it = objeto.find(clave);
  if (it == objeto.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// The file's value when another copy wrote it (it is not what this copy knew) and it is higher.
std::optional<int64_t> delOtro(const json& enDisco, const json& conocido, const json& nuevo,
                               const std::string& clave) {
  auto otro = entero(enDisco, clave);
  // Known 3, file 5, new 4 gives 5. Known 5, file 5, new 0 gives nothing, so the reset to 0 is
  // kept.
  if (!otro || entero(conocido, clave) == otro) return std::nullopt;
  auto propio = entero(nuevo, clave);
  if (propio && *propio >= *otro) return std::nullopt;
  return otro;
}

const json& mapaEn(const json& objeto, const std::string& clave) {
  // Static, because the function returns a reference that must outlive the call.
  static const json vacio = json::object();
  if (!objeto.is_object()) return vacio;
  auto it = objeto.find(clave);
  return it != objeto.end() && it->is_object() ? *it : vacio;
}

}  // namespace

void FusionProgreso::operator()(json& nuevo, const json& enDisco, const json& conocido) const {
  for (const auto& clave : marcas)
    if (auto valor = delOtro(enDisco, conocido, nuevo, clave)) nuevo[clave] = *valor;
  for (const auto& clave : mapas) {
    const json& otro = mapaEn(enDisco, clave);
    const json& sabido = mapaEn(conocido, clave);
    for (auto it = otro.begin(); it != otro.end(); ++it)
      if (auto v = delOtro(otro, sabido, mapaEn(nuevo, clave), it.key())) {
        if (!nuevo[clave].is_object()) nuevo[clave] = json::object();  // this copy removed it
        nuevo[clave][it.key()] = *v;
      }
  }
}

}  // namespace brakmoor
