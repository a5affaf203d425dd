// The sixteen sound channels on the silent backend: selection, pause, volume, loops and ends.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/SoundFixtures.h"
#include "core/Sonido.h"
#include "platform/audio/HeadlessAudio.h"

namespace prueba = brakmoor::prueba;

using brakmoor::Sonido;

namespace {

// The length of every effect file. Tests step the backend by amounts such as 210 ms, so that one
// step passes exactly one effect end.
constexpr int EFFECT_MS = 200;
constexpr int MUSIC_MS = 1000;

// Each test gets a fresh folder of generated WAV files and a fresh silent backend. Time moves only
// when a test calls audio->advance, so ends and loops happen at known moments. Checks go both
// through Sonido and through the backend, because the stored volume and the heard volume can
// differ.
class SonidoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files must be written before init, which throws as soon as one sound is missing. The
    // identifiers come from Sonido itself, so a newly added sound gets its file here without a
    // change.
    for (auto id : Sonido::soundIds()) {
      const bool music = std::string(id).starts_with("musica_");
      prueba::writeWav(dir.path() / "sound" / (std::string(id) + ".wav"),
                         {music ? MUSIC_MS : EFFECT_MS});
    }
    audio = std::make_shared<plat::HeadlessAudio>();
    Sonido::init(audio, dir.path());
  }
  void TearDown() override { Sonido::shutdown(); }

  // The backend's view of a channel: what is actually heard.
  double heardVolume(int channel) {
    // A channel without a playback gives -1, which keeps an idle channel apart from one that plays
    // at volume 0.
    auto pb = audio->playbackOn(channel);
    return pb ? audio->volume(*pb) : -1;
  }
  int position(int channel) {
    auto pb = audio->playbackOn(channel);
    return pb ? audio->positionMs(*pb) : -1;
  }
  void busy(std::initializer_list<int> channels) {
    for (int c : channels) Sonido::playFileID("sonido_tambor", unsigned(c));
  }

  // Declared before audio, so the folder is destroyed after the test's reference to the backend is
  // released.
  prueba::TempDir dir;
  std::shared_ptr<plat::HeadlessAudio> audio;
};

TEST_F(SonidoTest, KnowsTheTwentyTwoSounds) {
  const auto& ids = Sonido::soundIds();
  // The set drops duplicates, so 22 is the number of distinct identifiers.
  EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), 22u);
  for (auto id : ids) {
    Sonido::playFileID(std::string(id), 4);
    EXPECT_TRUE(Sonido::channelIsPlaying(4)) << id;
    // Stopping after each sound means that the next busy check can only be satisfied by the next
    // identifier, not by a sound left over on channel 4.
    Sonido::stopChannel(4);
  }
}

TEST_F(SonidoTest, AnUnknownIdentifierThrowsAndChangesNothing) {
  Sonido::playFileID("sonido_explosion", 3);
  Sonido::setChannelVolume(3, 0.5);
  // The unary plus turns each lambda into a plain function pointer. Without it the three would
  // have different types and the braced list could not be deduced.
  for (auto play : {+[] { Sonido::playFileID("sonido_inexistente", 3); },
                    +[] { Sonido::playFileIDFreeChannel("musica_menu_mp3", 0); },
                    +[] { Sonido::playFileID("", 0); }}) {
    try {
      play();
      // ADD_FAILURE lets the loop go on to the remaining calls, where FAIL would leave the test at
      // the first one.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Sound ID not found");
    }
  }
  // The identifier has to be checked before the channel is touched: the old sound still holds
  // channel 3 and its volume is still 0.5, although the first failing call aimed at that channel.
  EXPECT_EQ(Sonido::dump()["channels"][3]["sound"], "sonido_explosion");
  EXPECT_EQ(Sonido::channelVolume(3), 0.5);
  EXPECT_FALSE(Sonido::channelIsPlaying(0));
}

TEST_F(SonidoTest, AMissingSoundFileIsAStartUpErrorNamingIt) {
  std::filesystem::remove(dir.path() / "sound" / "sonido_tambor.wav");
  try {
    // A second init over a running Sonido, with the same folder less one file. The message must
    // carry the identifier so that the absent sound can be found.
    Sonido::init(std::make_shared<plat::HeadlessAudio>(), dir.path());
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("sonido_tambor"), std::string::npos) << e.what();
  }
}

