// A challenge's end panel in this process, reached from the challenges screen by presses: the
// retry starts the same challenge again, the map leads back to the challenges screen.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "EscenaMenus.h"

namespace prueba = brakmoor::prueba;

namespace {

using Estado = brakmoor::Nivel::EstadoJuego;

struct Salida {
  int desafio;
  const char* boton;
  int x;  // the button's centre on the 960-high layout (x 216 or 326, 99 wide), at y 611
};
void PrintTo(const Salida& s, std::ostream* os) { *os << s.desafio << " " << s.boton; }

class PanelDesafio : public ::testing::TestWithParam<Salida> {};

bool hasta(prueba::EscenaMenus& e, const std::function<bool()>& cumple, int limite) {
  for (int i = 0; i < limite; ++i) {
    if (cumple()) return true;
    e.frames(1);
  }
  return cumple();
}

}  // namespace

TEST_P(PanelDesafio, RetryRestartsTheSameChallengeAndTheMapLeadsToTheChallenges) {
  const auto s = GetParam();
  prueba::EscenaMenus e;
  const int niveles[] = {8, 10, 10, 12, 15, 15};
  for (int zona = 1; zona <= 6; ++zona)
    for (int i = 1; i <= niveles[zona - 1]; ++i) e.game->nivel_num_estrellas_dictionary[zona * 100 + i] = 3;
  e.menus->gotoMenuDesafios();
  e.sinFundido();
  e.pulsar("level_challenge" + std::to_string(s.desafio));
  ASSERT_TRUE(hasta(e, [&] { return e.game->nivel && e.game->nivel->estado() == Estado::BolaEnTabla; }, 3000));
  auto nivel = e.game->nivel;
  EXPECT_EQ(nivel->gobj->challenge_activado, static_cast<uint32_t>(s.desafio));
  EXPECT_EQ(e.menus->mundo, 0u);
  // The end comes sooner: a countdown of two seconds, or, endless, the last life lost.
  if (s.desafio != 3) nivel->gobj->cuenta_atras_tiempo = 2;
  auto& t = *nivel->tabla_mc;
  e.clic(t.x, t.y);
  if (s.desafio == 3) {
    nivel->vidas = 1;
    nivel->vidaPerdida();
  }
  ASSERT_TRUE(hasta(e, [&] { return nivel->estado() == Estado::Terminado; }, 20000));
  e.frames(240);  // the title, then the table fading in
  ASSERT_TRUE(e.game->contenedor) << "the table stands in the overlay";
  EXPECT_EQ(nivel->lineasScore().size(), s.desafio == 3 ? 4u : 6u);
  e.clic(s.x, 611);
  ASSERT_TRUE(hasta(e, [&] { return nivel->estado() == Estado::Desmontado || e.game->nivel != nivel; }, 200));
  if (std::string(s.boton) == "reset") {
    ASSERT_TRUE(hasta(e, [&] { return nivel->estado() == Estado::BolaEnTabla; }, 3000));
    EXPECT_EQ(e.game->nivel, nivel) << "a retry reuses the level object";
    EXPECT_EQ(nivel->gobj->challenge_activado, static_cast<uint32_t>(s.desafio));
    EXPECT_EQ(nivel->gobj->cuenta_atras_tiempo, s.desafio == 1 ? 240 : s.desafio == 2 ? 480 : -1);
    EXPECT_EQ(nivel->relojFrames, 0u);
    EXPECT_EQ(nivel->vidas, 5u);
  } else {
    e.frames(80);
    EXPECT_EQ(e.menus->pantalla, "gotoMenuDesafios");
    EXPECT_EQ(e.menus->mundo, 0u);
    EXPECT_EQ(nivel->estado(), Estado::Desmontado);
    EXPECT_EQ(nivel->gobj->challenge_activado, 0u) << "the challenge was left";
  }
}

INSTANTIATE_TEST_SUITE_P(Tabla, PanelDesafio,
                         ::testing::Values(Salida{1, "reset", 265}, Salida{1, "menu", 375},
                                           Salida{2, "reset", 265}, Salida{3, "menu", 375}),
                         [](const auto& i) {
                           return std::string(i.param.boton) + std::to_string(i.param.desafio);
                         });
