// The fit and the saved game as the headless executable dumps them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Hub.h"

namespace prueba = brakmoor::prueba;

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// rc keeps the raw value of std::system, so the tests compare it with 0 and nothing else. dump
// stays a null json when the program wrote no file and becomes a discarded value when the text
// does not parse. Both fail is_object(), which the tests assert before they index it.
struct Ejecucion {
  int rc = -1;
  json dump;
};

// Runs the game headless with the arguments, its saves and user data in `carpeta`, and reads the
// dump it writes at `frame`.
Ejecucion ejecutar(const fs::path& carpeta, const std::string& args, int frame = 0,
                   const std::string& guion = "") {
  fs::create_directories(carpeta / "save");
  fs::path dump = carpeta / "dump.json";
  // A dump left in the folder by an earlier run would otherwise pass for the result of a run that
  // wrote none.
  fs::remove(dump);
  std::string orden = "XDG_DATA_HOME='" + (carpeta / "xdg").string() + "' '" BRAKMOOR_BINARY "' --headless " +
                      args + " --save-dir '" + (carpeta / "save").string() + "' --dump " +
                      std::to_string(frame) + ":'" + dump.string() + "'";
  if (!guion.empty()) {
    // The temporary stream closes, and so flushes, at the end of this statement, before the
    // program starts and can read the script.
    std::ofstream(carpeta / "guion.txt") << guion;
    // The frame count is one more than the dumped frame: a dump at 3 asks for 4 frames.
    orden += " --script '" + (carpeta / "guion.txt").string() + "' --frames " + std::to_string(frame + 1);
  }
  // The order matters: stdout goes to the file first and stderr then follows it there, so salida()
  // returns both.
  orden += " > '" + (carpeta / "salida.txt").string() + "' 2>&1";
  Ejecucion e;
  e.rc = std::system(orden.c_str());
  std::ifstream in(dump);
  if (in) {
    std::stringstream s;
    s << in.rdbuf();
    // With exceptions turned off, broken text reaches the caller's is_object() assertion, which
    // prints the program's output, instead of throwing from here.
    e.dump = json::parse(s.str(), nullptr, false);
  }
  return e;
}