TEST_F(SonidoTest, OggIsPreferredOverWav) {
  // A broken .ogg beside a good .wav: the .ogg is the one read, so loading fails.
  std::ofstream(dir.path() / "sound" / "sonido_tambor.ogg") << "not a sound";
  EXPECT_THROW(Sonido::init(std::make_shared<plat::HeadlessAudio>(), dir.path()),
               std::runtime_error);
}

// One search: the channels in busy are occupied first, then the search begins at start. An
// expected value of -1 means that no channel was found. The name becomes part of the test name, so
// it must be unique and hold only letters, digits or underscores.
struct FreeChannelCase {
  const char* name;
  std::vector<int> busy;
  int start;
  int expected;
};

class SonidoFreeChannelTest : public SonidoTest,
                              public ::testing::WithParamInterface<FreeChannelCase> {};

TEST_P(SonidoFreeChannelTest, TakesTheFirstIdleChannelFromTheStartUp) {
  const auto& c = GetParam();
  for (int ch : c.busy) Sonido::playFileID("sonido_tambor", unsigned(ch));
  // Asking for the next free channel reserves nothing, so the play call below, given the same
  // start, must arrive at the same number.
  EXPECT_EQ(Sonido::nextFreeChannel(c.start), c.expected);
  const int got = Sonido::playFileIDFreeChannel("sonido_explosion", c.start, 0.6);
  EXPECT_EQ(got, c.expected);
  // With -1 there is no channel to look at, and the result must not be used as an index into the
  // dump.
  if (got >= 0) {
    EXPECT_TRUE(Sonido::channelIsPlaying(got));
    EXPECT_EQ(Sonido::dump()["channels"][got]["sound"], "sonido_explosion");
    EXPECT_DOUBLE_EQ(heardVolume(got), 0.6);
  }
  // Occupied channels keep their sound, also when the search fails.
  for (int ch : c.busy) EXPECT_EQ(Sonido::dump()["channels"][ch]["sound"], "sonido_tambor");
}

