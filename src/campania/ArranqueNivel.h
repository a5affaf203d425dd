#pragma once
// Starting a level: the entry the level buttons use (a new level object, its definition kept as
// the retry entry and as the level chosen, the definition run) and the run's first level.
#include <functional>
#include <memory>
#include <string>

#include "platform/RunOptions.h"
#include "platform/Stage.h"

namespace brakmoor {

class Nivel;

class ArranqueNivel {
 public:
  using Definicion = std::function<void(Nivel&)>;

  // A new level object replaces the hub's, keeps the level's definition as its retry entry and
  // as the game's chosen level, and runs it.
  static void startGame(int nivel);
  // The same entry for a definition of its own (the tests' fixture levels).
  static void startGame(Definicion definicion);
  // A challenge (1 to 3) started as a level is: a new level object running its definition.
  static void startGameChallenge(int n);
  static bool existeDesafio(int n) { return n >= 1 && n <= 3; }
  // The run's first challenge, behind a fade to black. Throws std::invalid_argument outside 1 to 3.
  static void arrancarDesafio(int n);
  // Runs the definition of a level number on a level object; false when the number has none.
  static bool definirNivel(Nivel& nivel, int id);
  static bool existeNivel(int id);
  // The run's first level, behind a fade to black as every level start: the given level, or
  // level 1-1 for -1. Throws std::invalid_argument for a level number that has no definition.
  static void arrancar(int nivel);

  // A whole run's start: the game's entry, which opens the main menu, then the level asked for
  // directly (tests and development), and the bot when asked for. An unknown level is a
  // plat::RunError.
  static void arrancarPartida(const std::shared_ptr<plat::Stage>& stage,
                              const plat::RunOptions& opciones);

  // The running level in words for the message of a failing frame: "level 1-1 (101)", "test
  // level" or "challenge 2"; empty without a level.
  static std::string dondeNivel();

  ArranqueNivel() = delete;
};

}  // namespace brakmoor
