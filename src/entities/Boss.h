#pragma once
// The boss of a boss level: one large picture over a block of boss cells that share its single
// life. It owns the damage gate every cell hit passes through, the red flash, the attack cycle
// on its "delay" and "ataque" timers, the death animation and the per-boss rules. One boss at a
// time, so the life and the boss number are class-level.
//
// One class for the six bosses, implemented over several files:
//   Boss.cpp   the shared frame: creation, gate dispatch, flash, life bar, pause, death, kill
//   Boss1.cpp  guard and bat          Boss2.cpp  shield fed by shamans
//   Boss3.cpp  cannon                 Boss4.cpp  the moving cell, teleport and ghosts
//   Boss5.cpp  ice                    Boss6.cpp  troops called from below
//   BossEstado.cpp  the headless dump section "boss"
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/Callback.h"
#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "entities/EntornoNivel.h"

namespace brakmoor {

class Bola;
class BossCasilla;
class Game;
class Mago;

class Boss : public SpriteTile, public EnNivel {
 public:
  // The running boss's values, kept by the grid (Escenario::valoresBoss): the level's teardown
  // clears them with the rest of the board.
  static uint32_t& idBossActual();
  static int& vidaBossInicial();
  static int& vidaBoss();
  static int& habilidadDelay();

  Boss(uint32_t id, int vida);
  ~Boss() override;

  MultiTimer multiTimer;
  int nAtaques = 1;
  bool big = true;
  bool modoDefensa_Boss1 = true;
  bool campoDeFuerzaActivado_Boss2 = false;
  int sonido_channel_Boss2 = -1;
  TilePtr spriteEscudo_Boss2;
  TilePtr spriteEscudoSuelo_Boss2;
  uint32_t nCanalizadores_Boss2 = 0;
  uint32_t dirCanonazo_Boss3 = 0;
  std::weak_ptr<BossCasilla> casilla_Boss4;
  bool rayoMuerte_Boss4 = false;
  bool seDebeLlamarANuevasTropas_Boss6 = false;
  Game& game;

  void pausar() override;
  virtual void esperar();
  void reanudar() override;
  // The damage gate: true when the hit may damage.
  virtual bool bossImpactado(int impacto, uint32_t cara = 0, Bola* bola = nullptr);
  virtual void aplicarFlashRojo();
  virtual void setSpriteBoss();
  virtual void actualizarContadorVida();
  virtual void animMuerteBoss();
  void kill() override;

  // Boss 1: bats a ball that strikes it from below while it guards.
  virtual void desviarBola_Boss1(Bola& bola, uint32_t cara);
  // Boss 2: one of its channelling shamans is gone.
  virtual void chamanCanalizadorEliminado();
  // Boss 4's follow-ups and idle loop.
  virtual bool teleportar();
  virtual void animParado();
  virtual bool convocarFantasmas();
  // Boss 6: the end of its explosion-hit animation.
  virtual void reactivarEfectoExplosiones_Boss6();

  // The tile that shows the boss: its own, or boss 4's cell's.
  TilePtr tileBoss() const;
  // Boss 4's moving cell, or none.
  std::shared_ptr<BossCasilla> casillaBoss4() const;
  uint32_t id() const { return idBossActual(); }
  // Whether the boss 1 ball watch is running.
  bool vigilando_Boss1() const { return vigilancia_.connected(); }

  nlohmann::json estadoDump() const;
  static void registrarEstado();

 protected:
  // A callback of this boss that keeps it alive while it runs and does nothing once it is gone.
  Callback llamada(const std::string& op, std::function<void()> f);
  std::shared_ptr<Boss> propio();
  static uint32_t framesDe(double segundos);
  // A random living wizard, or none.
  std::shared_ptr<Mago> magoAleatorio() const;

 private:
  void prepararAtaque();
  void lanzarAtaque();
  void armarDelay(double segundos);
  void quitarFlashRojo();
  void temblar(double dx);
  void animar(const std::vector<int>& frames, double intervalo, bool bucle = false,
              std::function<void()> alTerminar = {});
  void animarTrasRetraso(double retraso, const std::vector<int>& frames, double intervalo);
  void lanzarProyectil(const std::shared_ptr<class Proyectil>& p, bool encima = false);

  // Boss 1.
  void prepararAtaque_Boss1();
  void lanzarAtaque_Boss1();
  bool bossImpactado_Boss1(int impacto, uint32_t cara, Bola* bola);
  void iniciarVigilancia_Boss1();
  void detenerVigilancia_Boss1();
  void vigilarBola_Boss1();
  // Boss 2.
  bool crearEscudo();
  bool hacerCanalizar_Boss2();
  void efectoEscudo();
  void quitarEfectoEscudo();
  void disponerCreacionEscudo();
  void matarEscudo_Boss2();
  void prepararAtaque_Boss2();
  void lanzarAtaque_Boss2();
  bool bossImpactado_Boss2(int impacto, uint32_t cara, Bola* bola);
  // Boss 3.
  void prepararAtaque_Boss3();
  void lanzarAtaque_Boss3();
  bool bossImpactado_Boss3(int impacto, uint32_t cara, Bola* bola);
  // Boss 4.
  void prepararAtaque_Boss4();
  void lanzarAtaque_Boss4();
  bool bossImpactado_Boss4(int impacto, uint32_t cara, Bola* bola);
  void armarHabilidad_Boss4(bool teleporte);
  void efectoHumo();
  void desaparecerBoss();
  void aparecerBoss();
  // Boss 5.
  void prepararAtaque_Boss5();
  // True when the follow-up replaced the regular wait.
  bool lanzarAtaque_Boss5();
  bool bossImpactado_Boss5(int impacto, uint32_t cara, Bola* bola);
  void lanzarPico_Boss5();
  void crearBloquesHielo();
  // Boss 6.
  bool bossImpactado_Boss6(int impacto, uint32_t cara, Bola* bola);

  // Everything that could call back into this boss; kill and the destructor both drop it.
  void soltarSuscripciones();
  plat::Connection vigilancia_;  // boss 1's per-frame ball watch
  Vigencia vigencia_;
  bool elevando_ = false;  // boss 2's shield is being raised
  std::weak_ptr<Mago> objetivoPicos_;
  double picoX_ = 0, picoY_ = 0;
};

using BossPtr = std::shared_ptr<Boss>;

}  // namespace brakmoor
