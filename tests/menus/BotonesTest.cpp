// The button factory's four layouts, its labels, the fixed frames and the stars of level buttons.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "EscenaMenus.h"
#include "menus/AjusteEtiqueta.h"
#include "platform/display/TextField.h"

namespace {

using Escena = brakmoor::prueba::EscenaMenus;

// Null when the button has no child named "texto" or that child is no text field. Tests that are
// not sure of a label check the result first, and the others dereference it directly.
std::shared_ptr<plat::TextField> etiqueta(const brakmoor::Boton& b) {
  return std::dynamic_pointer_cast<plat::TextField>(b.getChildByName("texto"));
}

// One row of the layout table. Each case asks for its button at (187, 180), so the two expected
// positions show how far the layout moved the button and its label.
struct Disposicion {
  const char* nombre;
  uint32_t fila;
  int especial;
  // Rows move the button right of the 187 asked for: 399 is 212 further for layout 1, 351 is 164
  // further for layout 2. Layouts 0 and 3 leave it at 187.
  double xBoton;         // where the button stands
  double izquierdaTexto;  // the label's left edge on screen; NAN: centred on the picture
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. It names the case in failure messages in place of a dump of the struct's bytes.
void PrintTo(const Disposicion& d, std::ostream* os) { *os << "especial " << d.especial; }

class Disposiciones : public ::testing::TestWithParam<Disposicion> {};

// Builds one button per case in a fresh scene, then checks the button's own place and, in the
// button's coordinates, the label's.
TEST_P(Disposiciones, PlaceTheButtonAndItsLabel) {
  const auto d = GetParam();
  Escena e;
  auto b = e.menus->crearBoton(d.nombre, 187, 180, d.fila, true, d.especial);
  EXPECT_EQ(b->x, d.xBoton);
  EXPECT_EQ(b->y, 180);
  EXPECT_EQ(b->fixedTileIndex, 0);  // text buttons show frame 0 from the start
  EXPECT_EQ(b->parent(), e.menus->contenedor.get());
  EXPECT_EQ(e.menus->contenedor->parent(), e.MAIN.get());
  auto t = etiqueta(*b);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->textFormat().size, 25);
  EXPECT_EQ(t->textFormat().color, 0xFFFFFFu);
  EXPECT_FALSE(t->selectable);
  // NAN equals nothing, itself included, so the marker has to be tested with isnan, as a
  // comparison with == would never match.
  if (std::isnan(d.izquierdaTexto)) {
    EXPECT_NEAR(t->x + t->width() / 2, b->tile->width() / 2, 0.5);
  } else {
    // The label's x is relative to the button, so the sum is its place on screen. For layout 1
    // that means 399 - 342 = 57, and for layout 2 351 - 294 = 57.
    EXPECT_EQ(b->x + t->x, d.izquierdaTexto);
  }
  EXPECT_NEAR(t->y + t->height() / 2, b->tile->height() / 2, 0.5);
  // Compares two truth values, so a missing mark on layout 3 fails just as a stray mark on another
  // layout does.
  EXPECT_EQ(b->getChildByName("menu-symbol-especial3") != nullptr, d.especial == 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cuatro, Disposiciones,
    ::testing::Values(Disposicion{"menu_select", 0, 0, 187, NAN},
                      // Option and volume rows both begin their label at 57, the toggle or the
                      // default button standing to its right.
                      Disposicion{"menu_vopts_showbosslife", 16, 1, 399, 57},
                      Disposicion{"menu_sopts_volmusic", 18, 2, 351, 57},
                      Disposicion{"mundo_02", 2, 3, 187, NAN}),
    [](const auto& i) { return "Especial" + std::to_string(i.param.especial); });

TEST(Botones, TheLockMarkStandsAtTheRightHandEndShowingFrame1) {
  Escena e;
  auto b = e.menus->crearBoton("mundo_03", 50, 336, 3, true, 3);
  auto candado = std::dynamic_pointer_cast<brakmoor::SpriteTile>(b->getChildByName("menu-symbol-especial3"));
  ASSERT_TRUE(candado);
  // The mark's place is relative to the button, so the (50, 336) asked for does not enter into it.
  EXPECT_EQ(candado->x, 198);
  EXPECT_EQ(candado->y, 21);
  EXPECT_EQ(candado->tile->fila, 14);
  EXPECT_EQ(candado->tile->columna, 1);
}

// One label case: the button name given to the factory, the game's language and the text expected.
struct Etiqueta {
  const char* nombre;
  const char* idioma;
  const char* texto;
};

class Etiquetas : public ::testing::TestWithParam<Etiqueta> {};

// A name starting with ~ shows the rest of itself unchanged whatever the language, a known key
// shows its translation, and an unknown key shows N/D.
TEST_P(Etiquetas, ComeFromTheName) {
  const auto c = GetParam();
  Escena e({.idioma = c.idioma});
  auto b = e.menus->crearBoton(c.nombre, 187, 180);
  EXPECT_EQ(etiqueta(*b)->text(), c.texto);
}

// Cases are named by index because the button names hold characters such as ~ that GoogleTest does
// not accept in test names.
INSTANTIATE_TEST_SUITE_P(Tabla, Etiquetas,
                         ::testing::Values(Etiqueta{"menu_select", "English", "Play"},
                                           Etiqueta{"mundo_03", "English", "Zone 3"},
                                           Etiqueta{"~Español", "English", "Español"},
                                           Etiqueta{"~TEST", "German", "TEST"},
                                           Etiqueta{"no_such_key", "English", "N/D"}),
                         [](const auto& i) { return "L" + std::to_string(i.index); });

TEST(Botones, ImageButtonsHaveNoLabelAndNoFixedFrame) {
  Escena e;
  auto b = e.menus->crearBoton("menu_ppal", 10, 10, 7, false);
  EXPECT_FALSE(b->getChildByName("texto"));
  // The button's field is signed and holds -1 for no frame, while the menus report the same state
  // as an unsigned constant.
  EXPECT_EQ(b->fixedTileIndex, -1);
  EXPECT_EQ(e.menus->getIndexTileBoton("menu_ppal"), brakmoor::Menus::SIN_FOTOGRAMA);
}

TEST(Botones, FixedFramesAreReadBackAndAMissingButtonIsMade) {
  Escena e;
  // The largest 32-bit unsigned value, which is what -1 becomes when converted. A name without a
  // button gives it too.
  EXPECT_EQ(e.menus->getIndexTileBoton("opciones_musica_activada"), 4294967295u);
  // No such button yet: an image button of that name is made showing the frame.
  e.menus->asignarIndexBoton("opciones_musica_activada", 1, 10, 5, 5);
  auto b = e.menus->boton("opciones_musica_activada");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->getSheetIndex(), 10);
  EXPECT_EQ(b->tile->columna, 1);
  EXPECT_EQ(e.menus->getIndexTileBoton("opciones_musica_activada"), 1u);
  EXPECT_EQ(b->x, 5);
  // An existing one keeps its place for -1.
  e.menus->asignarIndexBoton("opciones_musica_activada", 0);
  EXPECT_EQ(e.menus->getIndexTileBoton("opciones_musica_activada"), 0u);
  EXPECT_EQ(b->x, 5);
  EXPECT_EQ(b->y, 5);
  // The second call changed the button made by the first and did not add another beside it.
  EXPECT_EQ(e.menus->contenedor->numChildren(), 1);
}

// One star case: the count saved for the level and the x of each star in the order the dump lists
// them.
struct Estrellas {
  int guardadas;  // -1: no entry
  std::vector<double> xs;
};

class EstrellasNivel : public ::testing::TestWithParam<Estrellas> {};

TEST_P(EstrellasNivel, StandBelowTheButton) {
  const auto c = GetParam();
  Escena e;
  // The key is the number in the button's name. With -1 nothing is stored, which keeps a level
  // without an entry apart from one saved with 0 stars.
  if (c.guardadas >= 0) e.game->nivel_num_estrellas_dictionary[210] = c.guardadas;
  e.menus->crearBoton("nivel_210", 100, 200, 9, false);
  std::vector<double> xs;
  for (auto& s : e.seccion("estrellas")) {
    xs.push_back(s["x"].get<double>());
    // 80 below the button's y of 200, however many stars there are.
    EXPECT_EQ(s["y"], 280);
  }
  // Vector equality minds the order, so three stars must come middle first, then left, then right.
  EXPECT_EQ(xs, c.xs);
}

// With the button at x 100, a single star stands at +30, a pair at +12 and +48, and three at +30,
// -5 and +65.
INSTANTIATE_TEST_SUITE_P(Tabla, EstrellasNivel,
                         ::testing::Values(Estrellas{-1, {}}, Estrellas{0, {}}, Estrellas{1, {130}},
                                           Estrellas{2, {112, 148}}, Estrellas{3, {130, 95, 165}}),
                         [](const auto& i) {
                           // A minus sign is not allowed in a GoogleTest name, so the case without
                           // an entry gets a name of its own.
                           return i.param.guardadas < 0 ? std::string("NoEntry")
                                                        : "Stars" + std::to_string(i.param.guardadas);
                         });

TEST(Botones, ThreeStarsStandSideBySideWithoutOverlapping) {
  Escena e;
  e.game->nivel_num_estrellas_dictionary[101] = 3;
  e.menus->crearBoton("nivel_101", 100, 200, 9, false);
  std::vector<std::pair<double, double>> cajas;
  for (auto& h : e.menus->contenedor->children())
    if (h->name == "estrella") cajas.push_back({h->x, h->x + h->width()});
  ASSERT_EQ(cajas.size(), 3u);
  // The middle star comes first among the children, so the boxes are sorted by left edge before
  // neighbours are compared. Boxes that just touch pass.
  std::sort(cajas.begin(), cajas.end());
  EXPECT_LE(cajas[0].second, cajas[1].first);
  EXPECT_LE(cajas[1].second, cajas[2].first);
}

// Level 101 has three stars saved, yet neither a zone button nor a comic entry may draw them.
TEST(Botones, OnlyLevelButtonsGetStars) {
  Escena e;
  e.game->nivel_num_estrellas_dictionary[101] = 3;
  e.menus->crearBoton("mundo_01", 100, 200, 1, false);
  e.menus->anadirDatos("comic_11", 0, 0);
  EXPECT_TRUE(e.dump()["estrellas"].empty());
}

// The test saves no count for level 305, so the three stars come from the system and the
// configuration alone.
TEST(Botones, TheStoryBuildOnTheDebugSystemShowsThreeStarsOnEveryLevel) {
  Escena e({.system = "PC_DEBUG", .configurar = [](brakmoor::Configuracion& c) { c.VIDEOSACTIVADOS = true; }});
  e.menus->crearBoton("nivel_305", 100, 200, 9, false);
  EXPECT_EQ(e.dump()["estrellas"].size(), 3u);
}

TEST(Botones, ClearingLeavesNoScreenAndTheNextSwitchRunsTheBuilder) {
  Escena e;
  e.menus->gotoMenuPrincipal();
  // This extra reference keeps the container alive past the clearing, so its lost parent can still
  // be checked.
  auto contenedor = e.menus->contenedor;
  ASSERT_TRUE(contenedor);
  e.menus->limpiar();
  EXPECT_FALSE(e.menus->contenedor);
  EXPECT_FALSE(e.menus->fondo_img);
  EXPECT_EQ(contenedor->parent(), nullptr);
  bool corrido = false;
  // The flag turns true only if the builder runs and finds no container at that moment. No frame
  // is advanced before the check, so the builder must run within the call.
  e.menus->siguienteMenu([&] { corrido = !e.menus->contenedor; });
  EXPECT_TRUE(corrido);
}

}  // namespace

