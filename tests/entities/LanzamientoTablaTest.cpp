// The launch from the board, the board's pointer following, its feedback and the curses.
#include <gtest/gtest.h>

#include "EscenaBola.h"

using namespace brakmoor;
using namespace brakmoor::prueba;

namespace {
// Press and release at one point with no frame run between them, so whatever a test sees right
// after the call was done by the pointer events themselves, not by a frame step.
void tocar(EscenaBola& e, double x, double y) {
  e.stage->pointerDown(x, y);
  e.stage->pointerUp(x, y);
}
}  // namespace

TEST(Lanzamiento, PulsarGirarYSoltar) {
  EscenaBola e;
  // The board has to come first: the ball helper looks up the board's child index on MAIN and
  // resumes it, so it needs falso->tabla already set.
  e.crearTablaEnFalso();
  auto b = e.crearBolaEnTablaEnFalso();
  ASSERT_TRUE(b->lanzadorBola);
  EXPECT_DOUBLE_EQ(b->y, 712 - 32);
  e.frames(8);  // 0.4 s of the 0.8 s swing
  // The swing covers -20 to -160 in 16 frames (0.8 s at 20 fps), so 8 frames give -20 - 70 = -90.
  const double rot = b->lanzadorBola->rotation;
  EXPECT_NEAR(rot, -90, 1e-6);
  tocar(e, 320, 500);
  EXPECT_EQ(e.falso->juegosIniciados, 1);
  EXPECT_FALSE(b->enTabla);
  EXPECT_FALSE(b->lanzadorBola);
  // Straight up comes out as 272, not the 270 that adding 360 to -90 would give.
  EXPECT_DOUBLE_EQ(b->direccion(), 272);
}

TEST(Lanzamiento, ElGiroVaYVuelve) {
  EscenaBola f;
  f.crearTablaEnFalso();
  auto c = f.crearBolaEnTablaEnFalso();
  f.frames(16);
  EXPECT_NEAR(c->lanzadorBola->rotation, -160, 1e-6);
  // The way back also takes 16 frames, 8.75 degrees each. After 15 of them the arrow is one step
  // short of its start, at -28.75.
  f.frames(15);
  EXPECT_NEAR(c->lanzadorBola->rotation, -20 - 140.0 / 16, 1e-6);
  f.frames(1);
  EXPECT_NEAR(c->lanzadorBola->rotation, -20, 1e-6);
}

TEST(Lanzamiento, RotacionADireccion) {
  // Pairs of arrow rotation and launch heading. The heading is the rotation plus 360 with a floor
  // of 210: -20 gives 340, while -155 (205) and -160 (200) are both raised to 210. -90 is the
  // exception, at 272.
  const double casos[][2] = {{-20, 340}, {-90, 272}, {-155, 210}, {-160, 210}, {-150, 210}};
  for (auto& c : casos) {
    EscenaBola e;
    e.crearTablaEnFalso();
    auto b = e.crearBolaEnTablaEnFalso();
    // The swing is stopped so that it can't overwrite the rotation set by hand.
    b->lanzadorBola->tween->stop();
    b->lanzadorBola->rotation = c[0];
    tocar(e, 300, 300);
    EXPECT_DOUBLE_EQ(b->direccion(), c[1]) << c[0];
  }
}

TEST(Lanzamiento, TrasReanudarHaceFaltaUnaSueltaParaArmarYOtraParaLanzar) {
  for (bool conToqueEnCurso : {false, true}) {
    EscenaBola e;
    auto t = e.crearTablaEnFalso();
    auto b = e.crearBolaEnTablaEnFalso();
    t->pausar();
    b->pausar();
    tocar(e, 300, 300);  // paused: nothing
    EXPECT_TRUE(b->enTabla);
    // Both paths must end in the same state: the first release after the resume only arms the
    // launch, whether its press came before or after the resume.
    if (conToqueEnCurso) {
      // The tap that resumes: pressed while paused, released after the resume.
      e.stage->pointerDown(300, 300);
      t->reanudar();
      b->reanudar();
      e.stage->pointerUp(300, 300);
    } else {
      t->reanudar();
      b->reanudar();
      tocar(e, 300, 300);
    }
    EXPECT_TRUE(b->enTabla);
    EXPECT_TRUE(b->lanzamientoArmado());
    tocar(e, 300, 300);
    EXPECT_FALSE(b->enTabla);
    EXPECT_EQ(e.falso->juegosIniciados, 1);
  }
}

