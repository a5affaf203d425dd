// The bot on every campaign level, headless, with the sanitizers: no crash, no sanitizer report
// and no level that stands still for five minutes of game time. Prints the table of results.
// Each level starts from a save holding the spells that the levels before it grant, as a player
// going through the campaign would have them. It plays on the desktop and on the phone.
// BRAKMOOR_SOAK_SEMILLAS sets the seeds per level (1 by default, kept small for CI);
// BRAKMOOR_SOAK_NIVELES, a comma-separated list of level numbers (605,615), plays only those.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "campania/Partidas.h"
#include "campania/Campania.h"

namespace prueba = brakmoor::prueba;

namespace {

namespace fs = std::filesystem;

// The systems the soak plays on: the desktop at 60 frames per second and the phone at 20, with
// its own ball speeds, touch input and fixed spells menu.
struct Sistema {
  const char* nombre;
  int fps;
  const char* etiqueta;  // the test's name
};
const Sistema kSistemas[] = {{"PC_RELEASE", 60, "Desktop"}, {"MOBILE", 20, "Phone"}};
void PrintTo(const Sistema& s, std::ostream* os) { *os << s.nombre; }

struct Resultado {
  int nivel = 0;
  uint64_t semilla = 0;
  int estado = -1;
  bool dumps = false;
  std::string fase;
  bool ganado = false;
  int segundos = 0;
  std::string razon;
  int vidas = 0, magos = 0;  // left at the end
  bool quieto = false;
  double pared = 0;
};

// What a dump says about the board: objects per registry, rows to come, lives and wizards.
std::string huella(const nlohmann::json& d) {
  std::string h = d["nivel"].value("refuerzos", 0) == 0 ? "r0" : "r" + d["nivel"]["refuerzos"].dump();
  for (const auto& [k, v] : d["game"]["registros"].items())
    if (k != "efectos_array" && k != "escenario_array") h += k + v.dump();
  return h + "v" + d["nivel"]["vidas"].dump();
}

Resultado correr(Sistema sistema, int nivel, uint64_t semilla, std::vector<int> hechizos) {
  const int mitad = sistema.fps * 300, fin = sistema.fps * 600;  // five and ten minutes
  Resultado r;
  r.nivel = nivel;
  r.semilla = semilla;
  const auto dir = fs::temp_directory_path() /
                   ("brakmoor_soak_" + std::to_string(::getpid()) + "_" + sistema.nombre + "_" +
                    std::to_string(nivel) + "_" + std::to_string(semilla));
  fs::remove_all(dir);
  fs::create_directories(dir);
  prueba::escribirPartida(dir / "save", hechizos);
  const std::string a = (dir / "a.json").string(), b = (dir / "b.json").string();
  const std::string cmd = std::string(BRAKMOOR_BINARY) + " --headless --autoplay --system " +
                          sistema.nombre + " --seed " + std::to_string(semilla) + " --level " +
                          std::to_string(nivel) + " --save-dir " + (dir / "save").string() + " --frames " +
                          std::to_string(fin + 1) + " --dump " + std::to_string(mitad) + ":" + a +
                          " --dump " + std::to_string(fin) + ":" + b + " >" +
                          (dir / "salida.txt").string() + " 2>&1";
  const auto t0 = std::chrono::steady_clock::now();
  const int rc = std::system(cmd.c_str());
  r.pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.estado = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  std::ifstream ia(a), ib(b);
  if (ia && ib) {
    const auto da = nlohmann::json::parse(ia), db = nlohmann::json::parse(ib);
    const auto& n = db["nivel"];
    r.dumps = true;
    r.fase = n["estado"];
    r.ganado = n["hasGanado"];
    r.segundos = n["relojFrames"].get<int>() / sistema.fps;
    r.vidas = n["vidas"];
    r.magos = db["game"]["registros"].value("magos_array", 0);
    if (r.fase == "terminado" && !r.ganado)
      r.razon = db["game"]["registros"].value("magos_array", 0) == 0 ? "wizards" : "lives";
    r.quieto = r.fase != "terminado" && huella(da) == huella(db);
  }
  fs::remove_all(dir);
  return r;
}

}  // namespace

class Soak : public ::testing::TestWithParam<Sistema> {};

