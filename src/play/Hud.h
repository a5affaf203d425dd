#pragma once
// The bar at the bottom of the play screen: reinforcements left, clock, lives and mana, the two
// aim slots, the pause and spells buttons, and the boss's life bar.
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "core/Boton.h"
#include "core/SpriteTile.h"
#include "core/TextoContador.h"
#include "platform/display/Event.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace brakmoor {

class Game;
class InterfazHechizos;

class Hud : public SpriteTile {
 public:
  static constexpr int FONT_SIZE = TextoContador::TAMANO;
  static constexpr int FRAME_HECHIZOS_LISTO = 0;
  static constexpr int FRAME_HECHIZOS_ABIERTO = 1;
  static constexpr int FRAME_HECHIZOS_NO_DISPONIBLE = 2;

  Hud();
  ~Hud() override;

  SpriteTilePtr botonHechizos;
  BotonPtr botonPausa;
  std::shared_ptr<plat::TextField> refuerzos_txt;
  std::shared_ptr<plat::TextField> tiempo_txt;
  std::shared_ptr<plat::TextField> vidas_txt;
  std::shared_ptr<plat::TextField> mana_txt;
  // The mana counter's plate and crystal, with the mana counter.
  std::shared_ptr<plat::Shape> placaMana;
  TilePtr iconoMana;
  bool botonHudPulsado = false;
  std::shared_ptr<InterfazHechizos> interfazH;
  uint32_t heightBarraVida = 0;
  TilePtr barraVidaBossDecorado;
  std::shared_ptr<plat::Shape> barraVidaBossPorcentaje;
  Game& game;

  // Whether a level in this run shows the spells button and the mana counter.
  static bool conHechizos();

  void pulsadoPausa(Boton& sender);
  void pulsadoBotonHechizos(plat::Event* event = nullptr);
  void pulsadoBotonHechizosKey(plat::Event& event);
  void crearBarraVidaBoss();
  // The fill's horizontal scale: the boss's life over its life at creation.
  void actualizarVidaBoss(double vidaBoss, double vidaBossInicial);
  // Closes the open spells list (the pause screen opens over it).
  void cerrarListaHechizos();
  void kill() override;

  // Writes one counter and keeps it centred 50 pixels right of its x.
  static void escribir(plat::TextField& campo, const std::string& texto);
  // The frame the spells button shows, or -1 without one.
  int frameBotonHechizos() const;
  void frameBotonHechizos(int frame);

  nlohmann::json estadoDump() const;

 private:
  // The spells button's press and its key; kill and the destructor drop them.
  plat::Connection pulsacion_, tecla_;
  std::shared_ptr<plat::TextField> contador(double x, double y, const std::string& texto);
  void ponerPlacaMana();
};

using HudPtr = std::shared_ptr<Hud>;

}  // namespace brakmoor
