/*
 * Reads and writes the options through a table whose rows each lend a reference to one hub field,
 * as bool& or double&. valor and poner visit that lender, and loading, saving and dumping are
 * built on the two, so no option needs code of its own. The searches at the end take the table as
 * a parameter and find a row by button name or by field address.
 */
#include "core/OpcionGuardada.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/storage/SharedObject.h"

namespace brakmoor {

namespace {

// Turns a pointer to member into a plain function. The deduced return type, bool& or double&,
// picks the alternative of Campo, and so also decides esVolumen.
template <auto miembro>
auto& campo(Game& g) {
  return g.*miembro;
}

// Set on "MOBILE" only.
const OpcionGuardada::PorDefecto kSoloEnMovil{true, false};

// The key is what finds the stored value again: after renaming one, loading falls back to the
// first run's value. A row without a button keeps null there.
const std::vector<OpcionGuardada> kOpciones{
    {"opciones_musica_activada", &campo<&Game::opciones_musica_activada>, true},
    {"opciones_efectos_activados", &campo<&Game::opciones_efectos_activados>, true},
    {"opciones_volumen_musica", &campo<&Game::opciones_volumen_musica>, Game::MODIFICADORVOLUMENMUSICA_INICIAL,
     "menu_sopts_volmusic"},
    {"opciones_volumen_efectos", &campo<&Game::opciones_volumen_efectos>,
     Game::MODIFICADORVOLUMENEFECTOS_INICIAL, "menu_sopts_voleffects"},
    {"opciones_magicbright_activado", &campo<&Game::opciones_magicbright_activado>, true,
     "menu_vopts_magicbright"},
    {"opciones_expandedmode_activado", &campo<&Game::opciones_expandedmode_activado>, true,
     "menu_gopts_expandedmode"},
    {"opciones_showbosslife_activado", &campo<&Game::opciones_showbosslife_activado>, true,
     "menu_vopts_showbosslife"},
    {"opciones_bouncesounds_activado", &campo<&Game::opciones_bouncesounds_activado>, true,
     "menu_sopts_bouncesounds"},
    {"opciones_smartmagicb_activado", &campo<&Game::opciones_smartmagicb_activado>, kSoloEnMovil,
     "menu_gopts_smartmagicb"},
    {"opciones_showtutinfo_activado", &campo<&Game::opciones_showtutinfo_activado>, true,
     "menu_gopts_showtutinfo"},
    {"opciones_tutnorepeat_activado", &campo<&Game::opciones_tutnorepeat_activado>, kSoloEnMovil,
     "menu_gopts_tutnorepeat"},
    {"opciones_smartpointer_activado", &campo<&Game::opciones_smartpointer_activado>, true,
     "menu_gopts_smartpointer"},
    {"opciones_line9danger_activado", &campo<&Game::opciones_line9danger_activado>, false},
    {"opciones_detailedaims_activado", &campo<&Game::opciones_detailedaims_activado>, false},
};

}  // namespace

std::span<const OpcionGuardada> opcionesGuardadas() { return kOpciones; }

// The field is only read here; the lenders take a hub that may be written.
OpcionGuardada::Valor OpcionGuardada::valor(const Game& g) const {
  // Both lenders must give visit one return type, hence the explicit Valor, which holds a copy of
  // the field.
  return std::visit([&g](auto lender) { return Valor(lender(const_cast<Game&>(g))); }, campo);
}

// No conversion between the kinds: std::get throws std::bad_variant_access when v holds a double
// and the field is a bool, or the reverse.
void OpcionGuardada::poner(Game& g, Valor v) const {
  std::visit([&](auto lender) {
    auto& f = lender(g);
    f = std::get<std::remove_reference_t<decltype(f)>>(v);
  }, campo);
}

OpcionGuardada::Valor OpcionGuardada::inicial(const Game& g) const {
  return g.system == "MOBILE" ? porDefecto.movil : porDefecto.otros;
}

// Reads g.system through inicial, so the system must be set before loading. The field is written
// in every case, even with nothing stored.
void OpcionGuardada::cargar(const plat::SharedObject& so, Game& g) const {
  Valor v = inicial(g);
  if (!esVolumen()) {
    if (auto b = so.getBool(clave)) v = *b;
  } else if (auto r = so.getReal(clave); r && *r >= 0 && *r <= 1) {
    // An out-of-range volume is dropped, not clamped: a stored 1.2 gives the first run's value,
    // not 1. NaN fails both comparisons and is dropped too.
    v = *r;
  }
  poner(g, v);
}

void OpcionGuardada::guardar(plat::SharedObject& so, const Game& g) const {
  // The visit unwraps the variant, so the store gets a plain bool or double, the kinds cargar asks
  // for.
  std::visit([&](auto x) { so.set(clave, plat::SharedObject::Value(x)); }, valor(g));
}

void OpcionGuardada::volcar(nlohmann::json& j, const Game& g) const {
  std::visit([&](auto x) { j[clave] = x; }, valor(g));
}

const OpcionGuardada* opcionDelBoton(std::span<const OpcionGuardada> opciones, std::string_view boton) {
  // The null test must come first, since comparing a string_view with a null char pointer is
  // undefined.
  for (const auto& o : opciones)
    if (o.boton && boton == o.boton) return &o;
  return nullptr;
}

const OpcionGuardada* opcionDelCampo(std::span<const OpcionGuardada> opciones, const Game& g,
                                     const void* campo) {
  Game& lector = const_cast<Game&>(g);
  // Compares addresses, not values, so `campo` must point into this same g; the same field of
  // another hub finds nothing.
  for (const auto& o : opciones)
    if (std::visit([&](auto lender) -> const void* { return &lender(lector); }, o.campo) == campo) return &o;
  return nullptr;
}

}  // namespace brakmoor
