#pragma once
// The silent backend: no device, the same bookkeeping. Playbacks move on with the game's time
// (advance) and end once their sound's length has gone by.
#include <array>

#include "platform/audio/Audio.h"

namespace plat {

class HeadlessAudio : public Audio {
 public:
  HeadlessAudio() = default;
  bool hasDevice() const override { return false; }
  // With no output, play() gives no playback, as a device out of channels would.
  void setOutputAvailable(bool available) { outputAvailable_ = available; }

 protected:
  double doLoad(SoundRef ref, const std::string& path, SoundKind kind) override;
  bool doPlay(const Playing& p) override;
  void doStop(const Playing&) override {}
  void doPause(const Playing&) override {}
  void doResume(const Playing&) override {}
  void doSetVolume(const Playing&) override {}
  double doPositionMs(const Playing& p) const override;
  void doAdvance(double seconds) override;

 private:
  bool outputAvailable_ = true;
  std::array<double, CHANNELS> positionMs_{};
};

}  // namespace plat
