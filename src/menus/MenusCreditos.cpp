// The credits: six sections scroll up over the credits music while the studio block rises with
// them and stops a little below the middle of the screen; any release leaves for the main menu.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "core/Idioma.h"
#include "core/Sonido.h"
#include "menus/AjusteEtiqueta.h"
#include "menus/Menus.h"
#include "platform/display/TextField.h"
#include "platform/tween/TargetTweens.h"

namespace brakmoor {

namespace {

constexpr double kDuracion = 40;  // seconds of scrolling
constexpr double kSeparacion = 100;  // between a section's last name and the next section
constexpr double kBajoFinal = 100;   // the studio block stops this far below the middle
constexpr const char* kFotoBoss = "fotoBoss";
// A section title keeps this far from each side of the screen, stepping its size down to the
// floor below when it would not.
constexpr double kMargenTitulo = 16;
constexpr int kTamMinimoTitulo = 32;

struct Apartado {
  const char* titulo;  // language key
  std::vector<std::string> nombres;
};

// Names stand as shown, in every language.
const std::array<Apartado, 7>& apartados() {
  // Built on the first call and kept, so references into it stay valid. Entries 0 to 5 scroll in
  // the credits layer; entry 6 is the studio block.
  static const std::array<Apartado, 7> tabla{{
      {"menu_credits_h1",
       {"The Brakmoor developers", "SDL2 (zlib licence)", "nlohmann-json (MIT licence)",
        "CLI11 (BSD 3-clause licence)", "fmt (MIT licence)", "GoogleTest (BSD 3-clause licence)"}},
      {"menu_credits_h2",
       {"The Brakmoor developers", "SDL2_image (zlib licence)", "FreeType (FreeType licence)"}},
      {"menu_credits_h3", {"The Brakmoor developers", "SDL2_mixer (zlib licence)"}},
      {"menu_credits_h4",
       {"The Brakmoor translators", "GNU Unifont (GPL 2+ / OFL 1.1)", "SDL2_ttf (zlib licence)"}},
      {"menu_credits_h5", {"The Brakmoor testers", "Everyone who played the early builds"}},
      {"menu_credits_h6", {"The players of Brakmoor", "Thank you for playing!"}},
      {"menu_credits_h7", {"The Brakmoor project", "and its contributors"}},
  }};
  return tabla;
}

std::shared_ptr<plat::TextField> texto(const std::string& fuente, int tamano, const std::string& s) {
  auto t = std::make_shared<plat::TextField>();
  t->selectable = false;
  plat::TextFormat f;
  f.font = fuente;
  f.size = tamano;
  f.color = 0xFFFFFF;
  t->setTextFormat(f);
  t->setAutoSize(plat::AutoSize::Left);
  t->setText(s);
  return t;
}

}  // namespace

void Menus::mostrarCreditos() {
  Game& g = *game;
  const double H = g.guiSize.h;
  pantalla = "mostrarCreditos";

  Sonido::stopChannel(0);
  if (!Sonido::channelIsPlaying(1) && g.opciones_musica_activada) {
    Sonido::playFileID("musica_creditos", 1, true);
    Sonido::setChannelVolume(1, g.opciones_volumen_musica);
  }

  asegurarContenedor();
  quitarCreditos();
  contenedorCreditosEstudio = std::make_shared<plat::Sprite>();
  contenedorCreditos = std::make_shared<plat::Sprite>();
  contenedor->addChild(contenedorCreditosEstudio);
  contenedor->addChild(contenedorCreditos);
  contenedorCreditos->y = H;

  std::weak_ptr<const bool> vivo = vivo_;
  auto salir = [this, vivo](plat::Event&) {
    if (vivo.lock()) botonSalirCreditosPulsado();
  };
  if (g.STAGE)
    salirCreditosEscenario_ = g.STAGE->addEventListener(plat::EventType::MouseUp,
                                                        {this, "botonSalirCreditosPulsado"}, salir);
  salirCreditosCapa_ = contenedorCreditos->addEventListener(plat::EventType::MouseUp,
                                                            {this, "botonSalirCreditosPulsado"}, salir);

  double pos = 0;
  for (int i = 0; i < 6; ++i) {
    const Apartado& a = apartados()[size_t(i)];
    pos = insertarCredito(i, Idioma::cogerTraduccion(a.titulo), a.nombres, uint32_t(pos)) + kSeparacion;
  }
  const Apartado& estudio = apartados()[6];
  insertarCredito(6, Idioma::cogerTraduccion(estudio.titulo), estudio.nombres, uint32_t(pos));

  // Both layers travel H + (credits height) + 20 in the same time, so they keep their distance.
  const double altoCreditos = contenedorCreditos->height();
  const double altoEstudio = contenedorCreditosEstudio->height();
  const double final = H / 2 + kBajoFinal;
  contenedorCreditosEstudio->y = H + altoCreditos + 20 - altoEstudio + final;
  plat::TargetTweens::add(contenedorCreditos, {.y = -altoCreditos - 20}, kDuracion);
  plat::TargetTweens::add(contenedorCreditosEstudio, {.y = -altoEstudio + final}, kDuracion);

  g.pantallaNegroOut();
}

double Menus::insertarCredito(int apartado, const std::string& titulo,
                              const std::vector<std::string>& nombres, uint32_t posY) {
  Game& g = *game;
  const double W = Game::WIDTHAPP;
  const bool estudio = apartado == 6;
  auto& capa = estudio ? contenedorCreditosEstudio : contenedorCreditos;

  auto t = texto(g.fuente.fontName, 48, titulo);
  AjusteEtiqueta::ajustar(*t, W - 2 * kMargenTitulo, kTamMinimoTitulo, true);
  t->x = W / 2 - t->width() / 2;

  // The studio layer's height is measured from its top at 0.
  if (apartado == 0) {
    auto vacio = texto(g.fuente.fontName, 48, "empty");
    vacio->visible = false;
    contenedorCreditosEstudio->addChild(vacio);
  }

  SpriteTilePtr foto;
  if (estudio && g.imgCredits) {
    foto = std::make_shared<SpriteTile>(g.imgCredits, 0, 1);
  } else if (!estudio && g.spritesBoss && g.checkPlayerHasFinishedTheGame()) {
    foto = std::make_shared<SpriteTile>(g.spritesBoss, apartado);
    foto->name = kFotoBoss;
  }
  if (foto) {
    foto->x = W / 2 - foto->width() / 2;
    foto->y = posY;
    capa->addChild(foto);
    t->y = foto->y + foto->height() + 20;
  } else {
    t->y = posY + 20.0;
  }
  capa->addChild(t);

  double fondo = t->y + t->height();
  for (size_t i = 0; i < nombres.size(); ++i) {
    auto n = texto(g.fuente.fontName, 28, nombres[i]);
    n->x = W / 2 - n->width() / 2;
    n->y = t->y + t->height() + 5 + (n->height() + 5) * double(i);
    capa->addChild(n);
    fondo = n->y + n->height();
  }
  return fondo;
}

void Menus::botonSalirCreditosPulsado() {
  if (!salirCreditosEscenario_ && !salirCreditosCapa_) return;  // already leaving
  salirCreditosEscenario_.reset();
  salirCreditosCapa_.reset();
  Game& g = *game;
  if (g.RELEASE_TO_MANUFACTURING == 1 || g.version.rfind("v0", 0) != 0) g.MAIN->version_txt->visible = false;
  // A tap during the fade-in holds the cover where it is, so the fade to black goes on from there
  // instead of the cover vanishing under it.
  if (g.contenedor) plat::TargetTweens::removeAll(g.contenedor.get());
  g.pantallaNegroIn(llamada("pantallaActivarBannerGoto", [this] {
    pantallaActivarBannerGoto([this] { gotoMenuPrincipal(); });
  }));
}

void Menus::pantallaActivarBannerGoto(const std::function<void()>& irA) {
  // The screen settings change before the next builder runs, because gotoMenuPrincipal places its
  // background from the height and banner. A null irA leaves the screen as it is.
  if (game->system == "MOBILE") game->checkScreenSettings(true, false);
  if (irA) siguienteMenu(irA);
}

void Menus::quitarCreditos() {
  salirCreditosEscenario_.reset();
  salirCreditosCapa_.reset();
  for (auto* capa : {&contenedorCreditos, &contenedorCreditosEstudio}) {
    if (!*capa) continue;
    plat::TargetTweens::removeAll(capa->get());
    for (auto& h : std::vector((*capa)->children()))
      if (auto s = std::dynamic_pointer_cast<SpriteTile>(h)) s->kill();
    (*capa)->removeFromParent();
    capa->reset();
  }
}

nlohmann::json Menus::estadoCreditos() const {
  // Both layers are needed for a report; otherwise the dump gets a JSON null.
  if (!contenedorCreditos || !contenedorCreditosEstudio) return nullptr;
  auto capa = [](const plat::Sprite& c) {
    return nlohmann::json{{"x", c.x}, {"y", c.y}, {"height", c.height()}};
  };
  bool bosses = false;
  for (auto& h : contenedorCreditos->children()) bosses = bosses || h->name == kFotoBoss;
  return {{"contenedorCreditos", capa(*contenedorCreditos)},
          {"contenedorCreditosEstudio", capa(*contenedorCreditosEstudio)},
          {"bosses", bosses}};
}

}  // namespace brakmoor
