#pragma once
// The spells: their costs, the damage tables by impact identifier, the spells list that the
// heads-up display opens, the cast with its 10-second lock, what each spell does when cast, and
// the pairing of wizards with targets for the magic bolt. An instance is the open list; the
// operations that outlive it (the lock's end, carrying a spell out) are class-level.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Boton.h"
#include "platform/display/Event.h"

namespace brakmoor {

class Game;
class Mago;
class Objeto;

class InterfazHechizos : public std::enable_shared_from_this<InterfazHechizos> {
 public:
  static constexpr uint32_t COSTE_PROYECTIL_MAGICO = 80;
  static constexpr uint32_t COSTE_BOLA_RAYO = 90;
  static constexpr uint32_t COSTE_BOLA_HIELO = 60;
  static constexpr uint32_t COSTE_BOLA_FUEGO = 120;
  static constexpr uint32_t COSTE_INVOCAR_BOLA_EXTRA = 100;
  static constexpr uint32_t COSTE_BOLA_METAL = 170;

  // One spell: its identifier, its button's name (none for metal), its spritesPausa row and cost.
  struct Hechizo {
    int id;
    const char* boton;
    int fila;
    uint32_t coste;
  };
  // The six slots of the list from the top down: metal, extra ball, fire, ice, lightning, bolt.
  static const std::array<Hechizo, 6>& HECHIZOS();
  // The spell of a button name, or none.
  static const Hechizo* hechizoDeBoton(const std::string& nombre);

  // A wizard and the target of its magic bolt.
  struct Pareja {
    std::shared_ptr<Objeto> objetivo;
    std::shared_ptr<Mago> mago;
    double distancia = 0;
  };

  InterfazHechizos();
  ~InterfazHechizos();
  InterfazHechizos(const InterfazHechizos&) = delete;
  InterfazHechizos& operator=(const InterfazHechizos&) = delete;

  Game& game;
  // The list's spell buttons, lowest slot last.
  std::vector<BotonPtr> botones;

  // Builds and shows the list (the display has dimmed the screen).
  void ponerIconoHechizos();
  // The cast, from a spell button.
  void pulsadoHechizo(Boton& sender);
  // Closes the list and resumes play.
  void despulsadoBotonHechizos(plat::Event* event = nullptr);

  // Starts the 10-second spell lock: the button on its unavailable frame, the level's timer.
  static void iniciarBloqueoHechizos();
  // Ends the spell lock; the lock timer's callback.
  static void finDeTiempoSinHechizos();
  static void activarHechizo(int id_hechizo);
  static void hechizoInvocarBola();
  static void hechizoProyectilMagico();
  // Whether a grid object may be the target of a magic bolt.
  static bool esObjetivoProyectilMagico(const Objeto& objeto);
  // Each living wizard gets at most one target and each target at most one wizard, nearest
  // first, a nearer wizard taking a target over; in the order the pairs were made.
  static std::vector<Pareja> emparejarMagosObjetivos();

  // Whether a spell demo holds the list (and the casts) still.
  static bool demoEnCurso();
  // The spells section of the headless dump.
  static nlohmann::json estadoHechizos();
  static void registrarEstado();

 private:
  void quitarListeners();
  // The close rules: the release (or, smart, a press on the playfield) and the key.
  plat::Connection cierre_, tecla_;
};

}  // namespace brakmoor
