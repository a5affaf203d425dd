// The six shipped language files: their skeleton, the same keys and markers in every language,
// the tutorial pages, glyph coverage and texts that fit where the screens show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/HojasSprites.h"
#include "core/Idioma.h"
#include "core/Utils.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"

using brakmoor::Idioma;
using Mapa = std::map<std::string, std::string>;
namespace fs = std::filesystem;

namespace {

// The three UTF-8 bytes of the byte-order mark. The skeleton test demands them at the start of a
// file, and lineas() strips them so that the first line begins at its own text.
const std::string kBom = "\xEF\xBB\xBF";

// Every key a screen asks for, and the tutorials that must exist in every language.
const std::vector<std::string> kKeysAsked = {
    "save_failed", "save_in_use", "menu_select", "menu_challenges", "menu_options", "menu_credits", "menu_world",
    "menu_world_locked", "level_challenge1", "level_challenge2", "level_challenge3",
    "challenge_locked", "level_challenge_starts", "menu_opts_language", "menu_opts_generalopts",
    "menu_opts_visualopts", "menu_vopts_showbosslife", "menu_gopts_showtutinfo",
    "menu_gopts_tutnorepeat", "menu_gopts_smartpointer", "menu_gopts_reset_tut",
    "menu_gopts_reset_tut_c", "menu_sopts_volmusic", "menu_sopts_voleffects",
    "menu_sopts_bouncesounds", "menu_vopts_magicbright", "menu_gopts_expandedmode",
    "menu_gopts_smartmagicb", "menu_gopts_reset_save", "menu_gopts_reset_save_c", "loading_data",
    "ads_choose_election", "ads_see_videoad", "menu_credits_h1", "menu_credits_h2",
    "menu_credits_h3", "menu_credits_h4", "menu_credits_h5", "menu_credits_h6", "menu_credits_h7",
    "level", "remaining_balls", "pause", "level_complete", "level_failed", "level_failed_lives",
    "level_failed_wizards", "total_score", "score_table1", "score_table2", "score_table3",
    "score_table4", "score_table5", "score_table6", "star_level_finished", "star_aim",
    "star_aimupto", "star_numoflives", "star_numofwizards", "star_numoftime",
    "star_withoutlosinglife", "star_numofspears", "star_numofcannonballs", "star_numofcurses",
    "star_numofcastspells", "star_lastlinealwaysfree", "star_wallsdestroyed", "yes", "no",
    "spell_magic_arrow", "spell_electric_sphere", "spell_ice_sphere", "spell_fire_sphere",
    "spell_extra_sphere", "tut_msg101", "tut_msg105", "tut_msg204", "tut_msg307", "tut_msg406",
    "tut_msg509",
};

// English texts that are fixed word for word.
const Mapa kEnglishFixed = {
    {"menu_world", "Zone {0}"},
    {"menu_world_locked", "Zone {0} locked.$Complete the previous zone to unlock a new one."},
    {"challenge_locked", "Challenge locked.$Get {0} stars to unlock."},
    {"total_score", "Total score: {0}"},
    {"remaining_balls", "Remaining balls: {0}"},
    {"level", "Level"},
    {"level_challenge_starts", "The challenge begins!"},
    {"menu_vopts_showbosslife", "Show boss life bar down"},
    {"menu_gopts_showtutinfo", "Show interactive tutorial"},
    {"menu_gopts_tutnorepeat", "Show each tutorial only once"},
    {"menu_gopts_smartpointer", "Predictive helping arrow"},
    {"menu_sopts_volmusic", "Music volume"},
    {"menu_sopts_voleffects", "Effects volume"},
    {"menu_sopts_bouncesounds", "Enable bounce sounds"},
    {"menu_vopts_magicbright", "Spells button on the right"},
    {"menu_gopts_expandedmode", "Expanded spells list"},
    {"menu_gopts_smartmagicb", "Fixed spells menu"},
    {"level_complete", "You win!"},
    {"level_failed", "Level failed!"},
    {"level_failed_lives", "You don't have any lives left!"},
    {"level_failed_wizards", "You lost all your wizards!"},
    {"star_level_finished", "Level finished"},
    {"star_aim", "Target"},
    {"star_aimupto", "Maximum"},
    {"star_numoflives", "Lives"},
    {"star_numofwizards", "Wizards"},
    {"star_numoftime", "Time"},
    {"star_withoutlosinglife", "without losing a life"},
    {"star_numofspears", "Spears collected"},
    {"star_numofcannonballs", "Cannon balls collected"},
    {"star_numofcurses", "Curses"},
    {"star_numofcastspells", "Cast spells"},
    {"star_lastlinealwaysfree", "Last line always free"},
    {"star_wallsdestroyed", "Obstacles destroyed"},
    {"yes", "Yes"},
    {"no", "No"},
    {"score_table1", "Player skill"},
    {"score_table2", "Game time"},
    {"score_table3", "Remaining wizards"},
    {"score_table4", "last line occupied"},
    {"score_table5", "Remaining mana"},
    {"score_table6", "Finished level"},
};

// Compared as a whole with the comment lines found after the two header lines, so order, spelling
// and count all matter. An extra comment line in a language file fails the skeleton test just as a
// missing group does.
const std::vector<std::string> kGroups = {"shared words", "main menu",    "zone selection",
                                          "challenges",   "options",      "credits",
                                          "heads-up display", "level"};

// Returns the raw text of a language, found by its position in Idioma::nombres(). A name that is
// not in that list gives an empty string, which the skeleton test then reports as a missing
// byte-order mark.
std::string campo(std::string_view nombre) {
  // The same index is used for this array and for nombres(), so the array needs an entry for each
  // name, in the same order. Swapping two entries would test one language under another's name.
  const std::string* campos[] = {&Idioma::File_words_English_ini, &Idioma::File_words_German_ini,
                                 &Idioma::File_words_Spanish_ini, &Idioma::File_words_Chinese_ini,
                                 &Idioma::File_words_Korean_ini,  &Idioma::File_words_Japanese_ini};
  for (size_t i = 0; i < Idioma::nombres().size(); ++i)
    if (Idioma::nombres()[i] == nombre) return *campos[i];
  return {};
}

// Splits a file's text at its newlines. A newline at the very end adds no empty last line, and a
// carriage return stays in its line, which is how the skeleton test can find Windows line endings.
std::vector<std::string> lineas(std::string texto) {
  if (texto.rfind(kBom, 0) == 0) texto.erase(0, kBom.size());
  std::vector<std::string> out;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Counts matches that don't overlap, because the search goes on after the end of the last match.
// The marker must not be empty, or the search would stay in place for ever.
size_t cuenta(const std::string& s, const std::string& marca) {
  size_t n = 0;
  for (size_t p = s.find(marca); p != std::string::npos; p = s.find(marca, p + marca.size())) ++n;
  return n;
}

// Replaces the first match, or all of them when todas is true. The search goes on behind the
// inserted text, so a value that itself contains the searched text is not replaced again and the
// loop ends.
std::string reemplazar(std::string s, const std::string& de, const std::string& a, bool todas) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + a.size())) {
    s.replace(p, de.size(), a);
    if (!todas) break;
  }
  return s;
}

