// The director's three actions: reinforcement rows (single, in blocks, or forced random rows),
// the advance of every free enemy, and the attack order.
#include <algorithm>
#include <cmath>

#include "core/Sonido.h"
#include "core/Utils.h"
#include "entities/Enemigo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/Boss.h"
#include "play/Nivel.h"
#include "play/PuenteEntidades.h"

namespace brakmoor {

namespace {

// Looks in the Escenario that is current at the time of the call; null entries in the registry are
// skipped.
bool hayMagoEnColumna(int columna) {
  for (auto& m : Escenario::actual().magos_array)
    if (m && m->posicion == columna) return true;
  return false;
}

}  // namespace

// refuerzos counts the rows still to come and the formation is read from its end, so the last row
// of the array enters first. True means that something was placed; on false the row is not used up
// and a later call tries it again.
bool Nivel::gestionarRefuerzos() {
  // Holds the level until the function returns, even if something called here lets go of its last
  // other owner.
  auto keep = shared_from_this();
  auto& bloques = situacionBloquesRefuerzos_array;
  const bool infinitos = numRefuerzosInfinitos > 0;
  // 1, 2.
  if (!bloques.empty() && bloques.front() == 0) return false;
  if (refuerzos == 0 && !infinitos) return false;
  // 3.
  if (!bloques.empty() && !bloque) bloque.emplace();
  // 4. The block's earlier rows move down together, lowest first.
  if (puedeAvanzarBloque()) {
    // Walks a copy, which keeps the members alive and the loop valid should an advance change the
    // block. Rows are appended as they enter, so the oldest, and lowest, go first and clear the
    // cell for those above.
    for (auto& m : std::vector<ObjetoPtr>(*bloque)) {
      auto* e = dynamic_cast<Enemigo*>(m.get());
      if (e && e->parent()) e->ordenarAvance();
    }
  }
  // Must stay ahead of the subtraction below: with an unsigned zero it would wrap round to a huge
  // row index.
  if (refuerzos == 0) return false;
  // 5. Top-row test.
  const size_t inicio = size_t{refuerzos - 1} * CODIGOS_POR_FILA;
  // An occupied top cell blocks the row just where the row brings something; code 0, or a position
  // past the end of the array, needs no room. With refuerzos at 3, the row tested starts at 2 *
  // CODIGOS_POR_FILA.
  bool libre = true;
  for (size_t c = 0; c < CODIGOS_POR_FILA && libre; ++c) {
    const int codigo = inicio + c < formacionRefuerzos_array.size() ? formacionRefuerzos_array[inicio + c] : 0;
    if (codigo != 0 && Escenario::celda(static_cast<int64_t>(c))) libre = false;
  }
  if (!libre) {
    const uint32_t ch = gobj->challenge_activado;
    const bool boss6Tapado = game.boss && Boss::idBossActual() == 6 && Escenario::celda(4);
    if (ch == 1 || ch == 3 || boss6Tapado) {
      // The advance comes first to open top cells for the forced row. It also dissolves a filled
      // block, which would otherwise make the forced row give up. Neither refuerzos nor the
      // block's counter changes on this path.
      avanzarEnemigos();
      return colocarRefuerzoForzadoAletorio();
    }
    return false;
  }
  // 6.
  colocarFilaRefuerzo();
  Escenario::calcularVecinos();
  // 7.
  if (!bloques.empty()) {
    // A front value of 3 places a row, drops to 2 and sets the timer; the third row brings it to
    // 0, which removes the entry, forgets the members and ends the chain.
    bloques.front() -= 1;
    if (bloques.front() <= 0) {
      bloques.erase(bloques.begin());
      bloque.reset();
    } else {
      // The timer holds the level weakly, so a row that falls due after the level has gone does
      // nothing.
      std::weak_ptr<Nivel> weak = weak_from_this();
      multiTimer.addTimer(FRAMES_ENTRE_FILAS_BLOQUE, Callback(this, "bloque", [weak] {
                            if (auto n = weak.lock()) n->gestionarRefuerzos();
                          }),
                          "bloque");
    }
  }
  // 8, 9.
  if (refuerzos == 0 && infinitos) refuerzos = numRefuerzosInfinitos;
  if (!infinitos && hud) Hud::escribir(*hud->refuerzos_txt, std::to_string(refuerzos));
  return true;
}

// All or nothing: a member may move if the cell below is free or holds another member, which will
// leave first. One member above a stranger stops the whole block. Members without a parent are
// passed over.
bool Nivel::puedeAvanzarBloque() {
  if (!bloque || bloque->empty()) return false;
  std::vector<const Objeto*> miembros;
  for (auto& m : *bloque)
    if (m) miembros.push_back(m.get());
  for (auto& m : *bloque) {
    if (!m || !m->parent()) continue;
    const int pos = m->myPos();
    // A member on the last line has nowhere to go: the whole block stays.
    if (pos < 0 || Escenario::enUltimaFila(pos)) return false;
    // Refreshes abajoLibre, which the next test reads.
    m->setVecinos(pos);
    if (!m->abajoLibre) {
      auto abajo = Escenario::celda(Escenario::debajo(pos));
      if (abajo && std::find(miembros.begin(), miembros.end(), abajo.get()) == miembros.end())
        return false;
    }
  }
  return true;
}

// Lowers refuerzos first, so the new value is the index of the row: 3 becomes 2, the same row that
// gestionarRefuerzos has just tested.
void Nivel::colocarFilaRefuerzo() {
  if (refuerzos == 0) return;
  refuerzos -= 1;
  for (int c = 0; c < Escenario::NCOLUMNAS; ++c) {
    const size_t i = size_t{refuerzos} * CODIGOS_POR_FILA + static_cast<size_t>(c);
    const int codigo = i < formacionRefuerzos_array.size() ? formacionRefuerzos_array[i] : 0;
    auto o = anadirObjeto(codigo, c, 0, true);
    // Stored as it comes, even if null, so whoever reads the block has to test each entry.
    if (bloque) bloque->push_back(o);
  }
}

int Nivel::sorteoTropa(int minimo, int maximo) {
  // The challenges' troop draw replaces this stand-in: the advancing kinds by rank.
  static constexpr int kTropas[] = {1, 2, 4, 5, 6};
  // The clamp keeps the table index in range whatever limits are passed. Ranks 1 to 5 give codes
  // 1, 2, 4, 5 and 6, so a draw of 3 gives code 4.
  const int k = std::clamp(Utils::aleatorio(minimo, maximo), 1, 5);
  return kTropas[k - 1];
}

// Fills the free cells of the top row with drawn troops, without reading the formation or spending
// refuerzos. Challenge 3 raises the top rank from 4 to 5, which lets code 6 in.
bool Nivel::colocarRefuerzoForzadoAletorio() {
  if (bloque) return false;
  const bool ch3 = gobj->challenge_activado == 3;
  bool alguno = false;
  for (int c = 0; c < Escenario::NCOLUMNAS; ++c) {
    if (Escenario::celda(c)) continue;
    if (anadirObjeto(sorteoTropa(1, ch3 ? 5 : 4), c, 0, true)) alguno = true;
  }
  Escenario::calcularVecinos();
  return alguno;
}

bool Nivel::avanzarEnemigos(int columna) {
  auto keep = shared_from_this();
  // A filled block is only dissolved by this call; nobody moves until the next one.
  if (bloque && !bloque->empty()) {
    bloque.reset();
    return false;
  }
  bool avanzo = false;
  for (int c = 0; c < Escenario::NCOLUMNAS; ++c) {
    if (columna >= 0 && c != columna) continue;
    // Goes from the bottom up: an enemy that steps down lands in a row already visited, so it
    // isn't ordered twice in one pass.
    for (int f = Escenario::ULTIMA_FILA; f >= 0; --f) {
      const int pos = Escenario::indice(c, f);
      const auto& o = Escenario::celda(pos);
      auto* e = o ? o->comoEnemigo() : nullptr;
      if (!e || e->inmovil() || e->avanzamosComoRefuerzos || !e->abajoLibre) continue;
      if (Escenario::enUltimaFila(pos) || puente::esBombaEnCamino(*e)) continue;
      if (Escenario::celda(Escenario::debajo(pos))) continue;  // a stale free-face flag must not move onto an object
      // Held while it moves: its cell is emptied on the way.
      const auto enMarcha = o;
      e->ordenarAvance();
      avanzo = true;
    }
  }
  if (avanzo) {
    Escenario::calcularVecinos();
    // Adds at most one per call, however many enemies stand on the last line, and counts those
    // that were there before.
    for (int c = 0; c < Escenario::NCOLUMNAS; ++c)
      if (const auto& o = Escenario::celda(Escenario::indice(c, Escenario::ULTIMA_FILA)); o && o->comoEnemigo()) {
        gobj->info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea += 1;
        break;
      }
  }
  return avanzo;
}

bool Nivel::gestionarOrdenDisparo() {
  auto keep = shared_from_this();
  const auto lanzadores = puente::lanzadoresDisponibles();
  const auto n = static_cast<int64_t>(lanzadores.size());
  const int64_t D = Escenario::numTamboresEnPantalla();
  const auto bombas = puente::bombasDisponibles();
  if (D == 0 || (lanzadores.empty() && bombas.empty())) return false;

  std::vector<ObjetoPtr> sobreMago;
  for (auto& l : lanzadores)
    if (hayMagoEnColumna(Escenario::columna(l->myPos()))) sobreMago.push_back(l);

  // Crowding bonus. With n = 20 and D = 2, (22 - 7) / 18 rounds up to k = 1, so minimo is 1 + 2 +
  // 1 = 4 and maximo is 1 + 3 + 1 = 5.
  const int64_t k = n + D > 7 ? static_cast<int64_t>(std::ceil((n + D - 7) / 18.0)) : 0;
  int64_t minimo = k + 2 + static_cast<int64_t>(std::floor(0.5 * D));
  int64_t maximo = k + 3 + static_cast<int64_t>(std::floor(0.8 * D));
  if (gobj->challenge_activado != 0) maximo = minimo;
  const auto magos = static_cast<int64_t>(Escenario::de(game).magos_array.size());
  // These cuts run in order on values already lowered: 6 and 9 with seven magos become 5 and 8,
  // then 5 and 7. The third test no longer applies.
  if (minimo >= 6 && magos >= 7) minimo -= 1, maximo -= 1;
  if (maximo >= 7 && magos >= 5) maximo -= 1;
  if (maximo >= 9 && magos >= 3) maximo -= 1;

  const int64_t lo = std::min(minimo, n), hi = std::min(maximo, n);
  // The cuts can leave maximo under minimo, as when a challenge made them equal; the lower limit
  // is then used without a draw.
  const int64_t cuantos = hi < lo ? lo : Utils::aleatorio(static_cast<int32_t>(lo), static_cast<int32_t>(hi));
  std::vector<ObjetoPtr> elegidos;
  if (cuantos > 0) elegidos = Utils::shuffleAndPick(lanzadores, static_cast<uint32_t>(cuantos));
  bool algunoSobreMago = false;
  for (auto& l : elegidos) {
    l->delayHabilidad(Utils::aleatorio(4, 28) / 4.0);
    if (hayMagoEnColumna(Escenario::columna(l->myPos()))) algunoSobreMago = true;
  }
  // Ensures a shot over some mago when the draw chose none. This shooter is not among elegidos, so
  // the order can exceed cuantos by one.
  if (!algunoSobreMago && !sobreMago.empty())
    Utils::shuffleAndPick(sobreMago, 1).front()->delayHabilidad(Utils::aleatorio(4, 32) / 4.0);
  if (!bombas.empty()) puente::cargarBomba(Utils::shuffleAndPick(bombas, 1).front());
  puente::tocarTambores();
  if (game.opciones_efectos_activados && !Escenario::de(game).tambores_array.empty())
    Sonido::playFileIDFreeChannel("sonido_tambor", 3, game.opciones_volumen_efectos);
  return true;
}

}  // namespace brakmoor
