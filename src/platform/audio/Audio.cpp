/*
 * Keeps the record of what plays on each channel and leaves the sound itself to a backend behind
 * the do... calls. load() gives an index into sounds_, play() turns it into a numbered playback
 * held in its channel slot, and the calls that take a playback id look it up there and do nothing
 * once it is gone. A stream whose file is still to come is held as waiting, hidden from most
 * backend calls. advance() drives the rest: it starts what has arrived, lets the backend report,
 * then hands the queued events to the handler.
 */
#include "platform/audio/Audio.h"

#include <SDL_log.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/audio/HeadlessAudio.h"
#include "platform/audio/SdlAudio.h"

namespace plat {

std::unique_ptr<Audio> Audio::open(bool wantDevice) {
  std::unique_ptr<Audio> audio;
  if (wantDevice) {
    try {
      audio = std::make_unique<SdlAudio>();
    } catch (const std::exception& e) {
      SDL_Log("Audio: no sound device (%s); playing silently", e.what());
    }
  }
  if (!audio) audio = std::make_unique<HeadlessAudio>();
  audio->setFetch(browserSoundFetch());
  return audio;
}

Audio::~Audio() = default;

void Audio::setFetch(std::unique_ptr<SoundFetch> fetch) { fetch_ = std::move(fetch); }

// The error_code overload keeps exists() from throwing; a path that cannot be checked counts as
// missing.
bool Audio::canLoad(const std::string& path, SoundKind kind) const {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return true;
  return kind == SoundKind::Stream && fetch_ && fetch_->offers(path);
}

SoundRef Audio::load(const std::string& path, SoundKind kind) {
  // The index is taken before loading but the entry is added after it, so a doLoad that throws
  // leaves no entry and the next load gets the same index.
  SoundRef ref = SoundRef(sounds_.size());
  std::error_code ec;
  if (kind == SoundKind::Stream && fetch_ && !std::filesystem::exists(path, ec) && fetch_->offers(path)) {
    // Length 0 here means not known yet: play() then skips its past-the-end test, and
    // takeFetched() fills in the real length.
    sounds_.push_back(Sound{path, kind, 0.0, false});
    return ref;
  }
  double length = doLoad(ref, path, kind);
  sounds_.push_back(Sound{path, kind, std::max(0.0, length)});
  return ref;
}

void Audio::checkSound(SoundRef ref) const {
  if (ref < 0 || ref >= SoundRef(sounds_.size()))
    throw std::out_of_range("Audio: unknown sound " + std::to_string(ref));
}

const Audio::Sound& Audio::sound(SoundRef ref) const {
  checkSound(ref);
  return sounds_[size_t(ref)];
}

double Audio::lengthMs(SoundRef ref) const { return sound(ref).lengthMs; }

SoundKind Audio::kind(SoundRef ref) const { return sound(ref).kind; }

std::optional<PlaybackId> Audio::play(SoundRef ref, int channel, int startMs, bool loop) {
  const Sound& s = sound(ref);
  if (channel < 0 || channel >= CHANNELS)
    throw std::out_of_range("Audio: channel " + std::to_string(channel) + " out of range");
  // The old playback goes before the stream check, so music can be replaced on its own channel
  // without the throw below. It stays stopped even when this call then returns nothing.
  if (auto& old = channels_[size_t(channel)]) {
    doStop(*old);
    old.reset();
  }
  if (s.kind == SoundKind::Stream) {
    // Every music channel shares one decoder stream.
    for (const auto& c : channels_)
      if (c && c->kind == SoundKind::Stream)
        throw std::logic_error("Audio: a stream is already live on channel " +
                               std::to_string(c->channel) + "; only one plays at a time");
  }
  startMs = std::max(0, startMs);
  // For a sound of 3000 ms a start at 2999 plays and one at 3000 gives nothing.
  if (startMs >= s.lengthMs && s.lengthMs > 0) return std::nullopt;

  Playing p;
  p.id = nextId_++;
  p.sound = ref;
  p.kind = s.kind;
  p.channel = channel;
  p.startMs = startMs;
  p.loop = loop;
  if (!s.present) {
    // Live and silent until the file has come; a failed fetch is asked for again.
    Sound& want = sounds_[size_t(ref)];
    if (!want.fetching) {
      want.fetching = true;
      fetch_->fetch(want.path);
    }
    p.waiting = true;
  } else if (!doPlay(p)) {
    return std::nullopt;
  }
  // Stored after the backend has accepted it, so a refused start leaves the channel idle; its id
  // is used up all the same.
  channels_[size_t(channel)] = p;
  return p.id;
}

const Audio::Playing* Audio::find(PlaybackId id) const {
  for (const auto& c : channels_)
    if (c && c->id == id) return &*c;
  return nullptr;
}

Audio::Playing* Audio::find(PlaybackId id) {
  return const_cast<Playing*>(std::as_const(*this).find(id));
}

// Queues no Ended event, and events already queued for this playback are dropped in advance(),
// which no longer finds it.
void Audio::stop(PlaybackId id) {
  if (Playing* p = find(id)) {
    if (!p->waiting) doStop(*p);
    channels_[size_t(p->channel)].reset();
  }
}

void Audio::pause(PlaybackId id) {
  Playing* p = find(id);
  if (!p || p->paused) return;
  // A waiting playback just takes the flag; startWaiting() passes it to the backend later.
  if (!p->waiting) doPause(*p);
  p->paused = true;
}

void Audio::resume(PlaybackId id) {
  Playing* p = find(id);
  if (!p || !p->paused) return;
  if (!p->waiting) doResume(*p);
  p->paused = false;
}

void Audio::setVolume(PlaybackId id, double volume) {
  Playing* p = find(id);
  if (!p) return;
  // Callers may ask for more than full volume (0.8 + 0.4); the output cannot go louder.
  p->volume = volume > 0 ? std::min(volume, 1.0) : 0.0;
  if (!p->waiting) doSetVolume(*p);
}

bool Audio::isPlaying(PlaybackId id) const { return find(id) != nullptr; }

bool Audio::isPaused(PlaybackId id) const {
  const Playing* p = find(id);
  return p && p->paused;
}

double Audio::volume(PlaybackId id) const {
  const Playing* p = find(id);
  return p ? p->volume : 0.0;
}

int Audio::positionMs(PlaybackId id) const {
  const Playing* p = find(id);
  if (!p) return 0;
  return p->waiting ? p->startMs : int(doPositionMs(*p));
}

std::optional<PlaybackId> Audio::playbackOn(int channel) const {
  const Playing* p = playingOn(channel);
  return p ? std::optional<PlaybackId>(p->id) : std::nullopt;
}

const Audio::Playing* Audio::playingOn(int channel) const {
  if (channel < 0 || channel >= CHANNELS || !channels_[size_t(channel)]) return nullptr;
  return &*channels_[size_t(channel)];
}

void Audio::setEventHandler(EventHandler handler) { handler_ = std::move(handler); }

// Loads each fetched file that has come and starts the playbacks waiting for it.
void Audio::takeFetched() {
  if (!fetch_) return;
  for (size_t ref = 0; ref < sounds_.size(); ++ref) {
    Sound& s = sounds_[ref];
    if (s.present || !s.fetching) continue;
    const SoundFetch::State state = fetch_->state(s.path);
    if (state == SoundFetch::State::Fetching) continue;
    // Cleared before the result is looked at, so after a failed fetch or load the next play() asks
    // for the file again.
    s.fetching = false;
    if (state == SoundFetch::State::Failed) continue;  // the page has told the player
    try {
      s.lengthMs = std::max(0.0, doLoad(SoundRef(ref), s.path, s.kind));
    } catch (const std::exception& e) {
      SDL_Log("Audio: %s; playing on without it", e.what());
      continue;
    }
    s.present = true;
    for (auto& c : channels_)
      if (c && c->sound == SoundRef(ref) && c->waiting) startWaiting(*c);
  }
}

// The backend hears of this playback here for the first time, so the volume and pause set during
// the wait are applied after doPlay, which starts at full volume.
void Audio::startWaiting(Playing& p) {
  p.waiting = false;
  if (!doPlay(p)) {
    // This just queues the event; takeFetched() runs before the queue is taken in advance(), so it
    // is delivered in the same call.
    ended(p.id);  // no output for it: it ends as a playback the output refused
    return;
  }
  doSetVolume(p);
  if (p.paused) doPause(p);
  fetch_->started(sound(p.sound).path);
}

// The channel is copied into the event for sorting. An id that is no longer live is ignored, so a
// backend may report late.
void Audio::ended(PlaybackId id) {
  if (const Playing* p = find(id)) pending_.push_back({PlaybackEvent::Kind::Ended, id, p->channel});
}

void Audio::restarted(PlaybackId id) {
  if (const Playing* p = find(id))
    pending_.push_back({PlaybackEvent::Kind::Restarted, id, p->channel});
}

void Audio::advance(double seconds) {
  if (advancing_) return;  // a handler calling advance() again would deliver events twice
  // The destructor clears the flag even if a handler throws; otherwise later calls would return at
  // once.
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(advancing_);
  takeFetched();
  doAdvance(seconds);
  std::vector<PlaybackEvent> events;
  // Handlers work from a private list, so an event queued while they run waits for the next call
  // and cannot disturb this loop.
  events.swap(pending_);
  // Stable, so several events of one channel, such as two restarts, keep the order in which they
  // were queued.
  std::stable_sort(events.begin(), events.end(),
                   [](const PlaybackEvent& a, const PlaybackEvent& b) { return a.channel < b.channel; });
  for (const PlaybackEvent& e : events) {
    // An earlier handler may have stopped or replaced this playback.
    Playing* p = find(e.playback);
    if (!p) continue;
    // The slot is freed before the handler runs, so the handler sees the playback as gone and can
    // start another on the same channel.
    if (e.kind == PlaybackEvent::Kind::Ended) channels_[size_t(p->channel)].reset();
    if (handler_) handler_(e);
  }
}

}  // namespace plat