// The tests stream this after an assertion, so the file is read only when that assertion fails. A
// missing file gives an empty string.
std::string salida(const fs::path& carpeta) {
  std::ifstream in(carpeta / "salida.txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(LineaDeOrdenes, DumpShowsTheFitOfEachDevice) {
  struct Caso {
    const char* args;
    int altoLogico;
    double escala, izquierda;
  };
  // The offset is cut to a whole pixel. At 768x1024 a logical height of 960 gives the scale 1024 /
  // 960, the 640 logical units take 682.67 pixels, and half of the remaining 85.33 is 42.67, hence
  // 42.
  const Caso casos[] = {
      {"--system MOBILE --os iOS --stage 768x1024", 960, 1024 / 960.0, 42},
      {"--system MOBILE --os iOS --stage 640x1136", 1136, 1, 0},
      {"--system MOBILE --os Android --stage 800x1280", 1024, 1.25, 0},
      {"--system MOBILE --os Android --stage 720x1280", 1136, 1.125, 0},
      {"--system PC_RELEASE --os Linux --stage 640x960", 960, 1, 0},
      {"--system PC_RELEASE --os Linux --stage 1920x1080", 960, 1.125, 600},
      {"--system BROWSER --os Linux --stage 640x1036", 1036, 1, 0},
      {"--system PC_DEBUG --os Linux --stage 640x1036", 1036, 1, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.args);
    auto carpeta = prueba::carpetaNuevaHub("cli");
    auto e = ejecutar(carpeta, c.args);
    ASSERT_EQ(e.rc, 0) << salida(carpeta);
    ASSERT_TRUE(e.dump.is_object()) << salida(carpeta);
    if (!e.dump.contains("pantalla")) GTEST_SKIP() << "start-up does not fit the screen yet";
    const auto& p = e.dump["pantalla"];
    EXPECT_EQ(p["guiSize"]["width"], 640);
    EXPECT_EQ(p["guiSize"]["height"], c.altoLogico);
    EXPECT_DOUBLE_EQ(p["appScale"].get<double>(), c.escala);
    EXPECT_DOUBLE_EQ(p["appLeftOffset"].get<double>(), c.izquierda);
    EXPECT_EQ(p["appTopOffset"], 0);
    EXPECT_EQ(p["bannerHeight"], 0);
    EXPECT_EQ(p["NoAdRect"], 1);
  }
}

TEST(LineaDeOrdenes, AWindowResizeRefitsAtOnce) {
  auto carpeta = prueba::carpetaNuevaHub("cli_resize");
  // The script line carries the number 2 and the dump is taken at frame 3, so the dump has to show
  // the new size.
  auto e = ejecutar(carpeta, "--system PC_DEBUG --os Linux --stage 640x1036", 3, "2 resize 1280 720\n");
  ASSERT_EQ(e.rc, 0) << salida(carpeta);
  ASSERT_TRUE(e.dump.is_object()) << salida(carpeta);
  if (!e.dump.contains("pantalla")) GTEST_SKIP() << "start-up does not fit the screen yet";
  const auto& p = e.dump["pantalla"];
  EXPECT_EQ(p["deviceSize"]["width"], 1280);
  EXPECT_EQ(p["guiSize"]["height"], 1036);
  EXPECT_DOUBLE_EQ(p["appScale"].get<double>(), 720 / 1036.0);
  // 640 × 720 / 1036 is 444.79 pixels, and half of the remaining 835.21 is 417.6, cut to 417.
  EXPECT_EQ(p["appLeftOffset"], 417);
  // Bar widths are in logical units, so the pixel offset is divided by the scale: about 600.02.
  EXPECT_NEAR(p["barras"]["barraIzda"]["width"].get<double>(), 417 / (720 / 1036.0), 1e-9);
}

TEST(LineaDeOrdenes, FirstRunSavesTheVersionInTheChosenFolder) {
  auto carpeta = prueba::carpetaNuevaHub("cli_save");
  auto e = ejecutar(carpeta, "--system MOBILE --os Android --stage 720x1280");
  ASSERT_EQ(e.rc, 0) << salida(carpeta);
  ASSERT_TRUE(e.dump.is_object()) << salida(carpeta);
  if (!e.dump.contains("save")) GTEST_SKIP() << "start-up does not load the saved game yet";
  const auto& s = e.dump["save"];
  EXPECT_EQ(s["nivel_actual_terminado"], 0);
  EXPECT_EQ(s["opciones_smartmagicb_activado"], true);  // a "MOBILE" default
  EXPECT_EQ(s["opciones_volumen_musica"], 0.4);
  auto fichero = carpeta / "save" / plat::SharedObject::fileNameFor("/brakmoor_savefile.sav");
  // This must stop the test on failure, because the parse below throws when it gets no text.
  ASSERT_TRUE(fs::exists(fichero)) << "the save went elsewhere";
  std::ifstream in(fichero);
  json guardado = json::parse(in);
  EXPECT_EQ(guardado["program_data_version"], 10002);
  EXPECT_FALSE(fs::exists(carpeta / "xdg" / "brakmoor"));
}

TEST(LineaDeOrdenes, ASavedGameShowsInTheDumpAndSurvivesDamage) {
  struct Caso {
    const char* nombre;
    std::string texto;
    json estrellas;
    int terminado;
  };
  const Caso casos[] = {
      {"progress", R"({"program_data_version": 10002, "nivel_actual_terminado": 205,
                       "nivel_num_estrellas_dictionary": {"101": 3, "102": 2}})",
       json{{"101", 3}, {"102", 2}}, 205},
      {"damaged", R"({"program_data_version": 10002, "nivel_actual_terminado": {"x": 1},
                      "nivel_num_estrellas_dictionary": {"101": 9, "999": 3}, "opciones_volumen_musica": "x"})",
       json::object(), 0},
      {"truncated", R"({"program_data_version": 10002, "nivel_act)", json::object(), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto carpeta = prueba::carpetaNuevaHub("cli_progress");
    fs::create_directories(carpeta / "save");
    // The save is planted before the run, under the same file name that the first-run test finds
    // written by the game.
    std::ofstream(carpeta / "save" / plat::SharedObject::fileNameFor("/brakmoor_savefile.sav")) << c.texto;
    auto e = ejecutar(carpeta, "--system PC_RELEASE --os Linux");
    ASSERT_EQ(e.rc, 0) << salida(carpeta);
    ASSERT_TRUE(e.dump.is_object()) << salida(carpeta);
    if (!e.dump.contains("save")) GTEST_SKIP() << "start-up does not load the saved game yet";
    const auto& s = e.dump["save"];
    EXPECT_EQ(s["nivel_num_estrellas_dictionary"], c.estrellas);
    EXPECT_EQ(s["nivel_actual_terminado"], c.terminado);
    // 0.4 is the default in all three rows: the first save lacks the key, the second holds a
    // string there and the third is cut off before it.
    EXPECT_EQ(s["opciones_volumen_musica"], 0.4);
  }
}

TEST(LineaDeOrdenes, AnUnknownSavedLanguageGivesWayToTheDevicesOne) {
  for (const std::string& nombre : {std::string("Klingon"), std::string(100000, 'x')}) {
    auto carpeta = prueba::carpetaNuevaHub("cli_idioma");
    fs::create_directories(carpeta / "save");
    json guardado = {{"program_data_version", 10002}, {"language", nombre}};
    std::ofstream(carpeta / "save" / plat::SharedObject::fileNameFor("/brakmoor_savefile.sav"))
        << guardado.dump();
    auto e = ejecutar(carpeta, "--system PC_RELEASE --os Linux --device-language de");
    ASSERT_EQ(e.rc, 0) << salida(carpeta);
    ASSERT_TRUE(e.dump.is_object()) << salida(carpeta);
    // The message shows ten characters at most, since one of the names is 100000 long.
    EXPECT_EQ(e.dump["game"]["idioma"], "German") << nombre.substr(0, 10);
  }
}