TEST(Lanzamiento, SinArmarDuranteLaDemoDelTablero) {
  EscenaBola e;
  e.crearTablaEnFalso();
  auto b = e.crearBolaEnTablaEnFalso();
  e.falso->tutorialInteractivoActivado = true;
  e.falso->tutorialIdHechizoNivel = 0;
  tocar(e, 300, 300);
  EXPECT_TRUE(b->enTabla);
  e.falso->tutorialIdHechizoNivel = -2;  // a spell demo lets the launch through and starts
  // This single tap launches, so the tap refused above left no extra release to pay.
  tocar(e, 300, 300);
  EXPECT_FALSE(b->enTabla);
  EXPECT_EQ(e.falso->tutorialesLanzados, 1);
}

TEST(Lanzamiento, FlechaDePistaConManaSuficiente) {
  EscenaBola e;
  e.crearTablaEnFalso();
  auto flecha = std::make_shared<SpriteTile>();
  // Hidden beforehand, so the check at the end can't pass on a default value.
  flecha->visible = false;
  e.falso->flecha = flecha;
  e.falso->mana(200);
  auto b = e.crearBolaEnTablaEnFalso();
  tocar(e, 300, 300);
  EXPECT_TRUE(flecha->visible);
}

TEST(Tabla, ElPunteroYSuLimite) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso();
  // No ball helper runs here to resume the board, so the test does it.
  t->reanudar();
  e.frames(3);  // no pointer input yet: it reads (0, 0), the board stays
  EXPECT_DOUBLE_EQ(t->x, 320);
  EXPECT_EQ(t->corriendo, -1);
  // The cases run in order on one board, each starting where the last one left it. x is held to
  // 75..565. corriendo is 0 when moving left, 1 when moving right, and -1 when standing or stopped
  // at a limit; the repeated 200 is the standing case.
  struct Caso {
    double puntero, x;
    int corriendo;
  } casos[] = {{20, 75, -1},   {630, 565, -1}, {400, 400, 0},
                {200, 200, 0},  {200, 200, -1}, {500, 500, 1}};
  for (auto c : casos) {
    e.stage->pointerMove(c.puntero, 500);
    e.frames(1);
    EXPECT_DOUBLE_EQ(t->x, c.x) << c.puntero;
    EXPECT_EQ(t->corriendo, c.corriendo) << c.puntero;
  }
  e.stage->pointerMove(500, 1200);  // below the picture: stands still
  e.frames(1);
  EXPECT_DOUBLE_EQ(t->x, 500);
  EXPECT_EQ(t->corriendo, -1);
  e.stage->pointerMove(0, 0);  // exactly (0, 0) reads as unknown
  e.frames(1);
  // Taken as a real position, 0 would have pulled the board to its left limit, 75.
  EXPECT_DOUBLE_EQ(t->x, 500);
}

TEST(Tabla, ConfusionYLentitud) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso(300);
  t->reanudar();
  t->anadirMaldicion(EfectoMaldicion::CONFUSION);
  e.stage->pointerMove(100, 500);
  e.frames(1);
  // Confusion mirrors the pointer across the 640 wide field: 640 - 100 = 540.
  EXPECT_DOUBLE_EQ(t->x, 540);
  // Confusion must be gone before the next half, or the pointer at 400 would still be mirrored.
  t->eliminarMaldiciones();

  t->x = 300;
  t->anadirMaldicion(EfectoMaldicion::LENTITUD);
  e.stage->pointerMove(400, 500);
  for (int i = 1; i <= 5; ++i) {
    e.frames(1);
    EXPECT_DOUBLE_EQ(t->x, 300 + 17.25 * i);
  }
  // Five steps reach 386.25. The 13.75 left is less than a full step of 17.25, so the board lands
  // on the pointer without passing it.
  e.frames(1);
  EXPECT_DOUBLE_EQ(t->x, 400);
}

TEST(Tabla, DebilidadAturdeDieciochoFotogramas) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso();
  t->reanudar();
  t->anadirMaldicion(EfectoMaldicion::DEBILIDAD);
  auto b = e.crearBolaEnFalso(320, 700, 60);
  t->impactoBola(*b);
  EXPECT_TRUE(t->animDebilidad);
  EXPECT_EQ(t->aturdido, 18u);
  // The pointer waits away from the board, so a board that stopped standing still would show it in
  // x.
  e.stage->pointerMove(100, 500);
  e.frames(10);
  t->impactoBola(*b);  // during the stun: no change
  EXPECT_EQ(t->aturdido, 8u);
  e.frames(7);
  EXPECT_DOUBLE_EQ(t->x, 320);  // still stunned
  EXPECT_TRUE(t->animDebilidad);
  e.frames(1);
  EXPECT_FALSE(t->animDebilidad);
  EXPECT_DOUBLE_EQ(t->x, 320);  // the frame that ends the stun still stands
  e.frames(1);
  EXPECT_DOUBLE_EQ(t->x, 100);
  // The curse outlasts the stun (160 frames against 18), so a new hit stuns again from the full
  // count.
  t->impactoBola(*b);
  EXPECT_EQ(t->aturdido, 18u);
}

