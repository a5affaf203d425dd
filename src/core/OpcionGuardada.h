#pragma once
// The player's saved options, one row each: the stored key (the name of the hub's field), the
// field, the value of a first run on each system and the option screens' button. The saved game
// loads, saves, resets and dumps the options by walking the hub's table, and the option screens
// find each toggle's option in it, so an option is its field and its row.
#include <span>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

namespace plat {
class SharedObject;
}

namespace brakmoor {

class Game;

struct OpcionGuardada {
  // An option is a Boolean or a volume (a real from 0 to 1).
  using Valor = std::variant<bool, double>;
  // Lends the option's field of a hub.
  using Campo = std::variant<bool& (*)(Game&), double& (*)(Game&)>;
  // A first run's value: one on "MOBILE" and one on the other systems.
  struct PorDefecto {
    Valor movil, otros;
    PorDefecto(bool v) : movil(v), otros(v) {}
    PorDefecto(double v) : movil(v), otros(v) {}
    PorDefecto(Valor enMovil, Valor enOtros) : movil(enMovil), otros(enOtros) {}
  };

  const char* clave;
  Campo campo;
  PorDefecto porDefecto;
  // The option screens' toggle (a Boolean) or volume row (a volume); null: not shown there.
  const char* boton = nullptr;

  bool esVolumen() const { return std::holds_alternative<double& (*)(Game&)>(campo); }
  Valor valor(const Game& g) const;
  void poner(Game& g, Valor v) const;
  Valor inicial(const Game& g) const;  // by the hub's system
  // The stored value when it is of the option's kind (a volume also in range), else the first
  // run's value.
  void cargar(const plat::SharedObject& so, Game& g) const;
  void guardar(plat::SharedObject& so, const Game& g) const;
  void volcar(nlohmann::json& j, const Game& g) const;
};

// The game's options, in the order they are saved.
std::span<const OpcionGuardada> opcionesGuardadas();

// The row of `opciones` whose button is `boton`, or null.
const OpcionGuardada* opcionDelBoton(std::span<const OpcionGuardada> opciones, std::string_view boton);
// The row of `opciones` that lends `campo` of g, or null.
const OpcionGuardada* opcionDelCampo(std::span<const OpcionGuardada> opciones, const Game& g,
                                     const void* campo);

}  // namespace brakmoor
