// The ball against prepared grids: faces, spans, corners, spell modes, no tunnelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "EscenaBola.h"
#include "entities/Escenario.h"
#include "entities/EstructuraImpactado.h"

using namespace brakmoor;
using namespace brakmoor::prueba;
using Impactos = std::vector<std::pair<int, uint32_t>>;

namespace {
// Cell (4, 4) starts at (284, 288).
constexpr double X4 = 284, Y4 = 288;

// A ball moving 24 px a frame (a fresh phone ball with every wizard alive).
BolaPtr bola24(EscenaBola& e, double x, double y, double direccion) {
  auto b = e.crearBolaLibre(x, y, direccion);
  // Overrides the speed the scene gave the ball; the traces in the tests below rest on the 24 px
  // step.
  b->velocidad = 16;
  return b;
}
}  // namespace

// Headings grow clockwise from 0 at the right because y points down: 45 moves down and right, so
// it can meet only a top or a left face.
TEST(Colision, CarasValidasPorDireccion) {
  EscenaBola e;
  auto b = bola24(e, 300, 300, 45);
  struct Caso {
    double d;
    std::vector<unsigned> caras;
  } casos[] = {{45, {Bola::ARRIBA, Bola::IZDA}},
               {135, {Bola::ARRIBA, Bola::DCHA}},
               {225, {Bola::ABAJO, Bola::DCHA}},
               {315, {Bola::ABAJO, Bola::IZDA}}};
  for (auto& c : casos) {
    b->direccion(c.d);
    // The vectors are compared in order, top or bottom before the side, because the first valid
    // face is the fallback when all are covered.
    EXPECT_EQ(b->getDireccionesValidas(), c.caras) << c.d;
  }
}

TEST(Colision, CaraPorAngulo) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  // An object is 69 px a side, so its centre is 34.5 px from the corner.
  const double cx = X4 + 34.5, cy = Y4 + 34.5;
  // Offsets of the ball from the object's centre. An exact diagonal goes to the top or bottom
  // face; (-10, -9.9) is just nearer the side and gives the left one.
  struct Caso {
    double dx, dy;
    unsigned cara;
  } casos[] = {{-10, 0, Bola::IZDA},   {10, 0, Bola::DCHA},    {0, -10, Bola::ARRIBA},
               {0, 10, Bola::ABAJO},   {-10, -10, Bola::ARRIBA}, {10, 10, Bola::ABAJO},
               {-10, 10, Bola::ABAJO}, {10, -10, Bola::ARRIBA}, {-10, -9.9, Bola::IZDA}};
  auto b = bola24(e, 0, 0, 45);
  for (auto c : casos) {
    b->x = cx + c.dx;
    b->y = cy + c.dy;
    EstructuraImpactado r(o);
    // The face comes from the position alone: the ball heads at 45 throughout, yet right and
    // bottom faces are expected too.
    r.rellenarDatos(*b, b->getDireccionesValidas());
    EXPECT_EQ(r.direccionImpacto, c.cara) << c.dx << "," << c.dy;
    EXPECT_TRUE(r.direccionLibre);
  }
}

TEST(Colision, LaCaraDeLaPosicionRetrasadaDecide) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  // One step back at 60 degrees is 12 px in x and about 20.8 in y, to (271, 269.2). From the
  // centre (318.5, 322.5) that is 47.5 across and 53.3 up, so the top wins.
  auto b = bola24(e, 283, 290, 60);  // now on the left face; one step back, the top
  b->colisionObjetos();
  EXPECT_EQ(o->impactos, (Impactos{{EnumID::GOLPE_FISICO, Bola::ARRIBA}}));
  // A bounce on a horizontal face mirrors the heading: 360 - 60.
  EXPECT_DOUBLE_EQ(b->direccion(), 300);
  // The ball is set down with its 12 px radius plus one pixel above the face, so it no longer
  // stands inside the object.
  EXPECT_DOUBLE_EQ(b->y, Y4 - 12 - 1);
  EXPECT_TRUE(o->contactoConBola);
  b->colisionObjetos();  // still overlapping: the latch keeps a second hit away
  EXPECT_EQ(o->impactos.size(), 1u);
}

TEST(Colision, JuntaDeDosObjetosSoloElQueAbarcaElBorde) {
  EscenaBola e;
  auto izq = e.ponerObjeto<ObjetoPrueba>(3, 4);
  auto der = e.ponerObjeto<ObjetoPrueba>(4, 4);
  // Stepping back takes x to about 277.8, with the right edge at 289.8. The seam is at 284, so
  // that leading edge lies over the right-hand object.
  auto b = bola24(e, 282, 280, 80);
  b->colisionObjetos();
  EXPECT_TRUE(izq->impactos.empty());
  EXPECT_EQ(der->impactos, (Impactos{{0, Bola::ARRIBA}}));
  EXPECT_DOUBLE_EQ(b->direccion(), 280);
  EXPECT_TRUE(izq->contactoConBola);  // touched, marked, not hit
}

