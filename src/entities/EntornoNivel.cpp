#include "entities/EntornoNivel.h"

#include "entities/Escenario.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

EntornoNivel EntornoNivel::actual() { return {PuertoNivel::actual(), &Escenario::actual()}; }

}  // namespace brakmoor