TEST(Maldiciones, DuracionesEnElRelojDeTweensConPausas) {
  const struct {
    uint32_t id;
    int segundos;
    bool Tabla::*bandera;
  } casos[] = {{1, 6, &Tabla::lentitud}, {2, 10, &Tabla::confusion}, {3, 8, &Tabla::debilidad}};
  for (auto c : casos) {
    EscenaBola e;
    auto t = e.crearTablaEnFalso();
    t->reanudar();
    t->anadirMaldicion(c.id);
    EXPECT_TRUE((*t).*c.bandera);
    e.frames(20 * c.segundos / 2);
    t->pausar();
    // Longer than the longest curse (10 s, 200 frames), so a bar that kept running would have
    // ended here.
    e.frames(500);  // a pause holds the bar
    t->reanudar();
    e.frames(20 * c.segundos / 2 - 1);
    EXPECT_TRUE((*t).*c.bandera) << c.id;
    EXPECT_EQ(t->indexMaldicion(c.id), 0);
    e.frames(1);
    EXPECT_FALSE((*t).*c.bandera) << c.id;
    EXPECT_EQ(t->indexMaldicion(c.id), -1);
    EXPECT_TRUE(t->maldiciones.empty());
  }
}

TEST(Maldiciones, RepetidaReiniciaSuBarra) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso();
  t->reanudar();
  t->anadirMaldicion(1);
  e.frames(100);
  auto primera = t->maldiciones[0];
  // Slowness lasts 6 s, 120 frames, so after 100 a sixth of the bar is left.
  EXPECT_NEAR(primera->barraTiempo->scaleX, 1 - 100.0 / 120, 1e-9);
  t->anadirMaldicion(1);
  // The repeat counts as a curse received although it adds no entry: the same object stays in the
  // list with its bar full again.
  EXPECT_EQ(e.falso->gobj.info_maldicionesRecibidas, 2);
  ASSERT_EQ(t->maldiciones.size(), 1u);
  EXPECT_EQ(t->maldiciones[0], primera);
  EXPECT_DOUBLE_EQ(primera->barraTiempo->scaleX, 1);
  e.frames(119);
  EXPECT_TRUE(t->lentitud);
  e.frames(1);
  EXPECT_FALSE(t->lentitud);
}

TEST(Maldiciones, ApiladasYReapiladas) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso();
  t->reanudar();
  t->anadirMaldicion(1);
  e.frames(1);
  t->anadirMaldicion(3);
  t->anadirMaldicion(2);
  // Icons stack in order of arrival, not of id, 15 apart from y = 70.
  ASSERT_EQ(t->maldiciones.size(), 3u);
  EXPECT_DOUBLE_EQ(t->maldiciones[0]->contenedor->y, 70);
  EXPECT_DOUBLE_EQ(t->maldiciones[1]->contenedor->y, 85);
  EXPECT_DOUBLE_EQ(t->maldiciones[2]->contenedor->y, 100);
  EXPECT_DOUBLE_EQ(t->maldiciones[0]->contenedor->x, -69);
  // Slowness then weakness: the red tint is shown.
  EXPECT_EQ(t->spritePorteadores->colorTransform.rOff, 0.2 * 255);
  EXPECT_DOUBLE_EQ(t->spritePorteadores->colorTransform.gOff, 0);
  // With the frame already run this makes slowness's 120. Weakness (160) and confusion (200) go on
  // and move up one place each.
  e.frames(119);  // slowness ends first
  ASSERT_EQ(t->maldiciones.size(), 2u);
  EXPECT_TRUE(t->spritePorteadores->colorTransform.isIdentity());
  EXPECT_TRUE(t->debilidad);
  EXPECT_DOUBLE_EQ(t->maldiciones[0]->contenedor->y, 70);
  EXPECT_DOUBLE_EQ(t->maldiciones[1]->contenedor->y, 85);
  // A lost life ends every curse at once, icons included.
  auto grupo = t->maldiciones[0]->contenedor;
  t->eliminarMaldiciones();
  EXPECT_TRUE(t->maldiciones.empty());
  EXPECT_FALSE(grupo->parent());
  EXPECT_FALSE(t->confusion || t->debilidad || t->lentitud);
}

TEST(Tabla, ReboteDeLaBolaConSonidosApagados) {
  EscenaBola e;
  auto t = e.crearTablaEnFalso();
  // The scene switches effects off, so they are turned on here to leave the bounce sound option as
  // the only one off. The board's animation must play regardless.
  e.game->opciones_efectos_activados = true;
  e.game->opciones_bouncesounds_activado = false;
  auto b = e.crearBolaEnFalso(320, 700, 60);
  t->impactoBola(*b);
  EXPECT_EQ(t->spriteTabla->columna, 1);
  e.frames(1);
  EXPECT_EQ(t->spriteTabla->columna, 2);
}
