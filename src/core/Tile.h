#pragma once
// A bitmap showing one cell of a sprite sheet row, animated on its own frame-counted timers.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "core/EstructuraSprites.h"
#include "core/MultiTimer.h"
#include "platform/SmallBlocks.h"
#include "platform/display/Bitmap.h"

namespace brakmoor {

// The visual effects alive in a running level, each a Tile or a SpriteTile. The level's world
// owns the list; an effect's animation keeps only a weak handle to it, so an effect that outlives
// its level finds no list rather than a freed one.
using ListaEfectos = std::vector<plat::DisplayObjectPtr>;

// Parameters of Tile::animar; every field starts at its default.
struct ParametrosAnimacion {
  double intervalo = 0.2;     // seconds between frames
  double delay = 0;           // seconds before the first frame
  uint32_t repeticiones = 0;  // passes through the list; 0 loops for ever
  bool killOnEnd = true;      // kill the tile when the last pass ends
  bool efecto = false;        // the tile (or its sprite-tile parent) is an entry of `efectos`
  std::weak_ptr<ListaEfectos> efectos;  // the effect list an effect leaves at its end
  Callback alCompletar;       // called, with its bound arguments, when the last pass ends

  // One pass that leaves the tile alive on its last frame: poses and hit reactions.
  // Passes of an entry of an effect list that kill it at the end: sparks, puffs, explosions.
  static ParametrosAnimacion comoEfecto(std::weak_ptr<ListaEfectos> efectos, double intervalo,
                                        uint32_t repeticiones = 1) {
    ParametrosAnimacion p;
    p.intervalo = intervalo;
    p.repeticiones = repeticiones;
    p.efecto = true;
    p.efectos = std::move(efectos);
    return p;
  }
  static ParametrosAnimacion unaVez(double intervalo, Callback alCompletar = {}) {
    ParametrosAnimacion p;
    p.intervalo = intervalo;
    p.repeticiones = 1;
    p.killOnEnd = false;
    p.alCompletar = std::move(alCompletar);
    return p;
  }
};

class Tile : public plat::Bitmap {
 public:
  static inline double frameRate = 0;
  static inline double escalaDefault = 1;

  Tile(EstructuraSpritesPtr sheet, int row = 0, int escala = -1);
  ~Tile() override;
  static std::shared_ptr<Tile> crear(const EstructuraSpritesPtr& sheet, int row = 0, int escala = -1) {
    return plat::makeSmallShared<Tile>(sheet, row, escala);
  }

  // Read them; change them through cambiarTile and cambiarFila.
  int fila = -1;
  int columna = -1;
  plat::RectI celda;

  void cambiarTile(int column);
  void cambiarFila(int row);
  // Plays the columns `tiles`. ITERACION is the step reached; callers leave it at 0.
  void animar(const std::vector<int>& tiles, std::shared_ptr<ParametrosAnimacion> parametros,
              uint32_t ITERACION = 0);
  void animar(const std::vector<int>& tiles, const ParametrosAnimacion& parametros = {});
  // The same with a frame list shared by many tiles (walk cycles): no copy per step.
  using Fotogramas = std::shared_ptr<const std::vector<int>>;
  void animarFotogramas(Fotogramas tiles, const ParametrosAnimacion& parametros);
  void eliminarAnimacion();
  bool animando() const;

  virtual void pausar();
  virtual void reanudar();
  virtual void kill();

  // Completion of effect pieces' tweens: drops the piece's tweens and detaches it; the piece
  // stays in its effect list until the level kills it.
  static void eliminarAlTerminarAnimacion(const plat::DisplayObjectPtr& piece);

  // What the level does with an entry of an effect list (a Tile or a SpriteTile).
  static void pausarEfecto(const plat::DisplayObjectPtr& piece);
  static void reanudarEfecto(const plat::DisplayObjectPtr& piece);
  static void killEfecto(const plat::DisplayObjectPtr& piece);

  const EstructuraSpritesPtr& sheet() const { return sheet_; }
  MultiTimer& timers() { return timers_; }
  bool killed() const { return killed_; }

  // Tiles alive in the process (leak checks in tests).
  static int vivos();

 protected:
  // ceil(frameRate * seconds); throws while frameRate is not configured.
  static uint32_t toFrames(double seconds);

 private:
  void animarPaso(const Fotogramas& tiles, std::shared_ptr<ParametrosAnimacion> p, uint32_t ITERACION);
  void terminarAnimacion(const ParametrosAnimacion& p);
  EstructuraSpritesPtr sheet_;
  std::shared_ptr<ParametrosAnimacion> parametrosCiclo_;  // the last animarFotogramas block
  MultiTimer timers_;
  bool killed_ = false;
};

using TilePtr = std::shared_ptr<Tile>;

// Drops every tween of the object (kill and the effect-piece completion go through here).
void quitarTweensDe(const plat::DisplayObject* objeto);

}  // namespace brakmoor
