// brakmoor_sound render RECIPE OUT.(ogg|wav)   synthesise one sound
// brakmoor_sound stats FILE.ogg...             length, peak, loudness (full range and through a
//                                              300 Hz high-pass, as a phone speaker) and loop seam
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "high_pass.h"
#include "score.h"

namespace {

int renderCmd(const std::string& recipe, const std::string& out) {
  snd::Score score = snd::parseRecipe(recipe);
  std::vector<float> pcm = snd::render(score);
  auto tmp = out + ".part";
  if (std::filesystem::path(out).extension() == ".wav") snd::writeWav(tmp, pcm);
  else snd::writeOgg(tmp, pcm, score.name, static_cast<float>(score.quality));
  // a failed build never leaves a half-written sound behind
  std::filesystem::rename(tmp, out);
  return 0;
}

// What a phone-sized speaker leaves of a sound.
std::vector<float> phoneSpeaker(const std::vector<float>& stereo) {
  std::vector<float> out(stereo.size());
  for (int c = 0; c < 2; ++c) {
    std::vector<double> x(stereo.size() / 2);
    for (size_t i = 0; i < x.size(); ++i) x[i] = stereo[2 * i + c];
    snd::highPass(x, 300, snd::kRate);
    for (size_t i = 0; i < x.size(); ++i) out[2 * i + c] = static_cast<float>(x[i]);
  }
  return out;
}

int statsCmd(int argc, char** argv) {
  std::printf("%-30s %8s %8s %9s %9s %9s %9s %11s\n", "sound", "seconds", "peak dB", "loud dB", "phone dB", "seam",
              "max step", "5 s range");
  for (int i = 2; i < argc; ++i) {
    auto pcm = snd::readOgg(argv[i]);
    size_t frames = pcm.size() / 2;
    double peak = 0;
    for (float v : pcm) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    double seam = 0, step = 0;
    if (frames > 2) {
      for (int c = 0; c < 2; ++c) {
        seam = std::max(seam, static_cast<double>(std::fabs(pcm[c] - pcm[2 * (frames - 1) + c])));
        // neighbouring steps in the 10 ms either side of the seam
        for (size_t k = 1; k < std::min<size_t>(frames, 441); ++k) {
          step = std::max(step, static_cast<double>(std::fabs(pcm[2 * k + c] - pcm[2 * (k - 1) + c])));
          size_t j = frames - k;
          step = std::max(step, static_cast<double>(std::fabs(pcm[2 * j + c] - pcm[2 * (j - 1) + c])));
        }
      }
    }
    // quietest and loudest 5 s stretch of a long sound: its sections' levels
    double quiet = 1e9, loud = -1e9;
    const size_t five = 5 * snd::kRate;
    if (frames >= 2 * five) {
      for (size_t f = 0; f + five <= frames; f += five) {
        double l = snd::loudnessDb(std::vector<float>(pcm.begin() + 2 * f, pcm.begin() + 2 * (f + five)));
        quiet = std::min(quiet, l);
        loud = std::max(loud, l);
      }
    }
    std::printf("%-30s %8.3f %8.2f %9.2f %9.2f %9.4f %9.4f", std::filesystem::path(argv[i]).stem().c_str(),
                static_cast<double>(frames) / snd::kRate, 20 * std::log10(std::max(peak, 1e-9)),
                snd::loudnessDb(pcm), snd::loudnessDb(phoneSpeaker(pcm)), seam, step);
    if (frames >= 2 * five) std::printf(" %5.1f %5.1f", quiet, loud);
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "render" && argc == 4) return renderCmd(argv[2], argv[3]);
    if (cmd == "stats" && argc > 2) return statsCmd(argc, argv);
    std::fprintf(stderr, "usage: %s render RECIPE OUT.(ogg|wav) | stats FILE.ogg...\n", argv[0]);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brakmoor_sound: %s\n", e.what());
    return 1;
  }
}
