// The dump section of the balls, the board and the wizards; removal leaves nothing behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "EscenaBola.h"
#include "entities/Escenario.h"

using namespace brakmoor;
using namespace brakmoor::prueba;

TEST(Estado, BolasTablaYMagos) {
  EscenaBola e;
  e.crearMagos();
  auto t = e.crearTabla();
  // The board must exist first, since crearBolaEnTabla reads nivel->tabla_mc to place the ball in
  // the display list.
  auto b = e.crearBolaEnTabla();
  t->anadirMaldicion(2);
  Escenario::de(*e.game).magos_array[5]->matarMago(false);
  e.frames(20);
  auto j = plat::StateDump::collect()["bolas_tabla_magos"];
  ASSERT_EQ(j["bolas"].size(), 1u);
  EXPECT_EQ(j["bolas"][0]["enTabla"], true);
  EXPECT_EQ(j["bolas"][0]["contacto"], false);
  EXPECT_EQ(j["bolas"][0]["modoBola"], 0);
  // The phone ball starts at 16 and gains 1 for the one dead wizard, although the ball was made
  // before that death.
  EXPECT_DOUBLE_EQ(j["bolas"][0]["velocidad"].get<double>(), 17);
  EXPECT_DOUBLE_EQ(j["bolas"][0]["y"].get<double>(), 680);
  EXPECT_DOUBLE_EQ(j["tabla"]["x"].get<double>(), 320);
  ASSERT_EQ(j["tabla"]["maldiciones"].size(), 1u);
  // The 20 frames are one second at 20 fps, leaving 9 of the curse's 10 seconds.
  EXPECT_NEAR(j["tabla"]["maldiciones"][0]["tiempoRestante"].get<double>(), 9, 1e-9);
  // The dead wizard keeps its place in the dump, marked as not alive.
  ASSERT_EQ(j["magos"].size(), 9u);
  EXPECT_EQ(j["magos"][5]["vivo"], false);
  EXPECT_EQ(j["magos"][0]["vivo"], true);
  EXPECT_EQ(j["magos"][0]["frame"], Mago::FRAME_DCHA);
}

TEST(Estado, RetiradaYDesmontajeSinRestos) {
  // The count is taken before the scene exists, and the inner block destroys the scene and the
  // test's own pointers before the second count.
  const int tilesAntes = Tile::vivos();
  {
    EscenaBola e;
    e.crearMagos();
    auto t = e.crearTabla();
    auto b = e.crearBolaEnTabla();
    t->anadirMaldicion(1);
    t->anadirMaldicion(2);
    e.frames(30);
    b->desconvocarBola();
    EXPECT_TRUE(e.nivel->bolas.empty());
    b->kill();  // a second removal does nothing
    EXPECT_FALSE(b->lanzadorBola);
    e.frames(5);
    // A new ball is left on its arrow so that teardown also has to release one still in use.
    e.crearBolaEnTabla();
    e.frames(30);
  }
  EXPECT_EQ(Tile::vivos(), tilesAntes);
}
