/*
 * Shows the open spells list, charges mana for the spell pressed and carries the spell out.
 * ponerIconoHechizos fills the level's contenedorHechizos with buttons and installs the close
 * listeners; a button leads to pulsadoHechizo, which pays, starts the lock and calls
 * activarHechizo, and despulsadoBotonHechizos takes the list down and resumes play. The Hud drops
 * its list on closing, so callbacks hold weak pointers and handlers keep the object alive while
 * they run. The lock lives in the level, as hechizo_activo and a named timer, so the static
 * functions can end it with no list open.
 */
#include "play/InterfazHechizos.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/EnumID.h"
#include "core/Fotograma.h"
#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Utils.h"
#include "entities/BloqueHielo.h"
#include "entities/Bola.h"
#include "entities/BossCasilla.h"
#include "entities/Enemigo.h"
#include "entities/Escenario.h"
#include "entities/Mago.h"
#include "entities/OrcoFantasma.h"
#include "platform/display/TextField.h"
#include "platform/headless/StateDump.h"
#include "play/Nivel.h"

namespace brakmoor {

namespace {
constexpr int kFilaFranjaExpandida = 17;
constexpr int kFilaFranjaCompacta = 18;
constexpr int kFilaIconoMana = 16;
constexpr int kTamanoTexto = 25;
constexpr uint32_t kColorCaro = 0xAF0303;
constexpr uint32_t kColorAlcanzable = 0x000000;
// The mana at which the arrow appears. Nivel::mana tests the same 200 as a literal, so the two
// have to change together.
constexpr int kManaFlecha = 200;

// The field sizes itself to its text, and ponerIconoHechizos places the cost, crystal and name
// from that measured width and height.
std::shared_ptr<plat::TextField> texto(const std::string& t, uint32_t color) {
  auto f = std::make_shared<plat::TextField>();
  plat::TextFormat formato;
  formato.font = Game::instance().fuente.fontName;
  formato.size = kTamanoTexto;
  formato.color = color;
  f->selectable = false;
  f->setTextFormat(formato);
  f->setAutoSize(plat::AutoSize::Left);
  f->setText(t);
  return f;
}

// Only shows the arrow, never hides it. While a spell is being taught any amount of mana will do;
// otherwise it takes 200.
void mostrarFlecha(Nivel& n) {
  if (n.flechaInteractiva && (n.tutorial_id_hechizo != 0 || n.mana() >= kManaFlecha))
    n.flechaInteractiva->visible = true;
}
}  // namespace

// The index is the slot: ponerIconoHechizos works out each button's height from it. Metal, slot 0,
// has neither button name nor row, so the list starts at slot 1.
const std::array<InterfazHechizos::Hechizo, 6>& InterfazHechizos::HECHIZOS() {
  static const std::array<Hechizo, 6> h{{
      {EnumID::METAL_HECHIZO, nullptr, -1, COSTE_BOLA_METAL},
      {EnumID::INVOCAR_BOLA_EXTRA_HECHIZO, "spell_extra_sphere", 12, COSTE_INVOCAR_BOLA_EXTRA},
      {EnumID::FUEGO_HECHIZO, "spell_fire_sphere", 11, COSTE_BOLA_FUEGO},
      {EnumID::HIELO_HECHIZO, "spell_ice_sphere", 10, COSTE_BOLA_HIELO},
      {EnumID::RAYO_HECHIZO, "spell_electric_sphere", 9, COSTE_BOLA_RAYO},
      {EnumID::PROYECTIL_MAGICO_HECHIZO, "spell_magic_arrow", 8, COSTE_PROYECTIL_MAGICO},
  }};
  return h;
}

// The result points into the static table and stays valid after the list closes. The null test
// comes first because metal has no name to compare with.
const InterfazHechizos::Hechizo* InterfazHechizos::hechizoDeBoton(const std::string& nombre) {
  for (const auto& h : HECHIZOS())
    if (h.boton && nombre == h.boton) return &h;
  return nullptr;
}

InterfazHechizos::InterfazHechizos() : game(Game::instance()) {}

InterfazHechizos::~InterfazHechizos() = default;

// ---- Damage tables ------------------------------------------------------------------------------

// ---- The list -----------------------------------------------------------------------------------

bool InterfazHechizos::demoEnCurso() {
  // While this holds, pulsadoHechizo casts nothing and despulsadoBotonHechizos leaves the list
  // open. hasInstance is asked first so that the dump and other static callers can run without a
  // game.
  auto* n = Game::hasInstance() ? Game::instance().nivel.get() : nullptr;
  return n && Game::instance().EXTRASACTIVADOS && n->tutorialInteractivoActivado &&
         n->tutorial_id_hechizo != 0;
}

// Needs an instance owned by a shared_ptr, for weak_from_this. Calling it with a list already open
// replaces the old container and buttons.
void InterfazHechizos::ponerIconoHechizos() {
  auto* n = game.nivel.get();
  if (!n || !game.MAIN) return;
  if (n->hud) n->hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_ABIERTO);
  if (n->contenedorHechizos) n->contenedorHechizos->removeFromParent();
  n->contenedorHechizos = std::make_shared<plat::Sprite>();
  game.MAIN->addChild(n->contenedorHechizos);
  botones.clear();