// A tutorial page as the tutorial window shows it: its text and picture row (-1 for none).
struct Pagina {
  std::string texto;
  // Also -1 when the page has a picture mark whose number can't be used; filaValida tells that
  // case from a page without a picture.
  int fila = -1;
  bool filaValida = true;
};

// Cuts a tutorial text into pages at '%', then each page into its words and the picture row after
// '&'. For example, the piece "Aim$here&3" becomes the two lines "Aim" and "here" with row 3,
// while "Aim" alone keeps row -1.
std::vector<Pagina> paginas(const std::string& tutorial) {
  std::vector<Pagina> out;
  for (const std::string& trozo : brakmoor::Utils::getStringList(tutorial, '%')) {
    Pagina p;
    size_t amp = trozo.find('&');
    // Without an '&', amp is npos and substr takes the whole piece, so a page with no picture
    // needs no branch of its own.
    p.texto = reemplazar(trozo.substr(0, amp), "$", "\n", true);
    if (amp != std::string::npos) {
      std::string numero;
      // Drops all '&' signs, so "&3" and "&3&" both give "3". Other characters stay in and make
      // the number invalid below.
      for (char c : trozo.substr(amp)) if (c != '&') numero += c;
      // One or two digits and nothing else. This must be settled before std::stoi, which throws on
      // an empty or non-numeric string; a lone '&' therefore ends as an invalid row instead of an
      // exception.
      p.filaValida = !numero.empty() && numero.size() <= 2 &&
                     numero.find_first_not_of("0123456789") == std::string::npos;
      p.fila = p.filaValida ? std::stoi(numero) : -1;
    }
    out.push_back(p);
  }
  return out;
}

