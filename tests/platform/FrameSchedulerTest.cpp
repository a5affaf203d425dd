#include <gtest/gtest.h>

#include "platform/FrameScheduler.h"

using namespace plat;

TEST(FrameScheduler, OrderAdditionsRemovalsAndResubscription) {
  FrameScheduler f;
  std::string log;
  int ownerA, ownerB, ownerC, ownerD;
  ListenerId a{&ownerA, "step"}, b{&ownerB, "step"}, c{&ownerC, "step"}, d{&ownerD, "step"};
  f.subscribe(a, [&] {
    log += 'a';
    f.unsubscribe(b);                          // removal takes effect at once
    f.subscribe(c, [&] { log += 'c'; });       // waits for the next frame
  });
  f.subscribe(b, [&] { log += 'b'; });
  f.subscribeFirst(d, [&] { log += 'd'; });    // the level's step runs first
  f.dispatch();
  EXPECT_EQ(log, "da");
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "dac");
  // Unsubscribing and subscribing again moves a subscriber to the end.
  f.unsubscribe(a);
  f.subscribe(a, [&] { log += 'A'; });
  f.subscribe(a, [&] { log += 'X'; });  // already there: ignored
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "dcA");
}

TEST(FrameScheduler, UnsubscribeAllOfOneOwner) {
  FrameScheduler f;
  int owner = 0, other = 0;
  std::string log;
  f.subscribe({&owner, "x"}, [&] { log += 'x'; });
  f.subscribe({&owner, "y"}, [&] { log += 'y'; });
  f.subscribe({&other, "z"}, [&] {
    log += 'z';
  });
  f.unsubscribeAll(&owner);
  f.dispatch();
  EXPECT_EQ(log, "z");
  EXPECT_EQ(f.size(), 1u);
}
