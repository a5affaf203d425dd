// The audio layer with the silent backend: clock, ends, loops, pause, volume and the one-stream rule.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "SoundFixtures.h"
#include "platform/audio/Audio.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/SoundFileLength.h"

namespace prueba = brakmoor::prueba;

using plat::Audio;
using plat::HeadlessAudio;
using plat::PlaybackEvent;
using plat::PlaybackId;
using plat::SoundKind;
using plat::SoundRef;

namespace {

// One row of the length test: the WAV to write and the length its header must yield. `name`
// becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct LengthCase {
  const char* name;
  prueba::WavSpec spec;
  double expectedMs;
};

class SoundFileLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SoundFileLengthTest, ReadsTheLengthFromTheWavHeader) {
  prueba::TempDir dir;
  const auto path = dir.path() / "s.wav";
  prueba::writeWav(path, GetParam().spec);
  EXPECT_NEAR(plat::soundFileLengthMs(path.string()), GetParam().expectedMs, 0.01);
}

// The data size follows from the spec: mono8k is 8000 * 250 / 1000 = 2000 frames of 2 bytes, and
// 4000 bytes at 16000 bytes a second give 250 ms back. In paddedChunkFirst a reader that skips
// just the 3 stated bytes lands on the padding byte and misses "data". In openEndedData the stated
// size is useless, so 300 ms can come only from the 9600 bytes really present.
INSTANTIATE_TEST_SUITE_P(
    Headers, SoundFileLengthTest,
    ::testing::Values(LengthCase{"mono8k", {250, 8000, 1}, 250},
                      LengthCase{"stereo44k", {1000, 44100, 2}, 1000},
                      LengthCase{"paddedChunkFirst", {120, 8000, 1, true}, 120},
                      LengthCase{"openEndedData", {300, 8000, 2, false, true}, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Three ways to be unreadable: no file, content of no known format, and a right first tag with
// nothing behind it. The try block stands in for EXPECT_THROW because the message is checked too:
// it must hold the full path. Each temporary ofstream closes at the end of its statement, so the
// text is on disk before it is read.
TEST(SoundFileLength, UnreadableFilesThrowNamingTheFile) {
  prueba::TempDir dir;
  const auto junk = dir.path() / "junk.ogg";
  std::ofstream(junk) << "this is no sound at all";
  const auto fakeOgg = dir.path() / "fake.ogg";
  std::ofstream(fakeOgg, std::ios::binary) << "OggS and then nothing that decodes";
  for (const auto& p : {dir.path() / "missing.wav", junk, fakeOgg}) {
    try {
      plat::soundFileLengthMs(p.string());
      ADD_FAILURE() << p << " was read";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
    }
  }
}

TEST(SoundFileLength, ReadsTheBuiltOggSounds) {
  const std::filesystem::path ogg =
      std::filesystem::path(BRAKMOOR_ASSET_DIR) / "sound" / "sonido_tambor.ogg";
  // The built sounds are optional, so a tree without them skips this test. The limits below are
  // only a plausibility range, since the real length is not fixed here.
  if (!std::filesystem::exists(ogg)) GTEST_SKIP() << "no built sounds in " << ogg.parent_path();
  const double ms = plat::soundFileLengthMs(ogg.string());
  EXPECT_GT(ms, 0);
  EXPECT_LT(ms, 60'000);
}

class HeadlessAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prueba::writeWav(dir.path() / "effect.wav", {100});
    prueba::writeWav(dir.path() / "music.wav", {1000});
    effect = audio.load((dir.path() / "effect.wav").string(), SoundKind::Effect);
    music = audio.load((dir.path() / "music.wav").string(), SoundKind::Stream);
    audio.setEventHandler([this](const PlaybackEvent& e) { events.push_back(e); });
  }

  prueba::TempDir dir;
  HeadlessAudio audio;
  SoundRef effect = -1, music = -1;
  std::vector<PlaybackEvent> events;
};

TEST_F(HeadlessAudioTest, KnowsTheLengthsAndHasNoDevice) {
  EXPECT_FALSE(audio.hasDevice());
  EXPECT_NEAR(audio.lengthMs(effect), 100, 0.01);
  EXPECT_NEAR(audio.lengthMs(music), 1000, 0.01);
  EXPECT_EQ(audio.kind(music), SoundKind::Stream);
}

// Two steps of 60 ms: the first leaves the effect at 60 of 100, the second takes it past the end.
// By then the playback is no longer live and its channel is free, and the further second shows
// that the end is reported once only.
TEST_F(HeadlessAudioTest, AOneShotEndsWhenItsLengthHasGoneBy) {
  auto pb = audio.play(effect, 4);
  ASSERT_TRUE(pb);
  EXPECT_EQ(audio.playbackOn(4), pb);
  audio.advance(0.06);
  EXPECT_EQ(audio.positionMs(*pb), 60);
  EXPECT_TRUE(events.empty());
  audio.advance(0.06);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, PlaybackEvent::Kind::Ended);
  EXPECT_EQ(events[0].playback, *pb);
  EXPECT_EQ(events[0].channel, 4);
  EXPECT_FALSE(audio.isPlaying(*pb));
  EXPECT_FALSE(audio.playbackOn(4));
  audio.advance(1);
  EXPECT_EQ(events.size(), 1u);
}

// A row gives the start, which is also the point each lap returns to, the single step taken, and
// the restarts and position expected after it.
struct LoopCase {
  const char* name;
  int startMs;
  double advanceSeconds;
  int restarts;
  int positionMs;
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class HeadlessLoopTest : public HeadlessAudioTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(HeadlessLoopTest, ALoopGoesOnFromItsStartAndReportsEveryRestart) {
  const LoopCase& c = GetParam();
  auto pb = audio.play(effect, 11, c.startMs, true);
  ASSERT_TRUE(pb);
  audio.advance(c.advanceSeconds);
  ASSERT_EQ(int(events.size()), c.restarts);
  for (const auto& e : events) EXPECT_EQ(e.kind, PlaybackEvent::Kind::Restarted);
  EXPECT_TRUE(audio.isPlaying(*pb));
  EXPECT_EQ(audio.positionMs(*pb), c.positionMs);
}

// A lap runs from the start to 100 ms. From 0, a step of 250 ms is two full laps and 50 over. From
// 40, a step of 70 reaches 110, which is 10 past the end, so it goes on at 40 + 10 = 50 and not at
// 10.
INSTANTIATE_TEST_SUITE_P(Loops, HeadlessLoopTest,
                         ::testing::Values(LoopCase{"beforeTheEnd", 0, 0.09, 0, 90},
                                           LoopCase{"once", 0, 0.13, 1, 30},
                                           LoopCase{"twiceInOneStep", 0, 0.25, 2, 50},
                                           LoopCase{"fromALaterStart", 40, 0.07, 1, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessAudioTest, AHugeStepEndsWithBoundedEventsAndAPositionInTheLoop) {
  // A frame rate near zero makes one step of years: the loop must not report each of its laps.
  auto pb = audio.play(effect, 11, 40, true);
  ASSERT_TRUE(pb);
  // 1e11 seconds are 1e14 ms, more than 1e12 laps of 60 ms and far beyond a 32-bit int. The exact
  // number of events is left open between 1 and 64; the position must still fall within the lap,
  // from 40 up to but not including 100.
  audio.advance(1e11);
  EXPECT_GE(events.size(), 1u);
  EXPECT_LE(events.size(), 64u);
  for (const auto& e : events) EXPECT_EQ(e.kind, PlaybackEvent::Kind::Restarted);
  EXPECT_GE(audio.positionMs(*pb), 40);
  EXPECT_LT(audio.positionMs(*pb), 100);
  EXPECT_TRUE(audio.isPlaying(*pb));
}

// Held at 30 ms through five seconds, the effect then needs 70 more: 60 takes it to 90 with no
// event, and the last 20 carry it past 100.
TEST_F(HeadlessAudioTest, PauseHoldsThePositionAndResumeGoesOnFromIt) {
  auto pb = audio.play(effect, 0);
  audio.advance(0.03);
  audio.pause(*pb);
  EXPECT_TRUE(audio.isPaused(*pb));
  audio.advance(5);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(audio.positionMs(*pb), 30);
  audio.resume(*pb);
  EXPECT_FALSE(audio.isPaused(*pb));
  audio.advance(0.06);
  EXPECT_TRUE(events.empty());
  audio.advance(0.02);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, PlaybackEvent::Kind::Ended);
}

// NaN compares false with both limits, so an ordinary clamp would let it through; here it has to
// become silence.
TEST_F(HeadlessAudioTest, VolumeIsClampedToTheOutputRange) {
  struct {
    double asked, kept;
  } cases[] = {{0.5, 0.5}, {1.2, 1.0}, {1.0, 1.0}, {0, 0}, {-0.3, 0},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  auto pb = audio.play(effect, 3);
  EXPECT_EQ(audio.volume(*pb), 1.0);
  for (auto c : cases) {
    audio.setVolume(*pb, c.asked);
    EXPECT_EQ(audio.volume(*pb), c.kept) << c.asked;
  }
}

// Volume belongs to the playback and not to the channel, so the 0.2 set on the first does not
// carry over to the next one on channel 3.
TEST_F(HeadlessAudioTest, ANewPlaybackStartsAtFullVolume) {
  auto first = audio.play(effect, 3);
  audio.setVolume(*first, 0.2);
  audio.stop(*first);
  auto second = audio.play(effect, 3);
  EXPECT_EQ(audio.volume(*second), 1.0);
}

// A paused stream still holds the single stream place; only stopping it lets another channel play
// one. Breaking the rule throws, unlike a start that merely gives no playback.
TEST_F(HeadlessAudioTest, OnlyOneStreamMayBeLiveEvenWhenPaused) {
  auto menu = audio.play(music, 0, 0, true);
  ASSERT_TRUE(menu);
  EXPECT_THROW(audio.play(music, 2), std::logic_error);
  audio.pause(*menu);
  EXPECT_THROW(audio.play(music, 1), std::logic_error);
  EXPECT_TRUE(audio.play(effect, 2));  // effects are not streams
  audio.stop(*menu);
  EXPECT_TRUE(audio.play(music, 1));
}

// The stream being replaced must not count against its successor, or restarting music on its own
// channel would throw. The ids differ, so the old one does not reach the new playback.
TEST_F(HeadlessAudioTest, StreamsMayReplaceThemselvesOnTheirOwnChannel) {
  auto a = audio.play(music, 2, 0, true);
  auto b = audio.play(music, 2, 0, true);
  ASSERT_TRUE(b);
  EXPECT_FALSE(audio.isPlaying(*a));
  EXPECT_NE(*a, *b);
}

// The old effect was at 50 ms, so the 200 ms step would have ended it as well; the single event
// shows that being replaced is not reported as an end.
TEST_F(HeadlessAudioTest, PlayingOnABusyChannelStopsTheOldPlaybackSilently) {
  auto old = audio.play(effect, 5);
  audio.advance(0.05);
  auto fresh = audio.play(effect, 5);
  EXPECT_FALSE(audio.isPlaying(*old));
  EXPECT_EQ(audio.positionMs(*fresh), 0);
  audio.advance(0.2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].playback, *fresh);
}

// An id stays usable after its playback is gone: commands do nothing, and queries answer false or
// 0, so callers need not check `isPlaying` first.
TEST_F(HeadlessAudioTest, StoppedPlaybacksReportNothingAndIgnoreCalls) {
  auto pb = audio.play(effect, 7);
  audio.stop(*pb);
  audio.advance(1);
  EXPECT_TRUE(events.empty());
  audio.stop(*pb);
  audio.pause(*pb);
  audio.resume(*pb);
  audio.setVolume(*pb, 0.5);
  EXPECT_FALSE(audio.isPlaying(*pb));
  EXPECT_FALSE(audio.isPaused(*pb));
  EXPECT_EQ(audio.volume(*pb), 0);
  EXPECT_EQ(audio.positionMs(*pb), 0);
}

// Starting on a bad channel or with an unknown sound throws, while asking what plays on a bad
// channel just answers with nothing.
TEST_F(HeadlessAudioTest, RejectsChannelsOutsideTheSixteenAndUnknownSounds) {
  EXPECT_THROW(audio.play(effect, -1), std::out_of_range);
  EXPECT_THROW(audio.play(effect, Audio::CHANNELS), std::out_of_range);
  EXPECT_THROW(audio.play(99, 0), std::out_of_range);
  EXPECT_FALSE(audio.playbackOn(16));
  EXPECT_FALSE(audio.playbackOn(-1));
}

// A start at exactly the length, 100 of 100, has nothing left to play and gives an empty result; a
// negative start is accepted. Without output the result is empty too, and the channel stays free.
TEST_F(HeadlessAudioTest, GivesNoPlaybackWithoutOutputOrPastTheEnd) {
  EXPECT_FALSE(audio.play(effect, 0, 100));
  EXPECT_FALSE(audio.play(effect, 0, 5000));
  EXPECT_TRUE(audio.play(effect, 0, -20));
  audio.setOutputAvailable(false);
  EXPECT_FALSE(audio.play(effect, 1));
  EXPECT_FALSE(audio.playbackOn(1));
}

TEST_F(HeadlessAudioTest, HandlersMayPlayAndStopWhileEventsAreDelivered) {
  auto a = audio.play(effect, 0);
  auto b = audio.play(effect, 1);
  std::optional<PlaybackId> again;
  // Replaces the handler from SetUp, so it has to record events itself. It holds references to
  // locals of this test, while `audio` outlives them: nothing may deliver events after the body
  // ends.
  audio.setEventHandler([&](const PlaybackEvent& e) {
    events.push_back(e);
    if (e.playback == *a) {
      audio.stop(*b);                // b also ended this step: its end is dropped now
      again = audio.play(effect, 0);  // a fresh start on the freed channel
      audio.advance(1);              // nested calls deliver nothing
    }
  });
  // Both effects end in this step and channel 0 is reported first, so `b` is stopped while its own
  // end still waits. The nested second would have finished the new 100 ms playback; its position
  // of 0 shows that the nested call does not move the clock either.
  audio.advance(0.2);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].playback, *a);
  ASSERT_TRUE(again);
  EXPECT_TRUE(audio.isPlaying(*again));
  EXPECT_EQ(audio.positionMs(*again), 0);
}

// Started as 9, 2, 5 but reported as 2, 5, 9. After 150 ms the loop on channel 5 has restarted
// once, and its event takes its place among the ends.
TEST_F(HeadlessAudioTest, EventsOfOneStepArriveInChannelOrder) {
  audio.play(effect, 9);
  audio.play(effect, 2);
  audio.play(effect, 5, 0, true);
  audio.advance(0.15);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].channel, 2);
  EXPECT_EQ(events[1].channel, 5);
  EXPECT_EQ(events[1].kind, PlaybackEvent::Kind::Restarted);
  EXPECT_EQ(events[2].channel, 9);
}