// Splits an id into hundreds for the zone and the remainder for the place, then checks the place
// against its zone's count. So 509 is zone 5, place 9, and passes as 9 is within 15; 111 is zone
// 1, place 11, and fails because that zone has 8.
bool idDeCampana(int id) {
  const int lugares[] = {8, 10, 10, 12, 15, 15};
  int zona = id / 100, lugar = id % 100;
  // The zone range is tested first, and && stops there when it fails, so lugares is not read
  // outside its six entries.
  return zona >= 1 && zona <= 6 && lugar >= 1 && lugar <= lugares[zona - 1];
}

// Gives the tests the parsed key-to-text maps of all languages. TextFitTest derives from it and so
// gets the same maps.
class LanguageFilesTest : public ::testing::Test {
 protected:
  // Runs once per test suite, not per test. TextFitTest inherits it, so it may run a second time
  // in one binary; assigning through operator[] then overwrites the entries instead of doubling
  // them. The files must be loaded before campo() reads their texts.
  static void SetUpTestSuite() {
    Idioma::cargarFicheros();
    for (auto nombre : Idioma::nombres()) mapas_[std::string(nombre)] = Idioma::parsear(campo(nombre));
  }
  // Uses at(), so a misspelt language name throws instead of silently adding an empty map.
  static const Mapa& mapa(std::string_view nombre) { return mapas_.at(std::string(nombre)); }
  static inline std::map<std::string, Mapa> mapas_;
};

}  // namespace