namespace {

// Every label of every screen stays inside its button's picture, clear of its frame (text
// buttons), or ends before its toggle or volume buttons (rows), in each of the six languages, at
// a readable size and without a character left alone on a line.
constexpr double kMargen = 16;

class EtiquetasCaben : public ::testing::TestWithParam<const char*> {};

TEST_P(EtiquetasCaben, InsideTheirButtonsOnEveryScreen) {
  using Constructor = void (brakmoor::Menus::*)();
  // Member function pointers let one loop build every screen in the list. A new screen with labels
  // has to be added here to be covered.
  const Constructor pantallas[] = {&brakmoor::Menus::gotoMenuPrincipal, &brakmoor::Menus::gotoMenuWorldSelect,
                                   &brakmoor::Menus::gotoMenuDesafios, &brakmoor::Menus::gotoMenuOpciones,
                                   &brakmoor::Menus::gotoMenuLanguage, &brakmoor::Menus::gotoMenuOpcionesVisuales,
                                   &brakmoor::Menus::gotoMenuOpcionesGenerales};
  Escena e({.idioma = GetParam()});
  int vistas = 0;
  for (auto pantalla : pantallas) {
    // Without this the previous screen would still stand. Once cleared, the next screen is built
    // at once, so its children can be read without running frames.
    e.menus->limpiar();
    (e.menus->*pantalla)();
    for (auto& h : e.menus->contenedor->children()) {
      auto b = std::dynamic_pointer_cast<brakmoor::Boton>(h);
      if (!b) continue;
      auto t = etiqueta(*b);
      // Image buttons carry no label and are passed over.
      if (!t) continue;
      ++vistas;
      const std::string quien = e.menus->pantalla + " " + b->name + " \"" + t->text() + "\"";
      EXPECT_NE(t->text(), "N/D") << quien;
      EXPECT_GE(t->textFormat().size, brakmoor::AjusteEtiqueta::kTamMinimoBoton) << quien;
      EXPECT_LE(t->textFormat().size, 25) << quien;
      EXPECT_FALSE(brakmoor::AjusteEtiqueta::dejaHuerfano(*t)) << quien;
      EXPECT_GE(t->y, 0) << quien;
      EXPECT_LE(t->y + t->height(), b->tile->height()) << quien;
      // A negative x marks a row: its label starts left of its button, as with 57 - 399 = -342 in
      // the layout table. Centred labels start inside the picture.
      if (t->x < 0) {
        // A row's label ends 12 px before its buttons.
        EXPECT_LE(t->x + plat::TextField::kGutter + t->textWidth(), -12) << quien;
      } else {
        // The glyphs keep clear of the picture's frame and of a lock mark.
        const double izquierda = t->x + plat::TextField::kGutter, derecha = izquierda + t->textWidth();
        // The mark takes room at the right-hand end, so where there is one its left edge is the
        // limit in place of the frame margin.
        const auto candado = b->getChildByName("menu-symbol-especial3");
        EXPECT_GE(izquierda, kMargen) << quien;
        EXPECT_LE(derecha, candado ? candado->x : b->tile->width() - kMargen) << quien;
      }
    }
  }
  // The loop skips whatever has no label, so it would pass on empty screens. This count makes sure
  // that labels were really examined.
  EXPECT_GT(vistas, 30);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, EtiquetasCaben,
                         ::testing::Values("English", "German", "Spanish", "Chinese", "Korean", "Japanese"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace

namespace {

// The longest labels of the six languages, and made-up ones longer still: a label steps its size
// down before it wraps, and a wrap leaves no character alone on a line.
struct Larga {
  // One long-label case. The sheet row and layout go straight to the factory, and the last two
  // fields describe the fitted label.
  const char* idioma;
  const char* nombre;
  uint32_t fila;
  int especial;
  int lineas;      // lines expected
  bool menor;      // stepped below the usual size 25
};

void PrintTo(const Larga& l, std::ostream* os) { *os << l.idioma << " " << l.nombre; }

class EtiquetasLargas : public ::testing::TestWithParam<Larga> {};

TEST_P(EtiquetasLargas, StepDownThenWrapEvenly) {
  const auto l = GetParam();
  Escena e({.idioma = l.idioma});
  auto b = e.menus->crearBoton(l.nombre, 187, 180, l.fila, true, l.especial);
  auto t = etiqueta(*b);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->numLines(), l.lineas);
  // Checks both ways: a label expected at full size fails if it was shrunk, and the reverse.
  EXPECT_EQ(t->textFormat().size < 25, l.menor) << t->textFormat().size;
  EXPECT_GE(t->textFormat().size, brakmoor::AjusteEtiqueta::kTamMinimoBoton);
  EXPECT_FALSE(brakmoor::AjusteEtiqueta::dejaHuerfano(*t));
  if (l.especial == 1 || l.especial == 2) {
    EXPECT_LE(t->x + plat::TextField::kGutter + t->textWidth(), -12);
  } else {
    const double izquierda = t->x + plat::TextField::kGutter;
    EXPECT_GE(izquierda, kMargen);
    EXPECT_LE(izquierda + t->textWidth(), b->tile->width() - kMargen);
  }
  if (l.lineas > 1) {
    // Even lines: none is more than twice as long as another.
    double corta = 1e9, larga = 0;
    for (const auto& linea : t->lines()) {
      // Measures a line by giving it a button of its own, with ~ so that the text is taken as it
      // is. These buttons join the scene, which no later check reads.
      auto medida = etiqueta(*e.menus->crearBoton("~" + linea, 0, 0));
      // The measuring button may have shrunk its text too, so widths are scaled back to size 25
      // before comparing: 160 wide at size 20 counts as 200.
      corta = std::min(corta, medida->textWidth() * 25 / medida->textFormat().size);
      larga = std::max(larga, medida->textWidth() * 25 / medida->textFormat().size);
    }
    EXPECT_LE(larga, 2 * corta);
  }
}

// The ~ cases are the made-up labels and all expect two lines. Three of them expect no shrinking,
// so a label that wraps may stand at full size again.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EtiquetasLargas,
    ::testing::Values(Larga{"Japanese", "menu_gopts_reset_tut", 0, 0, 1, true},      // 化 wrapped alone
                      Larga{"Korean", "menu_gopts_reset_save", 0, 0, 1, true},      // ran to the frame
                      Larga{"Japanese", "menu_gopts_reset_save", 0, 0, 1, true},
                      Larga{"German", "menu_opts_generalopts", 0, 0, 1, true},
                      Larga{"Spanish", "level_challenge3", 0, 0, 1, false},
                      Larga{"Chinese", "menu_gopts_reset_save", 0, 0, 1, false},
                      Larga{"English", "menu_gopts_tutnorepeat", 16, 1, 1, true},   // ran into the toggle
                      Larga{"German", "menu_sopts_volmusic", 18, 2, 1, false},
                      Larga{"English", "mundo_06", 6, 3, 1, false},
                      Larga{"English", "~チュートリアルとセーブデータを初期化", 0, 0, 2, true},
                      Larga{"English", "~Delete the saved game and stars", 0, 0, 2, false},
                      Larga{"English", "~ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0, 0, 2, false},
                      Larga{"English", "~Show the tutorial of every level again, once", 16, 1, 2, false}),
    [](const auto& i) { return "Case" + std::to_string(i.index); });

}  // namespace
