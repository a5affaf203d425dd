// The end chain's result: the ribbon and title, the won panel with its stars and saved best, the
// lost panel with its reason and picture, and the panel's buttons that lead to a retry, the map
// or the next level.
#include <cmath>
#include <string>

#include "core/Idioma.h"
#include "core/Sonido.h"
#include "play/Nivel.h"
#include "play/Placa.h"
#include "platform/display/TextField.h"
#include "platform/tween/TargetTweens.h"
#include "entities/Escenario.h"

namespace brakmoor {

namespace {

std::shared_ptr<plat::TextField> textoPanel(const std::string& s, double x, double y, uint32_t color) {
  auto t = std::make_shared<plat::TextField>();
  plat::TextFormat f;
  f.font = Game::instance().fuente.fontName;
  f.size = 26;
  f.color = color;
  t->selectable = false;
  t->setTextFormat(f);
  t->setAutoSize(plat::AutoSize::Left);
  t->setText(s);
  t->x = x;
  t->y = y;
  return t;
}

}  // namespace

int Nivel::mitadPantalla() const { return static_cast<int>(std::floor(game.guiSize.h / 2)); }

// Steps 1 to 4 of the end chain; step 0 hands over here once the ribbon is in.
void Nivel::transicionResultado(int ID) {
  switch (ID) {
    case 1:
      game.crearTitulo(Idioma::cogerTraduccion("level_complete"), 0, -154, pasoFinal(2));
      Sonido::stopAll(1);
      if (game.opciones_musica_activada) {
        Sonido::playFileID("musica_ganar_nivel", 2, true);
        Sonido::setChannelVolume(2, game.opciones_volumen_musica + 0.4);
      }
      break;
    case 2: mostrarPanelGanado(); break;
    case 3:
      Sonido::stopAll(1);
      game.crearTitulo(Idioma::cogerTraduccion("level_failed"), 0, -154, pasoFinal(4));
      break;
    case 4: mostrarPanelPerdido(); break;
    case 8:
    case 9: transicionScore(ID); break;
    default: break;
  }
}

plat::SpritePtr Nivel::crearPanelFinal(const std::vector<std::pair<std::string, double>>& botones) {
  auto panel = std::make_shared<plat::Sprite>();
  const double y = mitadPantalla() + 82;
  std::weak_ptr<Nivel> weak = weak_from_this();
  const std::vector<std::pair<std::string, uint32_t>> filas{{"reset", 1}, {"menu", 2}, {"siguiente", 5}};
  for (const auto& [nombre, x] : botones) {
    uint32_t fila = 1;
    for (const auto& [n, f] : filas)
      if (n == nombre) fila = f;
    auto b = std::make_shared<Boton>(game.spritesPausa, fila, [weak](Boton& sender) {
      if (auto n = weak.lock()) n->botonPulsado(sender);
    }, nombre);
    b->x = x;
    b->y = y;
    panel->addChild(b);
  }
  return panel;
}

void Nivel::mostrarPanelFinal(const plat::SpritePtr& panel) {
  panelFinal = panel;
  panel->alpha = 0;
  if (game.contenedor) game.contenedor->addChild(panel);
  plat::TargetTweens::add(panel, {.alpha = 1}, 1, 0.5, plat::Transition::EaseOutCubic);
}

void Nivel::mostrarPanelGanado() {
  const int M = mitadPantalla();
  auto panel = crearPanelFinal({{"reset", 161}, {"menu", 271}, {"siguiente", 381}});
  auto& registro = game.nivel_num_estrellas_dictionary;
  const auto previo = registro.find(game.nivel_actual);
  const bool habiaMejor = previo != registro.end();
  const int mejor = habiaMejor ? previo->second : 0;
  int mostradas = 0;
  for (int i = 1; i <= 3; ++i) {
    const double y = M - 88 + 50 * (i - 1);
    const bool conseguida = gobj->checkEstrellas(i);
    if (conseguida) {
      auto estrella = std::make_shared<SpriteTile>(game.spritesObjetosMenu, 8);
      if (estrella->tile) {
        estrella->tile->x = -estrella->tile->width() / 2;
        estrella->tile->y = -estrella->tile->height() / 2;
      }
      estrella->x = 96;
      estrella->y = y + 14;
      estrella->scaleX = estrella->scaleY = 0;
      panel->addChild(estrella);
      plat::TargetTweens::add(estrella, {.scaleX = 1, .scaleY = 1}, 0.35, 0.9 + 0.4 * mostradas);
      ++mostradas;
    }
    // The text also clears the aim it describes, so the next test moves on to the next aim.
    const std::string texto = gobj->textoEstrellas(i);
    panel->addChild(textoPanel(texto, 120, y, conseguida ? 0xFFFFFF : 0xFF0000));
  }
  if (habiaMejor && registro.count(game.nivel_actual) && mejor > registro[game.nivel_actual])
    registro[game.nivel_actual] = mejor;
  const int id = game.nivel_actual;
  if (Idioma::diccionarioActual.count("tut_msg" + std::to_string(id)) &&
      (!game.opciones_tutnorepeat_activado || !game.nivel_tut_terminado_dictionary.count(id)))
    game.nivel_tut_terminado_dictionary[id] = 1;
  game.saveGame();
  mostrarPanelFinal(panel);
}

void Nivel::mostrarPanelPerdido() {
  const int M = mitadPantalla();
  auto panel = crearPanelFinal({{"reset", 216}, {"menu", 326}});
  const bool sinMagos = Escenario::de(game).magos_array.empty();
  auto razon = textoPanel(Idioma::cogerTraduccion(sinMagos ? "level_failed_wizards" : "level_failed_lives"),
                          0, M - 108, 0xAA0000);
  razon->setAutoSize(plat::AutoSize::Center);
  razon->x = game.guiSize.w / 2 - razon->width() / 2;
  // The reason's dark red would sink into the black ribbon: it stands on a parchment band.
  panel->addChild(crearPlaca(razon->x - 18, razon->y - 6, razon->width() + 36, razon->height() + 12,
                             kPlacaPergamino));
  panel->addChild(razon);
  auto dibujo = std::make_shared<SpriteTile>(sinMagos ? game.spritesMago : game.spritesTablaPorteadores,
                                             sinMagos ? 0 : 1);
  if (dibujo->tile) {
    dibujo->tile->x = -dibujo->tile->width() / 2;
    dibujo->tile->y = -dibujo->tile->height() / 2;
    ParametrosAnimacion p;
    p.intervalo = 0.12;
    p.repeticiones = 1;
    p.killOnEnd = false;
    dibujo->tile->animar(sinMagos ? std::vector<int>{5, 5, 5, 5, 5, 5, 6, 7, 8, 9, 10}
                                  : std::vector<int>{0, 0, 0, 0, 0, 0, 7, 8, 9},
                         p);
  }
  dibujo->scaleX = dibujo->scaleY = 1.5;
  dibujo->x = 320;
  dibujo->y = M - 12;
  panel->addChild(dibujo);
  mostrarPanelFinal(panel);
}

void Nivel::botonPulsado(Boton& sender) {
  const std::string nombre = sender.name;
  const int paso = nombre == "reset" ? 5 : nombre == "menu" ? 6 : nombre == "siguiente" ? 7 : -1;
  if (paso < 0 || !panelFinal) return;
  // One choice per panel: a second press during the fade would tear the level down twice.
  std::vector<BotonPtr> botones;
  for (auto& hijo : panelFinal->children())
    if (auto b = std::dynamic_pointer_cast<Boton>(hijo)) {
      b->disabled = true;
      botones.push_back(b);
    }
  panelFinal.reset();
  std::weak_ptr<Nivel> weak = weak_from_this();
  game.pantallaNegroIn(Callback(this, "transicionFinalNivel", [weak, paso, botones] {
    // The buttons go with their pointer reactions once the screen is black.
    for (auto& b : botones) b->kill();
    if (auto n = weak.lock()) n->transicionFinalNivel(paso);
  }));
}

void Nivel::mostrarCreditos() {
  // A game without its menus has no credits: the campaign's end leads back to the map.
  if (auto menus = game.menus) menus->mostrarCreditos();
  else volverAlMapa();
}

}  // namespace brakmoor
