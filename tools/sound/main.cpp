// brakmoor_sound render RECIPE OUT.(ogg|wav)   synthesise one sound
// brakmoor_sound stats FILE.ogg...             length, coding, peak, loudness (full range and through
//                                              a 300 Hz high-pass, as a phone speaker), seam, upper edge
// brakmoor_sound review RECIPES SOUNDS [BEFORE] each built sound against its uncoded synthesis, and
//                                              against an earlier build's file of the same name
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "high_pass.h"
#include "score.h"
#include "spectrum.h"

namespace fs = std::filesystem;

namespace {

// Above this many dB below the loudest band, a spectrum holds nothing a listener picks out.
constexpr double kEdgeDb = 50;

int renderCmd(const std::string& recipe, const std::string& out) {
  snd::Score score = snd::parseRecipe(recipe);
  std::vector<float> pcm = snd::render(score);
  auto tmp = out + ".part";
  if (fs::path(out).extension() == ".wav") {
    snd::writeWav(tmp, pcm);
  } else {
    const snd::Encoding enc = snd::encodingOf(score, pcm);
    snd::writeOgg(tmp, snd::resample(pcm, enc.rate, score.loop), score.name, enc);
  }
  // a failed build never leaves a half-written sound behind
  fs::rename(tmp, out);
  return 0;
}

// What a phone-sized speaker leaves of a sound.
std::vector<float> phoneSpeaker(const std::vector<float>& stereo, int rate) {
  std::vector<float> out(stereo.size());
  for (int c = 0; c < 2; ++c) {
    std::vector<double> x(stereo.size() / 2);
    for (size_t i = 0; i < x.size(); ++i) x[i] = stereo[2 * i + c];
    snd::highPass(x, 300, rate);
    for (size_t i = 0; i < x.size(); ++i) out[2 * i + c] = static_cast<float>(x[i]);
  }
  return out;
}

double phoneDb(const std::vector<float>& stereo, int rate) {
  return snd::loudnessDb(phoneSpeaker(stereo, rate), rate);
}

double edgeKHz(const std::vector<float>& stereo, int rate) {
  return snd::upperEdgeHz(snd::longTermSpectrum(stereo, rate), kEdgeDb) / 1000;
}

int statsCmd(int argc, char** argv) {
  std::printf("%-28s %8s %6s %3s %6s %8s %8s %8s %8s %8s %7s %11s\n", "sound", "seconds", "Hz", "ch", "kbit/s",
              "peak dB", "loud dB", "phone dB", "seam", "max step", "edge kHz", "5 s range");
  for (int i = 2; i < argc; ++i) {
    const snd::Decoded d = snd::readOgg(argv[i]);
    const auto& pcm = d.stereo;
    const size_t frames = pcm.size() / 2;
    const double seconds = static_cast<double>(frames) / d.rate;
    double peak = 0;
    for (float v : pcm) peak = std::max(peak, static_cast<double>(std::fabs(v)));
    double seam = 0, step = 0;
    if (frames > 2) {
      for (int c = 0; c < 2; ++c) {
        seam = std::max(seam, static_cast<double>(std::fabs(pcm[c] - pcm[2 * (frames - 1) + c])));
        // neighbouring steps in the 10 ms either side of the seam
        for (size_t k = 1; k < std::min<size_t>(frames, static_cast<size_t>(d.rate / 100)); ++k) {
          step = std::max(step, static_cast<double>(std::fabs(pcm[2 * k + c] - pcm[2 * (k - 1) + c])));
          size_t j = frames - k;
          step = std::max(step, static_cast<double>(std::fabs(pcm[2 * j + c] - pcm[2 * (j - 1) + c])));
        }
      }
    }
    // quietest and loudest 5 s stretch of a long sound: its sections' levels
    double quiet = 1e9, loud = -1e9;
    const size_t five = 5 * static_cast<size_t>(d.rate);
    if (frames >= 2 * five) {
      for (size_t f = 0; f + five <= frames; f += five) {
        double l = snd::loudnessDb(std::vector<float>(pcm.begin() + 2 * f, pcm.begin() + 2 * (f + five)), d.rate);
        quiet = std::min(quiet, l);
        loud = std::max(loud, l);
      }
    }
    std::printf("%-28s %8.3f %6d %3d %6.1f %8.2f %8.2f %8.2f %8.4f %8.4f %7.1f", fs::path(argv[i]).stem().c_str(),
                seconds, d.rate, d.channels, static_cast<double>(fs::file_size(argv[i])) * 8 / 1000 / seconds,
                20 * std::log10(std::max(peak, 1e-9)), snd::loudnessDb(pcm, d.rate), phoneDb(pcm, d.rate), seam,
                step, edgeKHz(pcm, d.rate));
    if (frames >= 2 * five) std::printf(" %5.1f %5.1f", quiet, loud);
    std::printf("\n");
  }
  return 0;
}

// One coded file beside the synthesis it came from.
struct Coded {
  double kb = 0, edge = 0, phone = 0, noise = 0;
  std::string coding;
};

Coded measure(const fs::path& file, const std::vector<float>& source, bool loop) {
  const snd::Decoded d = snd::readOgg(file.string());
  Coded c;
  c.kb = static_cast<double>(fs::file_size(file)) / 1000;
  c.edge = edgeKHz(d.stereo, d.rate);
  c.phone = phoneDb(d.stereo, d.rate);
  c.noise = snd::codingNoiseDb(snd::resample(source, d.rate, loop), d.stereo, d.rate);
  // the quality a file was made at is not in it: its bit rate says as much
  char buf[40];
  const double seconds = static_cast<double>(d.stereo.size() / 2) / d.rate;
  std::snprintf(buf, sizeof buf, "%4.1fk %-4s %3.0f", d.rate / 1000.0, d.channels == 1 ? "mono" : "st",
                c.kb * 8 / seconds);
  c.coding = buf;
  return c;
}

void printCoded(const Coded& c) {
  std::printf(" | %8.1f %-14s %6.1f %7.2f %6.1f", c.kb, c.coding.c_str(), c.edge, c.phone, c.noise);
}

int reviewCmd(const fs::path& recipes, const fs::path& sounds, const fs::path& before) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(sounds))
    if (e.path().extension() == ".ogg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  const bool compare = !before.empty();
  const char* head = " | %8s %-14s %6s %7s %6s";
  std::printf("%-27s %5s %6s %7s", "sound", "q", "edge", "phone");
  if (compare) std::printf(head, "before KB", "coding", "edge", "phone", "noise");
  std::printf(head, "KB", "coding", "edge", "phone", "noise");
  std::printf("\n%-27s %5s %6s %7s", "", "", "kHz", "dB");
  if (compare) std::printf(head, "", "Hz ch kbit/s", "kHz", "dB", "dB");
  std::printf(head, "", "Hz ch kbit/s", "kHz", "dB", "dB");
  std::printf("\n");
  double total = 0, totalBefore = 0;
  for (const auto& file : files) {
    const std::string id = file.stem().string();
    const snd::Score score = snd::parseRecipe((recipes / (id + ".txt")).string());
    const std::vector<float> source = snd::render(score);
    // the synthesis itself, uncoded, then each coded file
    std::printf("%-27s %5.2f %6.1f %7.2f", id.c_str(), score.quality, edgeKHz(source, snd::kRate),
                phoneDb(source, snd::kRate));
    if (compare) {
      const Coded b = measure(before / file.filename(), source, score.loop);
      totalBefore += b.kb;
      printCoded(b);
    }
    const Coded a = measure(file, source, score.loop);
    total += a.kb;
    printCoded(a);
    std::printf("\n");
    std::fflush(stdout);
  }
  if (compare) std::printf("in all: %.0f KB before, %.0f KB now\n", totalBefore, total);
  else std::printf("in all: %.0f KB\n", total);
  std::printf("q: the recipe's Vorbis quality; edge: where the long-term spectrum falls %.0f dB below its\n"
              "loudest band; phone: loudness through a 300 Hz high-pass; noise: coding noise against the\n"
              "synthesis, 100 Hz to 12 kHz (lower is cleaner)\n", kEdgeDb);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "render" && argc == 4) return renderCmd(argv[2], argv[3]);
    if (cmd == "stats" && argc > 2) return statsCmd(argc, argv);
    if (cmd == "review" && (argc == 4 || argc == 5)) return reviewCmd(argv[2], argv[3], argc == 5 ? argv[4] : "");
    std::fprintf(stderr, "usage: %s render RECIPE OUT.(ogg|wav) | stats FILE.ogg... | review RECIPES SOUNDS [BEFORE]\n",
                 argv[0]);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brakmoor_sound: %s\n", e.what());
    return 1;
  }
}
