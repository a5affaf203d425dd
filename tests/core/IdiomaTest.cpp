// The language files' parser, the lookups, loading by language name and the device's language.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sys/stat.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "core/Idioma.h"
#include "platform/device/Device.h"

using brakmoor::Idioma;
using Mapa = std::map<std::string, std::string>;
namespace fs = std::filesystem;

namespace {

// Idioma keeps its file texts, current language and dictionary in statics, so tests could affect
// each other. This fixture loads the files afresh before each test and restores everything
// afterwards.
class IdiomaTest : public ::testing::Test {
 protected:
  void SetUp() override { Idioma::cargarFicheros(); }
  void TearDown() override {
    // Needed although SetUp loads too: some tests overwrite a file's text or load from another
    // folder, and tests outside this fixture would otherwise inherit that.
    Idioma::cargarFicheros();
    Idioma::idioma = "";
    Idioma::diccionarioActual.clear();
    plat::Device::clearOverrides();
  }
};

// The UTF-8 byte-order mark. As a separate constant it can be joined to any text; written inline,
// a hex escape would swallow a following letter such as the b of "b\t=2".
const std::string kBom = "\xEF\xBB\xBF";

}  // namespace

// A plain TEST without the fixture: parsear turns a text into a map and needs none of the static
// state.
TEST(IdiomaParser, FormatEdgeCases) {
  struct Case {
    const char* what;
    std::string text;
    Mapa expected;
  };
  // A line splits at its first "=", and the key ends at the first TAB before that: "k\tjunk=v"
  // gives k with v, while in "k=a\tb" the TAB is part of the text. Only a mark at the very start
  // of the file is skipped, and it is skipped before looking for ";", "[" or "~".
  const std::vector<Case> cases = {
      {"empty file", "", {}},
      {"byte-order mark only", kBom, {}},
      {"mark before a comment", kBom + ";English\n[English]\nyes\t=Yes\n", {{"yes", "Yes"}}},
      {"mark is not part of the first key", kBom + "yes\t=Yes", {{"yes", "Yes"}}},
      {"no mark", "yes\t=Yes", {{"yes", "Yes"}}},
      {"CR LF", "a\t=1\r\nb\t=2\r\n", {{"a", "1"}, {"b", "2"}}},
      {"lone CR", "a\t=1\rb\t=2", {{"a", "1"}, {"b", "2"}}},
      {"mixed ends and empty lines", "a\t=1\r\n\r\nb\t=2\n\rc\t=3\n\n", {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
      {"nothing after =", "a\t=", {{"a", ""}}},
      {"later = belong to the text", "a=b=c", {{"a", "b=c"}}},
      {"blanks before the TAB stay in the key", "ab  \t=x", {{"ab  ", "x"}}},
      {"~ is dropped from the key", "~menu_world\t=Zone {0}", {{"menu_world", "Zone {0}"}}},
      {"only the first ~ is dropped", "~~k\t=v", {{"~k", "v"}}},
      {"several TABs", "k\t\t\t=v", {{"k", "v"}}},
      {"nothing trimmed from the text", "k\t= v \t", {{"k", " v \t"}}},
      {"TAB after = belongs to the text", "k=a\tb", {{"k", "a\tb"}}},
      {"key ends at the first TAB", "k\tjunk=v", {{"k", "v"}}},
      {"a later line replaces", "k\t=1\nk\t=2", {{"k", "2"}}},
      {"comments and sections add nothing", ";a=b\n[x=y]\n;\n[", {}},
      {"a line without = adds nothing", "orphan\nk\t=v\nalso\torphan", {{"k", "v"}}},
      {"only the first character marks a comment", " ;x=1", {{" ;x", "1"}}},
      {"markers are kept", "k\t=A$B%C&3 {0}", {{"k", "A$B%C&3 {0}"}}},
      {"a mark inside the file is text", "a\t=1\n" + kBom + "b\t=2", {{"a", "1"}, {kBom + "b", "2"}}},
      {"empty key", "=x", {{"", "x"}}},
      {"UTF-8 texts", "k\t=中文 한국어 日本語 äöüß ñ", {{"k", "中文 한국어 日本語 äöüß ñ"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Idioma::parsear(c.text), c.expected) << c.what;
}

TEST_F(IdiomaTest, LookupsGiveTheTextEmptyTextOrND) {
  // A key with an empty text is still a key: the lookup gives "" and existsKey is true. "N/D" is
  // for absent keys alone.
  Idioma::diccionarioActual = Idioma::parsear("full\t=Text\nempty\t=\n");
  EXPECT_EQ(Idioma::cogerTraduccion("full"), "Text");
  EXPECT_EQ(Idioma::cogerTraduccion("empty"), "");
  EXPECT_EQ(Idioma::cogerTraduccion("missing"), "N/D");
  EXPECT_EQ(Idioma::cogerTraduccion(""), "N/D");
  EXPECT_TRUE(Idioma::existsKey("full"));
  EXPECT_TRUE(Idioma::existsKey("empty"));
  EXPECT_FALSE(Idioma::existsKey("missing"));
  EXPECT_FALSE(Idioma::existsKey("tut_msg0"));
}

TEST_F(IdiomaTest, LoadPicksTheFileByLanguageNameAndReplacesTheWholeMap) {
  struct Case {
    std::string idioma;
    std::string yes;
  };
  // The name must match exactly. Lower case, a trailing blank or the file's own name all count as
  // unknown, which leaves the dictionary empty.
  const Case cases[] = {
      {"English", "Yes"}, {"German", "Ja"},     {"Spanish", "Sí"},       {"Chinese", "是"},
      {"Korean", "예"},   {"Japanese", "はい"}, {"Klingon", "N/D"},      {"english", "N/D"},
      {"", "N/D"},        {"English ", "N/D"},  {"words_English", "N/D"},
  };
  for (const auto& c : cases) {
    // Planted anew for each case, so a load that merged into the old map, or left it alone for an
    // unknown name, would be caught.
    Idioma::diccionarioActual["stale"] = "left over";
    Idioma::idioma = c.idioma;
    Idioma::loadLanguageFile();
    EXPECT_EQ(Idioma::cogerTraduccion("yes"), c.yes) << c.idioma;
    EXPECT_EQ(Idioma::cogerTraduccion("stale"), "N/D") << c.idioma;
    if (c.yes == "N/D") {
      EXPECT_TRUE(Idioma::diccionarioActual.empty()) << c.idioma;
    }
  }
}

TEST_F(IdiomaTest, LoadParsesTheFieldOfTheLanguage) {
  // Changes only the text held in memory. loadLanguageFile must parse this field and not go back
  // to the disk.
  Idioma::File_words_Korean_ini = kBom + ";Korean\n[Korean]\nonly\t=this\r\n";
  Idioma::idioma = "Korean";
  Idioma::loadLanguageFile();
  EXPECT_EQ(Idioma::diccionarioActual, (Mapa{{"only", "this"}}));
}

TEST_F(IdiomaTest, FilesAreReadFromTheGivenAssetFolder) {
  std::string tmpl = (fs::temp_directory_path() / "brakmoor-lang-XXXXXX").string();
  // mkdtemp writes the final name over the X's, hence the writable buffer. It must succeed, as
  // everything after it creates and deletes files under this path.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path root = tmpl;
  fs::create_directories(root / "lang");
  for (auto nombre : Idioma::nombres()) {
    // Binary mode keeps the bytes exactly as given, and the temporary stream closes at the end of
    // the statement, before the files are read.
    std::ofstream(root / "lang" / Idioma::nombreFichero(nombre), std::ios::binary)
        << kBom << "name\t=" << nombre << "\n";
  }
  Idioma::cargarFicheros(root);
  EXPECT_EQ(Idioma::File_words_Japanese_ini, kBom + "name\t=Japanese\n");
  for (auto nombre : Idioma::nombres()) {
    Idioma::idioma = std::string(nombre);
    Idioma::loadLanguageFile();
    EXPECT_EQ(Idioma::cogerTraduccion("name"), nombre);
  }

  // One absent language is enough to make the whole load throw, and the message must name the
  // file.
  fs::remove(root / "lang" / "words_Spanish.ini");
  try {
    Idioma::cargarFicheros(root);
    ADD_FAILURE() << "a missing file must be an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("words_Spanish.ini"), std::string::npos) << e.what();
  }

  // Something else in its place is as clear an error, and a pipe must not block the start.
  const fs::path spanish = root / "lang" / "words_Spanish.ini";
  // Each function puts one impostor at the path of the Spanish file, while the other languages
  // stay valid.
  const std::pair<const char*, std::function<void()>> impostores[] = {
      {"a folder", [&] { fs::create_directory(spanish); }},
      {"an empty file", [&] { std::ofstream(spanish).flush(); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(spanish.c_str(), 0644), 0); }},
      // Files that read but hold no texts would start a game showing "N/D" everywhere.
      {"20 KB of random bytes", [&] {
         // A fixed seed, so the same bytes are written on each run.
         std::mt19937 azar(7);
         std::string basura(20 * 1024, '\0');
         for (char& c : basura) c = char(azar() & 0xff);
         std::ofstream(spanish, std::ios::binary) << basura;
       }},
      {"lines without \"=\"", [&] {
         // The lines look like entries but have a TAB or a blank where "=" is needed, so parsing
         // gives no texts at all.
         std::ofstream(spanish, std::ios::binary) << kBom << ";Spanish\n[Spanish]\nmenu_play\tJugar\nlevel Nivel\n";
       }},
  };
  for (auto& [que, crear] : impostores) {
    // remove_all deletes the folder, file or pipe of the round before, and does not mind that the
    // first round finds nothing there.
    fs::remove_all(spanish);
    crear();
    try {
      Idioma::cargarFicheros(root);
      ADD_FAILURE() << que << " must be an error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("words_Spanish.ini"), std::string::npos) << e.what();
    }
  }
  fs::remove_all(root);
}

TEST(IdiomaLocal, DeviceCodesChooseALanguage) {
  struct Case {
    std::optional<std::string> code;
    const char* language;
  };
  // The first two letters decide, and only in lower case: "jav" gives Japanese and "zh_TW"
  // Chinese, but "DE" gives English. One letter, an empty code, no code or another language also
  // fall back to English.
  const Case cases[] = {
      {std::nullopt, "English"}, {"zh-CN", "Chinese"},  {"ja", "Japanese"}, {"pt-BR", "English"},
      {"d", "English"},          {"k", "English"},      {"", "English"},    {"DE", "English"},
      {"de", "German"},          {"de-AT", "German"},   {"es-419", "Spanish"}, {"ko-KR", "Korean"},
      {"en-GB", "English"},      {"zh_TW", "Chinese"},  {"jav", "Japanese"}, {"Ja", "English"},
      {"fr-FR", "English"},      {"e", "English"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Idioma::idiomaLocalSoportado(c.code), c.language) << c.code.value_or("(none)");
}

TEST_F(IdiomaTest, TheDevicesLanguageIsRead) {
  // Without an argument the function asks the device, so the override stands in for a real one.
  // TearDown clears it.
  plat::Device::setLanguage("ko-KR");
  EXPECT_EQ(Idioma::idiomaLocalSoportado(), "Korean");
  plat::Device::setLanguage("");
  EXPECT_EQ(Idioma::idiomaLocalSoportado(), "English");
}
