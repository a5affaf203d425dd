// The saved game: first run, migrations, saves during a level, the reset, damaged files, a
// failed flush, and the progress queries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Hub.h"
#include "core/Idioma.h"
#include "core/OpcionGuardada.h"
#include "platform/display/TextField.h"

namespace prueba = brakmoor::prueba;

using brakmoor::Idioma;
using nlohmann::json;
using prueba::Hub;
using prueba::OpcionesHub;
namespace fs = std::filesystem;

namespace {

// Keys of the seven integer marks, the overall one first and then zones 1 to 6. They stand apart
// from kMapas because a saved file must hold a JSON integer for each of these and a JSON object
// for each of those. The 7 and the 3 in the key counts further down are the lengths of these two
// arrays.
const char* const kMarcas[] = {
    "nivel_actual_terminado",       "nivel_actual_terminado_zona1", "nivel_actual_terminado_zona2",
    "nivel_actual_terminado_zona3", "nivel_actual_terminado_zona4", "nivel_actual_terminado_zona5",
    "nivel_actual_terminado_zona6"};
// In memory these are maps from int to int. JSON object keys are strings, so {101: 3} is stored as
// {"101": 3}.
const char* const kMapas[] = {"nivel_num_estrellas_dictionary",
                              "nivel_id_hechizos_conseguidos_dictionary",
                              "nivel_tut_terminado_dictionary"};

// Reads what is on disk now, not the game's fields, so a test can tell what was stored from what
// is only in memory. json::parse throws on invalid text, so a file left unreadable fails the test
// at this call.
json leerJson(const Hub& h) { return json::parse(h.leerGuardado()); }

// A hub whose language is reset around it (the language lives in a static).
struct HubGuardado : Hub {
  // The base is built first and the static is emptied afterwards, so the test starts from ""
  // whatever the language was before.
  explicit HubGuardado(const OpcionesHub& o = {}, fs::path carpeta = {}) : Hub(o, std::move(carpeta)) {
    Idioma::idioma.clear();
  }
  // Keeps one test's language from reaching the next. It also gives the restart tests their force:
  // once the first hub is gone the static is "", so a "Korean" seen later can only have come from
  // the file.
  ~HubGuardado() { Idioma::idioma.clear(); }
};

// Every field at the value a first run gives it.
void comprobarPorDefecto(const brakmoor::Game& g, bool movil) {
  // The language is not a member of Game, so the helper checks the static beside the fields. It
  // must run while the hub that did the load is still the last one to have touched it.
  EXPECT_EQ(Idioma::idioma, "");
  EXPECT_EQ(g.general_rating_message_status, 0);
  EXPECT_EQ(g.general_banner_times_displayed, 0);
  for (int m : {g.nivel_actual_terminado, g.nivel_actual_terminado_zona1, g.nivel_actual_terminado_zona2,
                g.nivel_actual_terminado_zona3, g.nivel_actual_terminado_zona4,
                g.nivel_actual_terminado_zona5, g.nivel_actual_terminado_zona6})
    EXPECT_EQ(m, 0);
  EXPECT_TRUE(g.nivel_num_estrellas_dictionary.empty());
  EXPECT_TRUE(g.nivel_id_hechizos_conseguidos_dictionary.empty());
  EXPECT_TRUE(g.nivel_tut_terminado_dictionary.empty());
  EXPECT_TRUE(g.opciones_musica_activada);
  EXPECT_TRUE(g.opciones_efectos_activados);
  EXPECT_DOUBLE_EQ(g.opciones_volumen_musica, 0.4);
  EXPECT_DOUBLE_EQ(g.opciones_volumen_efectos, 0.6);
  EXPECT_TRUE(g.opciones_magicbright_activado);
  EXPECT_TRUE(g.opciones_expandedmode_activado);
  EXPECT_TRUE(g.opciones_showbosslife_activado);
  EXPECT_TRUE(g.opciones_bouncesounds_activado);
  // This default and opciones_tutnorepeat_activado are the two that depend on the platform: true
  // on "MOBILE", false elsewhere. The caller passes movil, so the expected value is not taken from
  // the code under test.
  EXPECT_EQ(g.opciones_smartmagicb_activado, movil);
  EXPECT_TRUE(g.opciones_showtutinfo_activado);
  EXPECT_EQ(g.opciones_tutnorepeat_activado, movil);
  EXPECT_TRUE(g.opciones_smartpointer_activado);
  EXPECT_FALSE(g.opciones_line9danger_activado);
  EXPECT_FALSE(g.opciones_detailedaims_activado);
}

// Sets every stored field away from its default.
void cambiarTodo(brakmoor::Game& g) {
  // Must come after loadGame, which overwrites the static language with what the file holds.
  Idioma::idioma = "Korean";
  g.general_rating_message_status = 3;
  g.general_banner_times_displayed = 77;
  g.nivel_actual_terminado = 412;
  g.nivel_actual_terminado_zona1 = 108;
  g.nivel_actual_terminado_zona2 = 210;
  g.nivel_actual_terminado_zona3 = 310;
  // Zones 5 and 6 are left alone and keep the 0 of a first run. comprobarCambiado expects that 0,
  // so a load that mixed up the zone keys would show there.
  g.nivel_actual_terminado_zona4 = 412;
  g.nivel_num_estrellas_dictionary = {{101, 3}, {102, 2}, {412, 1}};
  g.nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-2, 1}, {-3, 1}, {-4, 1}};
  g.nivel_tut_terminado_dictionary = {{101, 1}, {105, 1}};
  g.opciones_musica_activada = false;
  g.opciones_efectos_activados = false;
  g.opciones_volumen_musica = 0.8;
  g.opciones_volumen_efectos = 0.2;
  g.opciones_magicbright_activado = false;
  g.opciones_expandedmode_activado = false;
  g.opciones_showbosslife_activado = false;
  g.opciones_bouncesounds_activado = false;
  // This one and opciones_tutnorepeat_activado go to true because their default is false off
  // "MOBILE"; on "MOBILE" true is the default as well.
  g.opciones_smartmagicb_activado = true;
  g.opciones_showtutinfo_activado = false;
  g.opciones_tutnorepeat_activado = true;
  g.opciones_smartpointer_activado = false;
  g.opciones_line9danger_activado = true;
  g.opciones_detailedaims_activado = true;
}

