/*
 * Plays sounds by keeping a static table of channels in step with the audio backend. A play
 * request turns the identifier into an index, starts a playback and records it in the channel,
 * which stays busy until it is stopped or the backend reports the end. Backend events come back
 * through onPlaybackEvent, which restarts loops, frees finished channels and runs callbacks. init
 * must come before any sound can be heard.
 */
#include "core/Sonido.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace brakmoor {

namespace {
// The position here is the sound's index in refs_ and in Canal::sound. A list shorter than
// NUM_SOUNDS would still compile and leave empty identifiers at its end.
constexpr std::array<std::string_view, Sonido::NUM_SOUNDS> kSoundIds = {
    "musica_menu",
    "musica_creditos",
    "musica_desafio",
    "musica_historia_1_inicio",
    "musica_historia_intermedio",
    "musica_historia_6_final",
    "musica_ganar_nivel",
    "musica_mundo_1_2_3",
    "musica_mundo_1_2_3_boss",
    "musica_mundo_4",
    "musica_mundo_5",
    "musica_mundo_6",
    "sonido_tambor",
    "sonido_explosion",
    "sonido_invocar_bola",
    "sonido_barricada_astillas",
    "sonido_bola_rebotar",
    "sonido_energia_maldicion",
    "sonido_lanza_impacto_tabla",
    "sonido_boss_recibir_golpe",
    "sonido_boss2_escudo",
    "sonido_boss2_fin_escudo",
};

// Gives -1 for an unknown identifier, which playFileID turns into an exception.
int soundIndex(std::string_view id) {
  auto it = std::find(kSoundIds.begin(), kSoundIds.end(), id);
  return it == kSoundIds.end() ? -1 : int(it - kSoundIds.begin());
}

// Music is long and streamed; effects are short and decoded up front.
plat::SoundKind kindOf(std::string_view id) {
  return id.starts_with("musica_") ? plat::SoundKind::Stream : plat::SoundKind::Effect;
}

std::filesystem::path soundFile(const plat::Audio& audio, const std::filesystem::path& assetDir,
                                std::string_view id) {
  const std::filesystem::path base = assetDir / "sound" / std::string(id);
  // The .ogg wins when both files exist. With neither on disk, the backend is asked about the .ogg
  // path before giving up.
  for (const char* ext : {".ogg", ".wav"}) {
    std::filesystem::path p = base;
    p += ext;
    if (std::filesystem::exists(p)) return p;
  }
  // The browser page brings its music when it is first played.
  std::filesystem::path ogg = base;
  ogg += ".ogg";
  if (audio.canLoad(ogg.string(), kindOf(id))) return ogg;
  throw std::runtime_error("Sonido: sound file missing: " + ogg.string());
}
}  // namespace

std::shared_ptr<plat::Audio> Sonido::audio_;
std::array<plat::SoundRef, Sonido::NUM_SOUNDS> Sonido::refs_{};
std::array<Sonido::Canal, Sonido::MAX_CHANNELS> Sonido::canales_{};

const std::array<std::string_view, Sonido::NUM_SOUNDS>& Sonido::soundIds() { return kSoundIds; }

void Sonido::init(std::shared_ptr<plat::Audio> audio, const std::filesystem::path& assetDir) {
  shutdown();
  if (!audio) return;
  // Loads into a local array first: if a file is missing, the exception leaves the player shut
  // down, not half set up.
  std::array<plat::SoundRef, NUM_SOUNDS> refs{};
  for (size_t i = 0; i < NUM_SOUNDS; ++i)
    refs[i] = audio->load(soundFile(*audio, assetDir, kSoundIds[i]).string(), kindOf(kSoundIds[i]));
  refs_ = refs;
  audio_ = std::move(audio);
  audio_->setEventHandler(&Sonido::onPlaybackEvent);
}

void Sonido::shutdown() {
  if (audio_) {
    // Channels are stopped while the backend is still held, and the handler is cleared because
    // another owner may keep the backend alive.
    for (int c = 0; c < int(MAX_CHANNELS); ++c) stopChannel(c);
    audio_->setEventHandler({});
  }
  audio_.reset();
  // Also resets idle channels, which stopChannel skips and which may still hold a volume.
  canales_ = {};
  generalVolume = 1;
}