// A fetch the test answers by hand: it writes the file when told the fetch has come.
class HandFetch : public plat::SoundFetch {
 public:
  explicit HandFetch(std::filesystem::path offered) : offered_(std::move(offered)) {}
  // Compares the text of the path, so the same file spelled in another way is not offered.
  bool offers(const std::string& path) const override { return path == offered_.string(); }
  // Only notes the request; the outcome stays open until the test calls `arrive` or `fail`.
  // Setting Fetching again also clears an earlier failure.
  void fetch(const std::string& path) override {
    ++asked;
    asking = path;
    state_ = State::Fetching;
  }
  // One state serves whatever path is asked about, which is enough while a test fetches a single
  // file.
  State state(const std::string&) const override { return state_; }
  void started(const std::string&) override { ++starts; }
  // The file is written before the state changes, so whoever sees Arrived finds it on disk.
  void arrive(int ms) {
    prueba::writeWav(offered_, {ms});
    state_ = State::Arrived;
  }
  void fail() { state_ = State::Failed; }

  int asked = 0, starts = 0;
  std::string asking;

 private:
  std::filesystem::path offered_;
  State state_ = State::Fetching;
};

class FetchedMusicTest : public ::testing::Test {
 protected:
  // The player takes ownership of the fetch, and the raw pointer kept here lets the test drive it
  // for as long as `audio` holds it. `setFetch` has to come before `canLoad` and `load`: the file
  // does not exist yet, and only the offer makes it loadable.
  void SetUp() override {
    auto owned = std::make_unique<HandFetch>(path);
    fetch = owned.get();
    audio.setFetch(std::move(owned));
    audio.setEventHandler([this](const PlaybackEvent& e) { events.push_back(e); });
    ASSERT_TRUE(audio.canLoad(path.string(), SoundKind::Stream));
    music = audio.load(path.string(), SoundKind::Stream);
  }

