// The way back from a level: the pause screen's map and the end panel's map lead to the level
// selection of the level's zone, or to the challenges screen after the test level.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "EscenaMenus.h"
#include "play/Pausa.h"

namespace {

using Estado = brakmoor::Nivel::EstadoJuego;
using Escena = brakmoor::prueba::EscenaMenus;

bool hasta(Escena& e, Estado estado, int limite) {
  for (int i = 0; i < limite; ++i) {
    if (e.game->nivel && e.game->nivel->estado() == estado) return true;
    e.frames(1);
  }
  return false;
}

struct Vuelta {
  const char* boton;  // the button that starts the level
  const char* pantalla;
  uint32_t mundo;
};
void PrintTo(const Vuelta& v, std::ostream* os) { *os << v.boton; }

class DesdeLaPausa : public ::testing::TestWithParam<Vuelta> {};

TEST_P(DesdeLaPausa, TheMapLeadsBackToTheLevelsZoneOrTheChallenges) {
  const auto v = GetParam();
  Escena e;
  e.menus->crearBoton(v.boton, 100, 100, 9, false);
  e.menus->pulsadoBoton(*e.menus->boton(v.boton));
  ASSERT_TRUE(hasta(e, Estado::BolaEnTabla, 3000));
  auto& t = *e.game->nivel->tabla_mc;
  e.clic(t.x, t.y);
  ASSERT_EQ(e.game->nivel->estado(), Estado::Jugando);
  EXPECT_EQ(e.menus->mundo, v.mundo);
  e.game->pausa->pausar();
  e.clic(270 + 10, 400 + 10);  // "menu"
  ASSERT_TRUE(hasta(e, Estado::Desmontado, 200));
  e.frames(80);
  EXPECT_EQ(e.menus->pantalla, v.pantalla);
  EXPECT_FALSE(e.game->contenedor);  // the black screen faded out
  ASSERT_TRUE(e.menus->contenedor);
  EXPECT_EQ(e.menus->contenedor->parent(), e.MAIN.get());
  EXPECT_EQ(e.game->nivel->estado(), Estado::Desmontado);  // nothing restarted behind the menu
}

INSTANTIATE_TEST_SUITE_P(Tabla, DesdeLaPausa,
                         ::testing::Values(Vuelta{"nivel_305", "gotoMenuLevelSelect", 3},
                                           Vuelta{"~TEST", "gotoMenuDesafios", 0}),
                         [](const auto& i) { return i.param.mundo ? std::string("Zone") : std::string("TestLevel"); });

}  // namespace