// The search goes upwards only and never wraps. With 3, 4, 5 and 7 busy a start of 3 gives 6; with
// 11 to 15 busy a start of 11 gives -1 although 0 to 10 are idle. A start of -1 is treated as 0,
// so with channel 0 busy it gives 1.
INSTANTIATE_TEST_SUITE_P(
    Selection, SonidoFreeChannelTest,
    ::testing::Values(FreeChannelCase{"allIdle", {}, 0, 0},
                      FreeChannelCase{"startChannelIdle", {}, 7, 7},
                      FreeChannelCase{"skipsBusy", {3}, 3, 4},
                      FreeChannelCase{"skipsARun", {3, 4, 5, 7}, 3, 6},
                      FreeChannelCase{"lowerChannelsDoNotCount", {0, 1, 2}, 0, 3},
                      FreeChannelCase{"lastChannel", {}, 15, 15},
                      FreeChannelCase{"noneLeft", {11, 12, 13, 14, 15}, 11, -1},
                      FreeChannelCase{"startPastTheChannels", {}, 16, -1},
                      FreeChannelCase{"negativeStartSearchesFromZero", {0}, -1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SonidoTest, OutOfRangeChannelsCountAsIdle) {
  // These are the values just outside 0 to 15 and one far away. Queries answer idle and the other
  // calls must return without an effect or an exception.
  for (int ch : {-1, 16, 1000}) {
    EXPECT_FALSE(Sonido::channelIsPlaying(ch));
    Sonido::stopChannel(ch);
    Sonido::pauseChannel(ch);
    Sonido::resumeChannel(ch);
    Sonido::setChannelVolume(ch, 0.3);
    Sonido::setDiferentLoopStartPos(ch, 10);
  }
  // Starting a sound is the exception to that tolerance: an explicit channel of 16 throws.
  EXPECT_THROW(Sonido::playFileID("sonido_tambor", 16), std::runtime_error);
}

TEST_F(SonidoTest, AOneShotFreesItsChannelWhenItEnds) {
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_explosion", 7), 7);
  // Channel 7 is taken by the line before, so the same request moves on to 8.
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_explosion", 7), 8);
  audio->advance(0.1);
  EXPECT_TRUE(Sonido::channelIsPlaying(7));
  // 100 + 110 = 210 ms, just past the 200 ms of the sound. The end clears the sound and puts the
  // channel volume back to 1.0, and the channel can be chosen again.
  audio->advance(0.11);
  EXPECT_FALSE(Sonido::channelIsPlaying(7));
  EXPECT_FALSE(Sonido::channelIsPlaying(8));
  EXPECT_EQ(Sonido::channelVolume(7), 1.0);
  EXPECT_TRUE(Sonido::dump()["channels"][7]["sound"].is_null());
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_explosion", 7), 7);
}

TEST_F(SonidoTest, APausedChannelIsBusyAndHoldsItsFirstPosition) {
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_bola_rebotar", 6), 6);
  audio->advance(0.05);
  Sonido::pauseChannel(6);
  EXPECT_TRUE(Sonido::channelIsPlaying(6));
  EXPECT_TRUE(Sonido::channelIsPaused(6));
  EXPECT_EQ(Sonido::nextFreeChannel(6), 7);
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_barricada_astillas", 6), 7);
  // Five seconds are far longer than the sound, so only the pause keeps channel 6 busy. The sound
  // on channel 7 ends meanwhile.
  audio->advance(5);
  // A second pause must not store a new position; it stays at the 50 ms of the first.
  Sonido::pauseChannel(6);
  EXPECT_TRUE(Sonido::channelIsPlaying(6));
  EXPECT_EQ(position(6), 50);
  EXPECT_TRUE(Sonido::dump()["channels"][6]["paused"].get<bool>());

  Sonido::resumeChannel(6);
  EXPECT_FALSE(Sonido::channelIsPaused(6));
  // From 50 ms, another 140 ms reach 190, still inside the 200 ms sound; the next 20 ms pass its
  // end.
  audio->advance(0.14);
  EXPECT_TRUE(Sonido::channelIsPlaying(6));
  audio->advance(0.02);
  EXPECT_FALSE(Sonido::channelIsPlaying(6));
}

TEST_F(SonidoTest, ResumeOnAChannelThatIsNotPausedDoesNothing) {
  Sonido::playFileID("sonido_tambor", 3);
  Sonido::setChannelVolume(3, 0.8);
  // Setting generalVolume alone changes nothing that is heard. If resume applied volumes to a
  // running channel, 0.8 would drop to 0.4 here.
  Sonido::generalVolume = 0.5;  // not applied yet
  Sonido::resumeChannel(3);
  EXPECT_DOUBLE_EQ(heardVolume(3), 0.8);
  Sonido::resumeChannel(9);  // idle
  EXPECT_FALSE(Sonido::channelIsPlaying(9));
}

TEST_F(SonidoTest, ResumeAppliesTheVolumeAsItIsNow) {
  Sonido::playFileID("sonido_tambor", 3);
  Sonido::setChannelVolume(3, 0.8);
  Sonido::pauseChannel(3);
  Sonido::generalVolume = 0.5;
  Sonido::resumeChannel(3);
  // 0.8 x 0.5: the general volume changed during the pause and is read at the resume, not
  // remembered from the moment of pausing.
  EXPECT_DOUBLE_EQ(heardVolume(3), 0.4);
}

TEST_F(SonidoTest, MusicStartsOnlyOnAnIdleChannel) {
  // The menus' rule: start the menu music only when channel 0 says it is idle.
  auto enterMenu = [] {
    if (!Sonido::channelIsPlaying(0)) {
      Sonido::playFileID("musica_menu", 0, true);
      Sonido::setChannelVolume(0, 0.4);
    }
  };
  enterMenu();
  // The playback handle identifies one start of the sound. Comparing it later shows whether the
  // music was restarted, which a busy check alone could not tell.
  auto first = audio->playbackOn(0);
  audio->advance(0.3);
  enterMenu();  // playing: left alone, no restart
  EXPECT_EQ(audio->playbackOn(0), first);
  EXPECT_EQ(position(0), 300);
  Sonido::pauseChannel(0);  // music switched off
  enterMenu();              // paused still counts as busy
  EXPECT_EQ(audio->playbackOn(0), first);
  EXPECT_TRUE(Sonido::channelIsPaused(0));
}

TEST_F(SonidoTest, OneMusicStreamStandsForTheThreeMusicChannels) {
  Sonido::playFileID("musica_menu", 0, true);
  // Music on a second channel is refused while channel 0 still plays its own. This is why callers
  // stop the old music before they start the next.
  EXPECT_THROW(Sonido::playFileID("musica_creditos", 1, true), std::logic_error);
  // The credits stop the menu music first, as every music start does.
  Sonido::stopChannel(0);
  Sonido::playFileID("musica_creditos", 1, true);
  EXPECT_TRUE(Sonido::channelIsPlaying(1));
  // Entering a level: channels 0, 1 and 2 stopped, then the level's music.
  for (int c : {0, 1, 2}) Sonido::stopChannel(c);
  Sonido::playFileID("musica_mundo_4", 2, true);
  EXPECT_TRUE(Sonido::channelIsPlaying(2));
}

TEST_F(SonidoTest, StopAllSparesTheExceptedChannel) {
  struct {
    // The channel that stopAll leaves alone. 16 matches no channel, so it means stop everything.
    unsigned except;
    int spared;
  } cases[] = {{1, 1}, {2, 2}, {16, -1}};
  for (auto c : cases) {
    busy({0, 3, 7, 15});
    Sonido::playFileID(c.except == 2 ? "musica_mundo_5" : "musica_creditos",
                       c.except == 2 ? 2 : 1, true);
    const int music = c.except == 2 ? 2 : 1;
    Sonido::setChannelVolume(music, 0.4);
    // The call without an argument pins down the default exception, channel 1.
    if (c.except == 1)
      Sonido::stopAll();
    else
      Sonido::stopAll(c.except);
    for (int ch = 0; ch < 16; ++ch)
      EXPECT_EQ(Sonido::channelIsPlaying(ch), ch == c.spared) << "except " << c.except << " ch " << ch;
    // The spared channel keeps its volume too. Nothing is spared for 16, so there is no volume to
    // compare.
    if (c.spared >= 0) {
      EXPECT_EQ(Sonido::channelVolume(c.spared), 0.4);
    }
    // Clears the spared music before the next case starts its own on another channel, which would
    // otherwise throw.
    Sonido::stopAll(16);
  }
}

TEST_F(SonidoTest, StopChannelResetsTheVolumeAndTheNextSoundStartsAtFullVolume) {
  Sonido::playFileIDFreeChannel("sonido_tambor", 3, 0.3);
  Sonido::stopChannel(3);
  // The 0.3 belonged to the stopped sound. Resetting it keeps a later sound on channel 3 from
  // inheriting it.
  EXPECT_EQ(Sonido::channelVolume(3), 1.0);
  Sonido::playFileID("sonido_tambor", 3);
  EXPECT_EQ(heardVolume(3), 1.0);
  Sonido::setChannelVolume(3, 0.6);
  EXPECT_DOUBLE_EQ(heardVolume(3), 0.6);
}

TEST_F(SonidoTest, PlayFileIDDoesNotApplyTheStoredVolume) {
  Sonido::setChannelVolume(5, 0.3);  // idle: only stored
  EXPECT_EQ(Sonido::channelVolume(5), 0.3);
  Sonido::generalVolume = 0.5;
  Sonido::playFileID("sonido_lanza_impacto_tabla", 5);
  // Applying the stored values would give 0.3 x 0.5 = 0.15, but playFileID starts at full volume
  // and leaves the stored 0.3 alone. Callers set the volume after starting, or pass it to
  // playFileIDFreeChannel.
  EXPECT_EQ(heardVolume(5), 1.0);
  EXPECT_EQ(Sonido::channelVolume(5), 0.3);
}

TEST_F(SonidoTest, PauseAllAndResumeAllKeepTheirExceptions) {
  // The pause screen: every channel but the level music, then resumeAll's default.
  Sonido::playFileID("musica_mundo_1_2_3", 2, true);
  busy({4, 8});
  Sonido::pauseAll(2);
  EXPECT_FALSE(Sonido::channelIsPaused(2));
  EXPECT_TRUE(Sonido::channelIsPaused(4));
  EXPECT_TRUE(Sonido::channelIsPaused(8));
  // One second is five times the length of the effects, so channels 4 and 8 are busy only because
  // they are paused.
  audio->advance(1);
  EXPECT_TRUE(Sonido::channelIsPlaying(4));
  Sonido::resumeAll();
  for (int ch : {2, 4, 8}) EXPECT_FALSE(Sonido::channelIsPaused(ch)) << ch;

  // Channel 1 is spared by default both ways.
  Sonido::stopAll(16);
  Sonido::playFileID("musica_creditos", 1, true);
  busy({0});
  Sonido::pauseAll();
  EXPECT_FALSE(Sonido::channelIsPaused(1));
  EXPECT_TRUE(Sonido::channelIsPaused(0));
  // Naming channel 0 replaces the default exception, so channel 1 is paused now. Channel 0 was
  // paused before and stays so.
  Sonido::pauseAll(0);
  EXPECT_TRUE(Sonido::channelIsPaused(1));
  // The default exception applies to resuming as well: channel 1 remains paused until another
  // channel is named as the exception.
  Sonido::resumeAll();
  EXPECT_TRUE(Sonido::channelIsPaused(1));
  EXPECT_FALSE(Sonido::channelIsPaused(0));
  Sonido::resumeAll(0);
  EXPECT_FALSE(Sonido::channelIsPaused(1));
}

// The heard value is volume x general, limited to 1. The channel volume itself may be above 1.
struct VolumeCase {
  const char* name;
  double volume;
  double general;
  double heard;
};

class SonidoVolumeTest : public SonidoTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SonidoVolumeTest, HeardVolumeIsChannelTimesGeneralClampedToOne) {
  const auto& c = GetParam();
  Sonido::generalVolume = c.general;
  Sonido::playFileID("musica_ganar_nivel", 2, true);
  Sonido::setChannelVolume(2, c.volume);
  // The stored volume is not clamped, so 1.2 comes back as 1.2 and the dump shows the same number.
  EXPECT_DOUBLE_EQ(Sonido::channelVolume(2), c.volume);
  EXPECT_DOUBLE_EQ(heardVolume(2), c.heard);
  EXPECT_DOUBLE_EQ(Sonido::dump()["channels"][2]["volume"].get<double>(), c.volume);
}

// winTuneAtHalf shows that the product is clamped, not the channel volume: 1.2 x 0.5 = 0.6, while
// clamping first would give 0.5. bossHit is 0.8 x 0.8 = 0.64.
INSTANTIATE_TEST_SUITE_P(Volumes, SonidoVolumeTest,
                         ::testing::Values(VolumeCase{"music", 0.4, 1, 0.4},
                                           VolumeCase{"winTune", 0.8 + 0.4, 1, 1.0},
                                           VolumeCase{"winTuneAtHalf", 1.2, 0.5, 0.6},
                                           VolumeCase{"muted", 0.8, 0, 0},
                                           VolumeCase{"bossHit", (0.6 + 0.2) * 0.8, 1, 0.64}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SonidoTest, GeneralVolumeReachesChannelOneOnlyAtItsNextLoop) {
  // Focus loss: generalVolume 0, applied to every busy channel but 1.
  Sonido::playFileID("musica_creditos", 1, true);
  Sonido::setChannelVolume(1, 0.4);
  busy({3});
  Sonido::setChannelVolume(3, 0.6);
  Sonido::setChannelVolume(9, 0.7);  // idle: nothing to apply to
  Sonido::generalVolume = 0;
  // Called without an argument, this passes over channel 1, so channel 3 falls silent at once
  // while channel 1 is still heard at 0.4.
  Sonido::applyGeneralvolumeAll();
  EXPECT_EQ(heardVolume(3), 0);
  EXPECT_DOUBLE_EQ(heardVolume(1), 0.4);
  EXPECT_FALSE(Sonido::channelIsPlaying(9));
  // Moves 10 ms past the end of the 1000 ms music. The loop restart multiplies 0.4 by the general
  // volume of 0, and the stored 0.4 survives for later.
  audio->advance(MUSIC_MS / 1000.0 + 0.01);
  EXPECT_TRUE(Sonido::channelIsPlaying(1));
  EXPECT_EQ(heardVolume(1), 0);
  EXPECT_EQ(Sonido::channelVolume(1), 0.4);

  Sonido::generalVolume = 1;
  // 16 excepts no channel, so channel 1 is back at 0.4 without waiting for its next loop.
  Sonido::applyGeneralvolumeAll(16);
  EXPECT_DOUBLE_EQ(heardVolume(1), 0.4);
}

TEST_F(SonidoTest, ALoopRestartsFromZeroAndReappliesItsVolume) {
  const int ch = Sonido::playFileIDFreeChannel("sonido_boss2_escudo", 11, 0.7, true);
  ASSERT_EQ(ch, 11);
  auto playback = audio->playbackOn(ch);
  Sonido::generalVolume = 0.5;  // not applied yet
  // 150 ms is before the first end, so the old volume is still heard. The step to 250 ms crosses
  // the end at 200: the volume becomes 0.7 x 0.5 = 0.35 and the position is 250 - 200 = 50.
  audio->advance(0.15);
  EXPECT_DOUBLE_EQ(heardVolume(ch), 0.7);
  audio->advance(0.1);
  EXPECT_TRUE(Sonido::channelIsPlaying(ch));
  EXPECT_DOUBLE_EQ(heardVolume(ch), 0.35);
  EXPECT_EQ(position(ch), 50);
  EXPECT_EQ(audio->playbackOn(ch), playback);  // went on seamlessly
  audio->advance(2);
  EXPECT_TRUE(Sonido::channelIsPlaying(ch));
}

TEST_F(SonidoTest, APausedLoopRestartsFromItsStartNotFromTheResumePosition) {
  Sonido::playFileID("sonido_boss2_escudo", 11, true);
  audio->advance(0.15);
  Sonido::pauseChannel(11);
  Sonido::resumeChannel(11);
  // 150 + 100 = 250 ms, which wraps to 50. If the resume position had become the loop start, the
  // position could not be below 150.
  audio->advance(0.1);
  EXPECT_EQ(position(11), 50);
}

TEST_F(SonidoTest, ALoopGoesOnFromADifferentLoopStart) {
  Sonido::playFileID("sonido_boss2_escudo", 12, true);
  Sonido::setChannelVolume(12, 0.5);
  Sonido::setDiferentLoopStartPos(12, 120);
  // The end at 200 ms sends the sound to 120. The 10 ms beyond the end are not carried over in
  // this first jump, so the position is 120 and not 130. After 90 ms more, 210 lies past the end
  // and the 80 ms loop brings it to 130.
  audio->advance(0.21);
  EXPECT_TRUE(Sonido::channelIsPlaying(12));
  EXPECT_EQ(position(12), 120);
  EXPECT_DOUBLE_EQ(heardVolume(12), 0.5);
  audio->advance(0.09);
  EXPECT_EQ(position(12), 130);  // 80 ms loops from 120 now
}

TEST_F(SonidoTest, TheCallbackRunsAtEveryEndAfterTheChannelsOwnHandling) {
  std::vector<bool> busyAtCall;
  // The callback records whether its channel is busy at that moment. A one-shot has already freed
  // its channel, so it sees false; a loop has already gone on, so it sees true.
  Sonido::playFileID("sonido_tambor", 4, false, 0, [&] { busyAtCall.push_back(Sonido::channelIsPlaying(4)); });
  Sonido::playFileID("sonido_boss2_escudo", 5, true, 0, [&] { busyAtCall.push_back(Sonido::channelIsPlaying(5)); });
  audio->advance(0.21);
  EXPECT_EQ(busyAtCall, (std::vector<bool>{false, true}));
  // At 410 ms the loop has ended a second time and calls again; the one-shot adds nothing more.
  audio->advance(0.2);
  EXPECT_EQ(busyAtCall, (std::vector<bool>{false, true, true}));
}

TEST_F(SonidoTest, ACallbackMayStartTheNextSoundOnItsOwnChannel) {
  int ends = 0;
  std::function<void()> again = [&] {
    // The lambda refers to ends and to itself by reference, so both must outlive the playback. The
    // first two ends start another sound and the third does not.
    if (++ends < 3) Sonido::playFileID("sonido_tambor", 4, false, 0, again);
  };
  Sonido::playFileID("sonido_tambor", 4, false, 0, again);
  // Each step ends one 200 ms sound. Three steps use up the chain and the last two show that
  // nothing more is started.
  for (int i = 0; i < 5; ++i) audio->advance(0.21);
  EXPECT_EQ(ends, 3);
  EXPECT_FALSE(Sonido::channelIsPlaying(4));
}

TEST_F(SonidoTest, StartingOnABusyChannelDoesNotOrphanTheOldSound) {
  Sonido::playFileID("sonido_tambor", 3);
  // The handle has to be taken now, because after the next start channel 3 answers with the new
  // playback.
  auto old = audio->playbackOn(3);
  Sonido::playFileID("sonido_explosion", 3);
  EXPECT_FALSE(audio->isPlaying(*old));
  EXPECT_EQ(Sonido::dump()["channels"][3]["sound"], "sonido_explosion");
  audio->advance(0.21);
  EXPECT_FALSE(Sonido::channelIsPlaying(3));
}

TEST_F(SonidoTest, WithoutOutputAChannelStaysIdle) {
  audio->setOutputAvailable(false);
  // The chosen channel is returned and its volume stored even though nothing can sound, so callers
  // need no special case for a machine without audio output.
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_tambor", 3, 0.6), 3);
  EXPECT_FALSE(Sonido::channelIsPlaying(3));
  EXPECT_EQ(Sonido::channelVolume(3), 0.6);
  Sonido::playFileID("musica_menu", 0, true);
  EXPECT_FALSE(Sonido::channelIsPlaying(0));
}

TEST_F(SonidoTest, BeforeInitNothingPlaysButIdentifiersAreChecked) {
  // The fixture's TearDown shuts down again afterwards, so shutdown must stand being called twice.
  Sonido::shutdown();
  EXPECT_EQ(Sonido::audio(), nullptr);
  EXPECT_EQ(Sonido::playFileIDFreeChannel("sonido_tambor", 3), 3);
  EXPECT_FALSE(Sonido::channelIsPlaying(3));
  EXPECT_THROW(Sonido::playFileID("nada", 0), std::runtime_error);
  // Without a backend these calls have nothing to act on and must simply return.
  Sonido::stopAll(16);
  Sonido::pauseAll();
  Sonido::applyGeneralvolumeAll();
}

TEST_F(SonidoTest, DumpsEveryChannel) {
  Sonido::playFileID("musica_mundo_6", 2, true);
  Sonido::setChannelVolume(2, 0.4);
  Sonido::playFileIDFreeChannel("sonido_tambor", 3, 0.6);
  Sonido::pauseChannel(3);
  // Set after the volumes to show that the dump gives the channel's own 0.4 and 0.6, not their
  // product with 0.5.
  Sonido::generalVolume = 0.5;
  const auto j = Sonido::dump();
  EXPECT_EQ(j["generalVolume"], 0.5);
  ASSERT_EQ(j["channels"].size(), 16u);
  EXPECT_EQ(j["channels"][2], (nlohmann::json{{"channel", 2}, {"busy", true}, {"sound", "musica_mundo_6"},
                                               {"volume", 0.4}, {"paused", false}, {"loop", true}}));
  // A paused channel is reported as both busy and paused.
  EXPECT_EQ(j["channels"][3], (nlohmann::json{{"channel", 3}, {"busy", true}, {"sound", "sonido_tambor"},
                                               {"volume", 0.6}, {"paused", true}, {"loop", false}}));
  EXPECT_EQ(j["channels"][4], (nlohmann::json{{"channel", 4}, {"busy", false}, {"sound", nullptr},
                                               {"volume", 1.0}, {"paused", false}, {"loop", false}}));
}

// Runs without the fixture, on the built .ogg files instead of generated WAVs. One absent file
// skips the test, since init would throw for it.
TEST(SonidoAssets, LoadsTheBuiltSounds) {
  const std::filesystem::path dir(BRAKMOOR_ASSET_DIR);
  for (auto id : Sonido::soundIds())
    if (!std::filesystem::exists(dir / "sound" / (std::string(id) + ".ogg")))
      GTEST_SKIP() << "sound " << id << " not built yet";
  auto audio = std::make_shared<plat::HeadlessAudio>();
  // Without a folder argument init uses its own default. There is no TearDown here, so the
  // shutdown at the end is done by hand.
  Sonido::init(audio);
  Sonido::playFileID("musica_menu", 0, true);
  EXPECT_TRUE(Sonido::channelIsPlaying(0));
  Sonido::shutdown();
}

}  // namespace