  prueba::TempDir dir;
  // Built from `dir`, so it must stay declared after it.
  std::filesystem::path path = dir.path() / "music.wav";
  HeadlessAudio audio;
  HandFetch* fetch = nullptr;
  SoundRef music = -1;
  std::vector<PlaybackEvent> events;
};

// The offer covers one path and streams only: the same missing path is refused as an effect, and
// another missing stream cannot be loaded.
TEST_F(FetchedMusicTest, OnlyStreamsTheFetchOffersMayBeMissing) {
  EXPECT_FALSE(audio.canLoad(path.string(), SoundKind::Effect));
  EXPECT_FALSE(audio.canLoad((dir.path() / "other.wav").string(), SoundKind::Stream));
  EXPECT_THROW(audio.load((dir.path() / "other.wav").string(), SoundKind::Stream), std::runtime_error);
  EXPECT_EQ(fetch->asked, 0) << "nothing is fetched before it is played";
}

TEST_F(FetchedMusicTest, APlaybackIsLiveAndSilentUntilItsFileComesThenStartsFromItsStart) {
  auto pb = audio.play(music, 2, 0, true);
  ASSERT_TRUE(pb);
  EXPECT_EQ(fetch->asked, 1);
  EXPECT_EQ(fetch->asking, path.string());
  audio.setVolume(*pb, 0.4);
  for (int i = 0; i < 30; ++i) audio.advance(0.1);  // three seconds: longer than the track
  EXPECT_TRUE(audio.isPlaying(*pb));
  EXPECT_EQ(audio.positionMs(*pb), 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(fetch->starts, 0);
  // a second playback while the first fetch runs asks for nothing more
  audio.stop(*pb);
  pb = audio.play(music, 2, 0, true);
  EXPECT_EQ(fetch->asked, 1);
  audio.setVolume(*pb, 0.4);

  // The arrival is noticed inside `advance`, and that whole step already counts, hence 250 ms.
  // Four more steps make 1250, past the 1000 ms end once, so one restart is reported. The volume
  // set while waiting still holds.
  fetch->arrive(1000);
  audio.advance(0.25);
  EXPECT_EQ(fetch->starts, 1);
  EXPECT_NEAR(audio.lengthMs(music), 1000, 0.01);
  EXPECT_EQ(audio.positionMs(*pb), 250);
  EXPECT_DOUBLE_EQ(audio.volume(*pb), 0.4);
  for (int i = 0; i < 4; ++i) audio.advance(0.25);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, PlaybackEvent::Kind::Restarted);
  // once come, later playbacks start at once
  audio.stop(*pb);
  pb = audio.play(music, 2);
  audio.advance(0.1);
  EXPECT_EQ(audio.positionMs(*pb), 100);
  EXPECT_EQ(fetch->asked, 1);
}