  // Level 0, the test level, and the debug system offer every button whatever has been won.
  const bool todos = game.nivel_actual == 0 || game.system == "PC_DEBUG";
  const bool expandido = game.opciones_expandedmode_activado;
  const bool derecha = game.opciones_magicbright_activado;
  const double anchoPantalla = game.guiSize.w > 0 ? game.guiSize.w : Configuracion::WIDTHAPP;
  // The buttons are kept in botones and their handlers refer to this object; a strong capture
  // would form a cycle that keeps both alive.
  std::weak_ptr<InterfazHechizos> weak = weak_from_this();

  for (size_t i = 1; i < HECHIZOS().size(); ++i) {
    const auto& h = HECHIZOS()[i];
    const bool ganado = game.nivel_id_hechizos_conseguidos_dictionary.count(h.id) != 0;
    // The magic bolt is offered even when it has not been won. The next test narrows the list to
    // the spell being taught, if there is one.
    if (!todos && !ganado && h.id != EnumID::PROYECTIL_MAGICO_HECHIZO) continue;
    if (n->tutorial_id_hechizo != 0 && n->tutorial_id_hechizo != h.id) continue;

    auto boton = std::make_shared<Boton>(
        game.spritesPausa, static_cast<uint32_t>(h.fila),
        [weak](Boton& b) {
          if (auto self = weak.lock()) self->pulsadoHechizo(b);
        },
        h.boton, -1, 1);
    auto franja = Tile::crear(game.spritesPausa, expandido ? kFilaFranjaExpandida : kFilaFranjaCompacta);
    // Index 0 puts the strip beneath the button's own picture. The strip's size is the row's size
    // in the layout that follows.
    boton->addChildAt(franja, 0);
    if (!expandido) boton->setBaseIndex(3);
    const double anchoBoton = franja->width(), altoBoton = franja->height();
    auto& imagen = boton->tile;

    // The same comparison decides the cast, so a price in black can be paid: 80 mana is enough for
    // a cost of 80. The cost is made signed to keep the comparison from turning mana unsigned.
    const bool caro = n->mana() < static_cast<int32_t>(h.coste);
    const uint32_t color = caro ? kColorCaro : kColorAlcanzable;
    auto coste = texto(std::to_string(h.coste), color);
    auto icono = Tile::crear(game.spritesPausa, kFilaIconoMana);
    std::shared_ptr<plat::TextField> nombre;
    if (expandido) nombre = texto(Idioma::cogerTraduccion(h.boton), color);
    const double yTexto = altoBoton / 2 - coste->height() / 2;
    coste->y = yTexto;
    if (nombre) nombre->y = yTexto;
    icono->y = (altoBoton - icono->height()) / 2;
    // A cost under 100 has two digits instead of three, and the crystal is nudged 2 or 3 pixels to
    // suit the narrower number.
    const bool barato = h.coste < 100;

    // Expanded list on the left edge, laid out inwards from the picture at the strip's right end.
    // With a strip 300 wide, a picture of 60 and a cost of 30, the picture is at 240 and the cost
    // at 240 - 30 - 5 = 205.
    if (expandido && !derecha) {
      boton->x = 0;
      imagen->x = anchoBoton - imagen->width();
      coste->x = imagen->x - coste->width() - 5;
      icono->x = coste->x - icono->width() + (barato ? 2 : 0);
      nombre->x = 24;
      franja->cambiarTile(1);
    } else if (expandido) {
      // The mirror image: the strip ends flush with the right edge of the screen, the picture is
      // at its left end and the name is measured back from its right end.
      boton->x = anchoPantalla - anchoBoton;
      imagen->x = 0;
      coste->x = imagen->width() + 5;
      icono->x = coste->x + coste->width() - 1 - (barato ? 3 : 0);
      nombre->x = anchoBoton - nombre->width() - 19;
      franja->cambiarTile(0);
    } else if (!derecha) {
      // The compact layouts have no name field, so nombre is null here and must not be touched.
      boton->x = 0;
      imagen->x = 0;
      coste->x = imagen->width() - 2;
      icono->x = coste->x + coste->width();
      franja->cambiarTile(0);
    } else {
      boton->x = anchoPantalla - anchoBoton;
      imagen->x = anchoBoton - imagen->width();
      coste->x = imagen->x - coste->width() + 2;
      icono->x = coste->x - icono->width() - 5;
      franja->cambiarTile(1);
    }
    // Slots are counted up from the bottom of the play area, so a spell left out leaves its gap.
    // With a strip 48 high, slot 5 is 60 + 16 = 76 above AREA_Y2 and slot 1 is 5 * 60 + 16 = 316
    // above it.
    boton->y = game.AREA_Y2 - (6.0 - static_cast<double>(i)) * (altoBoton + 12) - 16;
    boton->addChild(icono);
    boton->addChild(coste);
    if (nombre) boton->addChild(nombre);
    n->contenedorHechizos->addChild(boton);
    botones.push_back(boton);
  }

