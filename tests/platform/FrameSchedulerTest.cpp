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

// An identity is found again whatever happened to its earlier entries: dropped during a frame
// (not yet swept), swept, or subscribed anew in the other band.
TEST(FrameScheduler, AnIdentityIsFoundAgainAfterItsEntriesComeAndGo) {
  FrameScheduler f;
  int owner = 0;
  const ListenerId a{&owner, "step"}, a2{&owner, "other"};
  std::string log;
  Connection ha, hb, again;
  ha = f.subscribe(a, [&] {
    log += 'a';
    ha.reset();  // gone at once; its entry waits for the end of the frame
    hb = f.subscribe(a, [&] { log += 'b'; });
    again = f.subscribe(a, [&] { log += 'X'; });  // the new one: shared
  });
  f.dispatch();
  EXPECT_EQ(log, "a");
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "b");
  EXPECT_EQ(f.size(), 1u);
  // Swept and subscribed again, in the first band this time.
  hb.reset();
  again.reset();
  EXPECT_FALSE(f.isSubscribed(a));
  Connection hc = f.subscribeFirst(a, [&] { log += 'c'; });
  Connection hd = f.subscribe(a, [&] { log += 'Y'; });  // shared with the first band's
  Connection he = f.subscribe(a2, [&] { log += 'e'; });  // same owner, another operation
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "ce");
  EXPECT_EQ(f.size(), 2u);
}

// A listener that leaves and rejoins with one step made once keeps the same rules: it runs in
// the order it joined in, from the next dispatch, and stops at once when its handle goes.
TEST(FrameScheduler, SubscribeNewKeepsTheOrderRules) {
  FrameScheduler f;
  std::string log;
  int ownerA, ownerB;
  ListenerId a{&ownerA, "step"}, b{&ownerB, "step"};
  auto pasoA = std::make_shared<FrameScheduler::Step>([&] { log += 'a'; });
  Connection ha = f.subscribeNew(a, pasoA);
  Connection hb = f.subscribe(b, [&] { log += 'b'; });
  f.dispatch();
  EXPECT_EQ(log, "ab");
  ha.reset();
  EXPECT_FALSE(f.isSubscribed(a));
  ha = f.subscribeNew(a, pasoA);  // back in, at the end
  log.clear();
  f.dispatch();
  EXPECT_EQ(log, "ba");
  // Leaving and rejoining during a dispatch: stops at once, runs again from the next one.
  Connection hc;
  int ownerC;
  bool mover = true;
  hc = f.subscribe({&ownerC, "step"}, [&] {
    log += 'c';
    if (!mover) return;
    mover = false;
    ha.reset();
    ha = f.subscribeNew(a, pasoA);
  });
  log.clear();
  f.dispatch();  // b, a, c (which moves a behind itself)
  f.dispatch();
  EXPECT_EQ(log, "bacbca");
  EXPECT_EQ(f.size(), 3u);
  hc.reset();
  ha.reset();
  hb.reset();
  f.dispatch();
  EXPECT_EQ(f.size(), 0u);
}