// The file comes during the pause, and the time that passes then is not counted: the track begins
// at 0 on resume and reaches 500 after half a second.
TEST_F(FetchedMusicTest, APausedPlaybackStaysPausedWhenItsFileComes) {
  auto pb = audio.play(music, 2);
  audio.pause(*pb);
  fetch->arrive(1000);
  audio.advance(0.5);
  EXPECT_TRUE(audio.isPaused(*pb));
  EXPECT_EQ(audio.positionMs(*pb), 0);
  audio.resume(*pb);
  audio.advance(0.5);
  EXPECT_EQ(audio.positionMs(*pb), 500);
}

// After a failure the playback stays live but silent. Only a new `play` asks again, which brings
// the count to 2, and the file that then comes plays from its start.
TEST_F(FetchedMusicTest, AFailedFetchLeavesThePlaybackSilentAndTheNextPlaybackAsksAgain) {
  auto pb = audio.play(music, 2, 0, true);
  fetch->fail();
  for (int i = 0; i < 5; ++i) audio.advance(0.5);
  EXPECT_TRUE(audio.isPlaying(*pb));
  EXPECT_EQ(fetch->starts, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(fetch->asked, 1) << "a live playback does not ask again by itself";
  audio.stop(*pb);
  pb = audio.play(music, 2, 0, true);
  EXPECT_EQ(fetch->asked, 2);
  fetch->arrive(1000);
  audio.advance(0.1);
  EXPECT_EQ(fetch->starts, 1);
  EXPECT_EQ(audio.positionMs(*pb), 100);
}

TEST(AudioOpen, WithoutADeviceWantedItIsSilent) {
  auto audio = Audio::open(false);
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->hasDevice());
}

}  // namespace
