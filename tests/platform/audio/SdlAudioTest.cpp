// The SDL_mixer backend on SDL's dummy output, which needs no sound card: what the mixer is told.
// Nothing here waits for the sound to play; ends are only checked where a halt causes them.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "SoundFixtures.h"
#include "platform/audio/SdlAudio.h"

namespace prueba = brakmoor::prueba;

using plat::PlaybackEvent;
using plat::SoundKind;
using plat::SoundRef;

namespace {

// Each test opens its own backend on the dummy driver and closes it again, as only one may exist
// at a time. The mixer plays on its own thread here, so the sounds last seconds and do not run out
// during a test.
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver must be chosen before the backend is built, because SDL reads the variable when
    // it opens the audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
      audio = std::make_unique<plat::SdlAudio>();
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no dummy audio output: " << e.what();
    }
    prueba::writeWav(dir.path() / "effect.wav", {2000, 22050, 2});
    prueba::writeWav(dir.path() / "music.wav", {3000, 22050, 2});
    effect = audio->load((dir.path() / "effect.wav").string(), SoundKind::Effect);
    music = audio->load((dir.path() / "music.wav").string(), SoundKind::Stream);
    audio->setEventHandler([this](const PlaybackEvent& e) { events.push_back(e); });
  }
  void TearDown() override {
    // The device is closed first, so that the next test can open its own. TearDown also runs after
    // a skip in SetUp, when audio is null and the reset does nothing.
    audio.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  prueba::TempDir dir;
  std::unique_ptr<plat::SdlAudio> audio;
  SoundRef effect = -1, music = -1;
  std::vector<PlaybackEvent> events;
};

TEST_F(SdlAudioTest, OpensSixteenChannelsAndMeasuresSounds) {
  EXPECT_TRUE(audio->hasDevice());
  // An argument of -1 asks for the number of channels without changing it. Mix_Volume and
  // Mix_VolumeMusic below take -1 in the same way.
  EXPECT_EQ(Mix_AllocateChannels(-1), 16);
  EXPECT_NEAR(audio->lengthMs(effect), 2000, 1);
  EXPECT_NEAR(audio->lengthMs(music), 3000, 1);
}

TEST_F(SdlAudioTest, OnlyOneDeviceAtATime) {
  EXPECT_THROW(plat::SdlAudio second, std::logic_error);
}

// A mixer channel keeps its volume from one sound to the next, so play() has to set it to full.
// The mixer's scale ends at 128: 0.5 becomes 64, and 1.2 is held at 128.
TEST_F(SdlAudioTest, EffectsPlayOnTheirOwnChannelAtFullVolumeThenAsSet) {
  Mix_Volume(6, 10);  // left over from an earlier sound
  auto pb = audio->play(effect, 6);
  ASSERT_TRUE(pb);
  EXPECT_EQ(Mix_Playing(6), 1);
  EXPECT_EQ(Mix_Playing(5), 0);
  EXPECT_EQ(Mix_Volume(6, -1), MIX_MAX_VOLUME);
  audio->setVolume(*pb, 0.5);
  EXPECT_EQ(Mix_Volume(6, -1), MIX_MAX_VOLUME / 2);
  audio->setVolume(*pb, 1.2);
  EXPECT_EQ(Mix_Volume(6, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, PauseAndResumeReachTheMixerChannel) {
  auto pb = audio->play(effect, 3);
  audio->pause(*pb);
  EXPECT_EQ(Mix_Paused(3), 1);
  audio->resume(*pb);
  EXPECT_EQ(Mix_Paused(3), 0);
}

TEST_F(SdlAudioTest, AStartPositionSkipsIntoTheSound) {
  auto pb = audio->play(effect, 0, 1500);
  ASSERT_TRUE(pb);
  // The mixer may already have moved on, so the position is checked as a range.
  const int pos = audio->positionMs(*pb);
  EXPECT_GE(pos, 1500);
  EXPECT_LE(pos, 2000);
  EXPECT_FALSE(audio->play(effect, 1, 2000));
}

TEST_F(SdlAudioTest, DeliberateStopsReportNoEnd) {
  // Halting runs the mixer's finish callback at once, on this thread.
  auto a = audio->play(effect, 2);
  auto b = audio->play(effect, 2);  // replaces a
  auto m = audio->play(music, 0, 0, true);
  audio->stop(*b);
  audio->stop(*m);
  // Gives any end noted by the callbacks the chance to be delivered before the check that none
  // was.
  audio->advance(0.016);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(audio->isPlaying(*a));
  EXPECT_EQ(Mix_Playing(2), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// The channel given for a stream is only the layer's own number: the sound goes to the mixer's
// music, which has its own volume and pause. A volume of 0.25 becomes 32 of 128. Channel 2 is
// refused while the menu's stream lives on channel 0 and accepted once it stops.
TEST_F(SdlAudioTest, StreamsGoThroughTheMusicStreamOneAtATime) {
  Mix_VolumeMusic(20);
  auto menu = audio->play(music, 0, 0, true);
  ASSERT_TRUE(menu);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
  EXPECT_EQ(Mix_Playing(0), 0);  // no mixer channel is used for it
  audio->setVolume(*menu, 0.25);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  EXPECT_THROW(audio->play(music, 2), std::logic_error);
  audio->pause(*menu);
  EXPECT_EQ(Mix_PausedMusic(), 1);
  audio->resume(*menu);
  EXPECT_EQ(Mix_PausedMusic(), 0);
  audio->stop(*menu);
  EXPECT_TRUE(audio->play(music, 2));
}

TEST(AudioOpenWithDevice, FallsBackToSilenceWhenNoDeviceOpens) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  auto audio = plat::Audio::open(true);
  // Cleared before the assertions, since a failed ASSERT returns at once and would leave the bad
  // driver set for later tests.
  unsetenv("SDL_AUDIODRIVER");
  ASSERT_TRUE(audio);
  EXPECT_FALSE(audio->hasDevice());
}

}  // namespace
