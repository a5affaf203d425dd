// The saved game between real processes: a second copy of the game on the same folder, copies
// that write without a lock, a won level on a disk that takes no more, and what the screen says
// of a save that cannot work from the start.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Hub.h"
#include "core/Idioma.h"
#include "platform/RunBinary.h"

namespace fs = std::filesystem;
using nlohmann::json;
using brakmoor::Idioma;
using brakmoor::prueba::Hub;

namespace {

// The other copy: the game's binary wins 1-1 (by frame 4500 with this seed) and saves it.
const std::string kGanaNivel =
    "--headless --level 101 --seed 7 --autoplay --system PC_RELEASE --os Linux --device-language en --frames 4500";

json leer(const fs::path& fichero) {
  return json::parse(prueba::readAll(fichero), nullptr, false);
}

struct HubSinIdioma : Hub {
  explicit HubSinIdioma(fs::path carpeta) : Hub({}, std::move(carpeta)) { Idioma::idioma.clear(); }
  ~HubSinIdioma() { Idioma::idioma.clear(); }
};

}  // namespace

// While this copy holds the folder, a second one plays on without writing and says so once, on
// stderr and on screen; what this copy won is still in the file after both have closed.
TEST(GuardadoProcesos, ASecondCopyOnTheFolderIsToldAndWritesNothing) {
  const fs::path carpeta = brakmoor::prueba::carpetaNuevaHub("segunda_copia");
  {
    HubSinIdioma h(carpeta);
    h.game->loadGame();
    h.game->nivel_actual = 305;
    h.game->nivel_num_estrellas_dictionary[305] = 2;
    ASSERT_TRUE(h.game->saveGame());
    h.game->nivel_actual = 0;
    const std::string antes = h.leerGuardado();

    const fs::path err = carpeta / "err.txt", dump = carpeta / "dump.json";
    auto r = prueba::runBinary("", kGanaNivel + " --save-dir " + carpeta.string() + " --dump 30:" + dump.string(), err);
    EXPECT_EQ(r.status, 0) << r.err;
    size_t veces = 0;
    for (size_t p = r.err.find("plays on without saving"); p != std::string::npos;
         p = r.err.find("plays on without saving", p + 1))
      ++veces;
    EXPECT_EQ(veces, 1u) << r.err;
    const json d = leer(dump);
    EXPECT_EQ(d["game"]["aviso"], "Another copy of the game is using " + carpeta.string() +
                                      ": this one plays on without saving");
    EXPECT_EQ(h.leerGuardado(), antes);  // its won 1-1 is not written
  }
  const json guardado = leer(carpeta / plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA));
  EXPECT_EQ(guardado["nivel_actual_terminado"], 305);
  EXPECT_EQ(guardado["nivel_num_estrellas_dictionary"], (json{{"305", 2}}));
}