  // The close rules.
  auto s = Fotograma::stage();
  if (!s) return;
  auto cerrar = [weak](plat::Event& e) {
    if (auto self = weak.lock()) self->despulsadoBotonHechizos(&e);
  };
  // Without the smart option the next release anywhere on the stage closes the list, so one press
  // can open it, slide to a spell and let go. With it the list survives releases and a press on
  // contenedor closes it.
  if (!game.opciones_smartmagicb_activado) {
    cierre_ = s->addEventListener(plat::EventType::MouseUp, {this, "despulsadoBotonHechizos"}, cerrar);
  } else if (game.contenedor) {
    cierre_ = game.contenedor->addEventListener(plat::EventType::MouseDown,
                                                {this, "despulsadoBotonHechizos"}, cerrar);
  }
  if (game.system == "PC_DEBUG" || game.system == "PC_RELEASE" || game.isAndroid) {
    tecla_ = s->addEventListener(plat::EventType::KeyDown, {this, "teclaHechizos"}, [weak](plat::Event& e) {
      auto self = weak.lock();
      if (!self) return;
      if (e.keyCode == plat::keys::SPACE || (self->game.isAndroid && e.keyCode == plat::keys::MENU))
        self->despulsadoBotonHechizos(&e);
    });
  }
}

// Called early in the close, so that no later release or key reaches a list that is already being
// taken down.
void InterfazHechizos::quitarListeners() {
  cierre_.reset();
  tecla_.reset();
}

void InterfazHechizos::despulsadoBotonHechizos(plat::Event*) {
  // Resetting the Hud's interfazH at the end may release the last owner; this copy keeps the
  // object alive until the function returns.
  auto keep = shared_from_this();
  auto* n = game.nivel.get();
  // A missing container means the list is already closed, which makes a second close harmless.
  if (!n || !n->contenedorHechizos) return;
  if (demoEnCurso()) return;
  quitarListeners();
  game.pantallaNegroOut({}, 0, 0);
  n->contenedorHechizos->removeFromParent();
  n->contenedorHechizos.reset();
  botones.clear();
  // A cast that has just started the lock has put the button on its unavailable frame, and closing
  // must not overwrite that.
  if (n->hud && !n->hechizo_activo) n->hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_LISTO);
  n->reanudarJuego();
  if (n->hud) {
    n->hud->botonHudPulsado = false;
    if (n->hud->botonPausa) n->hud->botonPausa->botonOverCambiarEstado(true);
  }
  mostrarFlecha(*n);
  // The identity test leaves a different list alone if the Hud already holds one.
  if (n->hud && n->hud->interfazH.get() == this) n->hud->interfazH.reset();
}

// ---- Casting ------------------------------------------------------------------------------------

void InterfazHechizos::pulsadoHechizo(Boton& sender) {
  // With the smart option the call at the end closes the list and may drop its last owner while
  // this handler is still running.
  auto keep = shared_from_this();
  auto* n = game.nivel.get();
  if (!n || demoEnCurso()) return;
  const auto* h = hechizoDeBoton(sender.name);
  if (h && n->mana() >= static_cast<int32_t>(h->coste)) {
    if (n->flechaInteractiva) n->flechaInteractiva->visible = false;
    // Payment has to precede the lock, because Nivel::mana ignores writes while hechizo_activo is
    // set. With 150 mana, the fire sphere at 120 leaves 30.
    n->mana(n->mana() - static_cast<int32_t>(h->coste));
    // The extra ball starts no lock, so it can be cast again for as long as the mana lasts.
    if (h->id != EnumID::INVOCAR_BOLA_EXTRA_HECHIZO) iniciarBloqueoHechizos();
    activarHechizo(h->id);
    // Ends the teaching of this spell before the list closes, so mostrarFlecha goes back to asking
    // for 200 mana.
    n->tutorial_id_hechizo = 0;
    n->gobj->info_hechizosLanzados += 1;
    game.customTrace("Contador num Hechizos:", std::to_string(n->gobj->info_hechizosLanzados), 20);
  }
  // The fixed menu closes on every release over a spell button; the other mode closes on the
  // stage's release, which follows this one.
  if (game.opciones_smartmagicb_activado) despulsadoBotonHechizos();
}

