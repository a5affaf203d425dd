// The ball's heading, speed, walls, board rebound, wizards and bottom line.
#include <gtest/gtest.h>

#include <cmath>

#include "EscenaBola.h"
#include "NivelFalso.h"
#include "entities/Escenario.h"

using namespace brakmoor;
using namespace brakmoor::prueba;

TEST(BolaDireccion, TablaDelSetter) {
  struct Caso {
    double escrito, guardado;
  } casos[] = {{20, 20},   {340, 340}, {19, 20},   {341, 340}, {170, 160}, {180, 210},
               {200, 210}, {89, 88},   {90, 92},   {91, 92},   {269, 268}, {270, 272},
               {271, 272}, {-20, 340}, {-160, 210}, {365, 20}, {360, 20},  {0, 20},
               {45, 45},   {135, 135}, {300, 300}, {-90, 272}, {720, 340}, {160, 160}};
  for (auto c : casos)
    EXPECT_DOUBLE_EQ(Bola::normalizarDireccion(c.escrito), c.guardado) << c.escrito;
}

TEST(BolaVelocidad, InicialSegunMagosMuertos) {
  EscenaBola e;
  e.crearMagos();
  auto b = std::make_shared<Bola>();
  EXPECT_DOUBLE_EQ(b->velocidad, 16);
  EXPECT_DOUBLE_EQ(b->distanciaFrame(), 24);
  for (int i = 0; i < 3; ++i) Escenario::de(*e.game).magos_array.back()->matarMago(false);
  auto c = std::make_shared<Bola>();
  EXPECT_DOUBLE_EQ(c->velocidad, 19);
  EXPECT_DOUBLE_EQ(c->distanciaFrame(), 28.5);
}

// One frame of a ball placed near a wall, with its frame step run once.
struct CasoPared {
  double x, y, direccion;
  double direccionFinal;
  int mana;
};

TEST(BolaParedes, RebotesYCorrecciones) {
  const CasoPared casos[] = {
      {630, 400, 340, 210, 3},  // right wall
      {10, 400, 210, 330, 3},   // left wall
      {300, 30, 300, 60, 3},    // top
      {630, 30, 300, 120, 6},   // right wall and top in one frame
  };
  for (const auto& c : casos) {
    EscenaBola e;
    // The ball plays in a small level of its own: the bounce mana goes there.
    auto b = e.crearBolaEnFalso(c.x, c.y, c.direccion);
    e.nivel->mana(0);
    b->accionesFrame();
    EXPECT_DOUBLE_EQ(b->direccion(), c.direccionFinal) << c.x << "," << c.y;
    EXPECT_EQ(e.falso->mana(), c.mana) << c.x << "," << c.y;
    EXPECT_EQ(e.nivel->mana(), 0) << c.x << "," << c.y;
    b->kill();
  }
}

TEST(BolaParedes, BordesFinalesYSinAvanceEnElRebote) {
  EscenaBola e;
  auto b = e.crearBolaEnFalso(630, 400, 340);
  const double yAntes = b->y;
  b->accionesFrame();
  EXPECT_DOUBLE_EQ(b->x + b->width() / 2, 637);
  // Slid along the heading to the wall line, and no step was taken in this frame.
  EXPECT_NEAR(b->y, yAntes + std::tan(340 * M_PI / 180) * (637 - (630 + 12)), 1e-9);
  EXPECT_FALSE(b->ajustado);

  auto c = e.crearBolaEnFalso(10, 400, 210);
  c->accionesFrame();
  EXPECT_DOUBLE_EQ(c->x - c->width() / 2, 2);

  // Corner: two bounces, 6 mana, no advance: the position is only the two corrections.
  auto d = e.crearBolaEnFalso(630, 30, 300);
  e.falso->mana(0);
  d->accionesFrame();
  const double yTrasLado = 30 + std::tan(300 * M_PI / 180) * (637 - 642);
  EXPECT_NEAR(d->x, 625 - (yTrasLado - 24) / std::tan(240 * M_PI / 180), 1e-9);
  EXPECT_DOUBLE_EQ(d->y, 12 + 12);
  EXPECT_EQ(e.falso->mana(), 6);
}

TEST(BolaParedes, ConElBloqueoDeHechizosNoHayMana) {
  EscenaBola e;
  auto b = e.crearBolaLibre(300, 30, 300);
  e.nivel->mana(10);
  e.nivel->hechizo_activo = true;
  b->accionesFrame();
  EXPECT_DOUBLE_EQ(b->direccion(), 60);
  EXPECT_EQ(e.nivel->mana(), 10);
}

TEST(BolaTabla, TablaDeRebotes) {
  struct Caso {
    double desvio, dy, direccion, final;
  } casos[] = {
      {0, 10, 88, 272},    // middle: mirrored
      {-50, 10, 150, 210}, // left part: 175 -> 160, then 200 -> 210
      {50, 10, 30, 340},   // right part: 5 -> 20, then 340
      {-50, 10, 60, 275},  // left part: 85, then 275
      {-80, 12, 45, 210},  // beyond the left end, below the top: 160, then 200 -> 210
      {80, 12, 135, 340},  // beyond the right end: 20 -> 340
      {40, 10, 60, 300},   // the middle part includes 40
      {-40, 10, 120, 240},
  };
  for (auto c : casos) {
    EscenaBola e;
    auto t = e.crearTabla();
    e.falso->tabla = t;
    auto b = e.crearBolaEnFalso(t->x + c.desvio, t->y + c.dy, c.direccion);
    b->velocidad = 0;
    b->accionesFrame();
    EXPECT_DOUBLE_EQ(b->direccion(), c.final) << c.desvio << " " << c.direccion;
    EXPECT_TRUE(b->contacto);
  }
}

