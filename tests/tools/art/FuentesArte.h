#pragma once
// The art sources, read once per test binary.
#include "Arte.h"

namespace brakmoor::prueba {

inline const arte::Fuentes& fuentesArte() {
    static const arte::Fuentes f = arte::cargarFuentes(BRAKMOOR_ART_SOURCES);
    return f;
}

}  // namespace brakmoor::prueba