TEST_P(Soak, TheBotPlaysEveryCampaignLevelWithoutCrashOrStandstill) {
  const Sistema sistema = GetParam();
  int semillas = 1;
  if (const char* e = std::getenv("BRAKMOOR_SOAK_SEMILLAS")) semillas = std::max(1, std::atoi(e));
  std::set<int> elegidos;
  if (const char* e = std::getenv("BRAKMOOR_SOAK_NIVELES"))
    for (const char* p = e; *p;) {
      char* fin = nullptr;
      const long id = std::strtol(p, &fin, 10);
      if (fin == p) break;
      elegidos.insert(int(id));
      p = *fin == ',' ? fin + 1 : fin;
    }
  std::vector<std::pair<int, uint64_t>> casos;
  for (int id : brakmoor::Campania::niveles())
    if (elegidos.empty() || elegidos.count(id))
      for (int s = 1; s <= semillas; ++s) casos.emplace_back(id, static_cast<uint64_t>(s));
  const size_t paralelo = std::max(2u, std::thread::hardware_concurrency() / 2);
  const auto hechizos = prueba::hechizosAntesDe();
  std::vector<Resultado> resultados;
  for (size_t i = 0; i < casos.size(); i += paralelo) {
    std::vector<std::future<Resultado>> tandas;
    for (size_t j = i; j < std::min(casos.size(), i + paralelo); ++j)
      tandas.push_back(std::async(std::launch::async, correr, sistema, casos[j].first, casos[j].second,
                                    hechizos.at(casos[j].first)));
    for (auto& f : tandas) resultados.push_back(f.get());
  }
  std::printf("%s\n", sistema.nombre);
  std::printf("%-6s %-5s %-9s %-6s %-5s %-7s %-8s %-7s\n", "level", "seed", "result", "game s", "lives",
              "wizards", "reason", "wall s");
  int ganados = 0;
  for (const auto& r : resultados) {
    const char* res = !r.dumps ? "no dump" : r.fase != "terminado" ? "playing" : r.ganado ? "won" : "lost";
    std::printf("%d-%-4d %-5llu %-9s %-6d %-5d %-7d %-8s %-7.1f\n", r.nivel / 100, r.nivel % 100,
                static_cast<unsigned long long>(r.semilla), res, r.segundos, r.vidas, r.magos,
                r.razon.c_str(), r.pared);
    ganados += r.ganado;
    SCOPED_TRACE(std::to_string(r.nivel) + " seed " + std::to_string(r.semilla));
    EXPECT_EQ(r.estado, 0) << "crash or sanitizer report";
    EXPECT_TRUE(r.dumps);
    EXPECT_FALSE(r.quieto) << "the level stood still for five minutes of game time";
  }
  std::printf("won %d of %zu runs\n", ganados, resultados.size());
  // Every level should be won on at least one seed; printed rather than asserted, since any change
  // to play reshuffles the runs.
  const auto niveles = brakmoor::Campania::niveles();
  std::set<int> nuncaGanados;
  for (const auto& c : casos) nuncaGanados.insert(c.first);
  for (const auto& r : resultados)
    if (r.ganado) nuncaGanados.erase(r.nivel);
  std::printf("levels never won:");
  for (int id : nuncaGanados) std::printf(" %d-%d", id / 100, id % 100);
  std::printf(nuncaGanados.empty() ? " none\n" : "\n");
  // By zone: how often the bot wins and what it keeps, the measure of the campaign's slope.
  // Game seconds by level, averaged over its seeds: the zone's mean and its slowest level.
  std::map<int, std::pair<double, int>> tiempos;
  for (const auto& r : resultados) tiempos[r.nivel].first += r.segundos, ++tiempos[r.nivel].second;
  std::printf("%-5s %-5s %-5s %-11s %-12s %-7s %-13s\n", "zone", "runs", "won", "lives left", "wizards left",
              "mean s", "slowest level");
  for (uint32_t z = 1; z <= brakmoor::Campania::NUM_ZONAS; ++z) {
    int n = 0, g = 0;
    double vidas = 0, magos = 0, segundos = 0, peor = -1;
    int nivelPeor = 0;
    for (const auto& r : resultados)
      if (r.nivel / 100 == static_cast<int>(z))
        ++n, g += r.ganado, vidas += r.vidas, magos += r.magos, segundos += r.segundos;
    for (const auto& [id, t] : tiempos)
      if (id / 100 == static_cast<int>(z) && t.first / t.second > peor) peor = t.first / t.second, nivelPeor = id;
    if (n)
      std::printf("%-5u %-5d %-5d %-11.2f %-12.2f %-7.1f %d-%d %.0f s\n", z, n, g, vidas / n, magos / n,
                  segundos / n, nivelPeor / 100, nivelPeor % 100, peor);
  }
}

INSTANTIATE_TEST_SUITE_P(Sistemas, Soak, ::testing::ValuesIn(kSistemas),
                         [](const ::testing::TestParamInfo<Sistema>& i) {
                           return std::string(i.param.etiqueta);
                         });