// The counterpart of cambiarTodo: the same values written out again as literals, so a change in
// one needs the same change in the other. It is run on a second hub, after its load, to prove that
// everything came back from the file.
void comprobarCambiado(const brakmoor::Game& g) {
  EXPECT_EQ(Idioma::idioma, "Korean");
  EXPECT_EQ(g.general_rating_message_status, 3);
  EXPECT_EQ(g.general_banner_times_displayed, 77);
  EXPECT_EQ(g.nivel_actual_terminado, 412);
  EXPECT_EQ(g.nivel_actual_terminado_zona1, 108);
  EXPECT_EQ(g.nivel_actual_terminado_zona2, 210);
  EXPECT_EQ(g.nivel_actual_terminado_zona3, 310);
  EXPECT_EQ(g.nivel_actual_terminado_zona4, 412);
  EXPECT_EQ(g.nivel_actual_terminado_zona5, 0);
  EXPECT_EQ(g.nivel_actual_terminado_zona6, 0);
  // The maps are compared whole, so an extra entry fails as surely as a missing one. The
  // failed-save test relies on this: its unsaved star entry for 103 must not turn up here.
  EXPECT_EQ(g.nivel_num_estrellas_dictionary, (std::map<int, int>{{101, 3}, {102, 2}, {412, 1}}));
  EXPECT_EQ(g.nivel_id_hechizos_conseguidos_dictionary,
            (std::map<int, int>{{-1, 1}, {-2, 1}, {-3, 1}, {-4, 1}}));
  EXPECT_EQ(g.nivel_tut_terminado_dictionary, (std::map<int, int>{{101, 1}, {105, 1}}));
  EXPECT_FALSE(g.opciones_musica_activada);
  EXPECT_FALSE(g.opciones_efectos_activados);
  EXPECT_DOUBLE_EQ(g.opciones_volumen_musica, 0.8);
  EXPECT_DOUBLE_EQ(g.opciones_volumen_efectos, 0.2);
  EXPECT_FALSE(g.opciones_magicbright_activado);
  EXPECT_FALSE(g.opciones_expandedmode_activado);
  EXPECT_FALSE(g.opciones_showbosslife_activado);
  EXPECT_FALSE(g.opciones_bouncesounds_activado);
  EXPECT_TRUE(g.opciones_smartmagicb_activado);
  EXPECT_FALSE(g.opciones_showtutinfo_activado);
  EXPECT_TRUE(g.opciones_tutnorepeat_activado);
  EXPECT_FALSE(g.opciones_smartpointer_activado);
  EXPECT_TRUE(g.opciones_line9danger_activado);
  EXPECT_TRUE(g.opciones_detailedaims_activado);
}

}  // namespace

// No file is written before the load, so loadGame itself has to create it. The loop covers the
// platform names because the defaults differ on "MOBILE".
TEST(Guardado, FirstRunWritesTheVersionAndLoadsEveryDefault) {
  for (const char* system : {"MOBILE", "PC_RELEASE", "PC_DEBUG", "BROWSER"}) {
    SCOPED_TRACE(system);
    HubGuardado h({.system = system});
    Idioma::idioma = "German";  // overwritten by the load
    h.game->loadGame();
    comprobarPorDefecto(*h.game, std::string(system) == "MOBILE");
    json j = leerJson(h);
    // The whole object is compared: a first load stores the two version keys and nothing else. The
    // defaults exist only in memory until the first saveGame.
    EXPECT_EQ(j, (json{{"version", "v1.0.2"}, {"program_data_version", 10002}}));
  }
}

// Two hubs share one folder, one after the other. The inner block destroys the first before the
// second is built, so the second run has nothing but the file to start from.
TEST(Guardado, SaveWritesEveryKeyWithItsKindAndLoadsItBack) {
  auto carpeta = prueba::carpetaNuevaHub("roundtrip");
  {
    HubGuardado h({}, carpeta);
    h.game->loadGame();
    cambiarTodo(*h.game);
    EXPECT_TRUE(h.game->saveGame());
    json j = leerJson(h);
    EXPECT_EQ(j["version"], "v1.0.2");
    EXPECT_EQ(j["program_data_version"], 10002);
    EXPECT_EQ(j["language"], "Korean");
    // Marks that are still 0, such as those of zones 5 and 6, are stored too. Indexing a missing
    // key of a non-const json yields null, which is not an integer, so an absent key fails here as
    // well.
    for (const char* k : kMarcas) EXPECT_TRUE(j[k].is_number_integer()) << k;
    for (const char* k : kMapas) EXPECT_TRUE(j[k].is_object()) << k;
    // A volume must be stored as a real and each other option as a Boolean. The loop follows the
    // game's own table, so a new option is covered without touching it.
    for (const auto& o : brakmoor::opcionesGuardadas())
      EXPECT_TRUE(o.esVolumen() ? j[o.clave].is_number_float() : j[o.clave].is_boolean()) << o.clave;
    EXPECT_EQ(j["nivel_num_estrellas_dictionary"], (json{{"101", 3}, {"102", 2}, {"412", 1}}));
    // No key beyond the known ones: 3 for the language and the two counters, 2 for the versions, 7
    // marks, 3 maps and 14 options, 29 in all. Adding a stored key means raising this sum.
    EXPECT_EQ(j.size(), 3u + 2 + 7 + 3 + 14);
  }
  HubGuardado otra({}, carpeta);  // a new run reads the file again
  otra.game->loadGame();
  comprobarCambiado(*otra.game);
}

