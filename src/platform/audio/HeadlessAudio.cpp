#include "platform/audio/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SoundFileLength.h"

namespace plat {

namespace {
constexpr double kMaxRestartsPerStep = 64;
}  // namespace

double HeadlessAudio::doLoad(SoundRef, const std::string& path, SoundKind) {
  return soundFileLengthMs(path);
}

bool HeadlessAudio::doPlay(const Playing& p) {
  if (!outputAvailable_) return false;
  positionMs_[size_t(p.channel)] = p.startMs;
  return true;
}

double HeadlessAudio::doPositionMs(const Playing& p) const { return positionMs_[size_t(p.channel)]; }

void HeadlessAudio::doAdvance(double seconds) {
  if (!(seconds > 0)) return;
  for (int ch = 0; ch < CHANNELS; ++ch) {
    const Playing* found = playingOn(ch);
    if (!found || found->paused || found->waiting) continue;
    const Playing& p = *found;
    const double length = sound(p.sound).lengthMs;
    double& pos = positionMs_[size_t(ch)];
    pos += seconds * 1000.0;
    if (pos < length) continue;
    if (!p.loop) {
      pos = length;
      ended(p.id);
      continue;
    }
    const double span = length - p.startMs;
    if (span <= 0) {  // nothing to loop over: one restart per frame is plenty
      pos = p.startMs;
      restarted(p.id);
      continue;
    }
    // Every lap is reported, up to a bound: a huge step (a frame rate near zero) must not queue
    // one event per lap for ever.
    const double over = pos - p.startMs;
    const double laps = std::floor(over / span);
    pos = p.startMs + std::fmod(over, span);
    for (double n = 0; n < std::min(laps, kMaxRestartsPerStep); ++n) restarted(p.id);
  }
}

}  // namespace plat
