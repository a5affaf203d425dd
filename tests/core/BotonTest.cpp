// The sprite-sheet button: trigger modes on desktop and on "MOBILE", hover, fixed and idle frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Hub.h"
#include "core/Boton.h"

namespace prueba = brakmoor::prueba;

using brakmoor::Boton;
using brakmoor::BotonPtr;
using prueba::Hub;
using prueba::OpcionesHub;

namespace {

// The same number serves as x and y. The button spans 100 to 130 both ways, so 115 is its middle
// and 400 is well clear of it.
constexpr double kDentro = 115, kFuera = 400;  // stage points on and off the button

enum class Accion { Mover, Pulsar, Soltar };

// Steps of a case act on one button in order, so disparos is a running total and not the step's
// own count: in the first case below it goes 0, 0, 1, 1, 1, 1, 2.
struct Paso {
  Accion accion;
  bool dentro;
  int disparos;  // total fired after the step
  int frame;     // column shown after the step
};

// A hub with one button of the small fixture sheet at (100, 100), 30 × 30 at scale 3.
struct Escena {
  // The lambda keeps a pointer to this Escena, so the object must stay where it was built while
  // the button can fire. With conFuncion false the button gets an empty function. Recording the
  // name, not just a count, lets a test check what the button passed to its function.
  explicit Escena(const std::string& system, uint32_t modo = 0, int fijo = -1, bool conFuncion = true)
      : h({.system = system}), tiles(20, 3) {
    Boton::Funcion f;
    if (conFuncion) f = [this](Boton& b) { disparos.push_back(b.name); };
    b = std::make_shared<Boton>(prueba::hojaPequena(), 0, f, "continuar", fijo, modo);
    b->x = b->y = 100;
    h.MAIN->addChild(b);
  }
  void hacer(Accion a, bool dentro) {
    double p = dentro ? kDentro : kFuera;
    switch (a) {
      case Accion::Mover: h.stage->pointerMove(p, p); break;
      case Accion::Pulsar: h.stage->pointerDown(p, p); break;
      case Accion::Soltar: h.stage->pointerUp(p, p); break;
    }
  }
  // With base index 0 and no fixed frame, 0 is the idle column and 1 the hover column.
  int frame() const { return b->tile->columna; }

  // Members are built in this order and destroyed in reverse: the hub exists before the tile
  // settings and the button, and the scene's reference to the button is dropped before the hub
  // goes.
  Hub h;
  prueba::TileConfigurado tiles;
  BotonPtr b;
  std::vector<std::string> disparos;
};

const char* nombreAccion(Accion a) {
  return a == Accion::Mover ? "move" : a == Accion::Pulsar ? "press" : "release";
}

}  // namespace

