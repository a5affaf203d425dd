// The text tutorial (its pages and window) and the two finger demos: the board in level 1-1 and
// each new spell.
#include <string>

#include "core/EnumID.h"
#include "core/Idioma.h"
#include "core/Utils.h"
#include "play/Hud.h"
#include "play/InterfazHechizos.h"
#include "play/Nivel.h"
#include "play/Pausa.h"
#include "platform/display/TextField.h"

namespace brakmoor {

namespace {

// No member holds the window: page turns, the last button and the teardown all find it on MAIN by
// this name.
constexpr const char* kVentana = "ventanaTutorial";
constexpr int kFilaDedo = 15;
constexpr int kFilaContinuar = 3;
constexpr double kVentanaX = 20, kVentanaY = 20;
constexpr double kTextoX = 45, kTextoY = 210, kAnchoTexto = 500;
constexpr int kTamanoTexto = 28;
constexpr double kMargenBoton = 20, kSeparacionDibujo = 20, kAnchoTextoDibujoAlineado = 360;
// The board demo's finger picture stands this far left of its origin, so the fingertip points
// at the board's centre.
constexpr double kDesplazamientoDedoTabla = 42;

// The text wraps at a fixed width and sizes itself to its content, so mostrarTutorial can read its
// height to place a picture underneath.
std::shared_ptr<plat::TextField> textoPagina(const std::string& texto) {
  auto t = std::make_shared<plat::TextField>();
  plat::TextFormat f;
  f.font = Game::instance().fuente.fontName;
  f.size = kTamanoTexto;
  f.color = 0xFFFFFF;
  t->selectable = false;
  t->setTextFormat(f);
  t->setMultiline(true);
  t->setWordWrap(true);
  t->setFieldWidth(kAnchoTexto);
  t->setAutoSize(plat::AutoSize::Left);
  t->setText(texto);
  t->x = kTextoX;
  t->y = kTextoY;
  return t;
}

}  // namespace

// Pages are split at '%', '$' is a line break and '&' starts the picture's row:
// "Hola$mundo&12%Fin" gives "Hola", a break and "mundo" with row 12, then "Fin" with the default
// row.
std::vector<Nivel::PaginaTutorial> Nivel::paginasTutorial(const std::string& texto) {
  std::vector<PaginaTutorial> paginas;
  for (const std::string& trozo : Utils::getStringList(texto, '%')) {
    PaginaTutorial p;
    const size_t amp = trozo.find('&');
    p.texto = trozo.substr(0, amp);
    for (char& c : p.texto)
      if (c == '$') c = '\n';
    if (amp != std::string::npos) {
      // Every '&' is dropped, so "&1&2" reads as 12. At most eight digits pass, which keeps
      // std::stoi within int range.
      std::string numero;
      for (char c : trozo.substr(amp))
        if (c != '&') numero += c;
      // Anything but digits names no picture.
      if (!numero.empty() && numero.size() < 9 &&
          numero.find_first_not_of("0123456789") == std::string::npos)
        p.fila = std::stoi(numero);
    }
    paginas.push_back(std::move(p));
  }
  return paginas;
}

// ---- The text tutorial --------------------------------------------------------------------------

void Nivel::mostrarTutorial(Boton* sender) {
  if (!game.MAIN) return;
  if (!paginas) {
    paginas = paginasTutorial(Idioma::cogerTraduccion("tut_msg" + std::to_string(game.nivel_actual)));
    pagina = 0;
  } else if (sender) {
    if (auto vieja = game.MAIN->getChildByName(kVentana)) vieja->removeFromParent();
    ++pagina;
  }
  tutorial_ya_mostrado = true;
  // An empty text gives no page: nothing to show, the start goes on.
  if (pagina >= paginas->size()) {
    // Emptied before the start goes on, so that a later call loads the text of the level then
    // current.
    paginas.reset();
    pagina = 0;
    transicionInicioNivel(4);
    return;
  }
  const PaginaTutorial& p = (*paginas)[pagina];

  auto ventana = std::make_shared<SpriteTile>(game.spritesTutorial, 0);
  ventana->name = kVentana;
  ventana->x = kVentanaX;
  ventana->y = kVentanaY;
  const double ancho = ventana->tile->width(), alto = ventana->tile->height();

  auto texto = textoPagina(p.texto);
  ventana->addChild(texto);

  // Worked out now and captured, so each window's button knows whether it closes the tutorial or
  // turns the page: of three pages, only index 2 gives 3 >= 3.
  const bool ultima = pagina + 1 >= paginas->size();
  std::weak_ptr<Nivel> weak = weak_from_this();
  auto boton = std::make_shared<Boton>(game.spritesPausa, kFilaContinuar, [weak, ultima](Boton& b) {
    auto n = weak.lock();
    if (!n) return;
    if (ultima) n->okTutorialPulsado(b);
    else n->mostrarTutorial(&b);
  }, "continuar");
  boton->x = ancho - boton->width() - kMargenBoton;
  boton->y = alto - boton->height() - kMargenBoton;
  ventana->addChild(boton);

  // Row 0 is the window's own art, so only rows above it count as pictures; a row past the sheet's
  // end shows the text alone.
  if (p.fila > 0 && game.spritesTutorial &&
      p.fila < game.spritesTutorial->numFilas()) {
    auto dibujo = Tile::crear(game.spritesTutorial, p.fila);
    dibujo->y = texto->y + texto->height() + kSeparacionDibujo;
    // Text wider than 360 gets the picture at its own left edge, x 45; under narrower text it is
    // centred, so a 200 wide picture in a 600 wide window stands at 200.
    dibujo->x = texto->textWidth() > kAnchoTextoDibujoAlineado ? kTextoX : (ancho - dibujo->width()) / 2;
    ventana->addChild(dibujo);
  }
  game.MAIN->addChild(ventana);
}

void Nivel::okTutorialPulsado(Boton&) {
  if (game.MAIN)
    if (auto v = game.MAIN->getChildByName(kVentana)) v->removeFromParent();
  paginas.reset();
  pagina = 0;
  // Has to be set before the start goes on below, for level 101 or a level with a spell to teach,
  // and only with the extras on.
  if (game.EXTRASACTIVADOS && (game.nivel_actual == 101 || tutorial_id_hechizo != 0))
    tutorialInteractivoActivado = true;
  transicionInicioNivel(4);
}

// Used by terminarNivel: clears window and finger at any point of the tutorial without moving the
// start on.
void Nivel::quitarTutorial() {
  if (game.MAIN)
    if (auto v = game.MAIN->getChildByName(kVentana)) v->removeFromParent();
  paginas.reset();
  pagina = 0;
  if (dedoTutorial) dedoTutorial->kill();
  dedoTutorial.reset();
  pasoTutorial = -1;
}

// ---- The finger demos ---------------------------------------------------------------------------

void Nivel::tutorialInteractivo(int ID_PASO) {
  // Level 101 takes precedence over a spell and begins at step 0 whatever ID_PASO says.
  if (game.nivel_actual == 101) pasosTutorialMoverTabla(0);
  else if (tutorial_id_hechizo != 0) pasosTutorialConjuros(ID_PASO);
}

// The offset goes on the inner tile, so the sprite's x stays the point shown: for a target at 300
// and an offset of 42 the picture starts at 258. It begins invisible because step 0 of both demos
// fades it in.
void Nivel::crearDedo(double x, double y, double desplazamiento) {
  if (dedoTutorial) dedoTutorial->kill();
  dedoTutorial = std::make_shared<SpriteTile>(game.spritesPausa, kFilaDedo);
  dedoTutorial->tile->x = -desplazamiento;
  dedoTutorial->x = x;
  dedoTutorial->y = y;
  dedoTutorial->alpha = 0;
  if (game.MAIN) game.MAIN->addChild(dedoTutorial);
}

// Chains the demos: when the tween ends, the given step method runs with the next number. Without
// a finger nothing is queued and the chain stops; the weak pointer lets a tween outlive the level
// harmlessly.
void Nivel::moverDedo(plat::TweenProps props, double tiempo, double retardo,
                      void (Nivel::*paso)(int), int siguiente) {
  if (!dedoTutorial) return;
  std::weak_ptr<Nivel> weak = weak_from_this();
  plat::TargetTweens::add(dedoTutorial, std::move(props), tiempo, retardo, plat::Transition::Linear,
                     [weak, paso, siguiente] {
                       if (auto n = weak.lock()) ((*n).*paso)(siguiente);
                     });
}

void Nivel::pasosTutorialMoverTabla(int PASO_ANIMACION) {
  pasoTutorial = PASO_ANIMACION;
  constexpr auto paso = &Nivel::pasosTutorialMoverTabla;
  switch (PASO_ANIMACION) {
    case 0:
      // Ending through the common exit still clears the demo flag and arms the pause.
      if (!tabla_mc) return tutorialInteractivoConcluso();
      crearDedo(tabla_mc->x, tabla_mc->y, kDesplazamientoDedoTabla);
      moverDedo({.alpha = 1}, 0.5, 0, paso, 1);
      break;
    case 1:
      if (!dedoTutorial) return;
      dedoTutorial->tile->cambiarTile(1);
      moverDedo({.x = dedoTutorial->x + 200}, 0.75, 1, paso, 2);
      break;
    case 2:
      if (!dedoTutorial) return;
      // Relative to where step 1 left it: from a board at 300 the finger goes to 500 and then to
      // 200.
      moverDedo({.x = dedoTutorial->x - 300}, 1.5, 1, paso, 3);
      break;
    case 3:
      if (!dedoTutorial) return;
      dedoTutorial->tile->cambiarTile(0);
      moverDedo({.alpha = 0}, 0.5, 0.5, paso, 4);
      break;
    default: tutorialInteractivoConcluso(); break;
  }
}

void Nivel::pasosTutorialConjuros(int PASO_ANIMACION) {
  pasoTutorial = PASO_ANIMACION;
  constexpr auto paso = &Nivel::pasosTutorialConjuros;
  switch (PASO_ANIMACION) {
    case 0: {
      if (!hud || !hud->botonHechizos) return tutorialInteractivoConcluso();
      // The button's position is relative to the HUD, while the finger hangs from MAIN, hence the
      // sum.
      crearDedo(hud->x + hud->botonHechizos->x, hud->y + hud->botonHechizos->y, 0);
      moverDedo({.alpha = 1}, 0.2, 0, paso, 1);
      break;
    }
    case 1:
      if (!dedoTutorial) return;
      dedoTutorial->tile->cambiarTile(1);
      if (hud) hud->pulsadoBotonHechizos();
      if (game.MAIN) game.MAIN->addChild(dedoTutorial);  // above the list
      // List entries are 110 apart: spell 1 moves the finger down 100, spell 2 down 210.
      moverDedo({.y = dedoTutorial->y - 10 + 110.0 * tutorial_id_hechizo}, 1, 1, paso, 2);
      break;
    case 2:
      tutorialInteractivoActivado = false;
      if (flechaInteractiva) flechaInteractiva->visible = true;
      // On MOBILE the demo only points; elsewhere it also casts the spell, starting from zero
      // mana.
      if (game.system != "MOBILE") {
        mana(0);
        if (tutorial_id_hechizo != EnumID::INVOCAR_BOLA_EXTRA_HECHIZO)
          InterfazHechizos::iniciarBloqueoHechizos();
        InterfazHechizos::activarHechizo(tutorial_id_hechizo);
      }
      if (hud) hud->cerrarListaHechizos();
      // Checked only here, so the spell and the closing of the list do not depend on the finger.
      if (!dedoTutorial) return;
      dedoTutorial->tile->cambiarTile(0);
      moverDedo({.alpha = 0}, 1, 1, paso, 3);
      break;
    default: tutorialInteractivoConcluso(); break;
  }
}

// Common end of both demos, also reached when there is no board or spell button to point at.
// Pausing is armed only if it is not already.
void Nivel::tutorialInteractivoConcluso() {
  if (dedoTutorial) dedoTutorial->kill();
  dedoTutorial.reset();
  pasoTutorial = -1;
  tutorialInteractivoActivado = false;
  if (game.pausa && !game.pausa->activada) game.pausa->activarPausa();
}

}  // namespace brakmoor
