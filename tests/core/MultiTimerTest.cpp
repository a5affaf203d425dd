// Frame-counted timer sets: due rule, same-ID rules, restart in place, passes and whole-set pause.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Soporte.h"
#include "core/MultiTimer.h"

using namespace brakmoor;

namespace {

// Runs a script against one timer set and records every call as "name@frame".
struct Banco {
  // Declared before mt, so the stage is destroyed after the timer set that listens to it.
  std::shared_ptr<plat::Stage> stage = prueba::escenario();
  MultiTimer mt;
  std::vector<std::string> log;
  int frame = 0;

  // A callback whose identity is (this bench, name); `extra` is a bound argument shown in the log.
  Callback cb(const std::string& name, std::function<void()> also = {}, const std::string& extra = "") {
    // The owner pointer and the name make up the identity, while `extra` is left out, so two
    // callbacks that differ only in `extra` count as equal. The strings are captured by value
    // because the callback outlives this call.
    return Callback(this, name, [this, name, also, extra] {
      // The entry is logged before `also` runs, so whatever `also` logs comes after its own
      // timer's entry.
      log.push_back(name + extra + "@" + std::to_string(frame));
      if (also) also();
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The number goes up before the pass runs, so calls of the first pass log "@1" and a call
      // made before any frame logs "@0".
      ++frame;
      stage->advanceFrame();
    }
  }
};

struct Caso {
  const char* nombre;
  // The script may hold its own expectations about the state in mid-run; `esperado` is compared
  // with the whole log, order included.
  std::function<void(Banco&)> guion;
  std::vector<std::string> esperado;
};

const std::vector<Caso> kCasos = {
    {"lengths 0 and 1 both fire in the first pass",
     [](Banco& b) {
       b.mt.addTimer(0, b.cb("cero"), "a");
       b.mt.addTimer(1, b.cb("uno"), "b");
       b.frames(3);
     },
     {"cero@1", "uno@1"}},
    {"a length n fires in the n-th pass",
     [](Banco& b) {
       b.mt.addTimer(3, b.cb("t"));
       b.frames(5);
     },
     {"t@3"}},
    {"same ID with another length appends a second timer",
     [](Banco& b) {
       b.mt.addTimer(5, b.cb("t"), "x");
       b.mt.addTimer(2, b.cb("t"), "x");
       EXPECT_EQ(b.mt.nTimers(), 2u);
       b.frames(6);
     },
     {"t@2", "t@5"}},
    {"same ID and length with another callback appends",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("t"), "x");
       b.mt.addTimer(2, b.cb("u"), "x");
       EXPECT_EQ(b.mt.nTimers(), 2u);
       b.frames(3);
     },
     {"t@2", "u@2"}},
    {"an equal addTimer restarts in place and replaces the arguments",
     [](Banco& b) {
       // Two frames are counted and then dropped by the restart at frame 2, so the timer fires at
       // 2 + 3 = 5 and logs the new argument.
       b.mt.addTimer(3, b.cb("t", {}, "(1)"), "x");
       b.frames(2);
       b.mt.addTimer(3, b.cb("t", {}, "(2)"), "x");
       EXPECT_EQ(b.mt.nTimers(), 1u);
       b.frames(4);
     },
     {"t(2)@5"}},
    {"an equal addTimer on a paused timer restarts it but leaves it paused",
     [](Banco& b) {
       b.mt.addTimer(3, b.cb("t"), "x");
       b.frames(1);
       b.mt.pause("x");
       // The restart sets the count to 0 but keeps the pause, so frames 2 to 6 do not count. After
       // the resume the three frames 7, 8 and 9 make it due.
       b.mt.addTimer(3, b.cb("t"), "x");
       EXPECT_TRUE(b.mt.getTimer("x")->pausado);
       EXPECT_EQ(b.mt.getTimer("x")->contador, 0u);
       b.frames(5);
       b.mt.resume("x");
       b.frames(4);
     },
     {"t@9"}},
    {"removeTimer acts on the earlier of two timers with one ID",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("corto"), "x");
       b.mt.addTimer(4, b.cb("largo"), "x");
       b.mt.removeTimer("x");
       b.frames(5);
     },
     {"largo@4"}},
    {"pause acts on the earlier of two timers with one ID",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("corto"), "x");
       b.mt.addTimer(4, b.cb("largo"), "x");
       b.mt.pause("x");
       b.frames(5);
       // The timer still found is the paused short one, as the long one fired at frame 4 and was
       // dropped.
       EXPECT_TRUE(b.mt.exists("x"));
     },
     {"largo@4"}},
    {"reset acts on the earlier of two timers with one ID",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("corto"), "x");
       b.mt.addTimer(4, b.cb("largo"), "x");
       b.frames(1);
       // The short timer loses the one frame it had and fires at 1 + 2 = 3. The long one keeps its
       // count and fires at 4.
       b.mt.reset("x");
       b.frames(4);
     },
     {"corto@3", "largo@4"}},
    {"finish calls the earlier timer at once and drops it",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("corto"), "x");
       b.mt.addTimer(4, b.cb("largo"), "x");
       EXPECT_EQ(b.mt.getTimer("x")->nFrames, 2u);
       // No frame has run yet, hence "corto@0". After this the same ID finds the longer timer,
       // which was hidden behind the first.
       EXPECT_TRUE(b.mt.finish("x"));
       EXPECT_EQ(b.mt.getTimer("x")->nFrames, 4u);
       b.frames(5);
     },
     {"corto@0", "largo@4"}},
    {"finish of an ID that is not held returns false and calls nothing",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("t"), "x");
       EXPECT_FALSE(b.mt.finish("y"));
       EXPECT_FALSE(b.mt.isFinished("y"));
       EXPECT_EQ(b.mt.getTimer("y"), nullptr);
     },
     {}},
    {"a fired timer exists and is finished during its pass, and is gone after it",
     [](Banco& b) {
       b.mt.addTimer(1, b.cb("a", [&b] {
         // While the first callback runs, the second timer is already counted and finished but not
         // yet called. Fired timers leave the set after the calls, so both are gone once the frame
         // ends.
         b.log.push_back(std::string("exists=") + (b.mt.exists("b") ? "1" : "0") +
                         " finished=" + (b.mt.isFinished("b") ? "1" : "0"));
       }), "a");
       b.mt.addTimer(1, b.cb("b"), "b");
       b.frames(1);
       EXPECT_FALSE(b.mt.exists("a"));
       EXPECT_FALSE(b.mt.exists("b"));
     },
     {"a@1", "exists=1 finished=1", "b@1"}},
    {"a due timer removed by an earlier callback of the pass is not called",
     [](Banco& b) {
       // The pass has to notice the removal although "b" was already due when the pass began
       // making its calls.
       b.mt.addTimer(1, b.cb("a", [&b] { b.mt.removeTimer("b"); }), "a");
       b.mt.addTimer(1, b.cb("b"), "b");
       b.frames(2);
     },
     {"a@1"}},
    {"removeAll from a callback stops the rest of the pass",
     [](Banco& b) {
       b.mt.addTimer(1, b.cb("a", [&b] { b.mt.removeAll(); }), "a");
       b.mt.addTimer(1, b.cb("b"), "b");
       b.frames(2);
       EXPECT_FALSE(b.mt.subscribed());
     },
     {"a@1"}},
    {"a due timer restarted by an earlier callback is still called, then dropped",
     [](Banco& b) {
       // A reset by another timer's callback does not rescue a timer that is due in this pass: it
       // is called and dropped all the same.
       b.mt.addTimer(1, b.cb("a", [&b] { b.mt.reset("b"); }), "a");
       b.mt.addTimer(1, b.cb("b"), "b");
       b.frames(3);
       EXPECT_EQ(b.mt.nTimers(), 0u);
     },
     {"a@1", "b@1"}},
    {"a timer added by a callback first counts in the next pass",
     [](Banco& b) {
       // "c" has length 1 but is added during pass 1, so it gets its first count in pass 2 and
       // fires there.
       b.mt.addTimer(1, b.cb("a", [&b] { b.mt.addTimer(1, b.cb("c"), "c"); }), "a");
       b.frames(3);
     },
     {"a@1", "c@2"}},
    {"a callback restarting its own timer in place chains on one timer",
     [](Banco& b) {
       std::function<void()> again;
       // `again` refers to itself by reference and is a local of this script, so the frames have
       // to run before the script returns.
       again = [&b, &again] {
         // The log holds 1, 2 and then 3 entries when this is tested, so the timer restarts twice
         // and stops after the third call. Unlike a reset from another callback, a restart by the
         // timer's own callback keeps it in the set.
         if (b.log.size() < 3) b.mt.addTimer(2, b.cb("t", again), "x");
       };
       b.mt.addTimer(2, b.cb("t", again), "x");
       b.frames(9);
     },
     {"t@2", "t@4", "t@6"}},
    {"getFramesLeft counts down and is 0 once fired",
     [](Banco& b) {
       b.mt.addTimer(20, b.cb("t"), "x");
       b.frames(5);
       // 20 less the 5 frames counted leaves 15.
       EXPECT_EQ(b.mt.getTimer("x")->getFramesLeft(), 15u);
       b.mt.addTimer(1, b.cb("peek", [&b] {
         EXPECT_EQ(b.mt.getTimer("y")->getFramesLeft(), 0u);
       }), "y");
       b.frames(1);
     },
     {"peek@6"}},
    {"setFramesLeft below the count fires at the next tick",
     [](Banco& b) {
       b.mt.addTimer(100, b.cb("t"), "x");
       b.frames(30);
       // This does not grant twenty more frames. The 30 already counted exceed 20, so the timer is
       // due at the next tick, 31, and not at 50.
       b.mt.getTimer("x")->setFramesLeft(20);
       b.frames(2);
     },
     {"t@31"}},
    {"pauseAll then resumeAll continues every count without loss",
     [](Banco& b) {
       b.mt.addTimer(5, b.cb("t"), "x");
       b.mt.addTimer(8, b.cb("u"), "y");
       b.frames(2);
       // Two frames are counted before the pause and ten pass during it. The timers then need 3
       // and 6 more, which gives 12 + 3 = 15 and 12 + 6 = 18.
       b.mt.pauseAll();
       EXPECT_FALSE(b.mt.subscribed());
       b.frames(10);
       b.mt.resumeAll();
       EXPECT_TRUE(b.mt.subscribed());
       b.frames(6);
     },
     {"t@15", "u@18"}},
    {"after pauseAll only priority timers and new timers count once addTimer resubscribes",
     [](Banco& b) {
       b.mt.addTimer(5, b.cb("normal"), "n");
       b.mt.addTimer(3, b.cb("prioridad"), "p", true);
       b.frames(1);
       b.mt.pauseAll();
       b.frames(5);  // unsubscribed: even the priority timer holds
       // Adding a timer subscribes the set again at frame 6 without lifting the pause of "n". "p"
       // had counted one frame and needs two more, and the new timer needs two, so both fire at 8
       // in the order they were added.
       b.mt.addTimer(2, b.cb("nuevo"), "e");
       b.frames(4);
       EXPECT_TRUE(b.mt.getTimer("n")->pausado);
       // "n" still holds its one counted frame, so it needs four more after frame 10 and fires at
       // 14.
       b.mt.resumeAll();
       b.frames(4);
     },
     {"prioridad@8", "nuevo@8", "normal@14"}},
    {"resume(ID) after pauseAll does not count until the set subscribes again",
     [](Banco& b) {
       b.mt.addTimer(2, b.cb("t"), "x");
       b.mt.pauseAll();
       // This lifts the pause of the timer alone. The set is still off the frame event, so the
       // five frames pass uncounted and the timer fires at 5 + 2 = 7.
       b.mt.resume("x");
       b.frames(5);
       b.mt.resumeAll();
       b.frames(2);
     },
     {"t@7"}},
    {"a set emptied between passes unsubscribes at the end of its next pass",
     [](Banco& b) {
       b.mt.addTimer(5, b.cb("t"), "x");
       b.mt.removeTimer("x");
       // Removing the last timer does not unsubscribe the set at once; its next pass finds it
       // empty and leaves the frame event.
       EXPECT_TRUE(b.mt.subscribed());
       b.frames(1);
       EXPECT_FALSE(b.mt.subscribed());
       EXPECT_EQ(b.stage->frames().size(), 0u);
     },
     {}},
};

class MultiTimerCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(MultiTimerCasos, Guion) {
  // Each case gets a fresh bench, so its frame numbers start again from 0.
  Banco b;
  GetParam().guion(b);
  EXPECT_EQ(b.log, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, MultiTimerCasos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                           std::string n;
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them to be unique, so two case names must not differ in
                           // punctuation alone. The cast is needed because std::isalnum is
                           // undefined for negative char values.
                           for (const char* c = i.param.nombre; *c; ++c)
                             n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return n;
                         });

TEST(MultiTimer, EmptySetHoldsNoSubscriptionAndRunsEmptyAgain) {
  Banco b;
  EXPECT_FALSE(b.mt.subscribed());
  b.mt.pauseAll();   // nothing held: no effect
  b.mt.resumeAll();  // nothing held: stays unsubscribed
  EXPECT_FALSE(b.mt.subscribed());
  b.mt.addTimer(1, b.cb("t"));
  EXPECT_EQ(b.stage->frames().size(), 1u);
  b.frames(1);
  // The set leaves in the same pass that fires its last timer, with no extra empty pass.
  EXPECT_EQ(b.stage->frames().size(), 0u);
}

TEST(MultiTimer, OwnerDestroyedByItsOwnCallbackIsSafe) {
  auto stage = prueba::escenario();
  int calls = 0;
  auto owner = std::make_unique<MultiTimer>();
  MultiTimer* raw = owner.get();
  raw->addTimer(1, Callback(&calls, "die", [&] {
    ++calls;
    owner.reset();  // the set is destroyed inside its own pass
  }), "a");
  raw->addTimer(1, Callback(&calls, "late", [&] { calls += 100; }), "b");
  prueba::frames(stage, 3);
  // A pass that went on after the set was destroyed would call "late" too and give 101.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(stage->frames().size(), 0u);
}