// Plays each case on a fresh scene, so totals start from 0. On desktop, mode 0 does not ask where
// the press was: press off the button, move onto it, release, and it fires. The same three steps
// in mode 2 must not fire.
TEST(Boton, TriggerModesOnDesktopAndMobile) {
  using A = Accion;
  struct Caso {
    const char* system;
    uint32_t modo;
    std::vector<Paso> pasos;
  };
  const std::vector<Caso> casos = {
      // Desktop, mode 0: fires on release over it, hover frame while over it.
      {"PC_RELEASE", 0,
       {{A::Mover, true, 0, 1}, {A::Pulsar, true, 0, 1}, {A::Soltar, true, 1, 1},
        {A::Mover, false, 1, 0}, {A::Pulsar, false, 1, 0}, {A::Mover, true, 1, 1},
        {A::Soltar, true, 2, 1}}},
      {"BROWSER", 1,
       {{A::Mover, true, 0, 1}, {A::Pulsar, true, 0, 1}, {A::Soltar, true, 1, 1},
        {A::Soltar, true, 2, 1}, {A::Mover, false, 2, 0}}},
      // Mode 2: only a press on it, not left, then a release on it.
      {"PC_DEBUG", 2,
       {{A::Mover, true, 0, 1}, {A::Pulsar, true, 0, 1}, {A::Soltar, true, 1, 1},
        {A::Soltar, true, 1, 1},                             // a second release: nothing
        {A::Pulsar, true, 1, 1}, {A::Mover, false, 1, 0},  // pressed, left...
        {A::Soltar, false, 1, 0}, {A::Mover, true, 1, 1}, {A::Soltar, true, 1, 1},
        {A::Pulsar, false, 1, 0}, {A::Mover, true, 1, 1},  // press began elsewhere
        {A::Soltar, true, 1, 1}, {A::Pulsar, true, 1, 1}, {A::Soltar, true, 2, 1}}},
      {"PC_RELEASE", 2,
       {{A::Pulsar, true, 0, 1}, {A::Mover, false, 0, 0}, {A::Mover, true, 0, 1},
        {A::Soltar, true, 0, 1}}},  // leaving in between spoils the press
      // "MOBILE", mode 0: fires on the press, never shows the hover frame.
      {"MOBILE", 0,
       {{A::Pulsar, true, 1, 0}, {A::Soltar, true, 1, 0}, {A::Pulsar, true, 2, 0},
        {A::Soltar, false, 2, 0}, {A::Pulsar, false, 2, 0}, {A::Soltar, true, 2, 0}}},
      // "MOBILE", mode 1: fires on release; hover frame while touched, idle after the release.
      {"MOBILE", 1,
       {{A::Pulsar, true, 0, 1}, {A::Soltar, true, 1, 0},
        {A::Pulsar, true, 1, 0},  // a lift rolled nothing out, so no new roll-over here
        {A::Mover, false, 1, 0}, {A::Pulsar, true, 1, 1}, {A::Mover, false, 1, 0},
        {A::Soltar, false, 1, 0}}},
      {"MOBILE", 2,
       {{A::Pulsar, true, 0, 1}, {A::Soltar, true, 1, 0}, {A::Soltar, true, 1, 0},
        {A::Pulsar, false, 1, 0}, {A::Soltar, true, 1, 0}, {A::Pulsar, true, 1, 1},
        {A::Soltar, true, 2, 0}}},
  };
  for (const auto& c : casos) {
    Escena e(c.system, c.modo);
    for (size_t i = 0; i < c.pasos.size(); ++i) {
      const auto& p = c.pasos[i];
      // The expectations below are shared by all steps, so a failure could not be placed without
      // the system, mode and step number.
      SCOPED_TRACE(std::string(c.system) + " mode " + std::to_string(c.modo) + ", step " +
                   std::to_string(i) + " " + nombreAccion(p.accion) + (p.dentro ? " on" : " off"));
      e.hacer(p.accion, p.dentro);
      EXPECT_EQ(int(e.disparos.size()), p.disparos);
      EXPECT_EQ(e.frame(), p.frame);
    }
    for (const auto& n : e.disparos) EXPECT_EQ(n, "continuar");
  }
}

// The flag turns true between the press and the release, so a button that waited for the release
// would fail inside its own function. The release afterwards must not add a second shot.
TEST(Boton, MobileModeZeroFiresBeforeTheFingerIsLifted) {
  Escena e("MOBILE");
  bool levantado = false;
  e.b->funcion = [&](Boton&) { EXPECT_FALSE(levantado); e.disparos.push_back("x"); };
  e.hacer(Accion::Pulsar, true);
  EXPECT_EQ(e.disparos.size(), 1u);
  levantado = true;
  e.hacer(Accion::Soltar, true);
  EXPECT_EQ(e.disparos.size(), 1u);
}

