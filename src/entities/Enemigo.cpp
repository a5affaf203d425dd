#include "entities/Enemigo.h"

#include <cmath>
#include <stdexcept>

#include "core/Game.h"
#include "entities/BloqueHielo.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"

namespace brakmoor {

Enemigo::Enemigo(const EstructuraSpritesPtr& sheet, int row) : Objeto(sheet, row) {}

Enemigo::~Enemigo() { detenerAvance(); }

void Enemigo::detenerAvance() {
  if (!avance) return;
  avance->clearOnFinish();
  avance->stop();
  avance.reset();
}

bool Enemigo::retenidoPorHielo() const {
  // Asked for every shield orc each time the grid advances: one look for the cell, none of the
  // neighbours copied.
  const auto pos = static_cast<uint32_t>(myPos());
  const Escenario& grid = escenario();
  int n = 0;
  for (uint32_t direccion : {ARRIBA, DCHA, IZDA}) {
    const int64_t i = Escenario::indiceVecino(direccion, pos);
    if (i >= 0 && dynamic_cast<const BloqueHielo*>(grid.celdaEn(i).get())) ++n;
  }
  return n >= 2;
}

void Enemigo::congelar() {
  if (dynamic_cast<BossCasilla*>(this) || canalizandoEnergiaBoss2()) return;
  inmovil(true);
  Objeto::congelar();
}

void Enemigo::descongelar() {
  if (congelado) inmovil(false);
  Objeto::descongelar();
}

void Enemigo::reanudar() {
  Objeto::reanudar();
  if (avance) avance->resume();
}

void Enemigo::pausar() {
  Objeto::pausar();
  if (avance) avance->stop();
}

void Enemigo::kill() {
  detenerAvance();
  Objeto::kill();
}

void Enemigo::ordenarAvance(int destino) {
  if (!inmovil()) animAndar();
  if (destino == -1) {
    const int pos = myPos();
    // Moving into a taken cell or off the grid would lose an object: internal misuse.
    if (pos < 0 || Escenario::enUltimaFila(pos) || escenario().celdaEn(Escenario::debajo(pos)))
      throw std::logic_error("Enemigo - ordenarAvance: no hay casilla libre debajo");
    destino = static_cast<int>(Escenario::yFila(Escenario::fila(pos) + 1));
    const auto abajo = static_cast<uint32_t>(Escenario::debajo(pos));
    escenario().ponerEn(abajo, escenario().celdaEn(pos));
    escenario().ponerEn(static_cast<uint32_t>(pos), nullptr);
    Escenario::setVecinosDesde(pos);
    Escenario::setVecinosDesde(static_cast<int>(abajo));
  }
  detenerAvance();
  auto self = std::static_pointer_cast<plat::DisplayObject>(shared_from_this());
  avance = plat::PropertyTween::create(self, plat::TweenProperty::Y, plat::Transition::Linear, y,
                                     destino, SEGUNDOS_AVANCE);
  // The enemy clears this handler before it lets its tween go (detenerAvance, also on
  // destruction), so the bare pointer is never left dangling; the capture stays small enough
  // to need no allocation.
  avance->setOnFinish([this] {
    if (auto s = weak_from_this().lock()) static_cast<Enemigo&>(*s).avanceConcluido();
  });
  if (cargandoHabilidad) {
    eliminarAnimaciones();
    eliminarEfectoHabilidad();
  }
  multiTimer.pause("habilidad");
}

void Enemigo::avanceConcluido() {
  if (!tile) return;
  avance.reset();
  avanzamosComoRefuerzos = false;
  if (!congelado) {
    parado();
    if (cargandoHabilidad) {
      animacionHabilidadObjeto();
      crearEfectoHabilidad();
    }
  }
  actualizarDepth();
  if (!congelado) multiTimer.resume("habilidad");
}

}  // namespace brakmoor
