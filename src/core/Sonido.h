#pragma once
// The game's sound player: 22 sounds by identifier on 16 numbered channels, one sound per
// channel. Music keeps to fixed channels (0 menus, 1 credits, 2 levels); effects take the first
// idle channel from a start channel up. Each channel has its own volume, and generalVolume
// multiplies them all. Never instantiated; the state lasts for the whole run.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"

namespace brakmoor {

class Sonido {
 public:
  Sonido() = delete;

  static constexpr unsigned MAX_CHANNELS = 16;
  static constexpr size_t NUM_SOUNDS = 22;
  using Callback = std::function<void()>;

  // The audible volume of a channel is its volume times this.
  static inline double generalVolume = 1;

  // Takes the backend and loads every sound from <assetDir>/sound/<identifier>.ogg (or .wav);
  // a missing file throws std::runtime_error naming it. Resets every channel and generalVolume.
  // Until then, and after shutdown(), sounds start no playback and channels stay idle.
  static void init(std::shared_ptr<plat::Audio> audio,
                   const std::filesystem::path& assetDir = BRAKMOOR_ASSET_DIR);
  // Stops every channel and lets go of the backend.
  static void shutdown();
  static plat::Audio* audio();

  static const std::array<std::string_view, NUM_SOUNDS>& soundIds();

  // Throws std::runtime_error("Sound ID not found") for an identifier outside the 22.
  static void playFileID(const std::string& id, unsigned channel = 0, bool loop = false,
                         int startMs = 0, Callback callback = {});
  static int playFileIDFreeChannel(const std::string& id, int startChannel = 0, double volume = 1,
                                   bool loop = false);
  static int nextFreeChannel(int startChannel = 0);
  static bool channelIsPlaying(int channel);
  static void setChannelVolume(int channel, double volume = 1);
  static void pauseChannel(int channel);
  static void resumeChannel(int channel);
  static void stopChannel(int channel);
  static void setDiferentLoopStartPos(int channel, int positionMs = 0);
  static void stopAll(unsigned exceptChannel = 1);
  static void pauseAll(unsigned exceptChannel = 1);
  static void resumeAll(unsigned exceptChannel = 1);
  static void applyGeneralvolumeAll(unsigned exceptChannel = 1);

  // The stored volume of a channel, before generalVolume.
  static double channelVolume(int channel);
  static bool channelIsPaused(int channel);
  // Every channel: busy, sound, volume, paused, loop; and generalVolume. For the state dump.
  static nlohmann::json dump();

 private:
  struct Canal {
    std::optional<plat::PlaybackId> playback;  // busy while set, paused too
    double volume = 1;
    std::optional<int> pausedPosition;
    bool loop = false;
    Callback callback;
    int sound = -1;          // index into soundIds()
    int loopStart = 0;
    int playbackOrigin = 0;  // where the backend's playback loops from
  };

  static bool valid(int channel) { return channel >= 0 && channel < int(MAX_CHANNELS); }
  static void applyVolume(int channel);
  static void startLoopAgain(int channel);
  static void onPlaybackEvent(const plat::PlaybackEvent& e);

  static std::shared_ptr<plat::Audio> audio_;
  static std::array<plat::SoundRef, NUM_SOUNDS> refs_;
  static std::array<Canal, MAX_CHANNELS> canales_;
};

}  // namespace brakmoor
