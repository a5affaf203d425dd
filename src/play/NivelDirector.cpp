// The enemy director: at intervals it decides whether the horde brings in reinforcements,
// advances one row, gets an attack order or rests, and how long until it decides again.
#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "entities/Boss.h"
#include "entities/Escenario.h"
#include "play/Nivel.h"
#include "play/PuenteEntidades.h"

namespace brakmoor {

// Reads the whole board once per cycle, so the director's conditions work on counts taken before
// it acts, even after troops are added or moved during that cycle.
Nivel::Instantanea Nivel::tomarInstantanea(int cicloAnterior) const {
  Instantanea s;
  const auto& bloques = situacionBloquesRefuerzos_array;
  s.T = Escenario::numEnemigosEnPantalla();
  s.V = Escenario::vidaEnemigosEnPantalla();
  s.D = Escenario::numTamboresEnPantalla();
  s.L = static_cast<uint32_t>(puente::numOrcosLanza());
  s.A = s.L + static_cast<uint32_t>(puente::numAtacantesExtra());
  s.U = static_cast<uint32_t>(puente::numNoConvencionales());
  s.O = static_cast<uint32_t>(Escenario::de(game).barricadas_array.size() + Escenario::de(game).bloquesHielo_array.size());
  // An empty list counts as 1, because 0 stands for a resting entry; negative entries are clamped
  // to 0.
  s.X = bloques.empty() ? 1u : static_cast<uint32_t>(std::max(0, bloques.front()));
  s.R = refuerzos;
  s.E = numRefuerzosInfinitos > 0;
  s.Z = mundo;
  s.primero = cicloAnterior == CICLO_NINGUNO;
  // The life total under which the horde counts as short: with E and 4 entries left it is 11;
  // without E, in zone 2, it is 12 while entries remain and 22 once the list is empty.
  const auto entradas = static_cast<uint32_t>(bloques.size());
  // Unsigned on purpose: with more than 15 entries left the wrap makes every life total short.
  if (s.E) s.Vmin = 15u - entradas;
  else if (!bloques.empty()) s.Vmin = 8 + 2 * s.Z;
  else s.Vmin = 20 + s.Z;
  s.hayBombas = !Escenario::de(game).orcosBomba_array.empty();
  s.hayBoss = game.boss != nullptr;
  s.boss6 = game.boss != nullptr && Boss::idBossActual() == 6;
  s.profundidad = Escenario::hayEnemigosDesdeLaLinea(7);
  s.challenge = gobj->challenge_activado;
  return s;
}

// Reading consumes the call, so one call from the boss affects one cycle only.
bool Nivel::leerYLimpiarLlamadaBoss6() {
  if (!game.boss || Boss::idBossActual() != 6) return false;
  const bool llamada = game.boss->seDebeLlamarANuevasTropas_Boss6;
  game.boss->seDebeLlamarANuevasTropas_Boss6 = false;
  return llamada;
}

// Runs one cycle: takes a snapshot, tries kinds until one is carried out, adjusts its delay, then
// sets a timer that calls this method again with the next request, the kind just done and the
// check flag.
void Nivel::gestionarNivel(int hacerCiclo, int cicloAnterior, bool comprobar_estado_escenario) {
  auto keep = shared_from_this();
  Instantanea s = tomarInstantanea(cicloAnterior);
  DecisionDirector d;
  d.hacerCiclo = hacerCiclo;
  d.cicloAnterior = cicloAnterior;
  d.comprobarAlEntrar = comprobar_estado_escenario;
  auto& bloques = situacionBloquesRefuerzos_array;
  // Signed copies, since the delay sums below subtract and may pass through negative values.
  const int64_t T = s.T, V = s.V, D = s.D, A = s.A, U = s.U, O = s.O, R = s.R;
  int64_t X = s.X;
  const bool E = s.E, primero = s.primero;
  const int anterior = cicloAnterior;

  // 2. Default request.
  int pedido = hacerCiclo == CICLO_NINGUNO ? CICLO_ORDEN_DISPARO : hacerCiclo;
  bool comprobar = comprobar_estado_escenario;

  // 3. A resting entry at the head of the block list.
  if (X == 0 && !bloques.empty() && (primero || pedido == CICLO_REFUERZO || T == 0)) {
    // The entry is used up but X stays 0 for this cycle, which is what sends a later lull on to an
    // advance instead of a reinforcement.
    bloques.erase(bloques.begin());
    pedido = CICLO_PAUSA;
  }

  int tipo = CICLO_NINGUNO;
  int64_t mn = 0, mx = 0;
  int siguiente = CICLO_NINGUNO;

  // 4. Look at the board before trying.
  if (comprobar) {
    comprobar = false;
    // With E, drums also count: L = 12 and D = 3 give 18 > 12, so troops are called even when life
    // is not short.
    const bool necesidad = (!E && R > 0 && anterior != CICLO_REFUERZO && (V < s.Vmin || A < 10)) ||
                           (E && (V < s.Vmin || 6 * D > int64_t{s.L}));
    if (necesidad) {
      if (X == 0 && !bloques.empty()) X = bloques.front();
      d.intentos.push_back(CICLO_REFUERZO);
      if (gestionarRefuerzos()) {
        tipo = CICLO_REFUERZO;
        regulacionAvances = 0;
        mn = mx = 1 + 2 * X;
        siguiente = CICLO_ORDEN_DISPARO;
      } else {
        // This replaces even the lull asked for by a resting entry.
        pedido = CICLO_AVANCE;
      }
    } else if (pedido != CICLO_PAUSA && Utils::aleatorio(0, 2) == 0) {
      if (T >= 45) pedido = CICLO_ORDEN_DISPARO;
      else if (T > 36 && T < 45 && anterior == CICLO_ORDEN_DISPARO && R == 0) pedido = CICLO_AVANCE;
      else if (R == 0 && D > 0) pedido = CICLO_ORDEN_DISPARO;
      else if (s.hayBoss && D > 0 && T > 18) pedido = CICLO_ORDEN_DISPARO;
      else comprobar = true;
    }
  }

  // 5. Up to four tries; the fourth is always a lull.
  for (int intento = 1; intento <= 4 && tipo == CICLO_NINGUNO; ++intento) {
    // Refused kinds hand the request to one another and could go round without end; a lull cannot
    // be refused, so every cycle ends with a kind and a next timer.
    if (intento == 4) {
      pedido = CICLO_PAUSA;
      comprobar = true;
    }
    d.intentos.push_back(pedido);
    switch (pedido) {
      case CICLO_REFUERZO:
        // After the first cycle, a reinforcement must wait for at least one advance tried since
        // the last one.
        if (!primero && (regulacionAvances < 1 || X == 0)) {
          pedido = CICLO_AVANCE;
        } else if (anterior == CICLO_REFUERZO) {
          pedido = CICLO_AVANCE;
        } else if (gestionarRefuerzos()) {
          tipo = CICLO_REFUERZO;
          regulacionAvances = 0;
          // With T = 10 and X = 1 the delay is 3 to 4 seconds, or 5 to 6 on the first cycle.
          if (T < 20) mn = 1 + 2 * X, mx = 2 + 2 * X;
          else if (T < 45) mn = 3 + 2 * X, mx = 5 + 2 * X;
          else mn = 5 + 2 * X, mx = 8 + 2 * X;
          if (primero) mn += 2, mx += 2;
          siguiente = CICLO_ORDEN_DISPARO;
          if (X > 1) comprobar = false;
        } else {
          pedido = CICLO_AVANCE;
        }
        break;
      case CICLO_AVANCE:
        // Two advances need an attack order or a lull between them, which is why both counters
        // return to 0 when a row moves.
        if (!primero && regulacionDisparos < 1 && regulacionPausas < 1) {
          pedido = CICLO_ORDEN_DISPARO;
        } else if ((anterior == CICLO_AVANCE && X == 1) || (anterior == CICLO_REFUERZO && R == 0)) {
          pedido = CICLO_ORDEN_DISPARO;
        } else if (avanzarEnemigos()) {
          tipo = CICLO_AVANCE;
          regulacionDisparos = 0;
          regulacionPausas = 0;
          regulacionAvances += 1;
          if (T < 35) mn = 3, mx = 3;
          else if (T < 55) mn = 3, mx = 4;
          else mn = 4, mx = 5;
          if (U > 15) mn += 2, mx += 1;
          else if (U > 5) mn += 1, mx += 1;
          // At most one of these three adjustments applies. With T = 30, U = 6 and an advance just
          // before, 3 to 3 becomes 4 to 4, then 6 to 8.
          if (R != 0 && !E && anterior != CICLO_AVANCE && T + O < 30 && !s.hayBombas &&
              s.profundidad == 0)
            mn -= 1, mx -= 1;
          else if (anterior == CICLO_AVANCE || (T < 10 && R == 0))
            mn += 2, mx += 4;
          else if ((anterior == CICLO_REFUERZO || anterior == CICLO_PAUSA) && D == 0)
            mn += 2, mx += 2;
          siguiente = CICLO_REFUERZO;
          comprobar = true;
        } else {
          // A blocked advance counts too; otherwise a board that cannot move would keep
          // reinforcements locked out.
          regulacionAvances += 1;
          pedido = CICLO_ORDEN_DISPARO;
        }
        break;
      case CICLO_ORDEN_DISPARO:
        if (s.challenge != 0 && V < 55 && anterior != CICLO_REFUERZO && anterior != CICLO_AVANCE) {
          // Both counters go up although nothing was fired or moved, so that the reinforcement, or
          // the advance it may fall back to, is not turned away by its own counter check.
          regulacionDisparos += 1;
          regulacionAvances += 1;
          pedido = CICLO_REFUERZO;
        } else if (gestionarOrdenDisparo()) {
          tipo = CICLO_ORDEN_DISPARO;
          regulacionDisparos += 1;
          if (A < 18) mn = 5, mx = 6;
          else if (A < 36) mn = 6, mx = 8;
          else mn = 8, mx = 11;
          if (U > 5 || D >= 4) mn += 1;
          if (U > 10) mn += 1, mx += 1;
          if (R != 0 && !E) {
            // The emptier the board, the sooner the next cycle: A = 10 with T + O = 12 turns 5 to
            // 6 into 0 to 1, which the floor below raises to 1 to 1.
            const int64_t to = T + O;
            const int64_t quita = to < 10 ? 6 : to < 15 ? 5 : to < 25 ? 4 : to < 35 ? 3
                                : to < 45 ? 2 : to < 55 ? 1 : 0;
            mn -= quita, mx -= quita;
          }
          if (anterior == CICLO_ORDEN_DISPARO || (E && T > 27) || (R == 0 && T + O >= 60))
            mn += 2, mx += 2;
          mn = std::max<int64_t>(mn, 1);
          mx = std::max<int64_t>(mx, 1);
          siguiente = CICLO_AVANCE;
          comprobar = true;
        } else if (anterior == CICLO_AVANCE ||
                   (anterior == CICLO_REFUERZO && (R == 0 || D == 0))) {
          pedido = CICLO_PAUSA;
        } else {
          pedido = CICLO_REFUERZO;
        }
        break;
      case CICLO_PAUSA:
      default:
        tipo = CICLO_PAUSA;
        regulacionPausas += 1;
        if (U < 5) mn = 2;
        else if (T < 45 && U < 15) mn = 3;
        else mn = 4;
        if (primero) mn += 2;
        mx = mn;
        if (U > 10) mn += 2, mx += 2;
        else if (R != 0 && !E && T + O < 25) mn -= 1, mx -= 1;
        // Only the upper bound grows: a depth of 3 adds 2 seconds, from 1.8 rounded up.
        if (!s.hayBombas) mx += static_cast<int64_t>(std::ceil(0.6 * s.profundidad));
        if (primero) siguiente = CICLO_ORDEN_DISPARO;
        else if (X == 0) siguiente = CICLO_AVANCE;
        else if (V < 20) siguiente = CICLO_REFUERZO;
        else siguiente = CICLO_ORDEN_DISPARO;
        break;
    }
  }

  // 6. Boss 6.
  if (s.boss6) {
    // Without a call, each cycle of this boss lasts 2 seconds longer.
    if (leerYLimpiarLlamadaBoss6()) {
      if (tipo == CICLO_REFUERZO) mn = mx = 1;
      else if (tipo == CICLO_AVANCE) colocarRefuerzoForzadoAletorio();
      else if (tipo == CICLO_ORDEN_DISPARO) mn = mx;
      else if (tipo == CICLO_PAUSA) mn = mx = 4;
    } else {
      mn += 2, mx += 2;
    }
  }

  // 7. Challenges.
  if (s.challenge != 0) {
    // Runs after the boss step, so its fixed delays win. An attack order of 8 to 11 becomes 6 when
    // T is 20, but 11 when T is 30.
    if (tipo == CICLO_REFUERZO) mn = mx = 1;
    else if (tipo == CICLO_AVANCE && s.challenge == 3) colocarRefuerzoForzadoAletorio();
    else if (tipo == CICLO_ORDEN_DISPARO) {
      if (mn > 6 && T <= 27) mn = mx = 6;
      else mx = mn;
    } else if (tipo == CICLO_PAUSA) mn = mx = 4;
  }

  // 8. The next cycle.
  const int64_t segundos =
      mn > mx ? mn : Utils::aleatorio(static_cast<int32_t>(mn), static_cast<int32_t>(mx));
  // The timer counts frames: 5 seconds at 30 frames per second are 150. The clamp to 0 comes
  // before the cast because a negative double cannot be converted to unsigned.
  const double r = game.STAGE ? game.STAGE->frameRate() : 30;
  const auto frames = static_cast<uint32_t>(std::max<double>(0, r * static_cast<double>(segundos)));
  // The level owns multiTimer, so a strong pointer held in the callback would keep the level alive
  // through its own timer.
  std::weak_ptr<Nivel> weak = weak_from_this();
  multiTimer.addTimer(frames,
                      Callback(this, "gestionarNivel",
                               [weak, siguiente, tipo, comprobar] {
                                 if (auto n = weak.lock()) n->gestionarNivel(siguiente, tipo, comprobar);
                               }),
                      "gestionarNivel");

  d.tipo = tipo;
  // These are the bounds after all adjustments, and the minimum may exceed the maximum; the delay
  // is then the minimum.
  d.minSegundos = static_cast<int>(mn);
  d.maxSegundos = static_cast<int>(mx);
  d.segundos = static_cast<int>(segundos);
  d.siguiente = siguiente;
  d.comprobar = comprobar;
  d.instantanea = s;
  ultimaDecision = std::move(d);
}

}  // namespace brakmoor