plat::Audio* Sonido::audio() { return audio_.get(); }

void Sonido::playFileID(const std::string& id, unsigned channel, bool loop, int startMs,
                        Callback callback) {
  // Both checks come before any change, so a bad identifier or channel throws even without a
  // backend and leaves the channel as it was. A negative channel converts to a huge unsigned
  // number and throws too.
  const int sound = soundIndex(id);
  if (sound < 0) throw std::runtime_error("Sound ID not found");
  if (channel >= MAX_CHANNELS)
    throw std::runtime_error("Sonido - playFileID: channel " + std::to_string(channel) +
                             " out of range");
  Canal& c = canales_[channel];
  if (c.playback) {
    // Callers start sounds on idle channels only; a busy one would leave its old playback
    // running with no channel to stop it from.
    if (audio_) audio_->stop(*c.playback);
    // Cleared field by field, not with Canal{}, so that the channel's volume survives the change
    // of sound.
    c.playback.reset();
    c.pausedPosition.reset();
    c.loop = false;
    c.callback = {};
  }
  // Recorded even without a backend, so dump can name a sound on a channel that is not busy.
  c.sound = sound;
  c.loopStart = startMs;
  if (!audio_) return;
  auto playback = audio_->play(refs_[size_t(sound)], int(channel), startMs, loop);
  if (!playback) return;  // no output: the channel stays idle
  c.playback = playback;
  c.playbackOrigin = startMs;
  c.loop = loop;
  c.callback = std::move(callback);
}

int Sonido::playFileIDFreeChannel(const std::string& id, int startChannel, double volume,
                                  bool loop) {
  // With no idle channel this returns -1 before the identifier is looked up, so an unknown one
  // throws only when a channel is free.
  const int channel = nextFreeChannel(startChannel);
  if (channel < 0) return -1;
  playFileID(id, unsigned(channel), loop);
  // Must follow the play call: applyVolume reaches the backend only through a playback already in
  // the channel.
  setChannelVolume(channel, volume);
  return channel;
}

int Sonido::nextFreeChannel(int startChannel) {
  // Below 0 nothing is a channel; searching from there would hand back -1 as a free channel.
  for (int c = std::max(startChannel, 0); c < int(MAX_CHANNELS); ++c)
    if (!channelIsPlaying(c)) return c;
  return -1;
}

// A paused channel keeps its playback, so it counts as playing and is not handed out as free.
bool Sonido::channelIsPlaying(int channel) {
  return valid(channel) && canales_[size_t(channel)].playback.has_value();
}

// Does no range check; callers pass a valid index. A channel at 0.5 with generalVolume 0.4 sounds
// at 0.2.
void Sonido::applyVolume(int channel) {
  const Canal& c = canales_[size_t(channel)];
  if (c.playback && audio_) audio_->setVolume(*c.playback, c.volume * generalVolume);
}

void Sonido::setChannelVolume(int channel, double volume) {
  if (!valid(channel)) return;
  // Kept on an idle channel too, for later use, until stopping or the end of a sound resets it to
  // 1.
  canales_[size_t(channel)].volume = volume;
  applyVolume(channel);
}

void Sonido::pauseChannel(int channel) {
  if (!channelIsPlaying(channel)) return;
  Canal& c = canales_[size_t(channel)];
  // A set position marks the channel as paused, so a second pause changes nothing.
  if (c.pausedPosition) return;
  c.pausedPosition = audio_ ? audio_->positionMs(*c.playback) : 0;
  if (audio_) audio_->pause(*c.playback);
}

void Sonido::resumeChannel(int channel) {
  if (!channelIsPlaying(channel)) return;
  Canal& c = canales_[size_t(channel)];
  if (!c.pausedPosition) return;
  if (audio_) audio_->resume(*c.playback);
  c.pausedPosition.reset();
  // Brings in a generalVolume that was changed during the pause.
  applyVolume(channel);
}