// Sets leave the frame event when they empty and join it again at its end: the order in which
// their timers fire follows the order they last joined in, however their timers are reused.
TEST(MultiTimer, SetsThatEmptyAndRefillFireInTheOrderTheyRejoined) {
  auto stage = prueba::escenario();
  std::string log;
  MultiTimer a, b, c;
  // `n` is captured by value because it is a parameter that ends with this call.
  auto cb = [&](char n) { return Callback(&log, std::string(1, n), [&log, n] { log += n; }); };
  a.addTimer(2, cb('a'), "t");
  b.addTimer(2, cb('b'), "t");
  c.addTimer(2, cb('c'), "t");
  prueba::frames(stage, 2);
  EXPECT_EQ(log, "abc");
  // b joins first; c, emptied by a remove, leaves at its next pass; then c and a join behind b.
  b.addTimer(5, cb('b'), "t");
  c.addTimer(5, cb('x'), "u");
  c.removeTimer("u");
  prueba::frames(stage, 1);
  c.addTimer(2, cb('c'), "t");
  a.addTimer(2, cb('a'), "t");
  log.clear();
  prueba::frames(stage, 4);
  // The joining order is now b, c, a. b has already counted one of its 5 frames and fires on the
  // fourth of these; c and a both fire on the second, in joining order.
  EXPECT_EQ(log, "cab");
}

