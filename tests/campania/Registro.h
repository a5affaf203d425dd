#pragma once
// A level record that runs definitions without building a level: it records what the hooks are
// asked (start, boss, spell grant, credits) and the record as it stood when the level started.
#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "levels/NivelMapas.h"

namespace brakmoor::prueba {

class Registro : public brakmoor::NivelMapas {
 public:
  struct Jefe {
    uint32_t id;
    int vida, x, y;
  };
  struct Instantanea {
    std::vector<int> formacionInicial, formacionRefuerzos, bloques;
    int nivelActual = -1;
  };

  int inicios = 0;
  int creditos = 0;
  std::vector<Jefe> jefes;
  std::vector<int> hechizos;
  int nivelAlConceder = -1;
  Instantanea alIniciar;

  // What the troop draw sees on the board; empty unless a test says otherwise.
  TropasEnTablero tablero;

  using NivelMapas::ale;
  using NivelMapas::formacion;
  using NivelMapas::ref;
  using NivelMapas::TropasEnTablero;

 protected:
  TropasEnTablero tropasEnTablero() const override { return tablero; }
  void transicionInicioNivel(int) override {
    ++inicios;
    alIniciar = {formacionInicial_array, formacionRefuerzos_array, situacionBloquesRefuerzos_array,
                 game.nivel_actual};
  }
  void addBoss(uint32_t id, int vida, int x, int y) override { jefes.push_back({id, vida, x, y}); }
  void activarNuevaMagia(int id) override {
    hechizos.push_back(id);
    nivelAlConceder = game.nivel_actual;
    tutorial_id_hechizo = id;
  }
  void mostrarCreditos() override { ++creditos; }
};

}  // namespace brakmoor::prueba