// The press and release made while there is no function are not kept for later: after the
// assignment one full click gives a total of 1, not 2.
TEST(Boton, NoFunctionIgnoresTriggersUntilOneIsAssigned) {
  Escena e("PC_RELEASE", 0, -1, false);
  e.hacer(Accion::Pulsar, true);
  e.hacer(Accion::Soltar, true);
  EXPECT_TRUE(e.disparos.empty());
  e.b->funcion = [&](Boton& b) { e.disparos.push_back(b.name); };
  e.hacer(Accion::Pulsar, true);
  e.hacer(Accion::Soltar, true);
  EXPECT_EQ(e.disparos.size(), 1u);
}

// Mode 0 fires on a plain release and mode 2 also remembers the press, so both paths are tried.
// One click after enabling gives exactly one shot; those made while disabled are not made up.
TEST(Boton, DisabledNeitherFiresNorChangesFrame) {
  for (uint32_t modo : {0u, 2u}) {
    SCOPED_TRACE(modo);
    Escena e("PC_RELEASE", modo);
    e.b->disabled = true;
    e.hacer(Accion::Mover, true);
    EXPECT_EQ(e.frame(), 0);
    e.hacer(Accion::Pulsar, true);
    e.hacer(Accion::Soltar, true);
    EXPECT_TRUE(e.disparos.empty());
    e.b->disabled = false;
    e.hacer(Accion::Pulsar, true);
    e.hacer(Accion::Soltar, true);
    EXPECT_EQ(e.disparos.size(), 1u);
  }
}

// A fixed frame of 0 or more overrides idle and hover alike, and -1 means there is none.
TEST(Boton, FixedFrameHoldsUntilClearedAndTheNextHover) {
  Escena e("PC_RELEASE", 0, 5);
  EXPECT_EQ(e.frame(), 5);
  EXPECT_EQ(e.b->getTileIndex(), 5);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 5);
  e.hacer(Accion::Mover, false);
  EXPECT_EQ(e.frame(), 5);
  e.b->setTileIndex(-1);
  EXPECT_EQ(e.b->getTileIndex(), -1);
  EXPECT_EQ(e.frame(), 5);  // stays until the pointer next enters or leaves
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 1);
  // The pointer is over the button, which shows 1. Zero is a real fixed frame, not a way to say
  // none, so it replaces the hover column at once and holds through the next hover.
  e.b->setTileIndex(0);
  EXPECT_EQ(e.frame(), 0);
  e.hacer(Accion::Mover, false);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 0);
}

// Idle shows the base and hover shows the base plus one: base 3 gives 3 and 4.
TEST(Boton, BaseIndexMovesTheIdleAndHoverFrames) {
  Escena e("PC_RELEASE", 1);
  e.b->setBaseIndex(3);
  EXPECT_EQ(e.frame(), 3);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 4);
  e.hacer(Accion::Mover, false);
  EXPECT_EQ(e.frame(), 3);
  // Shown at once even while a fixed frame is stored.
  e.b->setTileIndex(6);
  e.b->setBaseIndex(2);
  EXPECT_EQ(e.frame(), 2);
}

// Repeated switching on must not stack reactions. It is turned on twice at the start and again
// after being off, and the click at the end still has to count once.
TEST(Boton, RollOverReactionCanBeTurnedOffAndOn) {
  Escena e("PC_RELEASE");
  e.b->botonOverCambiarEstado(true);
  e.b->botonOverCambiarEstado(true);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 1);
  e.hacer(Accion::Mover, false);
  e.b->botonOverCambiarEstado(false);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 0);
  e.hacer(Accion::Mover, false);
  e.b->botonOverCambiarEstado(true);
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 1);
  e.hacer(Accion::Pulsar, true);
  e.hacer(Accion::Soltar, true);
  EXPECT_EQ(e.disparos.size(), 1u);  // still one trigger
}

// In mode 1 on "MOBILE" the touch itself shows column 1, and the switch must leave that alone.
TEST(Boton, RollOverSwitchDoesNothingOnMobile) {
  Escena e("MOBILE", 1);
  e.b->botonOverCambiarEstado(false);
  e.hacer(Accion::Pulsar, true);
  EXPECT_EQ(e.frame(), 1);
}

