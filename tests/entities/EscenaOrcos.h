#pragma once
// A play field for the orcs and projectiles: the shared grid scene with blank sheets at a chosen
// frame rate, a real level object with its board and the nine wizards; the ball counts as in play.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EscenaRejilla.h"
#include "NivelFalso.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "entities/Enemigo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/Proyectil.h"
#include "entities/Tabla.h"
#include "entities/CodigosCelda.h"
#include "play/Nivel.h"

namespace brakmoor::prueba {

struct OpcionesOrcos {
  double fps = 20;
  std::string sistema = "PC_RELEASE";
  bool tabla = true;
  bool magos = true;
  // The orcs made by codigo and orco play in a small fake level instead of play's.
  bool falso = false;
};

class EscenaOrcos : public EscenaRejilla<Nivel> {
  static OpcionesRejilla rejilla(const OpcionesOrcos& o) {
    OpcionesRejilla r;
    r.fps = o.fps;
    r.sistema = o.sistema;
    return r;
  }

 public:
  explicit EscenaOrcos(OpcionesOrcos o = {}) : EscenaRejilla(rejilla(o)), enFalso_(o.falso) {
    Utils::sembrar(12345);
    game->opciones_efectos_activados = false;
    nivel->bolaLanzada = true;
    if (o.tabla) tabla = crearTabla();
    falso->tabla = tabla;
    if (o.magos) crearMagos();
  }

  // The entorno the scene's orcs are made for: the fake level's, or the running level's.
  EntornoNivel entorno() const {
    return enFalso_ ? entornoDe(falso, *game) : EntornoNivel::actual();
  }

  // Places an object in its cell and its row's layer, as the level's factory does.
  template <class T>
  std::shared_ptr<T> poner(std::shared_ptr<T> o, int columna, int fila) {
    ponerEnCelda(o, columna, fila);
    Escenario::calcularVecinos();
    return o;
  }
  template <class T, class... A>
  std::shared_ptr<T> orco(int columna, int fila, A&&... args) {
    auto o = std::make_shared<T>(std::forward<A>(args)...);
    o->conocerEntorno(entorno());
    return poner(o, columna, fila);
  }
  // A kind made by its cell code, as the level's factory makes it, for the scene's level or for
  // the level an entorno names.
  template <class T>
  std::shared_ptr<T> codigo(int c, int columna, int fila) {
    return codigo<T>(c, columna, fila, entorno());
  }
  template <class T>
  std::shared_ptr<T> codigo(int c, int columna, int fila, const EntornoNivel& entorno) {
    return std::dynamic_pointer_cast<T>(
        poner(CodigosCelda::crearObjeto(entorno, c), columna, fila));
  }

  // Frames run until the condition holds (the frame that made it hold counts); -1 past the limit.
  int framesHasta(const std::function<bool()>& cond, int limite = 5000) {
    for (int i = 1; i <= limite; ++i) {
      stage->advanceFrame();
      if (cond()) return i;
    }
    return -1;
  }
  int f(double segundos) const { return static_cast<int>(fps * segundos); }

  template <class T>
  std::vector<std::shared_ptr<T>> proyectiles() const {
    std::vector<std::shared_ptr<T>> r;
    for (auto& p : Escenario::de(*game).proyectiles_array)
      if (auto t = std::dynamic_pointer_cast<T>(p)) r.push_back(t);
    return r;
  }
  std::shared_ptr<Mago> mago(int columna) const { return Escenario::buscarMagoByPos(columna); }
  int magosVivos() const { return static_cast<int>(Escenario::de(*game).magos_array.size()); }

  TablaPtr tabla;
  std::shared_ptr<NivelFalso> falso = std::make_shared<NivelFalso>();

 private:
  bool enFalso_;
};

}  // namespace brakmoor::prueba
