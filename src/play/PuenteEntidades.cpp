/*
 * Answers the level's questions about projectiles and orcs from the registries of an Escenario,
 * and passes its orders on to the objects there. Loops that give orders run over a copy, since an
 * order such as kill can change the registry; queries walk the registry itself. No state is kept
 * here.
 */
#include "play/PuenteEntidades.h"

#include "core/Game.h"
#include "entities/Escenario.h"
#include "entities/OrcoBomba.h"
#include "entities/OrcoEscudo.h"
#include "entities/OrcoRaso.h"
#include "entities/OrcoTambor.h"
#include "entities/Proyectil.h"

namespace brakmoor::puente {

namespace {
// Serves registries of different element types, provided that each element converts to ObjetoPtr.
template <class R>
void anadirLanzadores(const R& registro, std::vector<ObjetoPtr>& out) {
  for (auto& o : registro)
    if (o && o->puedeUsarHabilidad) out.push_back(o);
}
}  // namespace

void pausarProyectiles() {
  for (auto& p : std::vector(Escenario::actual().proyectiles_array))
    if (p) p->pausar();
}

void reanudarProyectiles() {
  for (auto& p : std::vector(Escenario::actual().proyectiles_array))
    if (p) p->reanudar();
}

void killProyectiles() {
  for (auto& p : std::vector(Escenario::actual().proyectiles_array))
    if (p) p->kill();
}

std::vector<ObjetoPtr> lanzadoresDisponibles() {
  std::vector<ObjetoPtr> out;
  auto& g = Game::instance();
  anadirLanzadores(Escenario::de(g).rasos_array, out);
  anadirLanzadores(Escenario::de(g).orcosEscudo_array, out);
  return out;
}

std::vector<ObjetoPtr> bombasDisponibles() {
  std::vector<ObjetoPtr> out;
  for (auto& b : Escenario::actual().orcosBomba_array)
    if (b && b->puedeUsarHabilidad && !b->kamikaze && !b->avanzando() && b->estaElCaminoLibre())
      out.push_back(b);
  return out;
}

void cargarBomba(const ObjetoPtr& bomba) {
  if (bomba) bomba->iniciarCargaHabilidad();
}

void tocarTambores() {
  for (auto& t : std::vector(Escenario::actual().tambores_array))
    if (t && !t->congelado) t->animTocarTambor();
}

// Another kind of object gives a null pointer here, and so false.
bool esBombaEnCamino(const Objeto& objeto) {
  auto* b = objeto.comoOrcoBomba();
  return b && b->kamikaze;
}

// Counts whole registries, so orcs that can't use their ability now are included, unlike in
// lanzadoresDisponibles.
std::size_t numOrcosLanza() {
  auto& g = Game::instance();
  return Escenario::de(g).rasos_array.size() + Escenario::de(g).orcosEscudo_array.size();
}

std::size_t numAtacantesExtra() {
  auto& g = Game::instance();
  return Escenario::de(g).chamanes_array.size() + Escenario::de(g).canones_array.size() + Escenario::de(g).balistas_array.size();
}

// Already contains numAtacantesExtra; adding the two would count those twice.
std::size_t numNoConvencionales() {
  return Escenario::actual().fantasmas_array.size() + numAtacantesExtra();
}

}  // namespace brakmoor::puente