void InterfazHechizos::iniciarBloqueoHechizos() {
  auto& game = Game::instance();
  auto* n = game.nivel.get();
  if (!n) return;
  n->hechizo_activo = true;
  if (n->hud) n->hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_NO_DISPONIBLE);
  // The timer counts frames: at 60 frames a second, ten seconds are 600. Its callback captures
  // nothing, so it works after the list that started it has gone, and its name is how
  // estadoHechizos finds it.
  n->multiTimer.addTimer(static_cast<uint32_t>(
                             std::trunc((game.STAGE ? game.STAGE->frameRate() : Tile::frameRate) *
                                        Game::NSEGUNDOSHECHIZOS)),
                         Callback(&game, "finDeTiempoSinHechizos", [] { finDeTiempoSinHechizos(); }),
                         "finDeTiempoSinHechizos");
}

void InterfazHechizos::finDeTiempoSinHechizos() {
  auto* n = Game::hasInstance() ? Game::instance().nivel.get() : nullptr;
  // Does nothing when the level has gone or the lock has already ended.
  if (!n || !n->hechizo_activo) return;
  n->hechizo_activo = false;
  if (n->hud) n->hud->frameBotonHechizos(Hud::FRAME_HECHIZOS_LISTO);
  if (n->flechaInteractiva && n->mana() >= kManaFlecha) n->flechaInteractiva->visible = true;
}

// Checks neither mana nor lock; pulsadoHechizo does that before calling.
void InterfazHechizos::activarHechizo(int id_hechizo) {
  auto* n = Game::hasInstance() ? Game::instance().nivel.get() : nullptr;
  if (!n) return;
  if (id_hechizo == EnumID::PROYECTIL_MAGICO_HECHIZO) {
    hechizoProyectilMagico();
  } else if (id_hechizo == EnumID::INVOCAR_BOLA_EXTRA_HECHIZO) {
    hechizoInvocarBola();
  } else {
    // Walks a copy, so a ball that joins or leaves n->bolas while the spell takes effect cannot
    // invalidate the loop.
    for (auto& b : std::vector<BolaPtr>(n->bolas))
      if (b) b->activarHechizo(id_hechizo);
  }
}

void InterfazHechizos::hechizoInvocarBola() {
  auto& game = Game::instance();
  auto* n = game.nivel.get();
  if (!n || !n->tabla_mc || !game.MAIN) return;
  auto bola = std::make_shared<Bola>();
  // This ball skips the launcher that Nivel::crearBola starts on the paddle.
  bola->enTabla = false;
  bola->x = n->tabla_mc->x;
  bola->y = n->tabla_mc->y - 32;
  n->bolas.push_back(bola);
  bola->direccion(bola->direccion() - Utils::aleatorio(20, 160));
  // Taking the paddle's own index puts the ball directly beneath it; with the paddle outside MAIN
  // the ball goes on top.
  const int indice = n->tabla_mc->parent() == game.MAIN.get()
                         ? game.MAIN->getChildIndex(n->tabla_mc.get())
                         : game.MAIN->numChildren();
  game.MAIN->addChildAt(bola, indice);
}

// Exclusions come first, and an enemy that none of them catches is accepted. A BossCasilla needs
// both of its flags; Nivel::colocarObjeto sets the first for the one in cell 22.
bool InterfazHechizos::esObjetivoProyectilMagico(const Objeto& o) {
  if (!dynamic_cast<const Enemigo*>(&o)) return false;
  if (o.golpes() == -1 || o.canalizandoEnergiaBoss2()) return false;
  if (auto* f = dynamic_cast<const OrcoFantasma*>(&o); f && f->esEtereo) return false;
  if (auto* c = dynamic_cast<const BossCasilla*>(&o))
    return c->esObjetivoProyectilMagico && c->esVulnerableALaMagia;
  return true;
}