TEST(BolaTabla, UnSoloReboteHastaSalirPorEncima) {
  EscenaBola e;
  auto t = e.crearTabla();
  e.falso->tabla = t;
  auto b = e.crearBolaEnFalso(t->x, t->y + 5, 60);
  b->velocidad = 0;
  b->accionesFrame();
  EXPECT_DOUBLE_EQ(b->direccion(), 300);
  b->accionesFrame();  // still overlapping: no second bounce
  EXPECT_DOUBLE_EQ(b->direccion(), 300);
  b->y = t->y - 13;  // bottom edge just above the board's top
  b->accionesFrame();
  EXPECT_FALSE(b->contacto);
  b->y = t->y + 5;
  b->accionesFrame();
  EXPECT_DOUBLE_EQ(b->direccion(), 60);
}

TEST(BolaMagos, MirarHaciaLaBolaEnReposo) {
  EscenaBola e;
  e.crearMagosEnFalso();
  auto t = e.crearTablaEnFalso();
  auto b = e.crearBolaEnTablaEnFalso();
  b->accionesFrame();
  auto& m = Escenario::de(*e.game).magos_array;
  EXPECT_EQ(m[0]->frame(), Mago::FRAME_DCHA);
  EXPECT_EQ(m[8]->frame(), Mago::FRAME_IZDA);
  EXPECT_EQ(m[4]->frame(), Mago::FRAME_PARADO);
  // The board moves: the resting ball follows it and the heads follow the ball.
  t->x = 75;
  b->accionesFrame();  // the heads turn before the ball follows the board: one frame late
  b->accionesFrame();
  EXPECT_DOUBLE_EQ(b->x, 75);
  EXPECT_EQ(m[4]->frame(), Mago::FRAME_IZDA);
  // A charging wizard keeps its casting frame.
  m[4]->cargarProyectil(nullptr);
  t->x = 560;
  b->accionesFrame();
  b->accionesFrame();
  EXPECT_EQ(m[4]->frame(), Mago::FRAME_HECHIZO);
}

TEST(BolaMagos, LaMuerteAceleraCadaBolaUnaVez) {
  EscenaBola e;
  e.crearMagosEnFalso();
  auto a = e.crearBolaEnFalso(300, 300, 45);
  auto b = e.crearBolaEnFalso(300, 400, 45);
  auto mago = Escenario::de(*e.game).magos_array[3];
  mago->matarMago();
  EXPECT_DOUBLE_EQ(a->velocidad, 17);
  EXPECT_DOUBLE_EQ(b->velocidad, 17);
  EXPECT_EQ(Escenario::de(*e.game).magos_array.size(), 8u);
  mago->matarMago();  // a second blow does nothing
  EXPECT_DOUBLE_EQ(a->velocidad, 17);
  EXPECT_EQ(Escenario::de(*e.game).magos_array.size(), 8u);
}

TEST(BolaMagos, ToqueConUnaYConDosBolas) {
  {
    EscenaBola e;
    e.crearMagos();
    auto mago = Escenario::de(*e.game).magos_array[2];
    auto b = e.crearBolaLibre(mago->x + 30, mago->y + 30, 45);
    b->velocidad = 0;
    b->accionesFrame();
    EXPECT_EQ(e.nivel->vidasPerdidas, 1);
    EXPECT_EQ(Escenario::de(*e.game).magos_array.size(), 9u);
    EXPECT_TRUE(e.nivel->bolas.empty());  // recalled by the wait
  }
  {
    EscenaBola e;
    e.crearMagos();
    auto mago = Escenario::de(*e.game).magos_array[2];
    auto otra = e.crearBolaLibre(300, 300, 45);
    auto b = e.crearBolaLibre(mago->x + 30, mago->y + 30, 45);
    b->velocidad = 0;
    b->accionesFrame();
    EXPECT_EQ(e.nivel->vidasPerdidas, 0);
    EXPECT_EQ(Escenario::de(*e.game).magos_array.size(), 8u);
    EXPECT_FALSE(mago->parent());
    ASSERT_EQ(e.nivel->bolas.size(), 1u);
    EXPECT_EQ(e.nivel->bolas[0], otra);
    EXPECT_DOUBLE_EQ(otra->velocidad, 17);
  }
}

TEST(BolaFondo, SoloLaUltimaBolaCuestaUnaVida) {
  EscenaBola e;
  auto a = e.crearBolaEnFalso(300, e.game->AREA_Y2 + 20, 60);
  auto b = e.crearBolaEnFalso(200, 300, 60);
  a->accionesFrame();
  EXPECT_EQ(e.falso->vidasPerdidas, 0);
  EXPECT_EQ(e.falso->bolas.size(), 1u);
  EXPECT_FALSE(a->parent());
  b->y = e.game->AREA_Y2 + 20;
  b->accionesFrame();
  EXPECT_EQ(e.falso->vidasPerdidas, 1);
  EXPECT_TRUE(e.falso->bolas.empty());
}

TEST(BolaCapa, FilaDeLaCapa) {
  EscenaBola e;
  auto b = e.crearBolaLibre(300, e.game->AREA_Y1 + 69 * 9 + 20, 300);
  b->velocidad = 0;
  b->accionesFrame();
  EXPECT_EQ(b->filaDepth, 8u);  // below the grid counts as row 8
  b->y = e.game->AREA_Y1 + 69 * 7 + 30;
  b->accionesFrame();
  EXPECT_EQ(b->filaDepth, 7u);
  const int indice = e.MAIN->getChildIndex(b.get());
  EXPECT_EQ(indice, e.nivel->filaDepth(7) + 1);
}