void Sonido::stopChannel(int channel) {
  if (!channelIsPlaying(channel)) return;
  Canal& c = canales_[size_t(channel)];
  if (audio_) audio_->stop(*c.playback);
  // Drops the callback without calling it and puts the volume back to 1.
  c = Canal{};
}

// Call it after playFileID, which overwrites the loop start. The running playback is not moved;
// the new start counts from its next event.
void Sonido::setDiferentLoopStartPos(int channel, int positionMs) {
  if (valid(channel)) canales_[size_t(channel)].loopStart = positionMs;
}

// An exceptChannel of MAX_CHANNELS or more spares no channel.
void Sonido::stopAll(unsigned exceptChannel) {
  for (unsigned c = 0; c < MAX_CHANNELS; ++c)
    if (c != exceptChannel) stopChannel(int(c));
}

void Sonido::pauseAll(unsigned exceptChannel) {
  for (unsigned c = 0; c < MAX_CHANNELS; ++c)
    if (c != exceptChannel) pauseChannel(int(c));
}

void Sonido::resumeAll(unsigned exceptChannel) {
  for (unsigned c = 0; c < MAX_CHANNELS; ++c)
    if (c != exceptChannel) resumeChannel(int(c));
}

// generalVolume is a plain field, so a new value reaches sounds already playing through a call
// such as this one.
void Sonido::applyGeneralvolumeAll(unsigned exceptChannel) {
  for (unsigned c = 0; c < MAX_CHANNELS; ++c)
    if (c != exceptChannel) applyVolume(int(c));
}

double Sonido::channelVolume(int channel) {
  return valid(channel) ? canales_[size_t(channel)].volume : 1.0;
}

bool Sonido::channelIsPaused(int channel) {
  return channelIsPlaying(channel) && canales_[size_t(channel)].pausedPosition.has_value();
}

// A new playback of the channel's sound from its loop start, keeping loop flag and callback.
void Sonido::startLoopAgain(int channel) {
  // Needs a backend and a channel with a sound; onPlaybackEvent has checked both by the time it
  // calls this.
  Canal& c = canales_[size_t(channel)];
  if (c.playback) audio_->stop(*c.playback);
  c.playback = audio_->play(refs_[size_t(c.sound)], channel, c.loopStart, true);
  if (!c.playback) {
    // The channel goes idle, but the caller holds its own copy of the callback and still runs it.
    c = Canal{};
    return;
  }
  c.playbackOrigin = c.loopStart;
}

void Sonido::onPlaybackEvent(const plat::PlaybackEvent& e) {
  if (!valid(e.channel) || !audio_) return;
  Canal& c = canales_[size_t(e.channel)];
  // Ignores a late event from a playback that the channel has since replaced.
  if (c.playback != e.playback) return;
  Callback callback = c.callback;  // the channel's own handling may reset it
  // Example: started at 0 with the loop start then set to 5000, the next event finds 5000 != 0 and
  // restarts from 5000. The origin is then 5000 too, so later loops are left to the backend.
  if (c.loop) {
    if (e.kind == plat::PlaybackEvent::Kind::Ended || c.loopStart != c.playbackOrigin)
      startLoopAgain(e.channel);
    applyVolume(e.channel);
  } else {
    c = Canal{};  // as stopChannel, but the backend's playback is already gone
  }
  // Runs last, when the channel is settled, so the callback may start a new sound on it. A looping
  // sound calls it at each event, not just once.
  if (callback) callback();
}

nlohmann::json Sonido::dump() {
  nlohmann::json channels = nlohmann::json::array();
  for (int i = 0; i < int(MAX_CHANNELS); ++i) {
    const Canal& c = canales_[size_t(i)];
    channels.push_back({
        {"channel", i},
        {"busy", c.playback.has_value()},
        {"sound", c.sound >= 0 ? nlohmann::json(std::string(kSoundIds[size_t(c.sound)]))
                               : nlohmann::json(nullptr)},
        {"volume", c.volume},
        {"paused", c.pausedPosition.has_value()},
        {"loop", c.loop},
    });
  }
  return {{"generalVolume", generalVolume}, {"channels", channels}};
}

}  // namespace brakmoor
