// The game's busiest scenes, played by the bot through the whole headless loop, measured frame by
// frame with the start-up left out: the logic of each frame (everything the stage's frame runs),
// the software render of one frame at 640 x 1136, and the play speed in game minutes per machine
// second. Each benchmark reports the median and the worst frame as counters (microseconds).
//   BM_LogicaEscena/512   full grid (level 5-12), frames 120 to 719
//   BM_LogicaEscena/615   boss 6's fight (level 6-15), frames 120 to 719
//   BM_RenderEscena/512   level 5-12 at frame 120, drawn 60 times
//   BM_RenderEscena/615   level 6-15 at frame 600, drawn 60 times
//   BM_RenderEscena/101   level 1-1's end panel, a second after the level ends, drawn 60 times
//   BM_FinDeNivel         level 1-1 under the bot: the frames from its end to ten seconds later
//   BM_Campania           every campaign level under the bot for up to 3 minutes of game time:
//                         the worst frame of all and the level it is in; apart, the worst frame
//                         that builds a level (behind the black screen), the worst in play and
//                         the worst from a level's end on, and the 99.9th percentile
//   BM_MinutosDeJuego     6 minutes of level 6-15 (boss 6's fight, which the bot neither wins nor
//                         loses in that time, so every frame is one of play): game minutes per
//                         machine second
// To see one frame's instructions: BRAKMOOR_BENCH_PERFIL=LEVEL:FRAME[:UNTIL] collects from the
// start of that frame of that level to the start of UNTIL (the next by default) under
// valgrind --tool=callgrind --collect-atstart=no, and makes BM_Campania play that level only.
// BRAKMOOR_BENCH_DETALLE=1 lists each level's worst frames on stderr.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "campania/ArranqueNivel.h"
#include "campania/Campania.h"
#include "play/Autopiloto.h"
#include "play/Nivel.h"
#include "platform/Runner.h"
#include "platform/Stage.h"
#include "platform/display/Image.h"
#include "platform/sdl/SdlRenderTarget.h"

namespace {

// The thread's own processor time: the machines these run on are shared, and wall time counts
// the moments another process had the processor.
struct Reloj {
  using time_point = double;  // microseconds
  static double now() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  }
};

double microsegundos(double d) { return d; }

// BRAKMOOR_BENCH_PERFIL=LEVEL:FRAME[:UNTIL]; level 0 when unset.
struct Perfil {
  int nivel = 0;
  uint64_t desde = 0, hasta = 0;
  static const Perfil& leido() {
    static const Perfil p = [] {
      Perfil r;
      const char* v = std::getenv("BRAKMOOR_BENCH_PERFIL");
      unsigned long long d = 0, h = 0;
      const int n = v ? std::sscanf(v, "%d:%llu:%llu", &r.nivel, &d, &h) : 0;
      if (n < 2) return Perfil{};
      r.desde = d;
      r.hasta = n == 3 ? h : d + 1;
      return r;
    }();
    return p;
  }
};

bool detalle() {
  const char* v = std::getenv("BRAKMOOR_BENCH_DETALLE");
  return v && *v && *v != '0';
}

struct Medidas {
  std::vector<double> us;
  double mediana() {
    if (us.empty()) return 0;
    auto v = us;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
  }
  double peor() const { return us.empty() ? 0 : *std::max_element(us.begin(), us.end()); }
  double percentil(double p) const {
    if (us.empty()) return 0;
    auto v = us;
    const auto k = std::min(v.size() - 1, size_t(p * double(v.size())));
    std::nth_element(v.begin(), v.begin() + long(k), v.end());
    return v[k];
  }
  size_t indicePeor() const { return size_t(std::max_element(us.begin(), us.end()) - us.begin()); }
};

// Called at the start of every frame (before the stage's frame) with the frame's number and the
// stage; the time it takes itself is not counted in any frame.
using Observador = std::function<void(uint64_t frame, plat::Stage& stage)>;