// Each free wizard takes the nearest free target, or takes over one it is nearer to than its
// holder, who then searches again. If A is 50 from a target and B is 30, A pairs first, B
// displaces it and the loop goes back to A. A takeover strictly lowers a pair's distance and no
// pair is removed, so the loop ends.
std::vector<InterfazHechizos::Pareja> InterfazHechizos::emparejarMagosObjetivos() {
  auto& game = Game::instance();
  const auto magos = Escenario::de(game).magos_array;
  const auto& grid = Escenario::de(game).escenario_array;
  struct P {
    int celda, mago;
    double d;
  };
  std::vector<P> parejas;
  // For each wizard, the index of its pair, or -1 while it is free. It must stay in step with the
  // mago field of the pairs.
  std::vector<int> parejaDe(magos.size(), -1);
  auto parejaDeCelda = [&](int c) -> int {
    for (size_t k = 0; k < parejas.size(); ++k)
      if (parejas[k].celda == c) return static_cast<int>(k);
    return -1;
  };
  size_t i = 0;
  while (i < magos.size()) {
    // Going back to a displaced wizard makes the loop pass again over wizards already paired; they
    // are skipped here.
    if (parejaDe[i] >= 0 || !magos[i]) {
      ++i;
      continue;
    }
    const auto& m = *magos[i];
    int mejor = -1;
    double mejorD = 99999;
    bool relevo = false;
    for (int c = static_cast<int>(grid.size()) - 1; c >= 0; --c) {
      const auto& o = grid[static_cast<size_t>(c)];
      if (!o || !esObjetivoProyectilMagico(*o)) continue;
      // Horizontal distance plus height above the wizard, not a straight line: a target 100 to the
      // side and 300 above counts 400.
      const double d = std::abs(o->x - m.x) + (m.y - o->y);
      const int k = parejaDeCelda(c);
      if (k >= 0) {
        // Strictly less, so on a tie the holder keeps its target. A takeover ends the scan at
        // once, without looking at the remaining cells.
        if (d < parejas[static_cast<size_t>(k)].d) {
          const int desplazado = parejas[static_cast<size_t>(k)].mago;
          parejas[static_cast<size_t>(k)].mago = static_cast<int>(i);
          parejas[static_cast<size_t>(k)].d = d;
          parejaDe[i] = k;
          parejaDe[static_cast<size_t>(desplazado)] = -1;
          i = static_cast<size_t>(desplazado);
          relevo = true;
          break;
        }
      } else if (d < mejorD) {
        mejor = c;
        mejorD = d;
      }
    }
    if (relevo) continue;
    if (mejor >= 0) {
      parejaDe[i] = static_cast<int>(parejas.size());
      parejas.push_back({mejor, static_cast<int>(i), mejorD});
    }
    ++i;
  }
  std::vector<Pareja> r;
  for (const auto& p : parejas)
    r.push_back({grid[static_cast<size_t>(p.celda)], magos[static_cast<size_t>(p.mago)], p.d});
  return r;
}

void InterfazHechizos::hechizoProyectilMagico() {
  // p.mago is not null, since empty wizard entries are skipped in the pairing, and each pair
  // shares ownership of its target during the call.
  for (auto& p : emparejarMagosObjetivos()) p.mago->cargarProyectil(p.objetivo);
}

// ---- Dump ---------------------------------------------------------------------------------------

nlohmann::json InterfazHechizos::estadoHechizos() {
  auto* n = Game::hasInstance() ? Game::instance().nivel.get() : nullptr;
  if (!n) return nlohmann::json();
  auto& game = Game::instance();
  nlohmann::json ganados = nlohmann::json::array();
  // Only entries with a non-zero value count as won in the dump.
  for (auto& [id, v] : game.nivel_id_hechizos_conseguidos_dictionary)
    if (v) ganados.push_back(id);
  nlohmann::json j = {{"mana", n->mana()},
                      {"hechizo_activo", n->hechizo_activo},
                      {"listaAbierta", n->contenedorHechizos != nullptr},
                      {"tutorial_id_hechizo", n->tutorial_id_hechizo},
                      {"hechizosGanados", ganados}};
  auto t = n->multiTimer.getTimer("finDeTiempoSinHechizos");
  // Null when no lock timer exists, which tells it apart from a timer with 0 frames left.
  j["bloqueoFramesRestantes"] = t ? nlohmann::json(t->getFramesLeft()) : nlohmann::json();
  nlohmann::json lista = nlohmann::json::array();
  if (n->hud && n->hud->interfazH)
    for (auto& b : n->hud->interfazH->botones) lista.push_back({{"nombre", b->name}, {"x", b->x}, {"y", b->y}});
  j["botones"] = lista;
  return j;
}

void InterfazHechizos::registrarEstado() {
  plat::StateDump::registerSection("hechizos", [] { return estadoHechizos(); });
}

}  // namespace brakmoor