// Migration runs inside loadGame and is driven by program_data_version, not by the "version" text,
// which is "v1.0.0" in each case. Progress and language must come through every path unchanged.
TEST(Guardado, MigrationsLeadEveryOldVersionToTheCurrentOne) {
  struct Caso {
    json dataVersion;  // null: absent
    bool smartpointerFinal;
    json versionFinal;  // what the file holds after the load
  };
  // The stored option is true each time. From 10000 or 10001 the migration turns it to false and
  // brings the file to 10002. At 10002 the true is kept. A file without the number also ends at
  // 10002 but keeps its true, so a missing number is not handled like 10000.
  const Caso casos[] = {
      {10000, false, 10002},
      {10001, false, 10002},
      {10002, true, 10002},
      {10003, true, 10003},  // unknown: loaded as it is, nothing written
      {nullptr, true, 10002},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dataVersion.dump());
    HubGuardado h;
    json guardado = {{"version", "v1.0.0"},
                     {"opciones_smartpointer_activado", true},
                     {"nivel_actual_terminado", 305},
                     {"nivel_actual_terminado_zona3", 305},
                     {"nivel_num_estrellas_dictionary", {{"301", 3}}},
                     {"language", "Spanish"}};
    // For the null case the key is left out altogether; storing a JSON null would test a value of
    // the wrong kind instead of an absent one.
    if (!c.dataVersion.is_null()) guardado["program_data_version"] = c.dataVersion;
    h.escribirGuardado(guardado.dump());
    // The raw text is kept because parsed JSON would compare equal even if the load had rewritten
    // the file with the same contents.
    const std::string antes = h.leerGuardado();
    h.game->loadGame();
    EXPECT_EQ(h.game->opciones_smartpointer_activado, c.smartpointerFinal);
    EXPECT_EQ(h.game->nivel_actual_terminado, 305);
    EXPECT_EQ(h.game->nivel_actual_terminado_zona3, 305);
    EXPECT_EQ(h.game->nivel_num_estrellas_dictionary, (std::map<int, int>{{301, 3}}));
    EXPECT_EQ(Idioma::idioma, "Spanish");
    json j = leerJson(h);
    EXPECT_EQ(j["program_data_version"], c.versionFinal);
    EXPECT_EQ(j["nivel_num_estrellas_dictionary"], (json{{"301", 3}}));
    EXPECT_EQ(j["language"], "Spanish");
    // Only 10002 and 10003 must leave the file byte for byte as it was. The other three cases are
    // written during the load, which is seen in "version" moving from "v1.0.0" to "v1.0.2".
    if (c.dataVersion == 10002 || c.dataVersion == 10003) {
      EXPECT_EQ(h.leerGuardado(), antes);  // no write at all
    } else {
      EXPECT_EQ(j["version"], "v1.0.2");
    }
    // The next save stores the current data version whatever was there.
    h.game->saveGame();
    // For the 10003 case this means the number goes down: the load leaves 10003 in place, and the
    // first save replaces it with 10002.
    EXPECT_EQ(leerJson(h)["program_data_version"], 10002);
  }
}

// saveGame does more than write: with a level in play it first raises the overall mark and the
// mark of that level's zone, each only if the level is higher. The raised values must appear both
// in the fields and in the file.
TEST(Guardado, SaveDuringALevelRaisesTheRightMarks) {
  struct Caso {
    int nivel_actual;
    int global, zona4, zona2;        // before
    int globalDespues, zona4Despues;  // after
  };
  // Level 412 over marks 300 and 405 lifts both to 412. Level 401 with an overall 412 and zone 4
  // at 0 leaves 412 and lifts the zone to 401. Level 402 is below both 412 and 410, so neither
  // changes. With nivel_actual 0 there is no level to record.
  const Caso casos[] = {
      {0, 300, 0, 205, 300, 0},      // outside play: nothing moves
      {412, 300, 405, 205, 412, 412},
      {401, 412, 0, 205, 412, 401},  // the overall mark only grows
      {402, 412, 410, 205, 412, 410},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel_actual);
    HubGuardado h;
    h.game->loadGame();
    auto& g = *h.game;
    g.nivel_actual = c.nivel_actual;
    g.nivel_actual_terminado = c.global;
    g.nivel_actual_terminado_zona4 = c.zona4;
    g.nivel_actual_terminado_zona2 = c.zona2;
    g.saveGame();
    EXPECT_EQ(g.nivel_actual_terminado, c.globalDespues);
    EXPECT_EQ(g.nivel_actual_terminado_zona4, c.zona4Despues);
    // Zone 2 starts at 205 and zone 1 at 0 as witnesses: a level of zone 4 must not touch the
    // marks of other zones.
    EXPECT_EQ(g.nivel_actual_terminado_zona2, c.zona2);
    EXPECT_EQ(g.nivel_actual_terminado_zona1, 0);
    json j = leerJson(h);
    EXPECT_EQ(j["nivel_actual_terminado"], c.globalDespues);
    EXPECT_EQ(j["nivel_actual_terminado_zona4"], c.zona4Despues);
    EXPECT_EQ(j["nivel_actual_terminado_zona2"], c.zona2);
    // The level in play belongs to the run only. It shapes the marks when saving but is never a
    // key of its own in the file.
    EXPECT_FALSE(j.contains("nivel_actual"));
  }
}

