#pragma once
// What a level is judged by: the two aims of a campaign level, the counters that play raises,
// the challenge mode and countdown, the stars and result lines, and the two aim slots shown in
// the heads-up display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Tile.h"
#include "platform/display/DisplayObjectContainer.h"

namespace brakmoor {

class Game;

// What the aims read of the level that owns them; the level fills it in.
class NivelObjetivos {
 public:
  virtual ~NivelObjetivos() = default;
  // `vidas`, `relojFrames`.
  virtual uint32_t vidasRestantes() const = 0;
  virtual uint32_t framesJugados() const = 0;
  // The board still holds a barricade or an ice block.
  virtual bool obstaculosEnPantalla() const = 0;
  // The wizards still standing.
  virtual uint32_t magosEnPantalla() const = 0;
  // The HUD, where the two aim slots go; null without one.
  virtual plat::DisplayObjectContainer* panelObjetivos() const = 0;

  // ---- What the challenges' rules read and do --------------------------------------------------
  // The level's mana, through its property (lock and cap).
  virtual int32_t manaNivel() const { return 0; }
  virtual void fijarMana(int32_t) {}
  // `hasGanado`; the win at the end of a countdown (hasGanado on, then the end chain).
  virtual bool nivelGanado() const { return false; }
  virtual void ganarDesafio() {}
  // A cannonball falling from above the screen over a column.
  virtual void soltarBalaCanon(int) {}
  // The grid as the ice blocks see it.
  virtual uint32_t bloquesHieloEnPantalla() const { return 0; }
  virtual uint32_t enemigosEnPantalla() const { return 0; }
  virtual uint32_t enemigosDesdeLaLinea(uint32_t) const { return 0; }
  virtual bool celdaVacia(int) const { return true; }
  virtual bool orcoBombaEn(int) const { return false; }
  // A new ice block built in place in an empty cell.
  virtual void crearBloqueHielo(int) {}
};

class GestionObjetivos {
 public:
  GestionObjetivos();

  // 0 in the campaign and the test level; 1, 2, 3 for the three challenges.
  uint32_t challenge_activado = 0;
  // Seconds left of a challenge countdown; -1 when there is none.
  int32_t cuenta_atras_tiempo = -1;

  // ---- The ten aims, in their check order (targets read -1, Booleans false, while not set) ----
  int32_t estrella_por_numeroMinDeVidas = -1;
  int32_t estrella_por_numeroMinDeMagos = -1;
  int32_t estrella_por_tiempoMenorOIgual = -1;
  int32_t estrella_por_tiempoMinSinPerderVidaMenorOIgual = -1;
  int32_t estrella_por_numeroMinDeLanzasRecogidas = -1;
  int32_t estrella_por_numeroMinDeBalasRecogidas = -1;
  int32_t estrella_por_numeroDeMaldicionesRecibidasMenorOIgual = -1;
  int32_t estrella_por_numeroDeHechizosLanzadosMenorOIgual = -1;
  bool estrella_por_noLleguenLosEnemigosALaUltimaLinea = false;
  bool estrella_por_DestruirTodasLasBarricadas = false;

  // ---- Counters raised by play --------------------------------------------------------------
  int32_t info_perderUnaVidaAntesDeTiempo = 0;
  int32_t info_lanzasRecogidas = 0;
  int32_t info_balasRecogidas = 0;
  int32_t info_maldicionesRecibidas = 0;
  int32_t info_hechizosLanzados = 0;
  int32_t info_vecesQueLosEnemigosHanLlegadoALaUltimaLinea = 0;
  // Mana of every grid object removed, in the campaign and in the challenges alike.
  int32_t info_manaRecogidoEnemigosMuertos = 0;

  Game& game;
  // The level these aims judge; null while none owns them.
  NivelObjetivos* nivel = nullptr;

  static constexpr int NUM_OBJETIVOS = 10;

  bool checkEstrellas(int num);
  std::string textoEstrellas(int num);
  void showObjetivo(int num_objetivo, int posX, int posY);
  void actualizarObjetivo(int num_objetivo);
  TilePtr nTileObjetivo(int num_objetivo) const;
  std::string nObjetivo(int num_objetivo) const;
  std::string nActual(int num_objetivo) const;
  void reset();

  // The check order (1 to 10) of the aim in slot n, or 0 when no set aim fills it.
  int objetivoEnHueco(int num_objetivo) const;
  // Whether the aim of that check order is set; whether it is met now.
  bool objetivoFijado(int orden) const;
  bool objetivoCumplido(int orden) const;

  // Aims and counters, for the headless dump.
  nlohmann::json estadoDump() const;

  // ---- Challenges ----------------------------------------------------------------------------
  // The once-a-second rules: the countdown and its end, the cannonballs, the ice blocks and the
  // endless challenge's mana refill.
  void especialChallenge();
  // No bomb orc in cell pos nor anywhere above it in its column.
  bool noTieneEnLaColumnaOrcoBomba(int pos) const;
  // One score line (1 to 6) or the total (0).
  int32_t score(int select = 0) const;
  // The ice blocks' candidate cells in index order, and how many the event places.
  std::vector<int> candidatosBloquesHielo() const;
  uint32_t numBloquesHielo() const;
  // What the challenge events did in this attempt, for the dump.
  uint32_t balasCanonSoltadas = 0;
  uint32_t eventosBloquesHielo = 0;
  uint32_t bloquesHieloCreados = 0;
  uint32_t recargasMana = 0;

 private:
  void limpiarObjetivo(int orden);
  // The first aim still set, in check order; 0 for none.
  int primerObjetivoFijado() const;
  static bool esNivelDePrueba();
};

}  // namespace brakmoor