TEST(Colision, ObjetoAnchoAbarcaLaBola) {
  EscenaBola e;
  // A ballista's picture: 111 px wide from the left of its cell.
  auto ancho = e.ponerObjeto<ObjetoPrueba>(3, 4, 50, 8);
  auto der = e.ponerObjeto<ObjetoPrueba>(4, 4);
  ASSERT_DOUBLE_EQ(ancho->width(), 111);
  auto b = bola24(e, 292, 280, 80);  // right edge after the step back: 300
  // After the step back the ball spans about 275.8 to 299.8. The wide object reaches from 215 to
  // 326 and holds all of it, while the other starts only at 284.
  b->colisionObjetos();
  EXPECT_EQ(ancho->impactos, (Impactos{{0, Bola::ARRIBA}}));
  EXPECT_TRUE(der->impactos.empty());
}

TEST(Colision, EsquinaInteriorVuelvePorSuCamino) {
  EscenaBola e;
  auto arriba = e.ponerObjeto<ObjetoPrueba>(4, 3);
  auto lado = e.ponerObjeto<ObjetoPrueba>(3, 4);
  // Moving up and left into the corner, the ball meets the bottom of one object and the right side
  // of the other. Both are hit once, and the two mirrors add up to a half turn, 225 to 45.
  auto b = bola24(e, 294, 298, 225);
  b->colisionObjetos();
  EXPECT_EQ(arriba->impactos, (Impactos{{0, Bola::ABAJO}}));
  EXPECT_EQ(lado->impactos, (Impactos{{0, Bola::DCHA}}));
  EXPECT_DOUBLE_EQ(b->direccion(), 45);
}

TEST(Colision, CarasCubiertasRebotaEnLaPrimeraValida) {
  EscenaBola e;
  auto centro = e.ponerObjeto<ObjetoPrueba>(4, 4);
  // Neighbours on all four sides leave no free face. The first valid one for 45, the top, is used
  // instead of letting the ball pass.
  for (auto [c, f] : {std::pair{3, 4}, {5, 4}, {4, 3}, {4, 5}}) e.ponerObjeto<ObjetoPrueba>(c, f);
  auto b = bola24(e, X4 + 34.5 - 5, Y4 + 34.5 - 10, 45);
  b->colisionObjetos();
  EXPECT_EQ(centro->impactos, (Impactos{{0, Bola::ARRIBA}}));
  EXPECT_DOUBLE_EQ(b->direccion(), 315);
}

TEST(Colision, SinCaraValidaGolpeSinCaraYSinGiro) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  // The ball overlaps the bottom edge, at 288 + 69 = 357, while moving down. The bottom is not a
  // valid face for heading 60, so no face is reported.
  auto b = bola24(e, X4 + 34.5, 365, 60);
  // The step is read before the collision, because the ball is expected to end exactly one step
  // back on the same heading.
  const double ax = b->avanceX(), ay = b->avanceY();
  b->colisionObjetos();
  EXPECT_EQ(o->impactos, (Impactos{{0, Bola::NINGUNA}}));
  EXPECT_DOUBLE_EQ(b->direccion(), 60);
  EXPECT_DOUBLE_EQ(b->x, X4 + 34.5 - ax);
  EXPECT_DOUBLE_EQ(b->y, 365 - ay);
}

TEST(Colision, ObjetoDestruidoTambienRefleja) {
  EscenaBola e;
  // With a single life the object dies in the hit. The bounce must still happen although its cell,
  // 4 * 9 + 4 = 40, is already empty.
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4, 1);
  auto b = bola24(e, 283, 290, 60);
  b->colisionObjetos();
  EXPECT_EQ(o->golpes(), 0);
  EXPECT_FALSE(Escenario::celda(40));
  EXPECT_DOUBLE_EQ(b->direccion(), 300);
}