// The reset always drops marks and maps from the file and memory. On "PC_DEBUG" it also drops the
// language, the two counters and the options, which then return to their defaults; on the other
// two systems those stay as the player set them.
TEST(Guardado, ResetClearsProgressAndOnDebugAlsoLanguageCountersAndOptions) {
  for (const char* system : {"PC_DEBUG", "PC_RELEASE", "MOBILE"}) {
    SCOPED_TRACE(system);
    const bool depuracion = std::string(system) == "PC_DEBUG";
    HubGuardado h({.system = system});
    h.game->loadGame();
    cambiarTodo(*h.game);
    // The file must hold every key before the reset; otherwise their absence afterwards would
    // prove nothing.
    h.game->saveGame();
    h.game->resetSaveGame();

    // Read with no save in between, so resetSaveGame has to write the file itself. The version
    // keys must still be there, since the result is a valid file of the current version.
    json j = leerJson(h);
    EXPECT_EQ(j["version"], "v1.0.2");
    EXPECT_EQ(j["program_data_version"], 10002);
    for (const char* k : kMarcas) EXPECT_FALSE(j.contains(k)) << k;
    for (const char* k : kMapas) EXPECT_FALSE(j.contains(k)) << k;
    for (const char* k : {"language", "general_rating_message_status", "general_banner_times_displayed"})
      EXPECT_EQ(j.contains(k), !depuracion) << k;
    for (const auto& o : brakmoor::opcionesGuardadas()) EXPECT_EQ(j.contains(o.clave), !depuracion) << o.clave;

    const auto& g = *h.game;
    EXPECT_EQ(g.nivel_actual_terminado, 0);
    EXPECT_EQ(g.nivel_actual_terminado_zona4, 0);
    EXPECT_TRUE(g.nivel_num_estrellas_dictionary.empty());
    EXPECT_TRUE(g.nivel_id_hechizos_conseguidos_dictionary.empty());
    EXPECT_TRUE(g.nivel_tut_terminado_dictionary.empty());
    if (depuracion) {
      // The second argument is false because this branch runs for "PC_DEBUG" alone, where the
      // platform-dependent defaults are off.
      comprobarPorDefecto(g, false);
    } else {
      // A sample of values from cambiarTodo that differ from the defaults, such as 77 against 0
      // and 0.8 against 0.4, so an unwanted reset to defaults would show.
      EXPECT_EQ(Idioma::idioma, "Korean");
      EXPECT_EQ(g.general_banner_times_displayed, 77);
      EXPECT_FALSE(g.opciones_musica_activada);
      EXPECT_DOUBLE_EQ(g.opciones_volumen_musica, 0.8);
      EXPECT_TRUE(g.opciones_detailedaims_activado);
    }
  }
}

// Every text here must load as if nothing usable were stored, leaving exactly the defaults. A case
// added to this table may therefore hold no valid value apart from program_data_version; mixtures
// belong in the test that follows.
TEST(Guardado, DamagedFilesLoadIntoSensibleFields) {
  struct Caso {
    const char* nombre;
    std::string texto;
  };
  // 20000 arrays inside one another. A reader or a destructor that recursed once per level could
  // run out of stack on this.
  std::string profundo = "{\"nivel_num_estrellas_dictionary\": " + std::string(20000, '[') +
                         std::string(20000, ']') + "}";
  // Several values sit just past a limit that the next test shows from the inside: 10001 banners
  // where 10000 is accepted, 4 stars where 3 is, level 109 where 108 is, spell key -6 where -5 is.
  // -2147483649 is one below the smallest 32-bit int, so it must be refused, not wrapped. The
  // garbage case passes its length, 5, because its first byte is NUL and would otherwise end the
  // string at once.
  const Caso casos[] = {
      {"empty file", ""},
      {"truncated JSON", R"({"program_data_version": 10002, "nivel_actual_terminado": 3)"},
      {"binary garbage", std::string("\x00\xff\xfe{\x01", 5)},
      {"not an object", R"([1, 2, 3])"},
      {"a bare number", "10002"},
      {"deep nesting", profundo},
      {"wrong types",
       R"({"program_data_version": 10002, "language": 42, "nivel_actual_terminado": "205",
           "nivel_actual_terminado_zona1": true, "nivel_actual_terminado_zona2": 2.5,
           "general_rating_message_status": "x", "opciones_musica_activada": "yes",
           "opciones_efectos_activados": 0, "opciones_volumen_musica": "loud",
           "opciones_volumen_efectos": false, "opciones_smartpointer_activado": null,
           "opciones_detailedaims_activado": [true]})"},
      {"huge numbers",
       R"({"program_data_version": 10002, "nivel_actual_terminado": 99999999999,
           "nivel_actual_terminado_zona1": -2147483649, "nivel_actual_terminado_zona2": 1e300,
           "nivel_actual_terminado_zona3": 18446744073709551615,
           "nivel_actual_terminado_zona4": 123456789012345678901234567890,
           "general_banner_times_displayed": 10001, "general_rating_message_status": -1,
           "opciones_volumen_musica": 1e10, "opciones_volumen_efectos": -0.2,
           "nivel_num_estrellas_dictionary": {"101": 99999999999, "102": 4, "103": -1},
           "nivel_id_hechizos_conseguidos_dictionary": {"-1": 99999999999999}})"},
      {"maps and numbers swapped",
       R"({"program_data_version": 10002, "nivel_actual_terminado": {"1": 2},
           "nivel_actual_terminado_zona1": [101], "language": {"a": 1},
           "opciones_musica_activada": {"1": 1},
           "nivel_num_estrellas_dictionary": 5, "nivel_id_hechizos_conseguidos_dictionary": "x",
           "nivel_tut_terminado_dictionary": [101, 1]})"},
      {"impossible keys",
       R"({"program_data_version": 10002,
           "nivel_num_estrellas_dictionary": {"0": 3, "109": 3, "100": 1, "616": 1, "701": 2,
              "-101": 2, "abc": 3, "1e2": 1, " 101": 1, "9999999999999999999999": 1},
           "nivel_id_hechizos_conseguidos_dictionary": {"0": 1, "-6": 1, "1": 1, "-10": 1},
           "nivel_tut_terminado_dictionary": {"109": 1, "-1": 1, "616": 1, "x": 1}})"},
      {"program_data_version of the wrong kind", R"({"program_data_version": "10000"})"},
      {"program_data_version as a real", R"({"program_data_version": 10000.0})"},
      {"program_data_version as a map", R"({"program_data_version": {"10000": 1}})"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // On "MOBILE" two more defaults are true, which makes the check stronger: fields merely left
    // at false would not pass.
    HubGuardado h({.system = "MOBILE"});
    h.escribirGuardado(c.texto);
    h.game->loadGame();
    comprobarPorDefecto(*h.game, true);
    // The game goes on saving normally, and only inside its folder.
    h.game->nivel_actual = 101;
    // The defaults have the overall mark at 0, so saving with level 101 raises it to 101. Reading
    // that back proves the damaged text was replaced by valid JSON.
    EXPECT_TRUE(h.game->saveGame());
    EXPECT_EQ(leerJson(h)["nivel_actual_terminado"], 101);
    for (const auto& e : fs::directory_iterator(h.guardado)) {
      auto nombre = e.path().filename().string();
      // rfind with position 0 can match only at the start, so this is a prefix test: the save, its
      // lock and copies set aside pass, and a file under any other name fails.
      EXPECT_EQ(nombre.rfind(h.ficheroGuardado().filename().string(), 0), 0u) << nombre;
    }
  }
}