// Gives a desktop button what mode 0 has on "MOBILE": the shot comes with the press, the release
// adds none and the hover column is not shown.
TEST(Boton, OnlyMouseDownFiresOnThePressWithoutHover) {
  Escena e("PC_RELEASE");
  e.b->setOnlyMouseDown();
  e.hacer(Accion::Mover, true);
  EXPECT_EQ(e.frame(), 0);
  e.hacer(Accion::Pulsar, true);
  EXPECT_EQ(e.disparos.size(), 1u);
  e.hacer(Accion::Soltar, true);
  EXPECT_EQ(e.disparos.size(), 1u);
}

// The cell width of 5 is checked besides the index, because the index alone would not prove that
// the tile was cut again from the new row.
TEST(Boton, SheetRowChangesKeepTheColumn) {
  Escena e("PC_RELEASE", 0, 3);
  EXPECT_EQ(e.b->getSheetIndex(), 0);
  e.b->setSheetIndex(1);
  EXPECT_EQ(e.b->getSheetIndex(), 1);
  EXPECT_EQ(e.frame(), 3);
  EXPECT_EQ(e.b->tile->celda.w, 5);
  // Going through a negative row must leave the button able to take row 1 again.
  e.b->setSheetIndex(-1);
  e.b->setSheetIndex(1);
  EXPECT_EQ(e.b->getSheetIndex(), 1);
}

TEST(Boton, NameOnlyWhenGiven) {
  prueba::TileConfigurado t;
  Hub h;
  auto sin = std::make_shared<Boton>(prueba::hojaPequena(), 0, nullptr);
  EXPECT_EQ(sin->name, "");
  auto con = std::make_shared<Boton>(prueba::hojaPequena(), 2, nullptr, "~English");
  EXPECT_EQ(con->name, "~English");
  EXPECT_EQ(con->getSheetIndex(), 2);
  EXPECT_EQ(con->tile->columna, 0);
  EXPECT_DOUBLE_EQ(con->tile->scaleX, 3);
}

// The button has to survive its own dispatch while its function gives up the scene's reference.
// The weak pointer is checked after the release because "MOBILE" mode 0 fires on the press and the
// other combinations on the release; by then nothing may keep the button alive.
TEST(Boton, AFunctionMayRemoveAndDropItsOwnButton) {
  for (const char* system : {"PC_RELEASE", "MOBILE"}) {
    for (uint32_t modo : {0u, 1u, 2u}) {
      SCOPED_TRACE(std::string(system) + " " + std::to_string(modo));
      Escena e(system, modo);
      std::weak_ptr<Boton> debil = e.b;
      e.b->funcion = [&](Boton& b) {
        e.disparos.push_back(b.name);
        b.kill();
        e.b.reset();  // the screen's last reference goes
      };
      e.hacer(Accion::Mover, true);
      e.hacer(Accion::Pulsar, true);
      e.hacer(Accion::Soltar, true);
      EXPECT_EQ(e.disparos.size(), 1u);
      EXPECT_TRUE(debil.expired());
      e.hacer(Accion::Pulsar, true);
      e.hacer(Accion::Soltar, true);
      EXPECT_EQ(e.disparos.size(), 1u);
    }
  }
}

// Mode 2 follows press, release and leaving, so the four pointer events are looked at. The scene
// still holds the button, which is why it can be questioned after kill.
TEST(Boton, KillDisconnectsEveryReaction) {
  Escena e("PC_RELEASE", 2);
  e.b->kill();
  EXPECT_EQ(e.b->parent(), nullptr);
  for (auto t : {plat::EventType::MouseDown, plat::EventType::MouseUp, plat::EventType::RollOver,
                 plat::EventType::RollOut})
    EXPECT_FALSE(e.b->hasEventListener(t));
}
