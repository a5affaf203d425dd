#pragma once
// What an entity is handed by whoever makes it: the level it plays in and the grid's world it
// lives in, kept from construction, so that an entity never looks its level up. A test can hand
// a small fake level instead of play's.
#include <memory>
#include <utility>

namespace brakmoor {

class PuertoNivel;
class Escenario;

// Both handles are weak: an entity may outlive its level (a spent effect, a test's leftovers),
// and then it finds what the hub runs at that moment, as one that was never handed a level does.
class EntornoNivel {
 public:
  EntornoNivel() = default;
  EntornoNivel(const std::shared_ptr<PuertoNivel>& puerto, const std::shared_ptr<Escenario>& escenario)
      : puerto_(puerto), puertoVivo_(puerto.get()), escenario_(escenario), escenarioVivo_(escenario.get()) {}
  // The hub's running level and world, for a creator that was handed none.
  static EntornoNivel actual();

  // The level while it lives, else the hub's running one (null outside a level).
  PuertoNivel* puerto() const { return puerto_.expired() ? puertoDelHub() : puertoVivo_; }
  // The world while it lives, else the hub's.
  Escenario& escenario() const { return escenario_.expired() ? escenarioDelHub() : *escenarioVivo_; }

 private:
  static PuertoNivel* puertoDelHub();
  static Escenario& escenarioDelHub();

  std::weak_ptr<PuertoNivel> puerto_;
  PuertoNivel* puertoVivo_ = nullptr;
  std::weak_ptr<Escenario> escenario_;
  Escenario* escenarioVivo_ = nullptr;
};

// The part of every entity that keeps its level and world.
class EnNivel {
 public:
  // Without a creator's word, the hub's running level and world at construction.
  explicit EnNivel(EntornoNivel entorno = EntornoNivel::actual()) : entorno_(std::move(entorno)) {}
  const EntornoNivel& entorno() const { return entorno_; }
  PuertoNivel* puerto() const { return entorno_.puerto(); }
  Escenario& escenario() const { return entorno_.escenario(); }
  // The creator hands the level and world the entity is made for, before it is placed.
  void conocerEntorno(const EntornoNivel& entorno) { entorno_ = entorno; }

 private:
  EntornoNivel entorno_;
};

}  // namespace brakmoor