// Damage is judged entry by entry: one bad entry in a map costs that entry, not the map, and not
// the other keys of the file.
TEST(Guardado, ValidEntriesSurviveBesideDamagedOnes) {
  HubGuardado h;
  // Limits from both sides. Stars: 108 with 0 and 615 with 2 stay, 109 goes for its key and 103
  // for its value 7. Spells: -5 stays, -6 goes. Tutorials: 0 is a valid key here, though it is
  // refused in the star map, and 1000 goes.
  h.escribirGuardado(R"({"program_data_version": 10002,
      "nivel_num_estrellas_dictionary": {"101": 3, "108": 0, "615": 2, "109": 3, "103": 7},
      "nivel_id_hechizos_conseguidos_dictionary": {"-1": 1, "-5": 1, "-6": 1},
      "nivel_tut_terminado_dictionary": {"0": 1, "101": 1, "1000": 1},
      "nivel_actual_terminado": 615, "nivel_actual_terminado_zona6": 615,
      "general_rating_message_status": 4, "general_banner_times_displayed": 10000,
      "opciones_volumen_musica": 0.2, "opciones_volumen_efectos": 1,
      "opciones_musica_activada": false, "language": "../../outside"})");
  h.game->loadGame();
  const auto& g = *h.game;
  EXPECT_EQ(g.nivel_num_estrellas_dictionary, (std::map<int, int>{{101, 3}, {108, 0}, {615, 2}}));
  EXPECT_EQ(g.nivel_id_hechizos_conseguidos_dictionary, (std::map<int, int>{{-1, 1}, {-5, 1}}));
  EXPECT_EQ(g.nivel_tut_terminado_dictionary, (std::map<int, int>{{0, 1}, {101, 1}}));
  EXPECT_EQ(g.nivel_actual_terminado, 615);
  EXPECT_TRUE(g.checkPlayerHasFinishedTheGame());
  EXPECT_EQ(g.general_rating_message_status, 4);
  EXPECT_EQ(g.general_banner_times_displayed, 10000);
  EXPECT_DOUBLE_EQ(g.opciones_volumen_musica, 0.2);
  // The file holds the integer 1, not 1.0: a volume accepts any JSON number in range, and 1 is
  // still inside it.
  EXPECT_DOUBLE_EQ(g.opciones_volumen_efectos, 1);
  EXPECT_FALSE(g.opciones_musica_activada);
  EXPECT_EQ(Idioma::idioma, "../../outside");  // only ever a language name, never a path
  h.game->saveGame();
  // Beside the save: its lock, and the file as it was, kept because entries were dropped.
  std::set<std::string> ficheros;
  for (const auto& e : fs::directory_iterator(h.guardado)) ficheros.insert(e.path().filename().string());
  const std::string nombre = h.ficheroGuardado().filename().string();
  // The set is compared whole, so a leftover temporary file or a second copy would fail too.
  EXPECT_EQ(ficheros, (std::set<std::string>{nombre, nombre + ".lock", nombre + ".corrupt-1"}));
}

// The text lacks its closing brace, so nothing can be read from it. Since the save replaces the
// file, the old bytes must survive under another name.
TEST(Guardado, AnUnreadableFileIsKeptAside) {
  HubGuardado h;
  h.escribirGuardado(R"({"nivel_actual_terminado": 3)");
  h.game->loadGame();
  h.game->saveGame();
  int apartados = 0;
  for (const auto& e : fs::directory_iterator(h.guardado)) {
    auto nombre = e.path().filename().string();
    if (nombre.find(".corrupt-") != std::string::npos) {
      ++apartados;
      std::ifstream in(e.path());
      std::string texto((std::istreambuf_iterator<char>(in)), {});
      // Compared as text: the copy must hold the original bytes, not a repaired or re-encoded
      // version.
      EXPECT_EQ(texto, R"({"nivel_actual_terminado": 3)");
    }
  }
  // Exactly one copy: the save after the load must not set the file aside a second time.
  EXPECT_EQ(apartados, 1);
}

