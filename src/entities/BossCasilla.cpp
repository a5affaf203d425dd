/*
 * Passes hits on a boss's grid cell to the boss and, when accepted, on to the common hit handling
 * of Objeto. Hits with and without a ball both end in impacto. Life is read and written through
 * Boss, so a write through one cell changes what the others report. The boss's own timers stand
 * still while a cell advances.
 */
#include "entities/BossCasilla.h"

#include "core/Game.h"
#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/PuertoNivel.h"

namespace brakmoor {

BossCasilla::BossCasilla(bool _esVulnerableFisico, bool _esVulnerableALaMagia, uint32_t _tipoAtaque)
    : Enemigo(nullptr, 0),
      esVulnerableFisico(_esVulnerableFisico),
      esVulnerableALaMagia(_esVulnerableALaMagia),
      esTambor(_tipoAtaque == 2),
      esObjetivoProyectilMagico(_tipoAtaque == 1 || _tipoAtaque == 6),
      tipoAtaque(_tipoAtaque) {
  if (_tipoAtaque != 6) inmovil(true);
  if (_tipoAtaque == 6 && Boss::idBossActual() == 4) {
    // Boss 4 has no picture of its own: its cell shows it, centred and bottom-aligned.
    setTileSheet(game.spritesBoss, 3);
    // A picture wider than the cell gets a negative x and overhangs both sides equally; a taller
    // one overhangs only upwards.
    tile->x = (anchoAlto - tile->width()) / 2;
    tile->y = anchoAlto - tile->height();
    ParametrosAnimacion p;
    p.intervalo = 0.3;
    tile->animar({0, 1, 2, 3}, p);
  }
}

// The flags choose the tens and the attack kind is added: magic only with kind 1 gives 70 + 1 =
// 71. CodigosCelda builds cells from the same numbers, so the two must agree.
int BossCasilla::codigo() const {
  if (tipoAtaque == 6) return 76;
  int base = esVulnerableALaMagia ? (esVulnerableFisico ? 40 : 70) : (esVulnerableFisico ? 60 : 50);
  return base + static_cast<int>(tipoAtaque);
}

int32_t BossCasilla::golpes() const { return Boss::vidaBoss(); }

void BossCasilla::golpes(int32_t valor) {
  Boss::vidaBoss() = valor;
  if (auto boss = game.boss) {
    boss->aplicarFlashRojo();
    boss->actualizarContadorVida();
  }
}

void BossCasilla::impacto(int impacto, uint32_t cara, Bola* bola) {
  if (!parent()) return;
  auto keep = propio();
  auto boss = game.boss;
  // Without a boss, or when the boss refuses the hit, there are sparks and the life stays as it
  // was.
  if (!boss || !boss->bossImpactado(impacto, cara, bola)) {
    crearChispasExplosion(impacto);
    return;
  }
  Objeto::objetoImpactado(impacto, cara);
}

void BossCasilla::objetoImpactado(int impacto_, uint32_t cara) { impacto(impacto_, cara, nullptr); }

void BossCasilla::objetoImpactadoBola(int impacto_, uint32_t cara, Bola& bola) {
  impacto(impacto_, cara, &bola);
}

void BossCasilla::impactoNoLetal(int impacto) { crearChispasExplosion(impacto); }

void BossCasilla::eliminarObjeto(int) {
  auto keep = propio();
  if (auto* n = puerto()) n->ganarNivel();
}

// These are the boss's timers, apart from the cell's own that Enemigo pauses. avanceConcluido must
// resume the same two names.
void BossCasilla::ordenarAvance(int destino) {
  Enemigo::ordenarAvance(destino);
  if (auto boss = game.boss) {
    boss->multiTimer.pause("habilidad");
    boss->multiTimer.pause("ataque");
  }
}

void BossCasilla::avanceConcluido() {
  Enemigo::avanceConcluido();
  if (auto boss = game.boss) {
    boss->multiTimer.resume("habilidad");
    boss->multiTimer.resume("ataque");
  }
}

void BossCasilla::parado() {
  // Enemigo calls this at the end of an advance; a charging cell must not fall back to the resting
  // animation.
  if (cargandoHabilidad) return;
  if (auto boss = game.boss; boss && tipoAtaque == 6) boss->animParado();
}

void BossCasilla::animGolpe(int) {}
void BossCasilla::eliminarAnimaciones() {}
void BossCasilla::crearEfectoHabilidad() {}
void BossCasilla::eliminarEfectoHabilidad() {}
void BossCasilla::animAndar() {}
void BossCasilla::animacionHabilidadObjeto() {}

}  // namespace brakmoor
