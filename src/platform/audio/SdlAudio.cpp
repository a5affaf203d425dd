/*
 * Plays effects and music through SDL_mixer and reports their ends and restarts to the base class.
 * The mixer's callbacks may run on the audio thread, so they touch just atomics, a locked queue
 * and slot fields that are set while the channel is idle; doAdvance() later turns what they left
 * into events on the game thread. A playback id of 0 in a slot or in musicPlaying_ means idle.
 * Effects are timed by counting mixed bytes, music by asking the mixer for its position.
 */
#include "platform/audio/SdlAudio.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/audio/SoundFileLength.h"

namespace plat {

// The finish callbacks carry no user pointer, so they reach the object through this. It also
// limits the process to one open device.
std::atomic<SdlAudio*> SdlAudio::instance_{nullptr};

namespace {
// With MIX_MAX_VOLUME at 128, 0.5 gives 64; the base class has already limited the value to 0..1.
int mixVolume(double v) { return int(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

// A constructor that throws gets no destructor call, so each failure undoes the earlier steps
// itself and clears instance_, which lets a later attempt start afresh.
SdlAudio::SdlAudio() {
  SdlAudio* none = nullptr;
  if (!instance_.compare_exchange_strong(none, this))
    throw std::logic_error("Audio: the sound device is already open");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    instance_ = nullptr;
    throw std::runtime_error(std::string("SDL audio: ") + SDL_GetError());
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // Copied first, because the shutdown calls may replace the mixer's error text.
    std::string why = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    instance_ = nullptr;
    throw std::runtime_error("SDL_mixer: " + why);
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) != 0 && freq > 0 && channels > 0) {
    // With 16-bit stereo at 44100 Hz a frame is 16 / 8 * 2 = 4 bytes and a second 176400 bytes.
    frameBytes_ = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    bytesPerSecond_ = frameBytes_ * freq;
  }
  Mix_AllocateChannels(CHANNELS);
  Mix_ChannelFinished(&SdlAudio::channelFinished);
  Mix_HookMusicFinished(&SdlAudio::musicFinished);
}

// Everything is halted before the chunks and music are freed, as the mixer reads their memory
// while playing, and they are freed before the mixer closes.
SdlAudio::~SdlAudio() {
  for (int ch = 0; ch < CHANNELS; ++ch) haltChannel(ch);
  haltMusic();
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  for (Loaded& l : loaded_) {
    if (l.chunk) Mix_FreeChunk(l.chunk);
    if (l.music) Mix_FreeMusic(l.music);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  instance_ = nullptr;
}

// Audio thread, or the game thread inside a halt: nothing here may call into the game.
void SdlAudio::channelFinished(int channel) {
  SdlAudio* self = instance_.load();
  if (!self || channel < 0 || channel >= CHANNELS) return;
  // The exchange takes the id and leaves 0 in one step, so an end is queued once at most; after
  // haltChannel() it yields 0, which queueEnded() drops.
  self->queueEnded(self->slots_[size_t(channel)].playing.exchange(0));
}

void SdlAudio::musicFinished() {
  if (SdlAudio* self = instance_.load()) self->queueEnded(self->musicPlaying_.exchange(0));
}

// With loopBytes 1000, 900 bytes counted and 300 more mixed, the count becomes 200 and one restart
// is noted. A chunk shorter than the mixed length can wrap several times, hence the loop.
void SdlAudio::countMixed(int, void*, int len, void* udata) {
  Slot& s = *static_cast<Slot*>(udata);
  int64_t bytes = s.bytes.load() + len;
  // A looping chunk runs on from its start with no hook of its own: count the wraps.
  if (s.loop && s.loopBytes > 0) {
    while (bytes >= s.loopBytes) {
      bytes -= s.loopBytes;
      s.restarts.fetch_add(1);
    }
  }
  s.bytes.store(bytes);
}

void SdlAudio::queueEnded(PlaybackId id) {
  if (id == 0) return;
  std::lock_guard<std::mutex> lock(endedMutex_);
  endedQueue_.push_back(id);
}

// Clearing the id first keeps the finish callback of a deliberate halt from queueing an end.
void SdlAudio::haltChannel(int channel) {
  slots_[size_t(channel)].playing.store(0);
  Mix_HaltChannel(channel);
}

void SdlAudio::haltMusic() {
  musicPlaying_.store(0);
  Mix_HaltMusic();
  // Without it doPositionMs() gives 0 and doAdvance() skips the music.
  music_ = nullptr;
}

double SdlAudio::doLoad(SoundRef ref, const std::string& path, SoundKind kind) {
  // A fetched sound loads after the ones that followed it.
  if (size_t(ref) >= loaded_.size()) loaded_.resize(size_t(ref) + 1);
  if (loaded_[size_t(ref)].chunk || loaded_[size_t(ref)].music) throw std::logic_error("Audio: a sound loads once");
  Loaded l;
  double length = 0;
  if (kind == SoundKind::Effect) {
    l.chunk = Mix_LoadWAV(path.c_str());
    if (!l.chunk) throw std::runtime_error("Audio: cannot load \"" + path + "\": " + Mix_GetError());
    // The chunk is already converted to the device's format, so its byte count divides by the
    // device's byte rate: 88200 bytes at 176400 a second are 500 ms.
    length = double(l.chunk->alen) * 1000.0 / bytesPerSecond_;
  } else {
    l.music = Mix_LoadMUS(path.c_str());
    if (!l.music) throw std::runtime_error("Audio: cannot load \"" + path + "\": " + Mix_GetError());
    const double seconds = Mix_MusicDuration(l.music);
    // A negative duration means the mixer cannot tell, so the length is read from the file
    // instead.
    if (seconds >= 0) {
      length = seconds * 1000.0;
    } else {
      try {
        length = soundFileLengthMs(path);
      } catch (...) {
        // loaded_ does not hold this music yet, so the destructor would not free it.
        Mix_FreeMusic(l.music);
        throw;
      }
    }
  }
  loaded_[size_t(ref)] = l;
  return length;
}

bool SdlAudio::doPlay(const Playing& p) {
  const Loaded& l = loaded_[size_t(p.sound)];
  if (p.kind == SoundKind::Stream) {
    haltMusic();
    // Set before the start, so that a finish callback arriving at once finds the id to report.
    musicPlaying_.store(p.id);
    // A new playback starts at full volume; the caller sets its own right after.
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    if (Mix_FadeInMusicPos(l.music, p.loop ? -1 : 1, 0, p.startMs / 1000.0) != 0) {
      musicPlaying_.store(0);
      return false;
    }
    music_ = l.music;
    musicLastSeconds_ = p.startMs / 1000.0;
    return true;
  }

  const int ch = p.channel;
  Slot& s = slots_[size_t(ch)];
  haltChannel(ch);  // idle from here on: no callback touches the slot
  const Mix_Chunk& whole = *l.chunk;
  // Rounded down to a whole frame, or the channels would be split wrongly: 3 ms at 176400 bytes a
  // second is 529 bytes, cut to 528. In 32 bits the product would overflow after about 12 seconds.
  const int64_t offset = int64_t(p.startMs) * bytesPerSecond_ / 1000 / frameBytes_ * frameBytes_;
  if (offset >= int64_t(whole.alen)) return false;
  // A view into the loaded chunk's samples, starting at the offset, so a loop returns to the start
  // position and not to the beginning. allocated is 0 because the samples belong to the whole
  // chunk. It lives in the slot since the mixer reads it during playback.
  s.part = whole;
  s.part.allocated = 0;
  s.part.abuf = whole.abuf + offset;
  s.part.alen = Uint32(whole.alen - offset);
  s.loopBytes = s.part.alen;
  s.loop = p.loop;
  s.bytes.store(0);
  s.restarts.store(0);
  Mix_Volume(ch, MIX_MAX_VOLUME);
  // Registered on the idle channel: playing it keeps the effect until the playback finishes.
  Mix_RegisterEffect(ch, &SdlAudio::countMixed, nullptr, &s);
  s.playing.store(p.id);
  if (Mix_PlayChannel(ch, &s.part, p.loop ? -1 : 0) != ch) {
    s.playing.store(0);
    Mix_UnregisterEffect(ch, &SdlAudio::countMixed);
    return false;
  }
  return true;
}

void SdlAudio::doStop(const Playing& p) {
  if (p.kind == SoundKind::Stream) {
    haltMusic();
  } else {
    haltChannel(p.channel);
  }
}

void SdlAudio::doPause(const Playing& p) {
  if (p.kind == SoundKind::Stream)
    Mix_PauseMusic();
  else
    Mix_Pause(p.channel);
}

void SdlAudio::doResume(const Playing& p) {
  if (p.kind == SoundKind::Stream)
    Mix_ResumeMusic();
  else
    Mix_Resume(p.channel);
}

void SdlAudio::doSetVolume(const Playing& p) {
  if (p.kind == SoundKind::Stream)
    Mix_VolumeMusic(mixVolume(p.volume));
  else
    Mix_Volume(p.channel, mixVolume(p.volume));
}

double SdlAudio::doPositionMs(const Playing& p) const {
  if (p.kind == SoundKind::Stream) {
    const double seconds = music_ ? Mix_GetMusicPosition(music_) : -1;
    return seconds > 0 ? seconds * 1000.0 : 0.0;
  }
  const Slot& s = slots_[size_t(p.channel)];
  // The count wraps at each lap, so a loop's position stays between its start and the sound's end.
  return p.startMs + double(s.bytes.load()) * 1000.0 / bytesPerSecond_;
}

// The frame time is ignored, as the device keeps its own. The queue is swapped out under the lock,
// so the audio thread is not held up while ends are reported.
void SdlAudio::doAdvance(double) {
  std::vector<PlaybackId> endedNow;
  {
    std::lock_guard<std::mutex> lock(endedMutex_);
    endedNow.swap(endedQueue_);
  }
  for (PlaybackId id : endedNow) ended(id);

  for (Slot& s : slots_) {
    // Taken and zeroed in one step, so a lap counted meanwhile is kept for the next call.
    const int n = s.restarts.exchange(0);
    const PlaybackId id = s.playing.load();
    for (int i = 0; i < n && id; ++i) restarted(id);
  }

  // The music stream loops by itself; its position going back marks a restart.
  const PlaybackId musicId = musicPlaying_.load();
  if (musicId && music_) {
    const Playing* p = nullptr;
    for (int ch = 0; ch < CHANNELS && !p; ++ch)
      if (const Playing* q = playingOn(ch); q && q->id == musicId) p = q;
    double seconds = Mix_GetMusicPosition(music_);
    if (p && p->loop && seconds >= 0) {
      // Going from 42.0 to 0.3 seconds counts as a restart; the 0.001 margin ignores tiny backward
      // steps.
      if (seconds + 0.001 < musicLastSeconds_) {
        restarted(musicId);
        // The stream loops from 0; a later start position is where this loop goes on from.
        if (p->startMs > 0) {
          // For a start at 5000 ms the stream is moved to 5.0, which is also what the next call
          // compares with.
          seconds = p->startMs / 1000.0;
          Mix_SetMusicPosition(seconds);
        }
      }
      musicLastSeconds_ = seconds;
    }
  }
}

}  // namespace plat