// The failure is checked twice: at once, by comparing the file's text, and after a restart, by
// loading it in a second hub.
TEST(Guardado, AFailedSaveNeverLosesThePreviousOne) {
  auto carpeta = prueba::carpetaNuevaHub("failed_flush");
  {
    HubGuardado h({}, carpeta);
    h.game->loadGame();
    cambiarTodo(*h.game);
    ASSERT_TRUE(h.game->saveGame());
    const std::string antes = h.leerGuardado();
    // Both changes differ from what the good save stored: 103 is a new entry and the music was
    // false. If any part of the failed save reached the file, comprobarCambiado would catch it at
    // the end.
    h.game->nivel_num_estrellas_dictionary[103] = 3;
    h.game->opciones_musica_activada = true;
    // Armed after the good save and right before the one that has to fail.
    plat::SharedObject::failNextFlush();
    EXPECT_FALSE(h.game->saveGame());
    EXPECT_EQ(h.leerGuardado(), antes);
    // The fields keep the run's values.
    EXPECT_EQ(h.game->nivel_num_estrellas_dictionary.count(103), 1u);
  }
  HubGuardado otra({}, carpeta);  // a restart after the crash
  otra.game->loadGame();
  comprobarCambiado(*otra.game);
}

// The steps below share one game, and their order matters, because whether a failure is told
// depends on the result of the save before it.
TEST(Guardado, AFailedSaveIsToldOnceOnScreenAndOnStderrUntilASaveWorks) {
  HubGuardado h;
  Idioma::cargarFicheros(BRAKMOOR_ASSET_DIR);
  h.game->loadGame();
  // Set after loadGame, which would otherwise overwrite it, and before loadLanguageFile, which
  // picks the texts by this name. The notice is compared with its English wording below.
  Idioma::idioma = "English";
  Idioma::loadLanguageFile();
  const fs::path bien = h.guardado;
  // A regular file is used where a folder is expected, so no save can be created inside it. Unlike
  // a folder without write permission, this fails for any user, even root.
  const fs::path fichero = prueba::carpetaNuevaHub("save_failed") / "a-file";
  std::ofstream(fichero) << "x";
  // Gives the notice's text, "" when no notice is on the screen, and "?" when there is one without
  // its text field, so a failed comparison tells these apart.
  auto aviso = [&]() -> std::string {
    auto a = std::dynamic_pointer_cast<plat::Sprite>(h.MAIN->getChildByName("aviso"));
    if (!a) return "";
    auto t = std::dynamic_pointer_cast<plat::TextField>(a->getChildByName("texto"));
    return t ? t->text() : "?";
  };
  struct Paso {
    const char* que;
    bool carpetaValida, guardado, dice;
  } pasos[] = {
      {"the first failure is told", false, false, true},
      {"the next one is quiet", false, false, false},
      {"a save that works clears it", true, true, false},
      {"so a new failure is told again", false, false, true},
  };
  for (auto& p : pasos) {
    SCOPED_TRACE(p.que);
    // Takes away the previous step's notice by hand. Without this, the second step would find the
    // first one's text still showing and seem to have told the failure again.
    if (auto viejo = h.MAIN->getChildByName("aviso")) viejo->removeFromParent();
    plat::SharedObject::setFolder(p.carpetaValida ? bien : fichero);
    // The capture surrounds the save alone, and GetCapturedStderr ends it, so a quiet step can
    // demand that stderr be completely empty.
    testing::internal::CaptureStderr();
    EXPECT_EQ(h.game->saveGame(), p.guardado);
    const std::string err = testing::internal::GetCapturedStderr();
    if (p.dice) {
      EXPECT_EQ(aviso(), "The game could not be saved in " + fichero.string());
      EXPECT_NE(err.find("could not be saved in " + fichero.string()), std::string::npos) << err;
    } else {
      EXPECT_EQ(aviso(), "");
      EXPECT_EQ(err, "");
    }
  }
  std::ifstream queda(fichero);
  std::string contenido;
  std::getline(queda, contenido);
  // The failed saves must not have replaced or emptied the file that stood in the folder's place.
  EXPECT_EQ(contenido, "x");
  // The notice leaves by itself after a few seconds; the game goes on.
  h.frames(20 * 7);
  EXPECT_EQ(aviso(), "");
  // The dictionary is static too, and HubGuardado clears only the language, so the English texts
  // are dropped here.
  Idioma::diccionarioActual.clear();
}

// The file asks for both sounds, yet the fields come out false. The save then writes those fields,
// so the stored true values are replaced by false.
TEST(Guardado, ForcedSilenceTurnsSoundOffOnEveryLoad) {
  HubGuardado h({.FORCE_NO_SOUND = 1});
  h.escribirGuardado(R"({"program_data_version": 10002, "opciones_musica_activada": true,
                         "opciones_efectos_activados": true})");
  h.game->loadGame();
  EXPECT_FALSE(h.game->opciones_musica_activada);
  EXPECT_FALSE(h.game->opciones_efectos_activados);
  h.game->saveGame();
  json j = leerJson(h);
  EXPECT_EQ(j["opciones_musica_activada"], false);
  EXPECT_EQ(j["opciones_efectos_activados"], false);
}

// An emptied map must overwrite the stored one. If the save skipped empty maps or merged entries,
// 101 and 204 would come back with the load.
TEST(Guardado, ClearedTutorialMarksStayEmptyInMemoryAndStorage) {
  HubGuardado h;
  h.game->loadGame();
  h.game->nivel_tut_terminado_dictionary = {{101, 1}, {204, 1}};
  h.game->saveGame();
  h.game->nivel_tut_terminado_dictionary = {};
  h.game->saveGame();
  h.game->loadGame();
  EXPECT_TRUE(h.game->nivel_tut_terminado_dictionary.empty());
  // The key must stay, holding an empty object; a missing key or a null would not compare equal.
  EXPECT_EQ(leerJson(h)["nivel_tut_terminado_dictionary"], json::object());
}

