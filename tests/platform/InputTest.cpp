// Pointer dispatch: picking, the fixed path, listener snapshots, roll-over and touch emulation.
#include <gtest/gtest.h>

#include "platform/Stage.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

using namespace plat;

namespace {

struct Scene {
  std::shared_ptr<Stage> stage = Stage::create(640, 960, 60);
  std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
  std::shared_ptr<Shape> picture = Shape::rect(0, 0, 100, 50, 0x888888);
  std::vector<std::string> log;
  Scene() {
    button->addChild(picture);
    button->x = 100;
    button->y = 100;
    stage->addChild(button);
  }
  EventDispatcher::Handler rec(const std::string& s) {
    return [this, s](Event&) { log.push_back(s); };
  }
  // Adds a listener that lasts as long as the scene.
  void listen(EventDispatcher& d, EventType type, ListenerId id, EventDispatcher::Handler fn) {
    held.push_back(d.addEventListener(type, std::move(id), std::move(fn)));
  }
  std::vector<Connection> held;
};

}  // namespace

TEST(Picking, ShapesHitForTheirContainerAndAlphaZeroStillBlocks) {
  Scene s;
  EXPECT_EQ(s.stage->hitTarget({120, 120}), s.button.get());
  EXPECT_EQ(s.stage->hitTarget({5, 5}), s.stage.get());
  auto cover = std::make_shared<Sprite>();
  cover->addChild(Shape::rect(0, 0, 640, 960, 0));
  cover->alpha = 0;
  s.stage->addChild(cover);
  EXPECT_EQ(s.stage->hitTarget({120, 120}), cover.get());
  cover->visible = false;
  EXPECT_EQ(s.stage->hitTarget({120, 120}), s.button.get());
}

TEST(Picking, APointerTransparentNodeAndItsChildrenLetPressesThrough) {
  Scene s;
  // A plate with a badge on it, lying over the button's corner, as a counter's plate does, and
  // a bare shape, which hits for its parent.
  auto plate = std::make_shared<Sprite>();
  plate->addChild(Shape::rect(90, 90, 40, 40, 0x222222));
  auto badge = std::make_shared<Sprite>();
  badge->addChild(Shape::rect(95, 95, 10, 10, 0xFFFFFF));
  plate->addChild(badge);
  auto bare = Shape::rect(150, 120, 30, 30, 0x333333);
  s.stage->addChild(plate);
  s.stage->addChild(bare);
  EXPECT_EQ(s.stage->hitTarget({100, 100}), badge.get());
  EXPECT_EQ(s.stage->hitTarget({125, 125}), plate.get());
  EXPECT_EQ(s.stage->hitTarget({160, 130}), s.stage.get());
  plate->pointerTransparent = bare->pointerTransparent = true;
  EXPECT_EQ(s.stage->hitTarget({100, 100}), s.button.get());
  EXPECT_EQ(s.stage->hitTarget({125, 125}), s.button.get());
  EXPECT_EQ(s.stage->hitTarget({160, 130}), s.button.get());
  EXPECT_EQ(s.stage->hitTarget({92, 92}), s.stage.get());  // nothing under the plate's own corner
  s.listen(*s.button, EventType::MouseDown, {&s, "button"}, s.rec("button"));
  s.stage->pointerDown(125, 125);
  EXPECT_EQ(s.log, std::vector<std::string>{"button"});
}

TEST(Picking, ScaledMirroredAndTurnedClipsHitExactlyTheirOwnArea) {
  // Picking works out each node's place from its parent's: the edges of scaled, mirrored and
  // turned clips, nested in a moved and scaled one, must fall where the full transform puts them.
  auto stage = Stage::create(640, 960, 60);
  auto root = std::make_shared<Sprite>();
  root->x = 20;
  root->y = 10;
  root->scaleX = root->scaleY = 2;
  stage->addChild(root);
  auto clip = [&](double x, double y, double sx, double sy, double rot) {
    auto c = std::make_shared<Sprite>();
    c->addChild(Shape::rect(0, 0, 20, 10, 0xFFFFFF));
    c->x = x;
    c->y = y;
    c->scaleX = sx;
    c->scaleY = sy;
    c->rotation = rot;
    root->addChild(c);
    return c;
  };
  auto movido = clip(10, 10, 1, 1, 0);      // stage x 40..80, y 30..50
  auto escalado = clip(100, 10, 0.5, 3, 0);  // stage x 220..240, y 30..90
  auto espejo = clip(200, 10, -1, 1, 0);     // stage x 380..420, y 30..50
  auto girado = clip(250, 10, 1, 1, 90);     // stage x 500..520, y 30..70
  const struct {
    Point p;
    DisplayObject* esperado;
  } casos[] = {
      {{40, 30}, movido.get()},    {{79.99, 49.99}, movido.get()}, {{80, 40}, stage.get()},
      {{60, 50}, stage.get()},     {{39.99, 40}, stage.get()},     {{220, 30}, escalado.get()},
      {{239.99, 89.99}, escalado.get()}, {{240, 60}, stage.get()}, {{230, 90}, stage.get()},
      {{420, 30}, espejo.get()},   {{380.01, 49.99}, espejo.get()}, {{380, 40}, stage.get()},
      {{420.01, 40}, stage.get()}, {{510, 50}, girado.get()},     {{495, 50}, stage.get()},
      {{510, 71}, stage.get()},
  };
  for (const auto& c : casos)
    EXPECT_EQ(stage->hitTarget(c.p), c.esperado) << c.p.x << ", " << c.p.y;
}

