#pragma once
// A grid object: one occupied cell of the 9 x 9 grid. It owns its hit points, its reaction to hits
// by impact identifier, its four exposed-face flags, its ability cycle (wait, charge, fire),
// freezing, burning, its removal with the mana reward and its part in the level's pause protocol.
// Every operation is virtual; the concrete kinds override what they change.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/Callback.h"
#include "core/Game.h"
#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "platform/Connection.h"
#include "platform/display/Shape.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class Escenario;
class Game;
class Objeto;
class Enemigo;
class OrcoBomba;
class BossCasilla;
class Canon;

// What lies next to a cell: an object, nothing, or one of the two failure answers.
struct Vecino {
  static constexpr int FUERA_DE_REJILLA = -1;      // past the edge of the grid
  static constexpr int DIRECCION_INVALIDA = -2;    // a direction outside 1 to 4
  std::shared_ptr<Objeto> objeto;
  int codigo = 0;  // 0 with an object or an empty cell, else one of the two above

  bool esObjeto() const { return objeto != nullptr; }
  bool vacio() const { return !objeto && codigo == 0; }
};

class Objeto : public SpriteTile, public EnNivel {
 public:
  // Directions of the grid, shared with the ball's face codes.
  static constexpr uint32_t IZDA = 1, DCHA = 2, ARRIBA = 3, ABAJO = 4;

  Objeto(const EstructuraSpritesPtr& sheet, int row);
  ~Objeto() override;

  uint32_t minSegundosDisparo = 1;
  uint32_t maxSegundosDisparo = 1;
  int32_t mana_asignado = 0;
  const uint32_t anchoAlto = Game::ANCHO_CASILLA;
  std::shared_ptr<plat::Shape> area;
  double tiempoHabilidad = 4;
  TilePtr tileHabBack;
  TilePtr tileHabFront;  // also the ice overlay while frozen
  TilePtr fuego;
  bool arribaLibre = true;
  bool abajoLibre = true;
  bool izdaLibre = true;
  bool dchaLibre = true;
  bool puedeUsarHabilidad = true;
  bool congelado = false;
  bool cargandoHabilidad = false;
  bool contactoConBola = false;
  Game& game;
  MultiTimer multiTimer;

  // Hit points; -1 indestructible, 0 after a lethal hit.
  virtual int32_t golpes() const { return golpes_; }
  virtual void golpes(int32_t valor) { golpes_ = valor; }

  virtual void contactoBola();
  virtual void actualizarDepth();
  void reanudar() override;
  virtual void esperar();
  void pausar() override;
  virtual bool isTimerActive() const;
  virtual void delayHabilidad(double segundos);
  virtual void iniciarCargaHabilidad();
  virtual void lanzarHabilidad();
  virtual void setVecinos(int posicion = -1);
  // The same on a grid already at hand (the grid's own loops).
  void setVecinos(int posicion, const Escenario& grid);
  virtual int myPos() const;
  // The centre of the object's cell-sized box, in its parent's space.
  plat::Point centro() const;
  void kill() override;
  virtual void impactoNoLetal(int impacto);
  virtual void objetoImpactado(int impacto, uint32_t cara = 0);
  virtual void crearChispasExplosion(int impacto, int nChispas = 0);
  virtual void eliminarObjeto(int impacto = 0);
  virtual void quemar(uint32_t cara = 0);
  virtual void congelar();
  virtual void descongelar();
  virtual void interrumpir();
  virtual void animGolpe(int impacto = 0);
  virtual void finAnimGolpe();
  virtual void eliminarAnimaciones();
  virtual void crearEfectoHabilidad();
  virtual void eliminarEfectoHabilidad();
  virtual void animAndar();
  virtual void animacionHabilidadObjeto();
  virtual void animParado();
  virtual void parado();
  virtual Vecino vecinoIzda() const;
  virtual Vecino vecinoDcha() const;
  virtual Vecino vecinoArriba() const;
  virtual Vecino vecinoAbajo() const;

  // ---- Questions the grid, the damage tables and the dump ask of a kind ----------------------
  // The class name, for the dump.
  virtual std::string nombreClase() const { return "Objeto"; }
  // The cell code that makes this kind; 0 when no code does.
  virtual int codigo() const { return 0; }
  // A shaman channelling its energy into boss 2's shield.
  virtual bool canalizandoEnergiaBoss2() const { return false; }
  // Whether the metal interrupt re-arms the ability with a random wait.
  virtual bool rearmaTrasInterrupcion() const { return false; }
  // Seconds between two burn ticks.
  virtual double segundosEntreQuemaduras() const { return 3; }

