// The caches and shortcuts that only save time change nothing the player sees: the same seed
// under the bot gives the same state, dump for dump, and the same pictures (within the rounding of
// SDL's plain and stretched blits) with them on and with them off (BRAKMOOR_NO_FAST_PATHS=1).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Carpeta {
  fs::path dir;
  explicit Carpeta(const std::string& nombre)
      : dir(fs::temp_directory_path() /
            ("brakmoor_atajos_" + std::to_string(::getpid()) + "_" + nombre)) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Carpeta() { fs::remove_all(dir); }
};

// One headless run under the bot from a fresh save; `salidas` are the run's output options.
void correr(const fs::path& dir, int nivel, bool atajos, const std::string& salidas) {
  const fs::path guardado = dir / (atajos ? "save_on" : "save_off");
  fs::create_directories(guardado);
  const std::string cmd = std::string(atajos ? "" : "BRAKMOOR_NO_FAST_PATHS=1 ") + BRAKMOOR_BINARY +
                          " --headless --autoplay --seed 11 --stage 640x1136 --level " +
                          std::to_string(nivel) + " --save-dir " + guardado.string() + " " +
                          salidas + " >/dev/null 2>" + (dir / "err.txt").string();
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd << "\n" << leer(dir / "err.txt");
}

// Levels with a full grid, obstacles, a moving boss and boss 6's fight.
class MismoEstado : public ::testing::TestWithParam<int> {};

TEST_P(MismoEstado, LosVolcadosSonIgualesConYSinAtajos) {
  constexpr int kFrames = 2400, kCada = 8;
  Carpeta c("estado_" + std::to_string(GetParam()));
  for (bool atajos : {true, false}) {
    std::ofstream guion(c.dir / "guion.txt");
    for (int f = 0; f < kFrames; f += kCada)
      guion << f << " dump " << (c.dir / ((atajos ? "on_" : "off_") + std::to_string(f) + ".json")).string() << "\n";
    guion.close();
    correr(c.dir, GetParam(), atajos,
           "--frames " + std::to_string(kFrames) + " --script " + (c.dir / "guion.txt").string());
  }
  for (int f = 0; f < kFrames; f += kCada) {
    const std::string on = leer(c.dir / ("on_" + std::to_string(f) + ".json"));
    ASSERT_FALSE(on.empty()) << "frame " << f;
    ASSERT_EQ(on, leer(c.dir / ("off_" + std::to_string(f) + ".json"))) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Niveles, MismoEstado, ::testing::Values(305, 412, 512, 615));

struct Captura {
  int nivel;
  int frame;
};
void PrintTo(const Captura& c, std::ostream* os) { *os << c.nivel << "@" << c.frame; }

class MismaImagen : public ::testing::TestWithParam<Captura> {};

TEST_P(MismaImagen, LaCacheDeCeldasEscaladasNoCambiaLosPixeles) {
  const auto [nivel, frame] = GetParam();
  Carpeta c("imagen_" + std::to_string(nivel));
  for (bool atajos : {true, false})
    correr(c.dir, nivel, atajos,
           "--frames " + std::to_string(frame + 1) + " --screenshot " + std::to_string(frame) + ":" +
               (c.dir / (atajos ? "on.png" : "off.png")).string());
  SDL_Surface* on = IMG_Load((c.dir / "on.png").string().c_str());
  SDL_Surface* off = IMG_Load((c.dir / "off.png").string().c_str());
  ASSERT_TRUE(on && off);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(on, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(off, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(on);
  SDL_FreeSurface(off);
  ASSERT_EQ(a->w, b->w);
  ASSERT_EQ(a->h, b->h);
  int peor = 0;
  long distintos = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; ++x) {
      const int d = std::abs(int(pa[x]) - int(pb[x]));
      peor = std::max(peor, d);
      if (d) ++distintos;
    }
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  EXPECT_LE(peor, 3) << distintos << " channel values differ";
}

// A full grid early in play, boss 6's fight, and a zone-1 level with its HUD and board.
INSTANTIATE_TEST_SUITE_P(Escenas, MismaImagen,
                         ::testing::Values(Captura{512, 120}, Captura{615, 600}, Captura{101, 900}));

}  // namespace
