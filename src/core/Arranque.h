#pragma once
// The game's entry: makes the root clip MAIN, hands it and the stage to the hub and starts it.
#include <functional>
#include <memory>
#include <string>

#include "platform/RunOptions.h"
#include "platform/Stage.h"

// Seeds the randomness, builds MAIN with version_txt on the stage, creates the hub with the run's
// target system, device and assets, calls inicio() and registers the hub's part of the dump.
// A start-up failure (such as a missing sprite sheet) is thrown as plat::RunError. `dondeNivel`
// names the running level for the message of a failing frame ("level 1-1 (101)"), empty for none.
void arrancarJuego(const std::shared_ptr<plat::Stage>& stage, const plat::RunOptions& opciones,
                   std::function<std::string()> dondeNivel = {});
