// The challenges screen, the options and language screens, the two option screens with their
// toggles and volume rows, and the two screens of the story-comic build.
#include <array>
#include <string>

#include "core/Game.h"
#include "core/Sonido.h"
#include "menus/Menus.h"
#include "menus/TablasMenus.h"

namespace brakmoor {

using tablas_menus::kDesafios;
using tablas_menus::kIdiomas;

namespace {

// A step is lit once the volume reaches it; 0.2 * 3 is a hair above 0.6 and a saved volume may
// carry rounding, so the comparison allows for it.
bool pasoEncendido(double volumen, int k) { return volumen >= 0.2 * k - 1e-9; }

}  // namespace

// Needs a key that belongs to a yes/no option. Frame 0 shows it on and 1 off; a key without a
// saved option shows as off.
void Menus::filaOpcion(const std::string& clave, int y) {
  crearBoton(clave, 187, y, 16, true, 1);
  const OpcionGuardada* o = opcionDelBoton(game->opciones, clave);
  asignarIndexBoton(clave, o && std::get<bool>(o->valor(*game)) ? 0 : 1);
}

void Menus::filaVolumen(const std::string& clave, int y) {
  crearBoton(clave, 187, y, 18, true, 2);
  // The steps take the row's key plus their number, the names by which setMusicAndEffects finds
  // them again. They stand at x 399, 447, 495 and 543, with picture rows 19 to 22.
  for (int k = 1; k <= 4; ++k)
    crearBoton(clave + std::to_string(k), 187 + separacion_b_opc_sonido + 48 * k, y, uint32_t(18 + k),
               false);
}

// ---- Challenges -----------------------------------------------------------------------------

void Menus::gotoMenuDesafios() {
  Game& g = *game;
  abrirPantalla("gotoMenuDesafios", g.spritesFondoMenu, 1);
  musicaMenu();

  if (g.system == "PC_DEBUG" && g.version.rfind("v0", 0) == 0) crearBoton("~TEST", 299, 105, 14);
  for (size_t i = 0; i < kDesafios.size(); ++i) {
    const auto& d = kDesafios[i];
    // A hidden challenge leaves its gap, since the height comes from the index: the entries keep
    // 280, 380 and 480.
    if (g.*d.oculto == 1) continue;
    const std::string nombre = d.nombre;
    crearBoton(nombre, 187, 180 + 100 * int(i + 1));
    // Enough stars, the debug system or the challenge's own flag opens it, each on its own;
    // otherwise the button is fixed at frame 1.
    const bool abierto = g.num_total_stars() >= d.umbral || g.system == "PC_DEBUG" || g.*d.abierto == 1;
    if (!abierto) asignarIndexBoton(nombre, 1);
  }
  botonAtras("menu_ppal");
  g.pantallaNegroOut();
}

// ---- Options and language -------------------------------------------------------------------

void Menus::gotoMenuOpciones() {
  Game& g = *game;
  abrirPantalla("gotoMenuOpciones", g.spritesFondoMenu, 2);
  // With a forced language the entry is left out and the other two keep their places.
  if (g.FORCE_UNIQUE_INITIAL_LANGUAGE.empty()) crearBoton("menu_opts_language", 187, 180);
  crearBoton("menu_opts_generalopts", 187, 280);
  crearBoton("menu_opts_visualopts", 187, 380);
  botonAtras("menu_ppal");
  g.pantallaNegroOut();
}

void Menus::gotoMenuLanguage() {
  Game& g = *game;
  abrirPantalla("gotoMenuLanguage", g.spritesFondoMenu, 2);
  int y = 180;
  for (const auto& l : kIdiomas)
    if (g.*l.interruptor == 1) {
      crearBoton(l.nombre, 187, y);
      // Moves down only after an enabled language, so the list has no gaps, unlike the challenges.
      y += 100;
    }
  botonAtras("menu_options");
  g.pantallaNegroOut();
}

void Menus::gotoMenuOpcionesVisuales() {
  Game& g = *game;
  abrirPantalla("gotoMenuOpcionesVisuales", g.spritesFondoMenu, 2);
  filaOpcion("menu_vopts_showbosslife", 180);
  filaOpcion("menu_gopts_showtutinfo", 280);
  filaOpcion("menu_gopts_tutnorepeat", 380);
  filaOpcion("menu_gopts_smartpointer", 480);
  crearBoton("menu_gopts_reset_tut", 187, 580);
  // Frame 1 marks that there is no finished tutorial to reset; the debug system skips this.
  if (g.system != "PC_DEBUG" && g.nivel_tut_terminado_dictionary.empty())
    asignarIndexBoton("menu_gopts_reset_tut", 1);
  botonAtras("menu_options");
  g.pantallaNegroOut();
}

void Menus::gotoMenuOpcionesGenerales() {
  Game& g = *game;
  abrirPantalla("gotoMenuOpcionesGenerales", g.spritesFondoMenu, 2);
  // Without sound the first three rows are left out and the rest still begin at 480.
  if (g.FORCE_NO_SOUND == 0) {
    filaVolumen("menu_sopts_volmusic", 180);
    filaVolumen("menu_sopts_voleffects", 280);
    // Must follow both filaVolumen calls: asignarIndexBoton makes a new image button when the name
    // does not exist yet.
    setMusicAndEffects();
    filaOpcion("menu_sopts_bouncesounds", 380);
  }
  filaOpcion("menu_vopts_magicbright", 480);
  filaOpcion("menu_gopts_expandedmode", 580);
  filaOpcion("menu_gopts_smartmagicb", 680);
  crearBoton("menu_gopts_reset_save", 187, 780);
  if (g.system != "PC_DEBUG" && g.nivel_actual_terminado == 0) asignarIndexBoton("menu_gopts_reset_save", 1);
  botonAtras("menu_options");
  g.pantallaNegroOut();
}

void Menus::setMusicAndEffects() {
  Game& g = *game;
  // Repaints from the stored volume: 0.6 lights steps 1 to 3, 0.8 or more lights all four, and 0
  // lights none.
  for (int k = 1; k <= 4; ++k)
    asignarIndexBoton("menu_sopts_volmusic" + std::to_string(k), pasoEncendido(g.opciones_volumen_musica, k) ? 1 : 0,
                      uint32_t(18 + k));
  // The music level is also applied to channel 0 at once, so a change is heard right away; for the
  // effects only the steps are repainted here.
  Sonido::setChannelVolume(0, g.opciones_volumen_musica);
  for (int k = 1; k <= 4; ++k)
    asignarIndexBoton("menu_sopts_voleffects" + std::to_string(k),
                      pasoEncendido(g.opciones_volumen_efectos, k) ? 1 : 0, uint32_t(18 + k));
}

// ---- The story-comic build ------------------------------------------------------------------

void Menus::gotoComic(const std::string& id_comicStr) {
  Game& g = *game;
  // No sheet is given, so this screen has no background.
  abrirPantalla("gotoComic", nullptr, 0);
  int comic = 0;
  try {
    // An id that is not a number or is too large throws a kind of logic_error, leaving comic at 0
    // and so the music of the middle comics. The default "00" also gives 0.
    comic = std::stoi(id_comicStr);
  } catch (const std::logic_error&) {
  }
  Sonido::stopChannel(0);
  // Music already on channel 1 keeps playing, so the choice of track below counts only when that
  // channel is silent and music is on.
  if (!Sonido::channelIsPlaying(1) && g.opciones_musica_activada) {
    const char* musica = comic == 11   ? "musica_historia_1_inicio"
                         : comic == 62 ? "musica_historia_6_final"
                                       : "musica_historia_intermedio";
    Sonido::playFileID(musica, 1, true);
    Sonido::setChannelVolume(1, g.opciones_volumen_musica + 0.2);
  }
  botonAtras("volver_comic");
  g.pantallaNegroOut();
}

// The end of the campaign shares the credits screen, including its way out to the main menu, and
// the dump names it mostrarCreditos.
void Menus::presentacionFinalJuego() { mostrarCreditos(); }

}  // namespace brakmoor