TEST(Progreso, Queries) {
  HubGuardado h;
  auto& g = *h.game;
  g.nivel_actual_terminado_zona1 = 108;
  g.nivel_actual_terminado_zona6 = 614;
  // Zones 1 to 6 give their own mark; numbers outside that range give 0 instead of failing.
  EXPECT_EQ(g.check_world_level(1), 108);
  EXPECT_EQ(g.check_world_level(2), 0);
  EXPECT_EQ(g.check_world_level(0), 0);
  EXPECT_EQ(g.check_world_level(7), 0);
  EXPECT_EQ(g.check_world_level(-1), 0);
  // The game counts as finished only at 615 in zone 6; 614 is not enough.
  EXPECT_FALSE(g.checkPlayerHasFinishedTheGame());
  g.nivel_actual_terminado_zona6 = 615;
  EXPECT_TRUE(g.checkPlayerHasFinishedTheGame());

  EXPECT_EQ(g.max_id_hechizo_conseguido(), 0);
  g.nivel_id_hechizos_conseguidos_dictionary = {{-1, 1}, {-2, 1}, {-3, 1}};
  // Spell ids are negative, so the "max" is the one farthest from zero: of -1, -2 and -3 the
  // answer is -3. With none obtained it is 0.
  EXPECT_EQ(g.max_id_hechizo_conseguido(), -3);

  EXPECT_EQ(g.num_total_stars(), 0);
  g.nivel_num_estrellas_dictionary = {{101, 3}, {102, 2}, {103, 1}};
  // The sum of the stars, 3 + 2 + 1, not the number of levels.
  EXPECT_EQ(g.num_total_stars(), 6);
}

// Nothing is loaded or set, so the marks play no part: on "PC_DEBUG" the answer is 615 even for
// zones 0 and 7, which give 0 in the test above.
TEST(Progreso, DebugBuildsReachEveryLevel) {
  HubGuardado h({.system = "PC_DEBUG"});
  for (int zona : {0, 1, 3, 6, 7}) EXPECT_EQ(h.game->check_world_level(zona), 615) << zona;
  EXPECT_TRUE(h.game->checkPlayerHasFinishedTheGame());
}

TEST(Guardado, DumpSectionHoldsTheLoadedFields) {
  HubGuardado h;
  h.escribirGuardado(R"({"program_data_version": 10002, "language": "Japanese",
                         "nivel_num_estrellas_dictionary": {"101": 2}})");
  h.game->loadGame();
  auto dump = plat::StateDump::collect();
  // Stops the test if the section is absent, because the reads below go through a const reference,
  // where nlohmann's operator[] requires the key to exist.
  ASSERT_TRUE(dump.contains("save"));
  const auto& s = dump["save"];
  EXPECT_EQ(s["language"], "Japanese");
  EXPECT_EQ(s["nivel_num_estrellas_dictionary"], (json{{"101", 2}}));
  // Computed from the map rather than stored: the only entry, level 101, has 2 stars.
  EXPECT_EQ(s["num_total_stars"], 2);
  // The file says nothing about this volume, so the dump shows the default the load put in the
  // field.
  EXPECT_EQ(s["opciones_volumen_musica"], 0.4);
  for (const auto& o : brakmoor::opcionesGuardadas()) EXPECT_TRUE(s.contains(o.clave)) << o.clave;
  for (const char* k : kMarcas) EXPECT_TRUE(s.contains(k)) << k;
}

// The stored keys are the saved file's format: the table must hold exactly these, in this order,
// each of its kind and with the option screens' button it has.
TEST(OpcionesGuardadas, TheTableHoldsTheStoredKeysInTheirOrderWithTheirButtons) {
  struct Fila {
    const char* clave;
    bool volumen;
    const char* boton;
  };
  // Order counts, as row i is compared with row i of the game's table. A null button means that
  // the option has none on the screens.
  const Fila esperadas[] = {
      {"opciones_musica_activada", false, nullptr},
      {"opciones_efectos_activados", false, nullptr},
      {"opciones_volumen_musica", true, "menu_sopts_volmusic"},
      {"opciones_volumen_efectos", true, "menu_sopts_voleffects"},
      {"opciones_magicbright_activado", false, "menu_vopts_magicbright"},
      {"opciones_expandedmode_activado", false, "menu_gopts_expandedmode"},
      {"opciones_showbosslife_activado", false, "menu_vopts_showbosslife"},
      {"opciones_bouncesounds_activado", false, "menu_sopts_bouncesounds"},
      {"opciones_smartmagicb_activado", false, "menu_gopts_smartmagicb"},
      {"opciones_showtutinfo_activado", false, "menu_gopts_showtutinfo"},
      {"opciones_tutnorepeat_activado", false, "menu_gopts_tutnorepeat"},
      {"opciones_smartpointer_activado", false, "menu_gopts_smartpointer"},
      {"opciones_line9danger_activado", false, nullptr},
      {"opciones_detailedaims_activado", false, nullptr},
  };
  const auto tabla = brakmoor::opcionesGuardadas();
  // An ASSERT, because the loop runs to the table's size and would read past the end of esperadas
  // if that were longer.
  ASSERT_EQ(tabla.size(), std::size(esperadas));
  for (size_t i = 0; i < tabla.size(); ++i) {
    SCOPED_TRACE(esperadas[i].clave);
    EXPECT_STREQ(tabla[i].clave, esperadas[i].clave);
    EXPECT_EQ(tabla[i].esVolumen(), esperadas[i].volumen);
    // A null pointer cannot be turned into a std::string, so "no button" becomes "" on both sides
    // before comparing.
    EXPECT_EQ(std::string(tabla[i].boton ? tabla[i].boton : ""), esperadas[i].boton ? esperadas[i].boton : "");
  }
  // Each row lends its own field: no two rows share one.
  HubGuardado h;
  for (const auto& o : tabla) {
    // A row's field is reached through a function that returns either bool& or double&. The visit
    // calls whichever it holds and turns the address into const void*, one type for both.
    const void* campo = std::visit([&](auto lender) -> const void* { return &lender(*h.game); }, o.campo);
    // Goes back from the address to the row. If two rows lent the same field, the search could
    // return only one of them, and the other would fail here.
    EXPECT_EQ(brakmoor::opcionDelCampo(tabla, *h.game, campo), &o) << o.clave;
  }
}

