#pragma once
// Embedded sounds on sixteen numbered channels: start at a position, pause and resume, stop,
// volume, position and the end of each playback. Which channel plays what is the game's business;
// this layer only keeps one playback per channel and tells the game thread when one ends.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundFetch.h"

namespace plat {

// Effects are decoded into memory. Streams (music) are decoded while they play, through a single
// stream, so at most one stream playback may exist at a time.
enum class SoundKind { Effect, Stream };

using SoundRef = int;         // what load() gives; valid while the Audio lives
using PlaybackId = uint64_t;  // never 0, never reused

struct PlaybackEvent {
  enum class Kind {
    Ended,      // a one-shot playback reached its end and is gone
    Restarted,  // a looped playback reached its end and went on from its start position
  };
  Kind kind;
  PlaybackId playback;
  int channel;
};

class Audio {
 public:
  static constexpr int CHANNELS = 16;
  using EventHandler = std::function<void(const PlaybackEvent&)>;

  // The SDL_mixer device when wanted and one opens, else the silent backend.
  static std::unique_ptr<Audio> open(bool wantDevice);

  virtual ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  virtual bool hasDevice() const = 0;

  // Where missing stream files come from (the page's music); none by default.
  void setFetch(std::unique_ptr<SoundFetch> fetch);
  // The file is there, or is a stream the fetch can bring.
  bool canLoad(const std::string& path, SoundKind kind) const;

  // Loads a sound file (Ogg Vorbis or WAV) once; throws std::runtime_error naming the file.
  // A missing stream file the fetch offers is loaded when it has come: until then its playbacks
  // are live and silent, and start from their start position once it is there. A failed fetch
  // leaves them silent; the next playback of the sound tries again.
  SoundRef load(const std::string& path, SoundKind kind);
  double lengthMs(SoundRef sound) const;
  SoundKind kind(SoundRef sound) const;

  // Starts a sound on channel 0..15 from startMs at full volume. A looped playback goes on from
  // startMs whenever it reaches its end. A playback already on the channel is stopped first.
  // None when the output gives no playback or startMs lies past the end.
  // Throws std::logic_error when a second stream would play beside a live one (paused included).
  std::optional<PlaybackId> play(SoundRef sound, int channel, int startMs = 0, bool loop = false);
  // These ignore playbacks that have ended or been stopped.
  void stop(PlaybackId playback);
  void pause(PlaybackId playback);   // keeps the reached position
  void resume(PlaybackId playback);  // goes on from it
  void setVolume(PlaybackId playback, double volume);  // clamped to 0..1

  bool isPlaying(PlaybackId playback) const;  // alive: neither ended nor stopped (paused counts)
  bool isPaused(PlaybackId playback) const;
  double volume(PlaybackId playback) const;   // 0 once gone
  int positionMs(PlaybackId playback) const;  // 0 once gone
  std::optional<PlaybackId> playbackOn(int channel) const;

  // The handler runs on the game thread, inside advance(). It may call back into the layer.
  void setEventHandler(EventHandler handler);
  // Once per frame on the game thread with the frame's time: the silent backend moves its clock
  // on by it; then the playback events since the last call are delivered, by channel.
  void advance(double seconds);

 protected:
  Audio() = default;

  struct Sound {
    std::string path;
    SoundKind kind;
    double lengthMs;
    bool present = true;   // false until a fetched file has come
    bool fetching = false;  // asked for and not yet come or failed
  };
  struct Playing {
    PlaybackId id = 0;
    SoundRef sound = -1;
    SoundKind kind = SoundKind::Effect;
    int channel = 0;
    int startMs = 0;  // also where a loop goes on from
    bool loop = false;
    bool paused = false;
    double volume = 1;
    bool waiting = false;  // its sound has not come yet: the backend knows nothing of it
  };

  const Sound& sound(SoundRef ref) const;
  const Playing* playingOn(int channel) const;  // null for an idle channel

  // The backend's side. doLoad returns the length in ms or throws; doPlay false means no playback.
  // A fetched sound's doLoad comes later than the loads after it.
  virtual double doLoad(SoundRef ref, const std::string& path, SoundKind kind) = 0;
  virtual bool doPlay(const Playing& p) = 0;
  virtual void doStop(const Playing& p) = 0;
  virtual void doPause(const Playing& p) = 0;
  virtual void doResume(const Playing& p) = 0;
  virtual void doSetVolume(const Playing& p) = 0;
  virtual double doPositionMs(const Playing& p) const = 0;
  // Reports what happened since the last call through ended() and restarted().
  virtual void doAdvance(double seconds) = 0;

  void ended(PlaybackId id);
  void restarted(PlaybackId id);

 private:
  const Playing* find(PlaybackId id) const;
  Playing* find(PlaybackId id);
  void checkSound(SoundRef ref) const;
  void takeFetched();
  void startWaiting(Playing& p);

  std::unique_ptr<SoundFetch> fetch_;
  std::vector<Sound> sounds_;
  std::array<std::optional<Playing>, CHANNELS> channels_;
  PlaybackId nextId_ = 1;
  EventHandler handler_;
  std::vector<PlaybackEvent> pending_;
  bool advancing_ = false;
};

}  // namespace plat