TEST(Picking, LabelIsTheTargetAndBubblesToItsButton) {
  Scene s;
  auto label = std::make_shared<TextField>();
  s.button->addChild(label);
  s.listen(*s.button, EventType::MouseDown, {&s, "button"}, s.rec("button"));
  s.listen(*s.stage, EventType::MouseDown, {&s, "stage"}, s.rec("stage"));
  EXPECT_EQ(s.stage->hitTarget({110, 110}), label.get());
  s.stage->pointerDown(110, 110);
  EXPECT_EQ(s.log, (std::vector<std::string>{"button", "stage"}));
}

TEST(Dispatch, PathAndSnapshotRules) {
  Scene s;
  ListenerId late{&s, "late"}, current{&s, "current"}, removed{&s, "removed"};
  // On press of the button: add a listener to the stage (later node: runs now), add one to the
  // button itself (current node: waits), remove one from the stage (later node: does not run).
  s.listen(*s.stage, EventType::MouseUp, removed, s.rec("removed"));
  s.listen(*s.button, EventType::MouseUp, {&s, "first"}, [&](Event&) {
    s.log.push_back("first");
    s.listen(*s.stage, EventType::MouseUp, late, s.rec("late"));
    s.listen(*s.button, EventType::MouseUp, current, s.rec("current"));
    s.stage->removeEventListener(EventType::MouseUp, removed);
    s.button->removeFromParent();  // the path was fixed when the dispatch started
  });
  s.stage->pointerUp(120, 120);
  EXPECT_EQ(s.log, (std::vector<std::string>{"first", "late"}));
}

TEST(Dispatch, ListenerRemovedFromTheCurrentNodeStillRunsAndDuplicatesAreIgnored) {
  Scene s;
  ListenerId second{&s, "second"};
  s.listen(*s.button, EventType::MouseDown, {&s, "first"}, [&](Event&) {
    s.log.push_back("first");
    s.button->removeEventListener(EventType::MouseDown, second);
  });
  s.listen(*s.button, EventType::MouseDown, second, s.rec("second"));
  s.listen(*s.button, EventType::MouseDown, second, s.rec("second again"));
  s.stage->pointerDown(120, 120);
  EXPECT_EQ(s.log, (std::vector<std::string>{"first", "second"}));
}

TEST(Hover, MovingBetweenChildrenFiresNoRollOutOnTheContainer) {
  Scene s;
  auto label = std::make_shared<TextField>();
  label->x = 60;
  s.button->addChild(label);
  s.listen(*s.button, EventType::RollOver, {&s, "o"}, s.rec("over"));
  s.listen(*s.button, EventType::RollOut, {&s, "u"}, s.rec("out"));
  s.listen(*label, EventType::RollOver, {&s, "lo"}, s.rec("label over"));
  s.listen(*label, EventType::RollOut, {&s, "lu"}, s.rec("label out"));
  s.stage->pointerMove(110, 110);  // picture only
  s.stage->pointerMove(170, 110);  // label
  s.stage->pointerMove(110, 110);  // back to the picture
  s.stage->pointerMove(5, 5);      // away
  EXPECT_EQ(s.log, (std::vector<std::string>{"over", "label over", "label out", "out"}));
}

TEST(Hover, TouchRollsOverAtTouchDownAndNothingOutAtLift) {
  Scene s;
  s.stage->setTouchMode(true);
  s.listen(*s.button, EventType::RollOver, {&s, "o"}, s.rec("over"));
  s.listen(*s.button, EventType::RollOut, {&s, "u"}, s.rec("out"));
  s.listen(*s.button, EventType::MouseDown, {&s, "d"}, s.rec("down"));
  s.listen(*s.button, EventType::MouseUp, {&s, "up"}, s.rec("up"));
  s.stage->pointerDown(120, 120);
  s.stage->pointerUp(120, 120);
  EXPECT_EQ(s.log, (std::vector<std::string>{"over", "down", "up"}));
}

TEST(Pointer, ReadsExactlyZeroUntilTheFirstInput) {
  Scene s;
  auto root = std::make_shared<Sprite>();
  root->x = 39.375;
  root->scaleX = root->scaleY = 0.875;
  s.stage->addChild(root);
  EXPECT_EQ(root->mousePosition().x, 0);
  EXPECT_EQ(root->mousePosition().y, 0);
  s.stage->pointerMove(39.375 + 87.5, 175);
  EXPECT_NEAR(root->mousePosition().x, 100, 1e-9);
  EXPECT_NEAR(root->mousePosition().y, 200, 1e-9);
}