TEST(ModosHechizo, RayoPasaAUnVecino) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  auto izq = e.ponerObjeto<ObjetoPrueba>(3, 4);
  auto der = e.ponerObjeto<ObjetoPrueba>(5, 4);
  // A life of -1 marks the object as indestructible. Lightning must skip it, which leaves the left
  // and right neighbours as candidates.
  auto indestructible = e.ponerObjeto<ObjetoPrueba>(4, 5, -1);
  auto b = bola24(e, 283, 290, 60);
  b->activarHechizo(EnumID::RAYO_HECHIZO);
  EXPECT_DOUBLE_EQ(b->width(), 48);
  // Only effects added after this index are counted, so whatever casting the spell added is left
  // out.
  const size_t efectosAntes = Escenario::actual().efectos_array->size();
  b->colisionObjetos();
  ASSERT_FALSE(o->impactos.empty());
  EXPECT_EQ(o->impactos[0].first, EnumID::RAYO_HECHIZO);
  // Either neighbour may receive the current, so the test asks for one hit between the two and
  // then finds out which was struck.
  const size_t pasados = izq->impactos.size() + der->impactos.size();
  EXPECT_EQ(pasados, 1u);
  auto& vecino = izq->impactos.empty() ? der->impactos : izq->impactos;
  EXPECT_EQ(vecino[0], (std::pair<int, uint32_t>{EnumID::ELECTRICIDAD_ENVIADA, 0}));
  EXPECT_TRUE(indestructible->impactos.empty());
  size_t rayos = 0;
  for (size_t i = efectosAntes; i < Escenario::actual().efectos_array->size(); ++i) {
    auto* st = dynamic_cast<SpriteTile*>((*Escenario::actual().efectos_array)[i].get());
    if (st && st->tile && st->tile->fila == 8) ++rayos;
  }
  EXPECT_EQ(rayos, 2u);
}

TEST(ModosHechizo, HieloCongelaVecinosAntesDelGolpe) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  auto izq = e.ponerObjeto<ObjetoPrueba>(3, 4);
  auto abajo = e.ponerObjeto<ObjetoPrueba>(4, 5);
  bool congeladosAntes = false;
  // The callback runs during the hit and records whether both neighbours are already frozen.
  // Looking after the collision could not show the order.
  o->alImpactar = [&] { congeladosAntes = izq->congelado && abajo->congelado; };
  auto b = bola24(e, 283, 290, 60);
  b->activarHechizo(EnumID::HIELO_HECHIZO);
  b->colisionObjetos();
  EXPECT_TRUE(congeladosAntes);
  ASSERT_EQ(o->impactos.size(), 1u);
  EXPECT_EQ(o->impactos[0].first, EnumID::HIELO_HECHIZO);
}

TEST(ModosHechizo, FuegoSobreCongeladoSoloDescongela) {
  EscenaBola e;
  auto o = e.ponerObjeto<ObjetoPrueba>(4, 4);
  o->congelar();
  ASSERT_TRUE(o->congelado);
  auto b = bola24(e, 283, 290, 60);
  b->activarHechizo(EnumID::FUEGO_HECHIZO);
  b->colisionObjetos();
  EXPECT_FALSE(o->congelado);
  // The full 50 lives remain: the fire was spent on thawing, though the ball still bounces.
  EXPECT_EQ(o->golpes(), 50);
  EXPECT_DOUBLE_EQ(b->direccion(), 300);
  // A fire hit on a thawed object sets it burning with one fire hit at once.
  auto p = e.ponerObjeto<ObjetoPrueba>(6, 4);
  // The same approach two columns further right: the left face is at 284 + 138 = 422, and the ball
  // again starts one pixel outside it.
  auto c = bola24(e, X4 + 2 * 69 - 1, 290, 60);
  c->activarHechizo(EnumID::FUEGO_HECHIZO);
  c->colisionObjetos();
  EXPECT_TRUE(p->quemandose());
  EXPECT_EQ(p->golpes(), 49);
}

TEST(ModosHechizo, HieloFrenaDiezSegundosYLasPausasNoCuentan) {
  EscenaBola e;
  auto b = bola24(e, 300, 300, 45);
  b->enTabla = true;  // keeps it in place while its frame step runs
  b->activarHechizo(EnumID::HIELO_HECHIZO);
  // Ice takes 3 from the speed, 16 to 13.
  EXPECT_DOUBLE_EQ(b->velocidad, 13);
  e.frames(100);
  b->pausar();
  e.frames(1000);
  b->reanudar();
  // 100 + 99 frames are one short of the 200 that make ten seconds at 20 frames a second; the 1000
  // paused frames do not count.
  e.frames(99);
  EXPECT_EQ(b->modoBola, EnumID::HIELO_HECHIZO);
  e.frames(1);
  EXPECT_EQ(b->modoBola, EnumID::GOLPE_FISICO);
  EXPECT_DOUBLE_EQ(b->velocidad, 16);
}

