/*
 * Turns the cell codes of a level into new objects. The switch picks the type, its constructor
 * arguments and its registry, and the template does the shared work of building, handing over the
 * level and registering. Putting the object in a grid cell is left to the caller.
 */
#include "entities/CodigosCelda.h"

#include "entities/Barricada.h"
#include "entities/BloqueHielo.h"
#include "entities/BossCasilla.h"
#include "entities/Balista.h"
#include "entities/Canon.h"
#include "entities/Escenario.h"
#include "entities/OrcoBomba.h"
#include "entities/OrcoChaman.h"
#include "entities/OrcoEscudo.h"
#include "entities/OrcoFantasma.h"
#include "entities/OrcoRaso.h"
#include "entities/OrcoTambor.h"
#include "entities/Roca.h"
#include "platform/SmallBlocks.h"

namespace brakmoor {

namespace {
// The registry and the returned pointer share ownership, so an object the caller drops lives on
// until it leaves its registry.
template <class T, class... A>
std::shared_ptr<Objeto> en(const EntornoNivel& entorno, std::vector<std::shared_ptr<T>>& registro,
                           A&&... args) {
  auto o = plat::makeSmallShared<T>(std::forward<A>(args)...);
  o->conocerEntorno(entorno);
  Objeto::conocerClasesDe(*o);
  // A registry holds at most a grid's worth of live objects: it grows once, not at every doubling.
  if (registro.capacity() == 0) registro.reserve(Escenario::NUM_CELDAS);
  registro.push_back(o);
  return o;
}
}  // namespace

std::shared_ptr<Objeto> CodigosCelda::crearObjeto(const EntornoNivel& entorno, int codigo) {
  Escenario& e = entorno.escenario();
  auto& jefe = e.bossCasilla_array;
  switch (codigo) {
    // Codes 1 and 5 share a type and a registry and differ only in the constructor's flag.
    case 1: return en(entorno, e.rasos_array, false);
    case 2: return en(entorno, e.tambores_array);
    case 3: return en(entorno, e.barricadas_array, 1u);
    case 4: return en(entorno, e.chamanes_array);
    case 5: return en(entorno, e.rasos_array, true);
    case 6: return en(entorno, e.balistas_array);
    case 7: return en(entorno, e.canones_array);
    case 8: return en(entorno, e.fantasmas_array);
    case 9: return en(entorno, e.bloquesHielo_array);
    case 10: return en(entorno, e.orcosEscudo_array);
    case 13: return en(entorno, e.orcosBomba_array);
    case 14: return en(entorno, e.rocasVolcanicas_array);
    // For boss cells the tens give the vulnerabilities (40 both, 50 neither, 60 physical, 70
    // magic) and the units the attack kind. Code 62 builds a cell with true, false, 2, and its
    // codigo() returns 60 + 2 again; a new code has to keep that round trip.
    case 40: return en(entorno, jefe, true, true, 0u);
    case 42: return en(entorno, jefe, true, true, 2u);
    case 50: return en(entorno, jefe, false, false, 0u);
    case 52: return en(entorno, jefe, false, false, 2u);
    case 60: return en(entorno, jefe, true, false, 0u);
    case 62: return en(entorno, jefe, true, false, 2u);
    case 70: return en(entorno, jefe, false, true, 0u);
    case 71: return en(entorno, jefe, false, true, 1u);
    case 72: return en(entorno, jefe, false, true, 2u);
    case 76: return en(entorno, jefe, false, true, 6u);
    default: return nullptr;
  }
}

// Cannons, for example, are refused: Canon is not an Enemigo, so it has no advance to slide in
// with.
bool CodigosCelda::admitidoEnRefuerzos(int codigo) {
  switch (codigo) {
    case 0: case 1: case 2: case 4: case 5: case 6: case 8: case 10: case 13: return true;
    default: return false;
  }
}

}  // namespace brakmoor
