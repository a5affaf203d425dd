#pragma once
// What an entity is handed by whoever makes it: the level it plays in and the grid's world it
// lives in, kept from construction, so that an entity never looks its level up. A test can hand
// a small fake level instead of play's.
namespace brakmoor {

class PuertoNivel;
class Escenario;

struct EntornoNivel {
  PuertoNivel* puerto = nullptr;   // null outside a level
  Escenario* escenario = nullptr;  // the hub's world of the grid
  // The hub's running level and world, for a creator that is not an entity itself.
  static EntornoNivel actual();
};

// The part of every entity that keeps its level and world.
class EnNivel {
 public:
  // Without a creator's word, the hub's running level and world at construction.
  explicit EnNivel(EntornoNivel entorno = EntornoNivel::actual()) : entorno_(entorno) {}
  const EntornoNivel& entorno() const { return entorno_; }
  PuertoNivel* puerto() const { return entorno_.puerto; }
  Escenario& escenario() const { return *entorno_.escenario; }
  // The creator hands the level and world the entity is made for, before it is placed.
  void conocerEntorno(const EntornoNivel& entorno) { entorno_ = entorno; }

 private:
  EntornoNivel entorno_;
};

}  // namespace brakmoor
