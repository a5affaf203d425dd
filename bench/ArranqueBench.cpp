// The start-up: from an empty process state to the first frame, in the thread's processor time.
//   BM_Arranque/0   headless: the game made, its start-up chain run and one frame played, with
//                   nothing drawn (what `--headless --frames 1` does before it ends)
//   BM_Arranque/1   the same, then that first frame drawn by the software renderer on a 640 x 960
//                   canvas: what a window does before it shows anything
// Each run is measured alone (a fresh hub, its sheets and sounds read again) and the fastest of
// the runs is reported as `mejor_us`. For the instructions of the whole process:
//   valgrind --tool=callgrind ./brakmoor --headless --frames 1 --save-dir /tmp/x
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>

#include "core/Game.h"
#include "campania/ArranqueNivel.h"
#include "menus/Menus.h"
#include "platform/Runner.h"
#include "platform/Stage.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

double ahoraUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// One start-up; returns its processor time in microseconds.
double arrancarUnaVez(bool dibujar) {
  plat::RunOptions o;
  o.headless = true;
  o.frames = 2;
  o.seed = 1;
  o.saveDir = "/tmp/brakmoor_bench_arranque_" + std::to_string(::getpid());
  std::filesystem::remove_all(o.saveDir);
  const double inicio = ahoraUs();
  double fin = 0;
  uint64_t frame = 0;
  auto arrancar = [&](const std::shared_ptr<plat::Stage>& stage, const plat::RunOptions& op) {
    brakmoor::ArranqueNivel::arrancarPartida(stage, op);
    plat::Stage* s = stage.get();
    // At the start of the second frame the first one is complete: it is drawn (or not), and the
    // clock stops.
    plat::addFrameHook([&, s](double) {
      if (frame++ != 1) return;
      if (dibujar) SDL_FreeSurface(plat::renderToSurface(*s, 640, 960));
      fin = ahoraUs();
    });
  };
  plat::runGame(o, arrancar);
  brakmoor::Game::resetInstance();
  std::filesystem::remove_all(o.saveDir);
  return fin - inicio;
}

void BM_Arranque(benchmark::State& state) {
  brakmoor::Menus::registrar();  // the main menu the start-up leads to, as the entry does
  double mejor = std::numeric_limits<double>::infinity();
  for (auto _ : state) {
    const double us = arrancarUnaVez(state.range(0) == 1);
    mejor = std::min(mejor, us);
    state.SetIterationTime(us / 1e6);
  }
  state.counters["mejor_us"] = mejor;
}
BENCHMARK(BM_Arranque)->Arg(0)->Arg(1)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