// A removed timer's callback and what it holds go with the removal, and a timer someone still
// holds is left as it was when a new one starts.
TEST(MultiTimer, RemovedTimersLetTheirCallbackGoAndHeldOnesStayIntact) {
  auto stage = prueba::escenario();
  MultiTimer mt;
  auto testigo = std::make_shared<int>(7);
  std::weak_ptr<int> visto = testigo;
  // The witness is moved in, so the timer's callback is its only owner and `visto` expires as soon
  // as that callback is released.
  mt.addTimer(3, Callback(&mt, "uno", [t = std::move(testigo)] { (void)t; }), "uno");
  mt.removeTimer("uno");
  EXPECT_TRUE(visto.expired());

  int calls = 0;
  mt.addTimer(4, Callback(&mt, "dos", [&] { ++calls; }), "dos");
  prueba::frames(stage, 1);
  FrameTimerPtr guardado = mt.getTimer("dos");
  ASSERT_TRUE(guardado);
  mt.removeTimer("dos");
  mt.addTimer(9, Callback(&mt, "tres", [&] { calls += 10; }), "tres");
  EXPECT_EQ(guardado->ID, "dos");
  EXPECT_EQ(guardado->nFrames, 4u);
  EXPECT_EQ(guardado->contador, 1u);
  // The new timer must not reuse the object that `guardado` still holds, or the values checked
  // above would change under its holder.
  EXPECT_NE(mt.getTimer("tres"), guardado);
  prueba::frames(stage, 9);
  EXPECT_EQ(calls, 10);
}

