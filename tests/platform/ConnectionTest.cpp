// Subscriptions held by handles: an object that dies with a live subscription is never called
// again, whether it dies between frames or in the middle of the dispatch that would reach it.
// The listeners call through a raw `this`, so a call after the death is a use after free that
// AddressSanitizer reports.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Stage.h"

using namespace plat;

namespace {

// Counts its calls in a log that outlives it.
struct Listener {
  explicit Listener(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void run() { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
  Connection handle;
};

enum class Moment { BetweenFrames, DuringDispatch };

const struct {
  const char* name;
  Moment when;
} kMoments[] = {
    {"destroyed between two frames", Moment::BetweenFrames},
    {"destroyed by an earlier listener of the same dispatch", Moment::DuringDispatch},
};

// One kind of subscription: how a listener subscribes, and one dispatch that reaches it.
const struct {
  const char* name;
  Connection (*subscribe)(Stage&, const void* owner, std::function<void()> fn);
  void (*dispatch)(Stage&);
} kKinds[] = {
    {"frame listener",
     [](Stage& s, const void* owner, std::function<void()> fn) {
       return s.frames().subscribe({owner, "step"}, std::move(fn));
     },
     [](Stage& s) { s.advanceFrame(); }},
    {"event listener",
     [](Stage& s, const void* owner, std::function<void()> fn) {
       return s.addEventListener(EventType::MouseUp, {owner, "up"},
                                 [fn = std::move(fn)](Event&) { fn(); });
     },
     [](Stage& s) { s.pointerUp(10, 10); }},
};

}  // namespace

TEST(Connection, ListenerOfADestroyedObjectNeverRunsAgain) {
  for (const auto& kind : kKinds)
    for (const auto& m : kMoments) {
      SCOPED_TRACE(std::string(kind.name) + ", " + m.name);
      auto stage = Stage::create(640, 960, 60);
      std::vector<std::string> log;
      auto victim = std::make_unique<Listener>(log, "victim");
      Listener killer(log, "killer"), after(log, "after");
      if (m.when == Moment::DuringDispatch)
        killer.handle = kind.subscribe(*stage, &killer, [&] {
          killer.run();
          victim.reset();
        });
      Listener* v = victim.get();
      v->handle = kind.subscribe(*stage, v, [v] { v->run(); });
      after.handle = kind.subscribe(*stage, &after, [&] { after.run(); });
      if (m.when == Moment::BetweenFrames) victim.reset();
      kind.dispatch(*stage);
      kind.dispatch(*stage);
      const std::vector<std::string> expected =
          m.when == Moment::BetweenFrames
              ? std::vector<std::string>{"after", "after"}
              : std::vector<std::string>{"killer", "after", "killer", "after"};
      EXPECT_EQ(log, expected);
      EXPECT_FALSE(stage->frames().isSubscribed({v, "step"}));
      EXPECT_FALSE(stage->hasEventListener(EventType::MouseUp, {v, "up"}));
    }
}

TEST(Connection, RepeatedSubscriptionSharesTheHandleAndTheSourceMayGoFirst) {
  std::vector<std::string> log;
  Connection first, second, frame;
  {
    auto stage = Stage::create(640, 960, 60);
    int owner = 0;
    first = stage->addEventListener(EventType::KeyDown, {&owner, "k"}, [&](Event&) { log.push_back("k"); });
    // The same identity again: a no-op whose handle shares the first; assigning it over the
    // first one keeps the listener.
    second = stage->addEventListener(EventType::KeyDown, {&owner, "k"}, [&](Event&) { log.push_back("k2"); });
    first = std::move(second);
    stage->keyDown(32);
    EXPECT_EQ(log, std::vector<std::string>{"k"});
    frame = stage->frames().subscribe({&owner, "f"}, [] {});
    EXPECT_TRUE(first.connected());
    EXPECT_TRUE(frame.connected());
  }
  // The stage is gone: the handles report it and can be dropped safely.
  EXPECT_FALSE(first.connected());
  EXPECT_FALSE(frame.connected());
  first.reset();
  frame.reset();
}
