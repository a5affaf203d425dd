#pragma once
// The running level, the hub's `nivel`: its fields, the build from the definition record, the
// start chain, the object factory, the summoning and the launch; the play loop, pause, wait,
// lives, teardown and desktop keys; the enemy director and its three actions; and the end
// chain's entry. Only this class is ever made; it is implemented over several files:
//   Nivel.cpp          construction, start chain, build, factory, summoning, launch, mana
//   NivelJuego.cpp     frame step, pause, wait, lost life, teardown, desktop keys, end entry
//   NivelDirector.cpp  the enemy director
//   NivelRefuerzos.cpp reinforcements, advances and attack orders
//   NivelEstado.cpp    the headless dump section "nivel"
//   NivelFinal.cpp     the end chain's result, panels and buttons
//   NivelDesafio.cpp   the challenges' reach into the level, their score title and table
//   NivelTutorial.cpp  the text tutorial's pages and window, and the two finger demos
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Boton.h"
#include "core/Game.h"
#include "core/MultiTimer.h"
#include "core/SpriteTile.h"
#include "entities/Bola.h"
#include "entities/Escenario.h"
#include "entities/Tabla.h"
#include "play/Hud.h"
#include "play/NivelGestion.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

class Nivel : public NivelGestion,
              public NivelObjetivos,
              public std::enable_shared_from_this<Nivel> {
 public:
  // Cycle kinds of the director.
  static constexpr int CICLO_NINGUNO = -1;
  static constexpr int CICLO_REFUERZO = 1;
  static constexpr int CICLO_AVANCE = 2;
  static constexpr int CICLO_ORDEN_DISPARO = 3;
  static constexpr int CICLO_PAUSA = 4;
  static constexpr uint32_t FRAMES_ENTRE_FILAS_BLOQUE = 31;

  // Where one attempt stands, for the pause, the bot and the dump.
  enum class EstadoJuego { Construido, Anunciando, Invocando, BolaEnTabla, Jugando, Pausado,
                           Esperando, Terminado, Desmontado };

  // The board as one cycle of the director sees it.
  struct Instantanea {
    uint32_t T = 0, V = 0, Vmin = 0, D = 0, L = 0, A = 0, U = 0, O = 0, X = 0, R = 0, Z = 0;
    bool E = false;
    bool primero = false;
    bool hayBombas = false;         // a bomb orc is in its registry
    bool hayBoss = false;
    bool boss6 = false;
    uint32_t profundidad = 0;       // hayEnemigosDesdeLaLinea(7)
    uint32_t challenge = 0;
  };
  // What one cycle decided.
  struct DecisionDirector {
    int hacerCiclo = CICLO_NINGUNO;     // the request it was called with
    int cicloAnterior = CICLO_NINGUNO;
    bool comprobarAlEntrar = false;
    int tipo = CICLO_NINGUNO;           // the kind carried out
    int minSegundos = 0, maxSegundos = 0;
    int segundos = 0;                   // the delay drawn
    int siguiente = CICLO_NINGUNO;      // the next request
    bool comprobar = false;             // the next cycle's check flag
    std::vector<int> intentos;          // the kinds tried, in order
    Instantanea instantanea;
  };

  Nivel();
  ~Nivel() override;

  // ---- Fields --------------------------------------------------------------------------------
  std::vector<BolaPtr> bolas;
  TablaPtr tabla_mc;
  HudPtr hud;
  SpriteTilePtr flechaInteractiva;
  bool hasGanado = false;
  uint32_t vidas = static_cast<uint32_t>(Game::VIDAS_INICIALES);
  uint32_t refuerzos = 0;
  // The open reinforcement block: none, or the factory's results in entry order (empty entries
  // for code 0).
  std::optional<std::vector<ObjetoPtr>> bloque;
  uint32_t relojFrames = 0;
  uint32_t regulacionAvances = 0;
  uint32_t regulacionDisparos = 0;
  uint32_t regulacionPausas = 0;
  bool tutorial_ya_mostrado = false;
  bool tutorialInteractivoActivado = false;
  SpriteTilePtr dedoTutorial;
  // One page of a text tutorial: its text ("$" already made line breaks) and the picture row of
  // spritesTutorial, -1 for none.
  struct PaginaTutorial {
    std::string texto;
    int fila = -1;
    bool operator==(const PaginaTutorial&) const = default;
  };
  // The open tutorial's pages; none while no tutorial is open.
  std::optional<std::vector<PaginaTutorial>> paginas;
  uint32_t pagina = 0;
  // The step of the running finger demo, -1 for none.
  int pasoTutorial = -1;
  bool hechizo_activo = false;
  plat::SpritePtr contenedorHechizos;
  uint32_t numSituacionBloquesRefuerzosInfinitos = 0;
  // The current zone (level id / 100; 0 for the test level and the challenges), which the build
  // also gives the menus as their `mundo`.
  uint32_t mundo = 0;
  MultiTimer multiTimer;

  // ---- Mana (the property) -------------------------------------------------------------------
  using NivelGestion::mana;
  void mana(int32_t valor) override;

  // ---- Build and start -----------------------------------------------------------------------
  void transicionInicioNivel(int ID = 0) override;
  void crearNivel();
  ObjetoPtr anadirObjeto(int id_Objeto, int posX, int posY, bool fueraPantalla = false);
  void addBoss(uint32_t id_Boss, int vida, int posX, int posY) override;
  void activarNuevaMagia(int id_hechizo) override;
  void animacionCrearBola(int nChispas = 29);
  void crearBola();
  void iniciarJuego() override;

  // ---- Play loop, pause, wait, lives, teardown -----------------------------------------------
  void accionesFrame();
  void actualizarDatosHud(uint32_t frames_transcurridos);
  void comprobacionesNivel();
  void vidaPerdida(bool actualizar_hud = true) override;
  void esperarJuego();
  void pausarJuego();
  void reanudarJuego();
  // Each object of the grid, from a copy taken first (an action may change the grid); the copy
  // stands on the stack: this runs at every launch, wait and pause.
  void cadaObjetoDeLaRejilla(void (Objeto::*accion)());
  void terminarNivel();
  void teclaSoltada(plat::Event& e);

  // ---- End of level (the chain's entry and the steps that lead on) --------------------------
  void transicionFinalNivel(int ID = 10);
  void resetVariablesNivel();
  void resetearElNivel();
  void volverAlMapa();
  void cargarSiguienteNivel();
  // The end panel's buttons: "reset", "menu" and "siguiente" (NivelFinal.cpp).
  void botonPulsado(Boton& sender);

  // ---- Enemy director and its actions --------------------------------------------------------
  void gestionarNivel(int hacerCiclo = CICLO_NINGUNO, int cicloAnterior = CICLO_NINGUNO,
                      bool comprobar_estado_escenario = false);
  virtual bool gestionarRefuerzos();
  bool puedeAvanzarBloque();
  void colocarFilaRefuerzo();
  virtual bool colocarRefuerzoForzadoAletorio();
  virtual bool avanzarEnemigos(int columna = -1);
  virtual bool gestionarOrdenDisparo();
  // A troop code for a forced random row: ale(1, 5) in challenge 3, ale(1, 4) otherwise.
  virtual int sorteoTropa(int minimo, int maximo);
  // The board's state at the start of a cycle (tests prepare their own).
  virtual Instantanea tomarInstantanea(int cicloAnterior) const;
  // Boss 6's call for new troops: read and cleared by the director.
  virtual bool leerYLimpiarLlamadaBoss6();
  std::optional<DecisionDirector> ultimaDecision;

  // ---- Questions -----------------------------------------------------------------------------
  EstadoJuego estado() const { return estado_; }
  static const char* nombreEstado(EstadoJuego e);
  // The level's name: "Test level" for 0, else "Level 2-10" in the current language.
  static std::string nombreNivel(int id);
  std::string tituloPausa() const;
  bool pasoFrameActivo() const;

  // ---- The level as the entities reach it ----------------------------------------------------
  std::vector<BolaPtr>& listaBolas() override { return bolas; }
  TablaPtr tablaNivel() const override { return tabla_mc; }
  bool tutorialInteractivoActivadoNivel() const override { return tutorialInteractivoActivado; }
  bool tutorialYaMostrado() const override { return tutorial_ya_mostrado; }
  void tutorialInteractivo() override { tutorialInteractivo(0); }
  plat::DisplayObjectPtr flechaInteractivaNivel() const override { return flechaInteractiva; }
  plat::DisplayObjectPtr dedoTutorialNivel() const override { return dedoTutorial; }
  std::vector<plat::DisplayObjectPtr> vistasBolas() const override;
  plat::DisplayObjectPtr vistaTabla() const override { return tabla_mc; }
  bool hechizoActivo() const override { return hechizo_activo; }
  MultiTimer& temporizadores() override { return multiTimer; }
  double altoHud() const override;
  void actualizarVidaBoss(double vida, double vidaInicial) override;
  bool pausado() const override;
  void ganarNivel() override;
  // What the aims read.
  uint32_t vidasRestantes() const override { return vidas; }
  uint32_t framesJugados() const override { return relojFrames; }
  bool obstaculosEnPantalla() const override;
  uint32_t magosEnPantalla() const override;
  TropasEnTablero tropasEnTablero() const override;
  plat::DisplayObjectContainer* panelObjetivos() const override { return hud.get(); }
  // What the challenges' rules read and do (NivelDesafio.cpp).
  int32_t manaNivel() const override;
  void fijarMana(int32_t valor) override;
  bool nivelGanado() const override { return hasGanado; }
  void ganarDesafio() override;
  void soltarBalaCanon(int columna) override;
  uint32_t bloquesHieloEnPantalla() const override;
  uint32_t enemigosEnPantalla() const override;
  uint32_t enemigosDesdeLaLinea(uint32_t linea) const override;
  bool celdaVacia(int pos) const override;
  bool orcoBombaEn(int pos) const override;
  void crearBloqueHielo(int pos) override;
  // The score table's lines: label, ": " and value; four without a countdown, else six.
  std::vector<std::string> lineasScore() const;

  nlohmann::json estadoDump() const;
  static void registrarEstado();

  // ---- Tutorials (NivelTutorial.cpp) ---------------------------------------------------------
  // A tutorial text cut into pages at every "%"; "&" and digits at a page's end name its picture.
  static std::vector<PaginaTutorial> paginasTutorial(const std::string& texto);
  // Opens the tutorial at its first page, or, from the window's button, shows the next page.
  void mostrarTutorial(Boton* sender = nullptr);
  // The last page's button: closes the window and goes on with the ball's summoning.
  void okTutorialPulsado(Boton& sender);
  void tutorialInteractivo(int ID_PASO);
  void pasosTutorialMoverTabla(int PASO_ANIMACION = 0);
  void pasosTutorialConjuros(int PASO_ANIMACION = 0);
  void tutorialInteractivoConcluso();
  // Removes an open tutorial window and finger (the teardown).
  void quitarTutorial();

 protected:
  void mostrarCreditos() override;

 private:
  // The level's frame step and its development keys.
  plat::Connection pasoFrame_, teclas_;
  void crearHUD();
  void crearEnemigos();
  // Puts the objects crearEnemigos made (each with its row, last cell first) on MAIN.
  void mostrarRejilla(const std::vector<std::pair<ObjetoPtr, int>>& hechos);
  // The factory without the display: makes the object, places it and puts it in its cell.
  ObjetoPtr colocarObjeto(int id_Objeto, int posX, int posY, bool fueraPantalla);
  // What a new grid object of row posY goes just above: its row's marker or, on row 3, a big
  // boss; nullptr when neither is on MAIN (it then goes on top).
  plat::DisplayObject* anclaEnMain(int posY, bool fueraPantalla) const;
  void crearTabla();
  void crearMagos();
  void crearFlechaInteractiva();
  void iniciarPasoFrame();
  void detenerPasoFrame();
  Callback pasoInicio(int ID);
  Callback pasoFinal(int ID);
  bool tutorialTextoPendiente() const;
  // The finger of the demos at a logical point, invisible, on top of the root display.
  void crearDedo(double x, double y, double desplazamiento);
  // A linear tween of the finger that calls the demo's next step.
  void moverDedo(plat::TweenProps props, double tiempo, double retardo, void (Nivel::*paso)(int),
                 int siguiente);
  // The end chain's result steps and panels (NivelFinal.cpp).
  void transicionResultado(int ID);
  int mitadPantalla() const;
  plat::SpritePtr crearPanelFinal(const std::vector<std::pair<std::string, double>>& botones);
  void mostrarPanelFinal(const plat::SpritePtr& panel);
  void mostrarPanelGanado();
  void mostrarPanelPerdido();
  // Steps 8 (the score title) and 9 (the score table) of a challenge's end (NivelDesafio.cpp).
  void transicionScore(int ID);
  plat::SpritePtr panelFinal;

  EstadoJuego estado_ = EstadoJuego::Construido;
  EstadoJuego estadoAntesDePausa_ = EstadoJuego::Construido;
};

using NivelPtr = std::shared_ptr<Nivel>;

}  // namespace brakmoor