  // The kinds the grid's counts and the advance ask about many times a frame: the answers of
  // dynamic_cast, worked out once for the object's dynamic type.
  Enemigo* comoEnemigo() { return es(kEnemigo) ? static_cast<Enemigo*>(enemigo_) : nullptr; }
  const Enemigo* comoEnemigo() const { return es(kEnemigo) ? static_cast<const Enemigo*>(enemigo_) : nullptr; }
  const OrcoBomba* comoOrcoBomba() const {
    return es(kOrcoBomba) ? static_cast<const OrcoBomba*>(orcoBomba_) : nullptr;
  }
  bool esBossCasilla() const { return es(kBossCasilla); }
  bool esCanon() const { return es(kCanon); }
  // Works the kinds out now (the grid does when it takes the object), not in the frame that
  // first asks.
  void conocerClases() const {
    if (tipo_ != &typeid(*this)) calcularClases();
  }
  // The same for an object made as exactly T (the cell codes' factory): known from the type, with
  // no cast and no look-up.
  template <class T>
  static void conocerClasesDe(T& objeto) {
    Objeto& o = objeto;
    o.clases_ = 0;
    o.enemigo_ = o.orcoBomba_ = nullptr;
    if constexpr (std::is_base_of_v<Enemigo, T>) {
      o.clases_ |= kEnemigo;
      o.enemigo_ = static_cast<Enemigo*>(&objeto);
    }
    if constexpr (std::is_base_of_v<OrcoBomba, T>) {
      o.clases_ |= kOrcoBomba;
      o.orcoBomba_ = static_cast<OrcoBomba*>(&objeto);
    }
    if constexpr (std::is_base_of_v<BossCasilla, T>) o.clases_ |= kBossCasilla;
    if constexpr (std::is_base_of_v<Canon, T>) o.clases_ |= kCanon;
    // Only when T is the object's dynamic type; else the casts work it out when first asked.
    o.tipo_ = &typeid(objeto) == &typeid(T) ? &typeid(T) : nullptr;
  }

  // Burning: set at the first ignition, for the rest of the object's life.
  bool quemandose() const { return multiTimer.exists("quemado"); }
  bool muerto() const { return muerto_; }

  // Damage of a hit that is not a plain ball hit on an ordinary grid object; 0 = no damage.
  static int magicDamageAndOther(int IDImpacto, const Objeto& objeto);
  // Damage of any such hit on a boss cell vulnerable to magic.
  static int magicDamageAndOtherBoss(int IDImpacto);
  // frame rate x seconds, the fraction cut.
  static uint32_t framesDe(double segundos);

 protected:
  // A callback of this object: it does nothing once the object is destroyed, wherever it is
  // held, and keeps the object alive while it runs.
  template <class F>
  Callback llamada(std::string op, F f) {
    return vigencia_.llamada(this, std::move(op), [this, f]() mutable {
      auto keep = weak_from_this().lock();
      f();
    });
  }
  // Puts an overlay tile at a child index of this object (on top for -1).
  TilePtr crearOverlay(int fila, double y, int indice);
  static void matarTile(TilePtr& t);
  std::shared_ptr<Objeto> propio();
  // The frames of the hit animation; ghosts and barricades keep their frame when frozen.
  virtual bool muestraFrameCongelado() const { return true; }

 private:
  void comprobarContacto();
  void iniciarComprobacionContacto();
  void detenerComprobacionContacto();
  // Everything that could call back into this object; kill and the destructor both drop it.
  void soltarSuscripciones();
  enum Clase : uint8_t { kEnemigo = 1, kOrcoBomba = 2, kBossCasilla = 4, kCanon = 8 };
  bool es(Clase c) const {
    conocerClases();
    return (clases_ & c) != 0;
  }
  void calcularClases() const;
  // For the type that was dynamic when they were worked out (a constructor or destructor sees
  // a base): the kinds and the cast pointers.
  mutable const std::type_info* tipo_ = nullptr;
  mutable uint8_t clases_ = 0;
  mutable void* enemigo_ = nullptr;
  mutable void* orcoBomba_ = nullptr;
  int32_t golpes_ = 1;
  bool muerto_ = false;
  plat::Connection contacto_;  // the per-frame contact check while the ball touches the area
  Vigencia vigencia_;
};

using ObjetoPtr = std::shared_ptr<Objeto>;

}  // namespace brakmoor
