// Tweens owned by a handle: when the object holding the handle dies, its tween is gone at once,
// without its completion, even when the death happens inside the update that would complete it.
// The completion calls through a raw `this`, so a call after the death is a use after free that
// AddressSanitizer reports.
#include <memory>
#include <string>
#include <vector>

#include "TweenTestSupport.h"
#include "platform/tween/TargetTweens.h"

using namespace plat;
using brakmoor::prueba::TweenTest;

namespace {

struct Owner {
  explicit Owner(std::vector<std::string>& log) : log(log) {}
  void done() { log.push_back("owner's completion"); }
  std::vector<std::string>& log;
  Connection tween;
};

enum class Moment { BetweenFrames, DuringUpdate };

struct Case {
  const char* name;
  Moment when;
};

const Case kCases[] = {
    {"destroyed between two frames", Moment::BetweenFrames},
    {"destroyed by the completion of an earlier tween of the same update", Moment::DuringUpdate},
};

}  // namespace

TEST_F(TweenTest, TweenOfADestroyedOwnerStopsWithoutItsCompletion) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    resetTweens();
    std::vector<std::string> log;
    auto s = sprite(), other = sprite();
    auto owner = std::make_unique<Owner>(log);
    if (c.when == Moment::DuringUpdate)
      TargetTweens::add(other, {.alpha = 0}, 0.1, 0, Transition::Linear, [&] {
        log.push_back("killer");
        owner.reset();
      });
    Owner* o = owner.get();
    o->tween = TargetTweens::connect(s, {.x = 100}, 0.1, 0, Transition::Linear, [o] { o->done(); });
    EXPECT_TRUE(o->tween.connected());
    frames(1, 20);  // x at 50 and the other tween half way
    EXPECT_EQ(s->x, 50);
    if (c.when == Moment::BetweenFrames) owner.reset();
    frames(4, 20);
    EXPECT_EQ(log, c.when == Moment::DuringUpdate ? std::vector<std::string>{"killer"}
                                                  : std::vector<std::string>{});
    // Not written again after the death, not even later in the update that killed the owner
    // (where it would have reached its end).
    EXPECT_EQ(s->x, 50);
    EXPECT_FALSE(TargetTweens::isTweening(s));
  }
}

TEST_F(TweenTest, ConnectedTweenCompletesWhileItsHandleLivesAndTheHandleThenReportsIt) {
  auto s = sprite();
  int done = 0;
  Connection c = TargetTweens::connect(s, {.x = 10}, 0.1, 0, Transition::Linear, [&] { ++done; });
  frames(2, 20);
  EXPECT_EQ(s->x, 10);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(c.connected());
  // Removal by target and the reset of the engine end connected tweens too.
  Connection d = TargetTweens::connect(s, {.x = 0}, 1, 0, Transition::Linear, [&] { ++done; });
  TargetTweens::removeAll(s);
  EXPECT_FALSE(d.connected());
  Connection e = TargetTweens::connect(s, {.x = 0}, 1, 0, Transition::Linear, [&] { ++done; });
  resetTweens();
  EXPECT_FALSE(e.connected());
  frames(40, 20);
  EXPECT_EQ(done, 1);
}
