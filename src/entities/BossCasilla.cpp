#include "entities/BossCasilla.h"

namespace brakmoor {

BossCasilla::BossCasilla(bool _esVulnerableFisico, bool _esVulnerableALaMagia, uint32_t _tipoAtaque)
    : Enemigo(nullptr, 0),
      esVulnerableFisico(_esVulnerableFisico),
      esVulnerableALaMagia(_esVulnerableALaMagia),
      esTambor(_tipoAtaque == 2),
      esObjetivoProyectilMagico(_tipoAtaque == 1 || _tipoAtaque == 6),
      tipoAtaque(_tipoAtaque) {
  if (_tipoAtaque != 6) inmovil(true);
}

int BossCasilla::codigo() const {
  if (tipoAtaque == 6) return 76;
  int base = esVulnerableALaMagia ? (esVulnerableFisico ? 40 : 70) : (esVulnerableFisico ? 60 : 50);
  return base + static_cast<int>(tipoAtaque);
}

void BossCasilla::animGolpe(int) {}
void BossCasilla::eliminarAnimaciones() {}
void BossCasilla::crearEfectoHabilidad() {}
void BossCasilla::eliminarEfectoHabilidad() {}
void BossCasilla::animAndar() {}
void BossCasilla::animacionHabilidadObjeto() {}
void BossCasilla::parado() {}

}  // namespace brakmoor