// Checks the raw text and not the parsed map, since line endings, tabs, comment lines and section
// order matter here. An ASSERT that fails ends the whole test, so the languages after the failing
// one are not checked in that run.
TEST_F(LanguageFilesTest, EachFileHasTheSkeleton) {
  for (auto nombre : Idioma::nombres()) {
    SCOPED_TRACE(std::string(nombre));
    const std::string texto = campo(nombre);
    ASSERT_EQ(texto.rfind(kBom, 0), 0u) << "no byte-order mark";
    // Relies on the decoder giving U+FFFD for malformed bytes. A replacement character that really
    // stands in the file fails as well.
    for (uint32_t cp : plat::decodeUtf8(texto)) ASSERT_NE(cp, 0xFFFDu) << "not UTF-8";
    auto ls = lineas(texto);
    // Guards the direct access to the first two lines below.
    ASSERT_GE(ls.size(), 4u);
    EXPECT_EQ(ls[0], ";" + std::string(nombre));
    EXPECT_EQ(ls[1].front(), ';');
    EXPECT_NE(ls[1].find('~'), std::string::npos);
    std::vector<std::string> secciones, grupos;
    // Starts behind the two header lines, which also begin with ';' and would otherwise be counted
    // as groups.
    for (size_t i = 2; i < ls.size(); ++i) {
      const std::string& l = ls[i];
      EXPECT_EQ(l.find('\r'), std::string::npos) << l;
      if (l.empty()) continue;
      if (l[0] == '[') secciones.push_back(l);
      else if (l[0] == ';') grupos.push_back(l.substr(1));
      else {
        // A key line: key, TABs, "=", text; never a blank in the key.
        size_t inicio = l[0] == '~' ? 1 : 0;
        // Traced with "~tut_msg101", two tabs and "=Text": inicio is 1 to skip the '~', tab is 11
        // and igual is 13. Without the '~' the key would start at 0.
        size_t tab = l.find('\t');
        ASSERT_NE(tab, std::string::npos) << l;
        EXPECT_GT(tab, inicio) << l;
        // The first character outside the allowed set has to be the first tab itself. A capital
        // letter, a blank or a hyphen in the key is found earlier and gives a different position.
        EXPECT_EQ(l.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_", inicio), tab) << l;
        size_t igual = l.find_first_not_of('\t', tab);
        ASSERT_NE(igual, std::string::npos) << l;
        EXPECT_EQ(l[igual], '=') << l;
        EXPECT_LT(igual + 1, l.size()) << "empty text: " << l;
      }
    }
    // Comparing the whole list demands exactly one section, named after the language; a second
    // section or a wrong name fails.
    EXPECT_EQ(secciones, std::vector<std::string>{"[" + std::string(nombre) + "]"});
    EXPECT_EQ(grupos, kGroups);
  }
}

// Compares the files under assets/lang with what the game loaded, so that the other tests can't
// pass on outdated copies.
TEST_F(LanguageFilesTest, TheBuiltCopiesMatchTheSources) {
  const fs::path fuentes = (fs::path(BRAKMOOR_TEST_DATA) / ".." / ".." / "assets" / "lang").lexically_normal();
  for (auto nombre : Idioma::nombres()) {
    // Binary mode keeps the bytes as they are, so line endings and the byte-order mark take part
    // in the comparison.
    std::ifstream in(fuentes / Idioma::nombreFichero(nombre), std::ios::binary);
    ASSERT_TRUE(in) << nombre;
    std::ostringstream s;
    s << in.rdbuf();
    // With the comparison inside EXPECT_TRUE, a failure prints this short message and not the full
    // text of both files.
    EXPECT_TRUE(s.str() == campo(nombre)) << nombre << " is stale in the build's asset folder";
  }
}

TEST_F(LanguageFilesTest, EnglishHoldsEveryKeyTheGameAsksFor) {
  for (const auto& key : kKeysAsked) {
    // Has to be an ASSERT: on a missing key the at() in the next line would throw.
    ASSERT_TRUE(mapa("English").count(key)) << key;
    EXPECT_NE(mapa("English").at(key), "") << key;
  }
  // The keys of kEnglishFixed all stand in kKeysAsked too, so at() finds them once the loop above
  // has passed.
  for (const auto& [key, text] : kEnglishFixed) EXPECT_EQ(mapa("English").at(key), text) << key;
}

// Compares the key sets in both directions, so a key that exists in a translation alone fails like
// a missing one. English is compared with itself here, which leaves the empty-text check as its
// real test.
TEST_F(LanguageFilesTest, EveryLanguageHoldsTheEnglishKeys) {
  std::set<std::string> ingles;
  for (const auto& [key, text] : mapa("English")) ingles.insert(key);
  for (auto nombre : Idioma::nombres()) {
    std::set<std::string> claves;
    for (const auto& [key, text] : mapa(nombre)) {
      claves.insert(key);
      EXPECT_NE(text, "") << nombre << " " << key;
    }
    EXPECT_EQ(claves, ingles) << nombre;
  }
}

TEST_F(LanguageFilesTest, MarkersAppearAlikeInEveryLanguage) {
  for (const auto& [key, english] : mapa("English")) {
    // Counts the braces alone as well as "{0}". A translation with "{1}" keeps the brace counts
    // but loses a "{0}", while a stray brace changes just the single count. For "Zone {0}" the six
    // counts are 1, 1, 1, 0, 0, 0.
    for (const std::string marca : {"{0}", "{", "}", "$", "%", "&"}) {
      // The English count is the measure for all languages. Where a marker stands in the sentence
      // is left free, since word order differs between languages.
      size_t n = cuenta(english, marca);
      for (auto nombre : Idioma::nombres())
        EXPECT_EQ(cuenta(mapa(nombre).at(key), marca), n) << nombre << " " << key << " " << marca;
    }
  }
  // The keys whose callers insert a value carry exactly one place for it.
  for (auto key : {"menu_world", "menu_world_locked", "challenge_locked", "total_score", "remaining_balls"})
    EXPECT_EQ(cuenta(mapa("English").at(key), "{0}"), 1u) << key;
}

TEST_F(LanguageFilesTest, TutorialsHaveTheSamePagesAndPicturesInEveryLanguage) {
  const auto& tutorial = brakmoor::hojas::hoja(brakmoor::hojas::IdHoja::spritesTutorial);
  std::set<int> ids;
  for (const auto& [key, text] : mapa("English")) {
    // rfind with position 0 matches at the start of the key or not at all, which makes it a prefix
    // test.
    if (key.rfind("tut_msg", 0) != 0) continue;
    SCOPED_TRACE(key);
    // 7 is the length of "tut_msg"; what remains is the level id.
    const std::string id = key.substr(7);
    ASSERT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
    // An empty id passes the digit check above, because nothing is found in it, so it needs its
    // own check before std::stoi.
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(idDeCampana(std::stoi(id))) << "not a campaign level";
    ids.insert(std::stoi(id));
    auto ingles = paginas(text);
    for (auto nombre : Idioma::nombres()) {
      auto ps = paginas(mapa(nombre).at(key));
      // The loop below indexes the English pages with this language's page numbers, so the sizes
      // must agree before it runs.
      ASSERT_EQ(ps.size(), ingles.size()) << nombre;
      for (size_t i = 0; i < ps.size(); ++i) {
        EXPECT_FALSE(ps[i].texto.empty()) << nombre << " page " << i;
        // Checked apart from the row, because an invalid number also gives -1 and would look equal
        // to an English page without a picture.
        EXPECT_TRUE(ps[i].filaValida) << nombre << " page " << i;
        EXPECT_EQ(ps[i].fila, ingles[i].fila) << nombre << " page " << i;
        if (ps[i].fila != -1) {
          // Row 0 of the sheet is not accepted as a tutorial picture; the usable rows run from 1
          // to the last one.
          EXPECT_GE(ps[i].fila, 1);
          EXPECT_LT(ps[i].fila, int(tutorial.filas.size()));
        }
      }
    }
  }
  for (int required : {101, 105, 204, 307, 406, 509}) EXPECT_TRUE(ids.count(required)) << required;
  EXPECT_FALSE(mapa("English").count("tut_msg0"));
}

TEST_F(LanguageFilesTest, ASpellsTutorialNamesItAsItsButtonDoes) {
  const std::pair<const char*, const char*> spells[] = {
      {"tut_msg105", "spell_magic_arrow"}, {"tut_msg204", "spell_electric_sphere"},
      {"tut_msg307", "spell_ice_sphere"},  {"tut_msg406", "spell_fire_sphere"},
      {"tut_msg509", "spell_extra_sphere"},
  };
  // Searches the raw tutorial text for the spell's name exactly as written, so different capitals,
  // or a '$' or '%' inside the name, make the test fail.
  for (auto nombre : Idioma::nombres())
    for (const auto& [tutorial, spell] : spells)
      EXPECT_NE(mapa(nombre).at(tutorial).find(mapa(nombre).at(spell)), std::string::npos)
          << nombre << " " << tutorial;
}

TEST_F(LanguageFilesTest, ThePixelFontHasEveryCharacter) {
  plat::Fonts::instance().setFontFiles({std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont.otf",
                                        std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont_upper.otf"});
  // The set drops repeats and keeps the code points in ascending order, so the message below names
  // the lowest missing one.
  std::set<uint32_t> faltan;
  for (auto nombre : Idioma::nombres())
    for (const auto& [key, text] : mapa(nombre))
      for (uint32_t cp : plat::decodeUtf8(text))
        if (!plat::Fonts::instance().hasGlyph(cp)) faltan.insert(cp);
  EXPECT_TRUE(faltan.empty()) << "first missing U+" << std::hex << (faltan.empty() ? 0 : *faltan.begin());
  // The font store is one shared instance, so it is closed again here. The check above is an
  // EXPECT, which lets the test reach this line after a failure.
  plat::Fonts::instance().shutdown();
}

// Where each text is shown: its size and the room it has there.
class TextFitTest : public LanguageFilesTest {
 protected:
  void SetUp() override {
    plat::Fonts::instance().setFontFiles({std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont.otf",
                                          std::string(BRAKMOOR_ASSET_DIR) + "/fonts/unifont_upper.otf"});
  }
  void TearDown() override { plat::Fonts::instance().shutdown(); }

  // Builds a text field like those on the screens, for measuring. A wrap of 0 leaves it as a
  // single-line field that grows with its text; a positive wrap fixes the width in pixels and lets
  // the text break into more lines.
  static std::shared_ptr<plat::TextField> campoTexto(const std::string& text, int size, double wrap) {
    auto t = std::make_shared<plat::TextField>();
    plat::TextFormat f;
    f.size = size;
    t->setTextFormat(f);
    if (wrap > 0) {
      t->setFieldWidth(wrap);
      t->setMultiline(true);
      t->setWordWrap(true);
    }
    t->setAutoSize(plat::AutoSize::Left);
    t->setText(text);
    return t;
  }
  static double ancho(const std::string& text, int size) { return campoTexto(text, size, 0)->textWidth(); }
  static int lineasDe(const std::string& text, int size, double wrap) {
    return campoTexto(text, size, wrap)->numLines();
  }
};

TEST_F(TextFitTest, OneLineTextsFitTheirPlaces) {
  struct Lugar {
    const char* where;
    int size;
    double maxWidth;
    std::vector<std::string> keys;
  };
  // A key may stand in several rows and must then fit all of them: level_challenge1 has to stay
  // within 252 px at size 25 as a button and within 600 px at size 36 as a title.
  const std::vector<Lugar> lugares = {
      {"text button", 25, 252,
       {"menu_select", "menu_challenges", "menu_options", "menu_credits", "level_challenge1",
        "level_challenge2", "level_challenge3", "menu_opts_language", "menu_opts_generalopts",
        "menu_opts_visualopts", "menu_gopts_reset_tut", "menu_gopts_reset_save"}},
      {"button label", 28, 252, {"loading_data", "ads_see_videoad"}},
      {"option row", 25, 338,
       {"menu_vopts_showbosslife", "menu_gopts_showtutinfo", "menu_gopts_tutnorepeat",
        "menu_gopts_smartpointer", "menu_sopts_bouncesounds", "menu_vopts_magicbright",
        "menu_gopts_expandedmode", "menu_gopts_smartmagicb"}},
      {"volume row", 25, 290, {"menu_sopts_volmusic", "menu_sopts_voleffects"}},
      {"spell name", 25, 190,
       {"spell_magic_arrow", "spell_electric_sphere", "spell_ice_sphere", "spell_fire_sphere",
        "spell_extra_sphere"}},
      {"title", 36, 600,
       {"level_challenge_starts", "level_complete", "level_failed", "level_challenge1",
        "level_challenge2", "level_challenge3", "pause"}},
      {"credits title", 48, 632,
       {"menu_credits_h1", "menu_credits_h2", "menu_credits_h3", "menu_credits_h4",
        "menu_credits_h5", "menu_credits_h6", "menu_credits_h7"}},
      {"loss reason", 26, 620, {"level_failed_lives", "level_failed_wizards"}},
  };
  for (auto nombre : Idioma::nombres()) {
    const Mapa& m = mapa(nombre);
    for (const auto& lugar : lugares)
      for (const auto& key : lugar.keys) {
        // This English text is fixed; at 25 it would run 26 px into the toggle beside it, so its
        // label steps down a size (tests/menus/BotonesTest.cpp).
        if (std::string(nombre) == "English" && key == "menu_gopts_tutnorepeat") continue;
        EXPECT_LE(ancho(m.at(key), lugar.size), lugar.maxWidth) << nombre << " " << lugar.where << " " << key;
      }
    // Texts with an inserted value, at their longest.
    EXPECT_LE(ancho(reemplazar(m.at("menu_world"), "{0}", "6", false), 25), 252) << nombre;
    // Zone 6 with its place 15 is the last level idDeCampana() accepts, and no level label has
    // more characters.
    EXPECT_LE(ancho(m.at("level") + " 6-15", 36), 600) << nombre;
    EXPECT_LE(ancho(reemplazar(m.at("remaining_balls"), "{0}", "5", false), 36), 600) << nombre;
    EXPECT_LE(ancho(reemplazar(m.at("total_score"), "{0}", "9999999", false), 36), 600) << nombre;
    // The failed-save notice wraps at 600 px; with a usual folder it takes two lines at most.
    EXPECT_LE(lineasDe(reemplazar(m.at("save_failed"), "{0}", "/home/player/.local/share/brakmoor/brakmoor/", false), 22, 600), 2) << nombre;
  }
}

TEST_F(TextFitTest, AimAndScoreLinesFitTheirColumns) {
  for (auto nombre : Idioma::nombres()) {
    const Mapa& m = mapa(nombre);
    auto t = [&](const char* key) { return m.at(key); };
    // One of the two answers is measured for both: the one with more UTF-8 bytes, or "no" when
    // they are equal.
    std::string yesNo = t("yes").size() > t("no").size() ? t("yes") : t("no");
    // Builds the lines from the translated words and wide sample numbers, in the form they have on
    // screen. In English the second one reads "Lives: 5 (Target: 5)". A change to the format on
    // the screen has to be repeated here to keep the test meaningful.
    const std::vector<std::string> aims = {
        t("star_level_finished"),
        t("star_numoflives") + ": 5 (" + t("star_aim") + ": 5)",
        t("star_numofwizards") + ": 9 (" + t("star_aim") + ": 9)",
        t("star_numoftime") + ": 99:59 (" + t("star_aimupto") + ": 99:59)",
        "99:59 " + t("star_withoutlosinglife") + ": " + yesNo,
        t("star_numofspears") + ": 99 (" + t("star_aim") + ": 50)",
        t("star_numofcannonballs") + ": 99 (" + t("star_aim") + ": 28)",
        t("star_numofcurses") + ": 99 (" + t("star_aimupto") + ": 4)",
        t("star_numofcastspells") + ": 99 (" + t("star_aimupto") + ": 4)",
        t("star_lastlinealwaysfree") + ": " + yesNo,
        t("star_wallsdestroyed") + ": " + yesNo,
    };
    for (const auto& line : aims) EXPECT_LE(ancho(line, 26), 516) << nombre << ": " << line;

    const std::vector<std::string> left = {
        t("score_table1") + ": 99999",
        t("score_table3") + ": 9 x300",
        t("score_table5") + ": 9999",
    };
    // The last label appears twice, because the "yes" line also carries the bonus while a longer
    // word for "no" could still be the wider text.
    const std::vector<std::string> right = {
        t("score_table2") + ": 9999 x100",
        t("score_table4") + ": 9 x200",
        t("score_table6") + ": " + t("yes") + " +1000",
        t("score_table6") + ": " + t("no"),
    };
    for (const auto& line : left) EXPECT_LE(ancho(line, 24), 300) << nombre << ": " << line;
    for (const auto& line : right) EXPECT_LE(ancho(line, 24), 316) << nombre << ": " << line;
  }
}

TEST_F(TextFitTest, DialogTextsFitTheirWindows) {
  for (auto nombre : Idioma::nombres()) {
    const Mapa& m = mapa(nombre);
    // Puts the value in first and then turns each '$' into a line break. Those breaks count as
    // lines: "Challenge locked.$Get 210 stars to unlock." takes at least two of the three allowed,
    // before any wrapping.
    auto conValor = [&](const char* key, const char* valor) {
      return reemplazar(reemplazar(m.at(key), "{0}", valor, false), "$", "\n", true);
    };
    // Message box: three lines of size 28 above its buttons.
    EXPECT_LE(lineasDe(conValor("menu_world_locked", "6"), 28, 390), 3) << nombre;
    EXPECT_LE(lineasDe(conValor("challenge_locked", "210"), 28, 390), 3) << nombre;
    EXPECT_LE(lineasDe(m.at("menu_gopts_reset_tut_c"), 28, 390), 3) << nombre;
    EXPECT_LE(lineasDe(m.at("menu_gopts_reset_save_c"), 28, 390), 3) << nombre;
    // The video offer's prompt stands between the icon and the watch button.
    EXPECT_LE(lineasDe(m.at("ads_choose_election"), 28, 390), 2) << nombre;
    // The loading window.
    EXPECT_EQ(lineasDe(m.at("loading_data"), 32, 340), 1) << nombre;
  }
}

TEST_F(TextFitTest, TutorialPagesFitTheWindow) {
  using brakmoor::hojas::IdHoja;
  const auto& hoja = brakmoor::hojas::hoja(IdHoja::spritesTutorial);
  // Text from y 210 in the window; text, gap and picture end above the button row.
  const double alto = 465;
  for (auto nombre : Idioma::nombres())
    for (const auto& [key, text] : mapa(nombre)) {
      if (key.rfind("tut_msg", 0) != 0) continue;
      // Counts pages from 0 for the failure message; it has no part in the measurement.
      int i = 0;
      for (const auto& p : paginas(text)) {
        double h = campoTexto(p.texto, 28, 500)->textHeight();
        // Adds the 20 px gap and the row's cell height at the sheet's scale. A 40 px row at scale
        // 3 would add 140, leaving 325 of the 465 for the text. The range test skips pages without
        // a picture and keeps the index inside filas.
        if (p.fila > 0 && p.fila < int(hoja.filas.size())) h += 20 + hoja.escala * hoja.filas[p.fila].alto;
        EXPECT_LE(h, alto) << nombre << " " << key << " page " << i;
        ++i;
      }
    }
}