namespace {

// A test-only option: its fields live here, not in the hub.
bool opcionDePrueba = false;
// Both fields are globals because the functions that lend them capture nothing, so they can reach
// only variables with static storage.
double volumenDePrueba = 0;

// The game's table and two rows more: a Boolean set only on "MOBILE" and a volume.
std::vector<brakmoor::OpcionGuardada> tablaConPrueba() {
  // Copied into a vector so that the two extra rows leave the game's own table as it is for other
  // tests.
  auto t = std::vector<brakmoor::OpcionGuardada>(brakmoor::opcionesGuardadas().begin(),
                                                 brakmoor::opcionesGuardadas().end());
  // The unary + turns the lambda into a plain function pointer. The first default is the one for
  // "MOBILE" and the second is for the other systems, as the cases below show: true there, false
  // on the PC.
  t.push_back({"opciones_prueba_activado", +[](brakmoor::Game&) -> bool& { return opcionDePrueba; },
               brakmoor::OpcionGuardada::PorDefecto{true, false}, "menu_prueba"});
  // No button is given, and the single default, 0.3, holds on every system.
  t.push_back({"opciones_volumen_prueba", +[](brakmoor::Game&) -> double& { return volumenDePrueba; }, 0.3});
  return t;
}

}  // namespace

// The two test rows are known to the game only through its opciones table. Load, dump, save and
// reset must all handle them from that row, with no code of their own.
TEST(OpcionesGuardadas, ARowIsAllAnOptionNeedsToLoadSaveResetAndDump) {
  const auto tabla = tablaConPrueba();
  struct Caso {
    const char* system;
    const char* guardado;  // the stored file before the load
    bool opcion;           // what the load gives
    double volumen;
  };
  // A refused value falls back to the default of the platform. On "MOBILE" the stored 1 is a
  // number, not a Boolean, so the option takes its default true, and 1.5 is out of range, giving
  // 0.3. On the PC "yes" gives false, and "0.8" as a string also gives 0.3.
  const Caso casos[] = {
      {"PC_RELEASE", R"({"program_data_version": 10002})", false, 0.3},
      {"MOBILE", R"({"program_data_version": 10002})", true, 0.3},
      {"PC_DEBUG", R"({"program_data_version": 10002})", false, 0.3},
      {"PC_RELEASE", R"({"program_data_version": 10002, "opciones_prueba_activado": true,
                        "opciones_volumen_prueba": 0.8})", true, 0.8},
      {"MOBILE", R"({"program_data_version": 10002, "opciones_prueba_activado": 1,
                    "opciones_volumen_prueba": 1.5})", true, 0.3},  // wrong kind, out of range
      {"PC_RELEASE", R"({"program_data_version": 10002, "opciones_prueba_activado": "yes",
                        "opciones_volumen_prueba": "0.8"})", false, 0.3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.system) + " " + c.guardado);
    HubGuardado h({.system = c.system});
    // Has to happen before loadGame, which walks this table. The vector is declared outside the
    // loop and so outlives each hub.
    h.game->opciones = tabla;
    h.escribirGuardado(c.guardado);
    // The fields start at the opposite of the expected Boolean and at a volume no load can give,
    // so the load must really write both, even when it only applies defaults.
    opcionDePrueba = !c.opcion;
    volumenDePrueba = -1;
    h.game->loadGame();
    EXPECT_EQ(opcionDePrueba, c.opcion);
    EXPECT_DOUBLE_EQ(volumenDePrueba, c.volumen);
    // The game's own options load as before beside it.
    EXPECT_EQ(h.game->opciones_smartmagicb_activado, std::string(c.system) == "MOBILE");

    auto dump = plat::StateDump::collect()["save"];
    EXPECT_EQ(dump["opciones_prueba_activado"], c.opcion);
    EXPECT_DOUBLE_EQ(dump["opciones_volumen_prueba"].get<double>(), c.volumen);

    // Different again from what was loaded, so the file must follow the fields and not the values
    // read earlier.
    opcionDePrueba = !c.opcion;
    volumenDePrueba = 0.6;
    ASSERT_TRUE(h.game->saveGame());
    json j = leerJson(h);
    EXPECT_EQ(j["opciones_prueba_activado"], !c.opcion);
    EXPECT_TRUE(j["opciones_volumen_prueba"].is_number_float());
    EXPECT_DOUBLE_EQ(j["opciones_volumen_prueba"].get<double>(), 0.6);
    // The 29 keys of a normal save plus the two test rows, 31.
    EXPECT_EQ(j.size(), 3u + 2 + 7 + 3 + 14 + 2);

    // The reset keeps the options, except on a debug build, which forgets them.
    const bool depuracion = std::string(c.system) == "PC_DEBUG";
    h.game->resetSaveGame();
    j = leerJson(h);
    EXPECT_EQ(j.contains("opciones_prueba_activado"), !depuracion);
    EXPECT_EQ(j.contains("opciones_volumen_prueba"), !depuracion);
    // On debug the option returns to the default off "MOBILE", false, and the volume to 0.3.
    // Elsewhere both keep what was just saved.
    EXPECT_EQ(opcionDePrueba, depuracion ? false : !c.opcion);
    EXPECT_DOUBLE_EQ(volumenDePrueba, depuracion ? 0.3 : 0.6);
  }
}