TEST(MultiTimer, WithoutAStageAddTimerIsAClearError) {
  brakmoor::Fotograma::setStage(nullptr);
  MultiTimer mt;
  // addTimer subscribes the set to the frame event at once, so the error comes from the call
  // itself and not at the first frame.
  EXPECT_THROW(mt.addTimer(1, Callback(&mt, "t", [] {})), std::logic_error);
}

TEST(FrameTimer, IsEqualComparesLengthIdentityAndID) {
  int owner = 0;
  FrameTimer t("x", 4, Callback(&owner, "op", [] {}), false);
  // The two callbacks are built apart and still compare equal, since identity rests on owner and
  // name and not on the function.
  EXPECT_TRUE(t.isEqual(4, Callback(&owner, "op", [] {}), "x"));
  EXPECT_FALSE(t.isEqual(5, Callback(&owner, "op", [] {}), "x"));
  EXPECT_FALSE(t.isEqual(4, Callback(&owner, "other", [] {}), "x"));
  EXPECT_FALSE(t.isEqual(4, Callback(&t, "op", [] {}), "x"));
  EXPECT_FALSE(t.isEqual(4, Callback(&owner, "op", [] {}), "y"));
}

}  // namespace

namespace {

// An object that hands a callback of itself (through a raw `this`) to a timer set it does not
// own; a call after its death would be a use after free that AddressSanitizer reports.
struct Ajeno {
  explicit Ajeno(std::vector<std::string>& log) : log(log) {}
  Callback llamada() {
    // The callback is made through `vigencia`, a member that dies with this object, and from then
    // on calling it does nothing, so the raw `this` is not used.
    return vigencia.llamada(this, "avisar", [this] { log.push_back("ajeno"); });
  }
  std::vector<std::string>& log;
  Vigencia vigencia;
};

}  // namespace

TEST(MultiTimer, CallbackOfADestroyedObjectHeldByAnotherSetDoesNothing) {
  struct Momento {
    const char* nombre;
    bool enLaPasada;  // destroyed by an earlier timer of the same pass
  };
  for (const Momento m : {Momento{"destroyed between two passes", false},
                          Momento{"destroyed by an earlier timer of the same pass", true}}) {
    SCOPED_TRACE(m.nombre);
    Banco b;
    auto ajeno = std::make_unique<Ajeno>(b.log);
    // Added first, so in pass 2 it runs before the other timer, which is already due by then.
    if (m.enLaPasada) b.mt.addTimer(2, b.cb("asesino", [&] { ajeno.reset(); }), "asesino");
    b.mt.addTimer(2, ajeno->llamada(), "ajeno");
    b.frames(1);
    if (!m.enLaPasada) ajeno.reset();
    b.frames(3);
    EXPECT_EQ(b.log, m.enLaPasada ? std::vector<std::string>{"asesino@2"} : std::vector<std::string>{});
    // The timer whose callback does nothing still runs out and is dropped like any other.
    EXPECT_EQ(b.mt.nTimers(), 0u);
  }
}

TEST(MultiTimer, CallbacksOfOneVigenciaKeepTheirIdentity) {
  std::vector<std::string> log;
  Ajeno a(log);
  Banco b;
  // An equal callback restarts the timer in place.
  b.mt.addTimer(3, a.llamada(), "t");
  b.frames(2);
  // Both calls to llamada() give equal callbacks, so this restarts the count at frame 2. The timer
  // fires at 5, and the log must still be empty at 4, past the 3 of the first start.
  b.mt.addTimer(3, a.llamada(), "t");
  EXPECT_EQ(b.mt.nTimers(), 1u);
  b.frames(2);
  EXPECT_TRUE(log.empty());
  b.frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"ajeno"});
}
