/*
 * Builds, switches and reports the menu screens. abrirPantalla names a screen and lays its
 * background, crearBoton fills it, and fundidoA fades out and then has siguienteMenu clear it
 * before the next constructor runs. The current screen lives in contenedor, where buttons are
 * looked up by name among its direct children, with no separate list to keep in step. Button and
 * fade callbacks hold a weak reference to vivo_ and do nothing once it has gone.
 */
#include "menus/Menus.h"
#include "menus/TablasMenus.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/Idioma.h"
#include "menus/AjusteEtiqueta.h"
#include "menus/BotMenus.h"
#include "platform/display/TextField.h"
#include "platform/headless/StateDump.h"

namespace brakmoor {

namespace {

using tablas_menus::empiezaPor;

constexpr int kTamTexto = 25;
// A centred label keeps this far from each side of its picture, clear of the frame; a row's
// label ends this far before its toggle or volume buttons.
constexpr double kMargenEtiqueta = 24, kMargenFila = 12;
// The lock mark's left edge in a locked button, and the gap a label keeps before it.
constexpr double kXCandado = 198, kMargenCandado = 8;

// Where each star of a level button stands, from the button's x, by stars stored.
const std::array<std::vector<int>, 4> kEstrellasX{{{}, {30}, {12, 48}, {30, -5, 65}}};

}  // namespace

Menus::Menus() : game(&Game::instance()) {
  // The lambda captures no this: it looks up the current menus at each dump, so it stays valid
  // after this object is destroyed and gives null when there is no game or no menus.
  plat::StateDump::registerSection("menus", [] {
    if (!Game::hasInstance() || !Game::instance().menus) return nlohmann::json();
    auto* m = dynamic_cast<Menus*>(Game::instance().menus.get());
    return m ? m->estadoDump() : nlohmann::json();
  });
}

Menus::~Menus() = default;

void Menus::registrar() {
  PuertoMenus::fabrica = [] { return std::make_shared<Menus>(); };
  BotMenus::registrar();
}

// Wraps f so that it runs only while vivo_ still exists. Use it for work that may be called back
// later, since f usually captures this.
Callback Menus::llamada(const std::string& op, std::function<void()> f) const {
  std::weak_ptr<const bool> vivo = vivo_;
  return Callback(this, op, [vivo, f = std::move(f)] {
    if (vivo.lock()) f();
  });
}

// ---- Buttons ------------------------------------------------------------------------------------

std::string Menus::textoBoton(const std::string& nombre) {
  // A leading "~" marks literal text that skips translation: "~Test" shows "Test".
  if (empiezaPor(nombre, "~")) return nombre.substr(1);
  // The length check guards nombre[7], the zone digit. For "mundo_03" a translation "World {0}"
  // becomes "World 3"; one without the mark is shown as it is.
  if (empiezaPor(nombre, "mundo_0") && nombre.size() >= 8) {
    std::string t = Idioma::cogerTraduccion("menu_world");
    auto p = t.find("{0}");
    if (p != std::string::npos) t.replace(p, 3, std::string(1, nombre[7]));
    return t;
  }
  return Idioma::cogerTraduccion(nombre);
}

// Makes a button, adds it to the current screen and returns it. With hayTexto it gets a fitted
// label; without, a level button gets its stars. especial 1 and 2 are option rows with the label
// to the left of the button, and 3 adds the lock mark. Names aren't checked for duplicates, and
// boton finds the first.
BotonPtr Menus::crearBoton(const std::string& nombre, int posX, int posY, uint32_t indexGrafico,
                           bool hayTexto, int especial) {
  std::weak_ptr<const bool> vivo = vivo_;
  auto b = std::make_shared<Boton>(game->spritesObjetosMenu, indexGrafico,
                                   [this, vivo](Boton& sender) {
                                     if (vivo.lock()) pulsadoBoton(sender);
                                   },
                                   nombre);
  b->x = posX;
  b->y = posY;

  if (hayTexto) {
    auto t = std::make_shared<plat::TextField>();
    t->name = "texto";
    t->selectable = false;
    plat::TextFormat f;
    f.font = game->fuente.fontName;
    f.size = kTamTexto;
    f.color = 0xFFFFFF;
    t->setTextFormat(f);
    const bool fila = especial == 1 || especial == 2;
    t->setAutoSize(fila ? plat::AutoSize::Left : plat::AutoSize::Center);
    if (especial == 1) b->x += separacion_b_opc;
    if (especial == 2) b->x += separacion_b_opc_sonido;
    t->setText(textoBoton(nombre));
    const double ancho = b->tile ? b->tile->width() : 0, alto = b->tile ? b->tile->height() : 0;
    // A label longer than its room steps its size down, then wraps, rather than run over the
    // picture's frame, the lock mark or the toggles beside it (the small test button keeps its
    // one word).
    const double xFila = especial == 1 ? -342 : -294;  // a row's label, left of its buttons
    // A label beside a lock stays centred on the button, so its room is twice the distance from
    // the centre to the lock's gap: on a picture 260 wide, 2 * (198 - 8 - 130) = 120. A plain
    // button of that width leaves 260 - 48 = 212.
    const double sitio = fila            ? -xFila - plat::TextField::kGutter - kMargenFila
                         : especial == 3 ? 2 * (kXCandado - kMargenCandado - ancho / 2)
                                         : ancho - 2 * kMargenEtiqueta;
    if (sitio >= 100) AjusteEtiqueta::ajustar(*t, sitio, AjusteEtiqueta::kTamMinimoBoton, !fila);
    // Placed only after the fitting, which can change both the width and the height of the field.
    t->x = fila ? xFila : (ancho - t->width()) / 2;
    t->y = (alto - t->height()) / 2;
    b->addChild(t);
  }

  asegurarContenedor();
  if (hayTexto) b->setTileIndex(0);
  contenedor->addChild(b);

  if (especial == 3) {
    auto candado = std::make_shared<SpriteTile>(game->spritesObjetosMenu, 14);
    candado->tile->cambiarTile(1);
    candado->x = kXCandado;
    candado->y = 21;
    candado->name = "menu-symbol-especial3";
    b->addChild(candado);
  }
  // The stars are added to the screen after the button, so they draw over it. They aren't its
  // children: moving the button later leaves them behind.
  if (!hayTexto) anadirDatos(nombre, posX, posY);
  return b;
}

BotonPtr Menus::boton(const std::string& nombre) const {
  if (!contenedor) return nullptr;
  for (auto& h : contenedor->children())
    if (auto b = std::dynamic_pointer_cast<Boton>(h); b && b->name == nombre) return b;
  return nullptr;
}

// Sets the frame of a named button, creating it without label or stars if the screen has none.
// indexGrafico counts only on creation. A coordinate of -1 means leave it as it is, so -1 can't be
// used as a real position.
void Menus::asignarIndexBoton(const std::string& nombre, uint32_t indexTile, uint32_t indexGrafico,
                              int posX, int posY) {
  auto b = boton(nombre);
  if (!b) {
    std::weak_ptr<const bool> vivo = vivo_;
    b = std::make_shared<Boton>(game->spritesObjetosMenu, indexGrafico,
                                [this, vivo](Boton& sender) {
                                  if (vivo.lock()) pulsadoBoton(sender);
                                },
                                nombre, int(indexTile));
    asegurarContenedor();
    contenedor->addChild(b);
  }
  b->setTileIndex(int(indexTile));
  if (posX != -1) b->x = posX;
  if (posY != -1) b->y = posY;
}

// SIN_FOTOGRAMA covers two cases: no such button on the screen, or a button with no fixed frame (a
// negative index).
uint32_t Menus::getIndexTileBoton(const std::string& nombre) const {
  auto b = boton(nombre);
  if (!b || b->fixedTileIndex < 0) return SIN_FOTOGRAMA;
  return uint32_t(b->fixedTileIndex);
}

void Menus::anadirDatos(const std::string& nombre, int posX, int posY) {
  if (!empiezaPor(nombre, "nivel_") || !contenedor) return;
  int estrellas = 0;
  try {
    // "nivel_203" looks up level 203; a level not in the dictionary keeps 0 stars.
    auto it = game->nivel_num_estrellas_dictionary.find(std::stoi(nombre.substr(6)));
    if (it != game->nivel_num_estrellas_dictionary.end()) estrellas = it->second;
  } catch (const std::logic_error&) {
    return;  // no number after the prefix: no stars to show
  }
  if (game->VIDEOSACTIVADOS && game->system == "PC_DEBUG") estrellas = 3;
  // The count indexes the four entries of kEstrellasX, so it must stay within 0 to 3.
  if (estrellas < 0) estrellas = 0;
  if (estrellas > 3) estrellas = 3;
  // Two stars on a button at 230, 730 stand at x 242 and 278, both at y 810.
  for (int dx : kEstrellasX[size_t(estrellas)]) {
    auto e = std::make_shared<SpriteTile>(game->spritesObjetosMenu, 8);
    e->name = "estrella";
    e->x = posX + dx;
    e->y = posY + 80;
    contenedor->addChild(e);
  }
}

void Menus::asegurarContenedor() {
  if (contenedor) return;
  contenedor = std::make_shared<plat::Sprite>();
  game->MAIN->addChild(contenedor);
}

void Menus::abrirPantalla(const std::string& nombre, const EstructuraSpritesPtr& hoja, int fila, int y) {
  pantalla = nombre;
  asegurarContenedor();
  if (!hoja) return;
  fondo_img = std::make_shared<SpriteTile>(hoja, fila);
  fondo_img->y = y;
  // Index 0 puts the background beneath anything already added to the screen.
  contenedor->addChildAt(fondo_img, 0);
}

// ---- Screen switch ------------------------------------------------------------------------------

void Menus::limpiar() {
  quitarCreditos();
  // Detaching takes the screen off the display while the members still own it, so the loop below
  // can reach its children; the members are released last.
  if (contenedor) contenedor->removeFromParent();
  if (fondo_img) fondo_img->removeFromParent();
  // The screen's buttons and animated tiles stop with it.
  if (contenedor)
    for (auto& h : std::vector(contenedor->children()))
      if (auto t = std::dynamic_pointer_cast<SpriteTile>(h)) t->kill();
  contenedor.reset();
  fondo_img.reset();
}

// The old screen is cleared first, since a constructor run before that would add its buttons to
// the container about to be dropped. An empty function just leaves no screen.
void Menus::siguienteMenu(const std::function<void()>& funcionSiguiente) {
  limpiar();
  if (funcionSiguiente) funcionSiguiente();
}

void Menus::fundidoA(const std::string& nombre, std::function<void()> constructor) {
  game->pantallaNegroIn(llamada("siguienteMenu:" + nombre, [this, nombre, constructor = std::move(constructor)] {
    // Counted when the fade's callback runs, not when the fade is requested.
    ++transiciones[nombre];
    siguienteMenu(constructor);
  }));
}

// ---- Dump ---------------------------------------------------------------------------------------

nlohmann::json Menus::estadoDump() const {
  nlohmann::json botones = nlohmann::json::array();
  nlohmann::json estrellas = nlohmann::json::array();
  nlohmann::json textos = nlohmann::json::array();
  // Text of the first text field directly inside c, or null when it has none.
  auto textoDe = [](const plat::DisplayObjectContainer& c) -> nlohmann::json {
    for (auto& h : c.children())
      if (auto t = std::dynamic_pointer_cast<plat::TextField>(h)) return t->text();
    return nullptr;
  };
  if (contenedor)
    for (auto& h : contenedor->children()) {
      // Buttons are tested first because they are containers with a text too and would otherwise
      // be listed under textos.
      if (auto b = std::dynamic_pointer_cast<Boton>(h)) {
        botones.push_back({{"name", b->name},
                           {"frame", b->fixedTileIndex < 0 ? nlohmann::json() : nlohmann::json(b->fixedTileIndex)},
                           {"x", b->x},
                           {"y", b->y},
                           {"texto", textoDe(*b)},
                           {"candado", b->getChildByName("menu-symbol-especial3") != nullptr}});
      } else if (h->name == "estrella") {
        estrellas.push_back({{"x", h->x}, {"y", h->y}});
      } else if (auto c = std::dynamic_pointer_cast<plat::DisplayObjectContainer>(h)) {
        if (auto t = textoDe(*c); !t.is_null()) textos.push_back({{"texto", t}, {"x", c->x}, {"y", c->y}});
      }
    }
  return {{"pantalla", pantalla},
          {"mundo", mundo},
          {"fondo", fondo_img && fondo_img->tile ? nlohmann::json{{"fila", fondo_img->tile->fila},
                                                                 {"y", fondo_img->y}}
                                                 : nlohmann::json()},
          {"botones", botones},
          {"estrellas", estrellas},
          {"textos", textos},
          {"dialogo", estadoDialogo()},
          {"estadoOferta", estadoOferta},
          {"transiciones", transiciones},
          {"creditos", estadoCreditos()},
          {"dialogoPedido", dialogoPedido ? nlohmann::json{{"operacion", dialogoPedido->operacion},
                                                          {"texto", dialogoPedido->texto}}
                                          : nlohmann::json()}};
}

}  // namespace brakmoor
