#pragma once
// The SDL_mixer backend. Effects play on mixer channels 0..15, always named explicitly; every
// stream plays through the mixer's one music stream. SDL_mixer reports ends on its audio thread
// (or inside a halt): those callbacks only queue, and advance() hands the queue to the game.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/audio/Audio.h"

namespace plat {

class SdlAudio : public Audio {
 public:
  // Opens the default output; throws std::runtime_error when there is none. One at a time.
  SdlAudio();
  ~SdlAudio() override;
  bool hasDevice() const override { return true; }

 protected:
  double doLoad(SoundRef ref, const std::string& path, SoundKind kind) override;
  bool doPlay(const Playing& p) override;
  void doStop(const Playing& p) override;
  void doPause(const Playing& p) override;
  void doResume(const Playing& p) override;
  void doSetVolume(const Playing& p) override;
  double doPositionMs(const Playing& p) const override;
  void doAdvance(double seconds) override;

 private:
  struct Loaded {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
  };
  // One mixer channel. The atomics are shared with the audio thread; the rest is only written
  // while the channel is halted.
  struct Slot {
    std::atomic<PlaybackId> playing{0};
    std::atomic<int64_t> bytes{0};  // mixed since the (re)start
    std::atomic<int> restarts{0};
    int64_t loopBytes = 0;
    bool loop = false;
    Mix_Chunk part{};  // the played stretch of the chunk: from the start position to the end
  };

  static void channelFinished(int channel);
  static void musicFinished();
  static void countMixed(int channel, void* stream, int len, void* udata);
  void queueEnded(PlaybackId id);
  void haltChannel(int channel);
  void haltMusic();

  static std::atomic<SdlAudio*> instance_;
  std::vector<Loaded> loaded_;
  std::array<Slot, CHANNELS> slots_;
  std::atomic<PlaybackId> musicPlaying_{0};
  Mix_Music* music_ = nullptr;
  double musicLastSeconds_ = 0;
  std::mutex endedMutex_;
  std::vector<PlaybackId> endedQueue_;
  int frameBytes_ = 4;
  int bytesPerSecond_ = 44100 * 4;
};

}  // namespace plat