TEST(ModosHechizo, HieloRepetidoDevuelveTodaLaVelocidad) {
  EscenaBola e;
  auto b = bola24(e, 300, 300, 45);
  b->activarHechizo(EnumID::HIELO_HECHIZO);
  e.frames(50);
  b->activarHechizo(EnumID::HIELO_HECHIZO);
  // The slowdown adds up, 16 - 3 - 3, so the end of the spell has to give back both parts.
  EXPECT_DOUBLE_EQ(b->velocidad, 10);
  // 50 + 199 frames have passed since the first cast, more than the 200 of a single spell, and the
  // ball is still in ice mode.
  e.frames(199);
  EXPECT_EQ(b->modoBola, EnumID::HIELO_HECHIZO);  // the timer restarted in full
  e.frames(1);
  EXPECT_DOUBLE_EQ(b->velocidad, 16);
  b->activarHechizo(EnumID::HIELO_HECHIZO);
  // Changing spell replaces the ice before its time is up. After 200 more frames the speed must be
  // exactly 16, neither still slowed nor raised twice.
  b->activarHechizo(EnumID::FUEGO_HECHIZO);
  e.frames(200);
  EXPECT_DOUBLE_EQ(b->velocidad, 16);
}

// A wall of indestructible objects across row 4; balls rise at it from below at the highest
// speed of the game (every wizard dead) and must come back.
TEST(Colision, NuncaAtraviesaUnMuroDeUnaCelda) {
  // The step per frame depends on the frame rate and the platform, so the wall is tried with three
  // combinations; a long step is what could jump a cell.
  const struct {
    double fps;
    bool movil;
  } configuraciones[] = {{20, true}, {60, false}, {20, false}};
  for (auto cfg : configuraciones) {
    EscenaBola e({cfg.fps, cfg.movil});
    for (int c = 0; c < 9; ++c) e.ponerObjeto<ObjetoPrueba>(c, 4, -1);
    const double muroArriba = e.game->AREA_Y1 + 4 * 69;
    int lanzamientos = 0;
    // 19 headings, 212 to 338, all rising, from 8 starting points give 152 launches per
    // configuration.
    for (double d = 212; d <= 338; d += 7) {
      for (double x0 = 40; x0 <= 600; x0 += 80) {
        auto b = e.crearBolaLibre(x0, 560, d);
        // The top speed is fixed at 25 on a phone, and is 18 + 9 * 1.2 = 28.8 otherwise.
        ASSERT_DOUBLE_EQ(b->velocidad, cfg.movil ? 25 : 18 + 9 * 1.2);
        b->reanudar();  // its frame step runs with the stage
        double minY = b->y;
        // The loop ends as soon as the ball turns downwards; the limit of 60 frames stops a ball
        // that never comes back.
        for (int f = 0; f < 60 && b->direccion() > 180; ++f) {
          e.frames(1);
          minY = std::min(minY, b->y);
        }
        EXPECT_GT(b->direccion(), 0);
        EXPECT_LT(b->direccion(), 180) << "heading " << d << " from x " << x0;
        // The highest point reached must stay below the wall's top edge, so a ball that went
        // through and then turned round is caught as well.
        EXPECT_GT(minY, muroArriba) << "heading " << d << " from x " << x0;
        b->kill();
        e.frames(2);  // the contact marks clear
        ++lanzamientos;
      }
    }
    // Guards against loops that run too few launches to prove anything.
    EXPECT_GT(lanzamientos, 100);
  }
}

// Not a check: the time of a ball's frame in a full grid, printed for the record.
TEST(Rendimiento, UnaBolaEnUnaRejillaLlena) {
  EscenaBola e;
  // Rows 0 to 3 and row 8 closed: the ball bounces between them for ever.
  for (int f : {0, 1, 2, 3, 8})
    for (int c = 0; c < 9; ++c) e.ponerObjeto<ObjetoPrueba>(c, f, -1);
  // The ball starts at y 420, in the open band of rows 4 to 7, and rises to the left.
  auto b = e.crearBolaLibre(300, 420, 250);
  b->reanudar();
  const int n = 5000;
  const auto t0 = std::chrono::steady_clock::now();
  e.frames(n);
  const auto t1 = std::chrono::steady_clock::now();
  const double us = std::chrono::duration<double, std::micro>(t1 - t0).count() / n;
  std::printf("[ bench ] one ball, 45 objects: %.2f us per frame (%d frames)\n", us, n);
  RecordProperty("microsegundos_por_frame", std::to_string(us));
  // The ball must still be in play at the end, or part of the measured frames would have had no
  // ball to move.
  EXPECT_FALSE(e.nivel->bolas.empty());
}
