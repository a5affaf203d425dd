#pragma once
// A real level in this process for the boss and spell tests: the hub of the play tests, a level
// built from a record written by the test (its grid, its boss), its ball launched by the test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entities/Bola.h"
#include "entities/Boss.h"
#include "entities/BossCasilla.h"
#include "entities/Escenario.h"
#include "entities/Proyectil.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"
#include "play/Soporte.h"

namespace brakmoor::prueba {

struct Jefe {
  uint32_t id = 0;
  int vida = 0, columna = 0, fila = 0;
};

// The cells each boss level places, by grid index.
inline std::vector<int> rejillaBoss(uint32_t id) {
  std::vector<int> g(81, 0);
  auto poner = [&](std::initializer_list<int> celdas, int codigo) {
    for (int c : celdas) g[static_cast<size_t>(c)] = codigo;
  };
  switch (id) {
    case 1: poner({3, 4, 5, 12, 13, 14, 21, 22, 23}, 60); break;
    case 2: poner({3, 4, 5, 12, 13, 14, 22}, 50); poner({21, 23}, 52); break;
    case 3: poner({4, 12, 13, 14, 21, 22, 23}, 60); poner({3, 5}, 62); break;
    case 4: poner({13}, 76); break;
    case 5: poner({3, 5, 12, 13, 14, 21, 22, 23}, 40); poner({4}, 42); break;
    case 6: poner({31}, 70); poner({40}, 71); break;
    default: break;
  }
  return g;
}

inline Jefe jefe(uint32_t id) {
  static const Jefe jefes[7] = {{}, {1, 10, 3, 0}, {2, 20, 3, 0}, {3, 30, 3, 0},
                                {4, 40, 4, 1}, {5, 50, 3, 0}, {6, 60, 4, 4}};
  return jefes[id];
}

class Pelea : public Partida {
 public:
  explicit Pelea(const std::string& system = "PC_RELEASE") : Partida(system) {
    game->opciones_efectos_activados = false;
  }

  // Builds a level from a grid and a boss; nivel_actual 0 (the test level) unless given.
  std::shared_ptr<Nivel> construir(std::vector<int> rejilla, Jefe j = {}, int nivelId = 0,
                                   int manaInicial = 0) {
    n = nivelNuevo();
    game->nivel_actual = nivelId;
    if (j.id) n->addBoss(j.id, j.vida, j.columna, j.fila);
    n->formacionInicial_array = std::move(rejilla);
    n->mana_inicial = manaInicial;
    n->crearNivel();
    n->crearBola();
    return n;
  }
  std::shared_ptr<Nivel> construirBoss(uint32_t id, std::vector<int> extra = {}) {
    auto g = rejillaBoss(id);
    for (size_t i = 0; i + 1 < extra.size(); i += 2) g[static_cast<size_t>(extra[i])] = extra[i + 1];
    return construir(g, jefe(id));
  }
  // Launches the ball and stops it where it is, so that the test alone decides what hits.
  void lanzar() {
    ASSERT_FALSE(n->bolas.empty());
    n->bolas.front()->lanzarBola();
    n->bolas.front()->pausar();
  }
  // The director's cycle stopped too: nothing advances or enters.
  void lanzarSinDirector() {
    lanzar();
    n->multiTimer.removeTimer("gestionarNivel");
  }
  BossPtr boss() const { return game->boss; }
  std::shared_ptr<BossCasilla> casilla(int i) const {
    return std::dynamic_pointer_cast<BossCasilla>(Escenario::celda(i));
  }
  int fps() const { return 60; }
  // Frames until a condition holds, at most `limite`; the frames it took, or -1.
  template <class F>
  int hastaQue(F condicion, int limite) {
    for (int i = 0; i <= limite; ++i) {
      if (condicion()) return i;
      frames(1);
    }
    return -1;
  }
  template <class T>
  int cuantos() const {
    int c = 0;
    for (auto& p : Escenario::de(*game).proyectiles_array)
      if (dynamic_cast<T*>(p.get())) ++c;
    return c;
  }

  std::shared_ptr<Nivel> n;
};

}  // namespace brakmoor::prueba
