// The bot playing the test level through the whole headless game loop: machine time per minute
// of game time (3600 frames at 60 per second, from the start-up through the level's end).
#include <benchmark/benchmark.h>

#include "core/Game.h"
#include "campania/ArranqueNivel.h"
#include "play/Autopiloto.h"
#include "platform/Runner.h"

namespace {

void BM_AutopilotoMinutoDeJuego(benchmark::State& state) {
  plat::RunOptions o;
  o.headless = true;
  o.frames = 3600;
  o.seed = 1;
  o.level = 0;
  o.autoplay = true;
  o.saveDir = "/tmp/brakmoor_bench_save";
  for (auto _ : state) {
    plat::runGame(o, brakmoor::ArranqueNivel::arrancarPartida);
    brakmoor::Autopiloto::activar(false);
    brakmoor::Game::resetInstance();
  }
  state.counters["segundos_por_minuto_de_juego"] = benchmark::Counter(
      static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AutopilotoMinutoDeJuego)->Unit(benchmark::kMillisecond);

}  // namespace