// Runs one level headless under the bot and times every frame from `desde` on. Returns the
// frames' logic times.
Medidas jugarUnaVez(int nivel, int frames, uint64_t desde, const Observador& observar) {
  plat::RunOptions o;
  o.headless = true;
  o.frames = frames;
  o.seed = 1;
  o.level = nivel;
  o.autoplay = true;
  o.stageWidth = 640;
  o.stageHeight = 1136;
  // A fresh save each time: what one run wins must not change the next.
  o.saveDir = "/tmp/brakmoor_bench_escenas_" + std::to_string(::getpid());
  std::filesystem::remove_all(o.saveDir);
  Medidas m;
  uint64_t frame = 0;
  Reloj::time_point finObservador = 0;
  auto arrancar = [&](const std::shared_ptr<plat::Stage>& stage, const plat::RunOptions& op) {
    brakmoor::ArranqueNivel::arrancarPartida(stage, op);
    plat::Stage* s = stage.get();
    plat::addFrameHook([&, s](double) {
      const Perfil& p = Perfil::leido();
      if (nivel == p.nivel && (frame == p.desde || frame == p.hasta)) CALLGRIND_TOGGLE_COLLECT;
      const auto ahora = Reloj::now();
      if (frame > desde) m.us.push_back(microsegundos(ahora - finObservador));
      if (observar) observar(frame, *s);
      ++frame;
      finObservador = Reloj::now();
    });
  };
  plat::runGame(o, arrancar);
  brakmoor::Autopiloto::activar(false);
  brakmoor::Game::resetInstance();
  return m;
}

