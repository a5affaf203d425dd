#include <gtest/gtest.h>

#include "platform/FrameScheduler.h"

using namespace plat;

TEST(FrameScheduler, OrderAdditionsRemovalsAndResubscription) {
  FrameScheduler f;
  std::string log;
  int ownerA, ownerB, ownerC, ownerD;
  ListenerId a{&ownerA, "step"}, b{&ownerB, "step"}, c{&ownerC, "step"}, d{&ownerD, "step"};
  Connection ha, hb, hc, hd;
  ha = f.subscribe(a, [&] {
    log += 'a';
    hb.reset();                                // removal takes effect at once
    hc = f.subscribe(c, [&] { log += 'c'; });  // waits for the next frame
  });
  hb = f.subscribe(b, [&] { log += 'b'; });
  hd = f.subscribeFirst(d, [&] { log += 'd'; });  // the level's step runs first
  f.dispatch();
  EXPECT_EQ(log, "da");
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "dac");
  // Unsubscribing and subscribing again moves a subscriber to the end.
  ha.reset();
  ha = f.subscribe(a, [&] { log += 'A'; });
  Connection again = f.subscribe(a, [&] { log += 'X'; });  // already there: ignored
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "dcA");
  // The repeated subscription shares the first one: dropping one handle keeps it.
  again.reset();
  EXPECT_TRUE(f.isSubscribed(a));
  EXPECT_TRUE(ha.connected());
}

TEST(FrameScheduler, UnsubscribeAllOfOneOwner) {
  FrameScheduler f;
  int owner = 0, other = 0;
  std::string log;
  auto x = f.subscribe({&owner, "x"}, [&] { log += 'x'; });
  auto y = f.subscribe({&owner, "y"}, [&] { log += 'y'; });
  auto z = f.subscribe({&other, "z"}, [&] {
    log += 'z';
  });
  f.unsubscribeAll(&owner);
  f.dispatch();
  EXPECT_EQ(log, "z");
  EXPECT_EQ(f.size(), 1u);
  // The source dropped them: their handles say so.
  EXPECT_FALSE(x.connected());
  EXPECT_TRUE(z.connected());
}