// Without a lock (its file is a folder here) both copies write. The one that started earlier and
// never saw the other's won level still never lowers it: marks, stars, spells and tutorials the
// file holds stay, the options are the last writer's, and what this copy itself clears stays
// cleared.
TEST(GuardadoProcesos, WithoutALockACopyNeverLowersTheProgressAnotherWrote) {
  const fs::path carpeta = brakmoor::prueba::carpetaNuevaHub("sin_cerrojo");
  const std::string nombre = plat::SharedObject::fileNameFor(brakmoor::Game::NOMBRE_PARTIDA_GUARDADA);
  fs::create_directory(carpeta / (nombre + ".lock"));
  HubSinIdioma h(carpeta);
  h.game->loadGame();  // this copy starts first, on an empty folder

  const fs::path err = carpeta / "err.txt";
  auto r = prueba::runBinary("", kGanaNivel + " --save-dir " + carpeta.string(), err);
  ASSERT_EQ(r.status, 0) << r.err;
  const json delOtro = leer(h.ficheroGuardado());
  ASSERT_EQ(delOtro["nivel_num_estrellas_dictionary"]["101"], 3) << delOtro.dump();

  // This copy wins a level of its own, with a spell, and turns the music off.
  auto& g = *h.game;
  g.nivel_actual = 102;
  g.nivel_num_estrellas_dictionary[102] = 2;
  g.nivel_num_estrellas_dictionary[101] = 1;  // worse than the other's 3
  g.nivel_id_hechizos_conseguidos_dictionary[-1] = 1;
  g.nivel_tut_terminado_dictionary[102] = 1;
  g.opciones_musica_activada = false;
  ASSERT_TRUE(g.saveGame());
  g.nivel_actual = 0;
  json j = leer(h.ficheroGuardado());
  EXPECT_EQ(j["nivel_num_estrellas_dictionary"], (json{{"101", 3}, {"102", 2}}));
  EXPECT_EQ(j["nivel_id_hechizos_conseguidos_dictionary"], (json{{"-1", 1}}));
  EXPECT_EQ(j["nivel_tut_terminado_dictionary"]["102"], 1);
  EXPECT_EQ(j["nivel_tut_terminado_dictionary"].size(), delOtro["nivel_tut_terminado_dictionary"].size() + 1);
  EXPECT_EQ(j["nivel_actual_terminado"], 102);
  EXPECT_EQ(j["nivel_actual_terminado_zona1"], 102);
  EXPECT_EQ(j["opciones_musica_activada"], false);

  // A later save of this copy, whose own state never learned the other's 3 stars, keeps them.
  ASSERT_TRUE(g.saveGame());
  EXPECT_EQ(leer(h.ficheroGuardado())["nivel_num_estrellas_dictionary"], (json{{"101", 3}, {"102", 2}}));

  // Clearing the tutorial marks here, then a reset, lower what this copy wrote: that stands. What
  // the other copy wrote stays, as that copy still holds it and would write it again.
  g.loadGame();
  g.nivel_tut_terminado_dictionary.clear();
  ASSERT_TRUE(g.saveGame());
  EXPECT_EQ(leer(h.ficheroGuardado())["nivel_tut_terminado_dictionary"], delOtro["nivel_tut_terminado_dictionary"]);
  g.resetSaveGame();
  j = leer(h.ficheroGuardado());
  for (const char* clave : {"nivel_actual_terminado", "nivel_id_hechizos_conseguidos_dictionary"})
    EXPECT_FALSE(j.contains(clave)) << clave << " " << j.dump();
  EXPECT_EQ(j["nivel_num_estrellas_dictionary"], (json{{"101", 3}})) << j.dump();
  EXPECT_EQ(j["nivel_tut_terminado_dictionary"], delOtro["nivel_tut_terminado_dictionary"]) << j.dump();
}

// A level won on a disk that takes no more (a file-size limit): the game is not killed, the
// failure is said when it happens and again at exit, and no temporary is left.
TEST(GuardadoProcesos, AWonLevelOnAFullDiskIsToldAtOnceAndAtExit) {
  const fs::path carpeta = brakmoor::prueba::carpetaNuevaHub("disco_lleno");
  const fs::path err = carpeta / "err.txt", guardado = carpeta / "save";
  auto r = prueba::runBinary("ulimit -f 1;", kGanaNivel + " --save-dir " + guardado.string(), err);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("could not be saved in " + guardado.string()), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::strerror(EFBIG)), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("the last save failed"), std::string::npos) << r.err;
  for (auto& e : fs::directory_iterator(guardado))
    EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// A save that cannot work from the start (its folder lies under a file) is shown on the first
// screen, in the player's language; the dump's notice is null otherwise.
TEST(GuardadoProcesos, ASaveThatCannotWorkIsShownOnTheFirstScreen) {
  const fs::path carpeta = brakmoor::prueba::carpetaNuevaHub("arranque");
  std::ofstream(carpeta / "a-file") << "x";
  struct Caso {
    const char* que;
    fs::path guardado;
    json aviso;
  } casos[] = {
      {"a folder that takes no file", carpeta / "a-file" / "save",
       json("The game could not be saved in " + (carpeta / "a-file" / "save").string())},
      {"a folder that works", carpeta / "save", json()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const fs::path err = carpeta / "err.txt", dump = carpeta / "dump.json";
    auto r = prueba::runBinary("", "--headless --system PC_RELEASE --os Linux --device-language en --frames 3 --dump 1:" +
                                       dump.string() + " --save-dir " + c.guardado.string(), err);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(leer(dump)["game"]["aviso"], c.aviso) << r.err;
  }
}