// BRAKMOOR_BENCH_PASADAS=N (3 unless set; 1 while profiling): the logic benchmarks play each level
// N times and keep each frame's fastest time. Play is the same every time, so what the passes
// drop is what the machine's other work and interrupts added to a frame, not the frame's own.
int pasadas() {
  if (Perfil::leido().nivel) return 1;
  const char* v = std::getenv("BRAKMOOR_BENCH_PASADAS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 3;
}

Medidas jugar(int nivel, int frames, uint64_t desde, const Observador& observar = {},
              int veces = 1) {
  Medidas m = jugarUnaVez(nivel, frames, desde, observar);
  for (int i = 1; i < veces; ++i) {
    const Medidas otra = jugarUnaVez(nivel, frames, desde, observar);
    for (size_t k = 0; k < m.us.size() && k < otra.us.size(); ++k)
      m.us[k] = std::min(m.us[k], otra.us[k]);
  }
  return m;
}

void informar(benchmark::State& state, Medidas& m) {
  state.counters["mediana_us"] = m.mediana();
  state.counters["peor_us"] = m.peor();
  state.counters["fotogramas"] = double(m.us.size());
  state.SetIterationTime(m.mediana() / 1e6);
}

void BM_LogicaEscena(benchmark::State& state) {
  for (auto _ : state) {
    Medidas m = jugar(int(state.range(0)), 720, 120, {}, pasadas());
    informar(state, m);
  }
}
BENCHMARK(BM_LogicaEscena)->Arg(512)->Arg(615)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

bool terminado() {
  auto& g = brakmoor::Game::instance();
  return g.nivel && g.nivel->estado() == brakmoor::Nivel::EstadoJuego::Terminado;
}

// Draws the stage as the headless screenshots do, with a software renderer on a 640 x 1136
// canvas: level 5-12 at frame 120, level 6-15 at frame 600, and level 1-1 one second after its
// end (the end panel shown).
void BM_RenderEscena(benchmark::State& state) {
  const int nivel = int(state.range(0));
  const uint64_t en = nivel == 512 ? 120 : nivel == 615 ? 600 : 0;
  for (auto _ : state) {
    Medidas m;
    int64_t finEn = -1;
    jugar(nivel, en ? int(en) + 1 : 60 * 60 * 4, UINT64_MAX, [&](uint64_t frame, plat::Stage& stage) {
      if (!en && finEn < 0 && terminado()) finEn = int64_t(frame);
      if (en ? frame != en : finEn < 0 || frame != uint64_t(finEn) + 60) return;
      SDL_Surface* lienzo = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_Renderer* r = SDL_CreateSoftwareRenderer(lienzo);
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
      for (int i = 0; i < 61; ++i) {
        const auto t0 = Reloj::now();
        plat::SdlRenderTarget target(r);
        target.renderTree(stage);
        SDL_RenderPresent(r);
        // The first draw makes the textures; the figures are for a frame in play.
        if (i > 0) m.us.push_back(microsegundos(Reloj::now() - t0));
      }
      plat::Image::releaseRenderer(r);
      SDL_DestroyRenderer(r);
      SDL_FreeSurface(lienzo);
    });
    informar(state, m);
  }
}
BENCHMARK(BM_RenderEscena)->Arg(512)->Arg(615)->Arg(101)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Level 1-1 to its end: the frames from the one that ends the level to ten seconds after.
void BM_FinDeNivel(benchmark::State& state) {
  for (auto _ : state) {
    int64_t primero = -1;
    Medidas todos = jugar(101, 60 * 60 * 4, 0, [&](uint64_t frame, plat::Stage&) {
      if (primero < 0 && terminado()) primero = int64_t(frame);
    }, pasadas());
    // todos.us[k] is frame k; the level ended during frame primero - 1.
    Medidas m;
    if (primero > 0)
      for (size_t k = size_t(primero - 1); k < todos.us.size() && k < size_t(primero) + 600; ++k)
        m.us.push_back(todos.us[k]);
    if (detalle())
      for (size_t k = 0; k < m.us.size(); ++k)
        if (m.us[k] > 60) std::fprintf(stderr, "BM_FinDeNivel: end + %zu: %.0f us\n", k, m.us[k]);
    informar(state, m);
  }
}
BENCHMARK(BM_FinDeNivel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Campania(benchmark::State& state) {
  // The worst of one kind of frame over every level: its time, level and frame.
  struct Peor {
    double us = 0;
    int nivel = 0;
    size_t fotograma = 0;
    void ver(double t, int n, size_t f) {
      if (t > us) *this = {t, n, f};
    }
  };
  for (auto _ : state) {
    Medidas todos;
    // Beside the worst of all, the worst while the level is played (before the frame that ends
    // it: the end panel is measured apart); and split finer: the frame that builds the level,
    // the frames in play without it, the frames from the end on.
    Peor peor, enJuego, carga, jugando, final;
    for (int nivel : brakmoor::Campania::niveles()) {
      if (Perfil::leido().nivel && Perfil::leido().nivel != nivel) continue;
      int64_t fin = -1, construido = -1;
      const void* nivelAntes = nullptr;
      Medidas m = jugar(nivel, 60 * 60 * 3, 0, [&](uint64_t frame, plat::Stage&) {
        if (fin < 0 && terminado()) fin = int64_t(frame) - 1;
        // The frame before the level object appears is the one that built it.
        const void* ahora = brakmoor::Game::instance().nivel.get();
        if (construido < 0 && ahora && ahora != nivelAntes && frame > 0) construido = int64_t(frame) - 1;
        nivelAntes = ahora;
      }, pasadas());
      const size_t hastaFin = fin < 0 ? m.us.size() : std::min(m.us.size(), size_t(fin));
      for (size_t k = 0; k < m.us.size(); ++k) {
        peor.ver(m.us[k], nivel, k);
        if (k < hastaFin) enJuego.ver(m.us[k], nivel, k);
        if (int64_t(k) == construido) carga.ver(m.us[k], nivel, k);
        else if (k < hastaFin) jugando.ver(m.us[k], nivel, k);
        else final.ver(m.us[k], nivel, k);
      }
      if (detalle()) {
        std::vector<size_t> idx(m.us.size());
        for (size_t k = 0; k < idx.size(); ++k) idx[k] = k;
        const size_t n = std::min<size_t>(5, idx.size());
        std::partial_sort(idx.begin(), idx.begin() + long(n), idx.end(),
                          [&](size_t a, size_t b) { return m.us[a] > m.us[b]; });
        std::fprintf(stderr, "BM_Campania: level %d built in frame %lld, ends in %lld; worst frames:", nivel,
                     static_cast<long long>(construido), static_cast<long long>(fin));
        for (size_t k = 0; k < n; ++k) std::fprintf(stderr, " %zu: %.0f us", idx[k], m.us[idx[k]]);
        std::fprintf(stderr, "\n");
      }
      todos.us.insert(todos.us.end(), m.us.begin(), m.us.end());
    }
    informar(state, todos);
    state.counters["peor_en_juego_us"] = enJuego.us;
    state.counters["nivel_del_peor_en_juego"] = enJuego.nivel;
    state.counters["nivel_del_peor"] = peor.nivel;
    state.counters["fotograma_del_peor"] = double(peor.fotograma);
    state.counters["p999_us"] = todos.percentil(0.999);
    state.counters["peor_carga_us"] = carga.us;
    state.counters["peor_jugando_us"] = jugando.us;
    state.counters["nivel_del_peor_jugando"] = jugando.nivel;
    state.counters["fotograma_del_peor_jugando"] = double(jugando.fotograma);
    state.counters["peor_fin_us"] = final.us;
  }
}
BENCHMARK(BM_Campania)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MinutosDeJuego(benchmark::State& state) {
  constexpr int kFrames = 6 * 60 * 60;
  for (auto _ : state) {
    Medidas m = jugar(615, kFrames, 0);
    double total = 0;
    for (double us : m.us) total += us;
    state.counters["minutos_de_juego_por_segundo"] = (double(m.us.size()) / 3600.0) / (total / 1e6);
    state.counters["peor_us"] = m.peor();
    state.SetIterationTime(total / 1e6);
  }
}
BENCHMARK(BM_MinutosDeJuego)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
