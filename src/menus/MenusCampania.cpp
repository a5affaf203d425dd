// The campaign road: main menu, zone selection, a zone's level selection with its level buttons,
// banners and star counters, the level starts and the step into the credits.
#include <algorithm>
#include <array>
#include <string>

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "campania/Campania.h"
#include "menus/Menus.h"
#include "platform/display/TextField.h"
#include "campania/ArranqueNivel.h"
#include "services/ANECoreServices.h"

namespace brakmoor {

namespace {

// The zone buttons: position, the level of the previous zone that opens it, the stars counter.
struct BotonZona {
  int x, y;
  // Level number the previous zone must reach, as 100 * zone + place: 108 is the eighth level of
  // zone 1. Zone 1 holds 0 because gotoMenuWorldSelect opens it without looking at this value.
  int abreCon;
  int contadorX, contadorY;
};
constexpr std::array<BotonZona, 6> kZonas{{
    {50, 180, 0, 142, 265},
    {326, 180, 108, 414, 265},
    {50, 336, 210, 142, 421},
    {326, 336, 310, 414, 421},
    {50, 492, 412, 142, 577},
    {326, 492, 515, 414, 577},
}};

// The comic buttons of each zone's map: name, position and the level of the zone that shows it
// (0: always).
struct BotonComic {
  int zona;
  const char* nombre;
  int x, y;
  // A full level number, not a place within the zone, since it is compared directly with
  // check_world_level: comic_42 appears once zone 4 has reached 412.
  int desde;
};
constexpr std::array<BotonComic, 9> kComics{{
    {1, "comic_11", 25, 810, 0},
    {2, "comic_21", 35, 795, 0},
    {3, "comic_31", 540, 805, 0},
    {4, "comic_41", 38, 670, 0},
    {4, "comic_42", 110, 215, 412},
    {5, "comic_51", 500, 781, 0},
    {5, "comic_52", 62, 264, 515},
    {6, "comic_61", 40, 808, 0},
    {6, "comic_62", 120, 256, 615},
}};

// The frame of the zone word for the language: Spanish, English (and any other), Chinese,
// Japanese, Korean.
int fotogramaPalabraZona(const std::string& idioma) {
  if (idioma == "Spanish") return 0;
  if (idioma == "Chinese") return 2;
  if (idioma == "Japanese") return 3;
  if (idioma == "Korean") return 4;
  return 1;
}

// The text is set before the field is returned because the callers place it by its measured width.
std::shared_ptr<plat::TextField> texto(const std::string& s, int tam, uint32_t color, bool negrita,
                                       plat::AutoSize anclaje) {
  auto t = std::make_shared<plat::TextField>();
  plat::TextFormat f;
  f.font = Game::instance().fuente.fontName;
  f.size = tam;
  f.color = color;
  f.bold = negrita;
  t->selectable = false;
  t->setTextFormat(f);
  t->setAutoSize(anclaje);
  t->setText(s);
  return t;
}

}  // namespace

int Menus::arribaFondo() const {
  // The background slides up only when the height left above the banner is under 1036: 960 with no
  // banner gives -76, while 1136 with a banner of 100 gives exactly 0. It never moves down, so
  // taller screens keep 0.
  return std::min(0, int(game->guiSize.h) - game->bannerHeight - 1036);
}

// ---- Menu music -----------------------------------------------------------------------------

void Menus::musicaMenu() {
  Sonido::stopChannel(1);
  // A menu track already playing is left alone, so going from screen to screen does not start it
  // again. Channel 1, which carries the credits and comic music, has been stopped by then in
  // either case.
  if (Sonido::channelIsPlaying(0)) return;
  Sonido::playFileID("musica_menu", 0, true);
  Sonido::setChannelVolume(0, game->opciones_volumen_musica);
  // With music switched off the track is still started and then paused, so channel 0 holds it
  // instead of being empty.
  if (!game->opciones_musica_activada) Sonido::pauseChannel(0);
}

// ---- Shared pieces --------------------------------------------------------------------------

void Menus::botonAtras(const std::string& nombre) { crearBoton(nombre, 10, 10, 7, false); }

// Needs an open screen, as the arrow is added to contenedor; x and y are the arrow's own corner,
// so callers work out the offset from the button it points at.
void Menus::flechaAyuda(double x, double y) {
  auto flecha = std::make_shared<SpriteTile>(game->spritesObjetosMenu, 23);
  flecha->name = "flecha";
  flecha->x = x;
  flecha->y = y;
  ParametrosAnimacion p;
  p.intervalo = 0.17;
  flecha->tile->animar({0, 1, 2}, p);
  contenedor->addChild(flecha);
}

// ---- Main menu ------------------------------------------------------------------------------

void Menus::gotoMenuPrincipal() {
  Game& g = *game;
  if (g.version.rfind("v0", 0) != 0) g.MAIN->version_txt->visible = false;
  musicaMenu();
  const int arriba = arribaFondo();
  // Opening the screen comes before any button, since it provides the contenedor they go into. The
  // same arriba shifts the background and the menu entries, which keeps them aligned on short
  // screens.
  abrirPantalla("gotoMenuPrincipal", g.spritesFondoMenu, 0, arriba);

  if (g.FORCE_NO_SOUND == 0) {
    crearBoton("opciones_musica_activada", 5, 5, 10, false);
    // Frame 1 means on here, the reverse of the option rows of filaOpcion, where frame 0 means on.
    asignarIndexBoton("opciones_musica_activada", g.opciones_musica_activada ? 1 : 0);
    crearBoton("opciones_efectos_activados", 5, 85, 11, false);
    asignarIndexBoton("opciones_efectos_activados", g.opciones_efectos_activados ? 1 : 0);
  }
  crearBoton("menu_select", 187, 300 + arriba);
  // The entry disappears only when all three challenges are hidden; one visible challenge is
  // enough to keep it.
  if (g.CHALLENGE1_NOT_VISIBLE != 1 || g.CHALLENGE2_NOT_VISIBLE != 1 || g.CHALLENGE3_NOT_VISIBLE != 1)
    crearBoton("menu_challenges", 187, 400 + arriba);
  crearBoton("menu_options", 187, 500 + arriba);
  crearBoton("menu_credits", 187, 600 + arriba);
  g.pantallaNegroOut();

  // The first visit of a run on the phone shows a loading window, unless everything is won.
  if (g.system != "MOBILE" && g.system != "PC_DEBUG") return;
  if (g.loading_menu_is_complete) return;
  // Set before the star test, so the check runs once per run: a later visit shows no window,
  // whichever way the first one went.
  g.loading_menu_is_complete = true;
  if (g.num_total_stars() >= 210) return;
  waiting_window();
  // The || binds tighter than ?:, so either a working network or iOS gives 4 seconds and only the
  // lack of both gives 7.
  const int segundos = ANECoreServices::network_working == 1 || g.isIOS ? 4 : 7;
  // The delay is a number of frames, not seconds: at 60 frames a second the window stays for 240
  // or 420 of them.
  g.request_waiting_time.addTimer(uint32_t(g.STAGE->frameRate() * segundos),
                                  llamada("kill_waiting_window", [this] { kill_waiting_window(); }),
                                  "finish_waiting");
}

// ---- Zone selection -------------------------------------------------------------------------

void Menus::gotoMenuWorldSelect() {
  Game& g = *game;
  abrirPantalla("gotoMenuWorldSelect", g.spritesFondoMenu, 1);

  for (size_t i = 0; i < kZonas.size(); ++i) {
    const auto& z = kZonas[i];
    const int zona = int(i) + 1;
    const std::string nombre = "mundo_0" + std::to_string(zona);
    // Zone 3, for example, opens when check_world_level(2) is at least 210. The test for zone 1
    // comes first, so zone 0 is never asked about.
    const bool abierta = zona == 1 || g.check_world_level(zona - 1) >= z.abreCon;
    if (abierta) {
      crearBoton(nombre, z.x, z.y, uint32_t(zona));
      create_MapStarsCounter(std::to_string(calculate_num_estrellas(zona)) + "/" +
                                 std::to_string(calculate_max_num_estrellas(zona)),
                             z.contadorX, z.contadorY, 0xFFFFFF);
    } else {
      // A closed zone gets the lock mark and the fixed frame 1, and no star counter.
      crearBoton(nombre, z.x, z.y, uint32_t(zona), true, 3);
      asignarIndexBoton(nombre, 1);
    }
  }
  // The arrow points new players at zone 1 and goes away once a level of that zone is recorded as
  // finished.
  if (g.opciones_smartpointer_activado && g.nivel_actual_terminado_zona1 == 0) flechaAyuda(167, 140);
  botonAtras("menu_ppal");
  g.pantallaNegroOut();
}

// ---- Level selection ------------------------------------------------------------------------

void Menus::gotoMenuLevelSelect() {
  Game& g = *game;
  musicaMenu();
  const int zona = int(mundo);
  const int arriba = arribaFondo();
  // Only the picture rows are clamped to the six zones; the level numbers, stars and comics below
  // use zona as it is.
  abrirPantalla("gotoMenuLevelSelect", g.spritesFondoMundo, std::clamp(zona, 1, 6) - 1, arriba);

  auto franja = std::make_shared<SpriteTile>(g.spritesFondoMundo, 6);
  franja->name = "franja";
  contenedor->addChild(franja);
  auto palabra = std::make_shared<SpriteTile>(g.spritesFondoMundo, 7);
  palabra->name = "palabraZona";
  // The language frame is chosen before the word is measured, because the centring below and the
  // digit's place both depend on its width.
  palabra->tile->cambiarTile(fotogramaPalabraZona(Idioma::idioma));
  palabra->x = (g.WIDTHAPP - palabra->width()) / 2;
  palabra->y = 50;
  contenedor->addChild(palabra);
  auto digito = std::make_shared<SpriteTile>(g.spritesFondoMundo, 8);
  digito->name = "digitoZona";
  digito->tile->cambiarTile(std::clamp(zona, 1, 6) - 1);
  digito->x = palabra->x + palabra->width() + 10;
  // Lines up the bottom edges of digit and word, whatever the height of the language's frame.
  digito->y = palabra->y + palabra->height() - digito->height();
  contenedor->addChild(digito);

  const auto& posiciones = botonesMundo(zona);
  for (size_t i = 0; i < posiciones.size(); ++i) {
    const int nivel = 100 * zona + int(i) + 1;
    // Shows the finished levels and the next one: with zone 2 at 203, buttons 201 to 204 appear.
    // The first level is always there, even when nothing in the zone is finished, and PC_DEBUG
    // shows them all.
    if (!(g.system == "PC_DEBUG" || i == 0 || g.check_world_level(zona) + 1 >= nivel)) continue;
    // The table's heights fit the map shifted by -76, where the two terms cancel; with arriba at 0
    // the buttons move down 76 together with the background.
    const int x = posiciones[i].x, y = posiciones[i].y + 76 + arriba;
    crearBoton("nivel_" + std::to_string(nivel), x, y, 9, false);
    create_NumLevelInfo(std::to_string(zona) + " - " + std::to_string(i + 1), x, y, 0x000000);
  }
  create_MapStarsCounter(std::to_string(calculate_num_estrellas(zona)) + "/" +
                             std::to_string(calculate_max_num_estrellas(zona)),
                         530, 30, 0x000000);
  // The arrow sits 50 above the first level button, which has 76 in its height where this has 26.
  // The empty check must stay ahead of posiciones[0].
  if (zona == 1 && g.opciones_smartpointer_activado && g.nivel_actual_terminado_zona1 == 0 &&
      !posiciones.empty())
    flechaAyuda(posiciones[0].x + 26, posiciones[0].y + 26 + arriba);

  if (g.VIDEOSACTIVADOS)
    for (const auto& c : kComics)
      if (c.zona == zona && (c.desde == 0 || g.check_world_level(zona) >= c.desde))
        crearBoton(c.nombre, c.x, c.y + 66 + arriba, 12, false);

  botonAtras("menu_select");
  g.pantallaNegroOut();
}

void Menus::create_NumLevelInfo(const std::string& str, int posX, int posY, uint32_t color_formato) {
  auto c = std::make_shared<plat::Sprite>();
  c->name = "banderin";
  c->x = posX - 8;
  c->y = posY - 14;
  auto banderin = std::make_shared<SpriteTile>(game->spritesObjetosMenu, 17);
  banderin->x = 10;
  banderin->y = -9;
  c->addChild(banderin);
  auto t = texto(str, 20, color_formato, true, plat::AutoSize::Center);
  // Centred on x 50 of the group, so short and long level numbers sit in the same spot on the
  // banner.
  t->x = 50 - t->width() / 2;
  t->y = 0;
  c->addChild(t);
  contenedor->addChild(c);
}

void Menus::create_MapStarsCounter(const std::string& str, int posX, int posY, uint32_t color_formato) {
  auto c = std::make_shared<plat::Sprite>();
  c->name = "contador";
  c->x = posX - 17;
  c->y = posY + 8;
  auto t = texto(str, 24, color_formato, false, plat::AutoSize::Right);
  // The right edge is pinned at 100 and the star is placed from the text's left edge, so a longer
  // count such as 12/45 grows leftwards and pushes the star along.
  t->x = 100 - t->width();
  c->addChild(t);
  auto estrella = std::make_shared<SpriteTile>(game->spritesObjetosMenu, 8);
  estrella->x = t->x - 40;
  estrella->y = -2;
  c->addChild(estrella);
  contenedor->addChild(c);
}

// ---- Star sums ------------------------------------------------------------------------------

int Menus::calculate_max_levels(int world) {
  // An unknown zone has no levels, which protects the table index below and makes both star sums
  // come out as 0.
  if (world < 1 || world > int(Campania::NUM_ZONAS)) return 0;
  return int(Campania::NIVELES_POR_ZONA[world - 1]);
}

int Menus::calculate_max_num_estrellas(int world) { return 3 * calculate_max_levels(world); }

int Menus::calculate_num_estrellas(int world) const {
  // Counts no further than the last finished level: for zone 2, progress of 203 sums 201 to 203,
  // progress of 305 sums the whole zone, and progress of 108 leaves the loop empty.
  const int hasta = std::min(100 * world + calculate_max_levels(world), game->nivel_actual_terminado);
  int suma = 0;
  for (int nivel = 100 * world + 1; nivel <= hasta; ++nivel) {
    // Uses find because operator[] would add an entry for each level without stars; such levels
    // count as 0.
    auto it = game->nivel_num_estrellas_dictionary.find(nivel);
    if (it != game->nivel_num_estrellas_dictionary.end()) suma += it->second;
  }
  return suma;
}

// ---- Level starts ---------------------------------------------------------------------------

void Menus::startGame(int nivel) {
  pantalla = "startGame";
  ArranqueNivel::startGame(nivel);
}

void Menus::startGameDebug() {
  pantalla = "startGameDebug";
  ArranqueNivel::startGame(0);
}

void Menus::startGameChallenge1() { empezarDesafio(1); }
void Menus::startGameChallenge2() { empezarDesafio(2); }
void Menus::startGameChallenge3() { empezarDesafio(3); }

void Menus::empezarDesafio(int n) {
  // The name is recorded before the level start, so the dump shows which challenge was asked for.
  pantalla = "startGameChallenge" + std::to_string(n);
  ArranqueNivel::startGameChallenge(n);
}

// ---- Credits entry --------------------------------------------------------------------------

void Menus::gotoMenuCreditos() {
  // Holds only until mostrarCreditos writes its own name over it.
  pantalla = "gotoMenuCreditos";
  // Paired with pantallaActivarBannerGoto, which makes the same call with true when the credits
  // are left.
  if (game->system == "MOBILE") game->checkScreenSettings(false, false);
  game->MAIN->version_txt->visible = true;
  mostrarCreditos();
}

}  // namespace brakmoor
