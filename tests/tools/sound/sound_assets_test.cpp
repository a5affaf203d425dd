// The built sounds, decoded the way the game plays them: SDL_mixer chunks, converted to the
// device's rate; for the seam of a loop, the file at its own rate, as the music stream reads it
// (the stream is converted as one, across the join).
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../../tools/sound/high_pass.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 44100;
const fs::path kSoundDir = fs::path(BRAKMOOR_ASSET_DIR) / "sound";

struct Role {
  const char* id;
  bool loop;
  double minSeconds, maxSeconds;
};

// Lengths by what each sound accompanies in play. Music loops no sooner than two minutes, and
// the track of zones 1 to 3, which carries 28 levels, no sooner than three.
const Role kRoles[] = {
    {"musica_menu", true, 120, 300},
    {"musica_creditos", true, 120, 300},
    {"musica_desafio", true, 120, 300},
    {"musica_historia_1_inicio", true, 120, 300},
    {"musica_historia_intermedio", true, 120, 300},
    {"musica_historia_6_final", true, 120, 300},
    {"musica_ganar_nivel", true, 120, 300},
    {"musica_mundo_1_2_3", true, 180, 300},
    {"musica_mundo_1_2_3_boss", true, 120, 300},
    {"musica_mundo_4", true, 120, 300},
    {"musica_mundo_5", true, 120, 300},
    {"musica_mundo_6", true, 120, 300},
    {"sonido_tambor", false, 2.5, 3.1},  // the drummers' beat, about 2.8 s
    {"sonido_explosion", false, 0.8, 2.5},
    {"sonido_invocar_bola", false, 1.2, 1.8},  // the ball appears after about 1.4 s
    {"sonido_barricada_astillas", false, 0.05, 0.4},  // plays on every grid hit
    {"sonido_bola_rebotar", false, 0.05, 0.3},
    {"sonido_energia_maldicion", false, 0.3, 1.2},
    {"sonido_lanza_impacto_tabla", false, 0.1, 0.6},
    {"sonido_boss_recibir_golpe", false, 0.2, 0.9},
    {"sonido_boss2_escudo", true, 1.0, 8.0},
    {"sonido_boss2_fin_escudo", false, 0.4, 1.8},
};

// One audio device for the whole suite: Mix_LoadWAV converts to its format.
class Mixer : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_OGG);
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(freq, kRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
};
const auto* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

struct Decoded {
  std::vector<int16_t> pcm;  // interleaved stereo
  int rate = kRate;
  size_t frames() const { return pcm.size() / 2; }
  double at(size_t frame, int ch) const { return pcm[2 * frame + ch] / 32768.0; }
};

Decoded load(const std::string& id) {
  Decoded d;
  auto path = kSoundDir / (id + ".ogg");
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    ADD_FAILURE() << path << ": " << Mix_GetError();
    return d;
  }
  auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
  d.pcm.assign(s, s + chunk->alen / 2);
  Mix_FreeChunk(chunk);
  return d;
}

// The file as its decoder gives it: its own rate, a mono file on both sides.
Decoded loadAsCoded(const std::string& id) {
  Decoded d;
  auto path = kSoundDir / (id + ".ogg");
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) {
    ADD_FAILURE() << path << ": not Ogg Vorbis";
    return d;
  }
  const vorbis_info* vi = ov_info(&vf, -1);
  d.rate = static_cast<int>(vi->rate);
  const int channels = vi->channels;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    const long n = ov_read_float(&vf, &pcm, 4096, &section);
    if (n <= 0) break;
    for (long i = 0; i < n; ++i)
      for (int c = 0; c < 2; ++c)
        d.pcm.push_back(static_cast<int16_t>(std::lround(std::clamp(pcm[channels > 1 ? c : 0][i] * 32768.0f, -32768.0f, 32767.0f))));
  }
  ov_clear(&vf);
  return d;
}

double powerDb(const Decoded& d, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += 0.5 * (d.at(i, 0) * d.at(i, 0) + d.at(i, 1) * d.at(i, 1));
  return 10 * std::log10(std::max(sum / static_cast<double>(to - from), 1e-20));
}

// Mean power of the 100 ms windows within 20 dB of the loudest one.
double loudnessDb(const Decoded& d) {
  const size_t win = static_cast<size_t>(d.rate / 10);
  std::vector<double> p;
  for (size_t s = 0; s < d.frames(); s += win) p.push_back(std::pow(10.0, powerDb(d, s, std::min(d.frames(), s + win)) / 10));
  double mx = *std::max_element(p.begin(), p.end());
  double sum = 0;
  int n = 0;
  for (double v : p)
    if (v >= mx * 0.01) {
      sum += v;
      ++n;
    }
  return 10 * std::log10(sum / n);
}

// The sound through a fourth-order high-pass: at 300 Hz, what a phone-sized speaker leaves of it.
Decoded highPass(const Decoded& d, double corner) {
  Decoded out = d;
  for (int ch = 0; ch < 2; ++ch) {
    std::vector<double> x(d.frames());
    for (size_t i = 0; i < x.size(); ++i) x[i] = d.at(i, ch);
    snd::highPass(x, corner, d.rate);
    for (size_t i = 0; i < x.size(); ++i)
      out.pcm[2 * i + ch] = static_cast<int16_t>(std::clamp(x[i] * 32768.0, -32768.0, 32767.0));
  }
  return out;
}

std::vector<Role> rolesWhere(bool loop) {
  std::vector<Role> out;
  for (const auto& r : kRoles)
    if (r.loop == loop) out.push_back(r);
  return out;
}

std::string roleName(const ::testing::TestParamInfo<Role>& info) { return info.param.id; }

class SoundFile : public ::testing::TestWithParam<Role> {};
class LoopedSound : public ::testing::TestWithParam<Role> {};
class OneShotSound : public ::testing::TestWithParam<Role> {};

TEST_P(SoundFile, LengthFitsItsRole) {
  const Role& r = GetParam();
  Decoded d = load(r.id);
  double seconds = static_cast<double>(d.frames()) / kRate;
  EXPECT_GE(seconds, r.minSeconds);
  EXPECT_LE(seconds, r.maxSeconds);
}

TEST_P(SoundFile, IsAudibleUnclippedAndAtTheCommonLevel) {
  Decoded d = load(GetParam().id);
  ASSERT_GT(d.frames(), 0u);
  int peak = 0;
  size_t clipped = 0;
  for (int16_t v : d.pcm) {
    int a = std::abs(static_cast<int>(v));
    peak = std::max(peak, a);
    if (a >= 32767) ++clipped;
  }
  EXPECT_EQ(clipped, 0u);
  EXPECT_GT(peak, 32768 / 10) << "nearly silent";
  // every sound within a few dB of the others, so the volume settings behave alike
  double loud = loudnessDb(d);
  EXPECT_GE(loud, -25.0);
  EXPECT_LE(loud, -13.0);
}

TEST_P(LoopedSound, RunsFromItsEndIntoItsStartWithoutAClickOrGap) {
  Decoded d = loadAsCoded(GetParam().id);
  ASSERT_GT(d.frames(), static_cast<size_t>(d.rate));
  const size_t n = d.frames();
  const size_t near = static_cast<size_t>(d.rate / 100);  // 10 ms either side of the join
  for (int ch = 0; ch < 2; ++ch) {
    double step = 0;
    for (size_t k = 1; k < near; ++k) {
      step = std::max(step, std::fabs(d.at(k, ch) - d.at(k - 1, ch)));
      step = std::max(step, std::fabs(d.at(n - k, ch) - d.at(n - k - 1, ch)));
    }
    double seam = std::fabs(d.at(0, ch) - d.at(n - 1, ch));
    // the two ends are coded apart, so allow the codec a little on top
    EXPECT_LE(seam, 1.5 * step + 0.005) << "channel " << ch;
  }
  // no silence on either side of the join: the beat runs on
  double loud = loudnessDb(d);
  const size_t edge = static_cast<size_t>(d.rate / 20);
  EXPECT_GT(powerDb(d, 0, edge), loud - 30);
  EXPECT_GT(powerDb(d, n - edge, n), loud - 30);
}

TEST_P(OneShotSound, EndsInSilence) {
  Decoded d = load(GetParam().id);
  ASSERT_GT(d.frames(), 100u);
  // the last millisecond fades out: no click when the channel frees
  EXPECT_LT(powerDb(d, d.frames() - kRate / 1000, d.frames()), -50);
}

INSTANTIATE_TEST_SUITE_P(All, SoundFile, ::testing::ValuesIn(kRoles), roleName);
INSTANTIATE_TEST_SUITE_P(Loops, LoopedSound, ::testing::ValuesIn(rolesWhere(true)), roleName);
INSTANTIATE_TEST_SUITE_P(OneShots, OneShotSound, ::testing::ValuesIn(rolesWhere(false)), roleName);

struct Telefono {
  const char* id;
  double maxLossDb;  // level lost through a phone-sized speaker
};

class PhoneSpeaker : public ::testing::TestWithParam<Telefono> {};

// The drummers' attack warning, the shield hum and the bass-heavy zone tracks keep their body
// above 300 Hz, where a phone speaker still plays.
TEST_P(PhoneSpeaker, KeepsItsLevelAbove300Hz) {
  Decoded d = load(GetParam().id);
  ASSERT_GT(d.frames(), 0u);
  const double full = loudnessDb(d);
  const double phone = loudnessDb(highPass(d, 300));
  EXPECT_GE(phone, full - GetParam().maxLossDb) << "full " << full << " dB, phone " << phone << " dB";
}

INSTANTIATE_TEST_SUITE_P(Sounds, PhoneSpeaker,
                         ::testing::Values(Telefono{"sonido_tambor", 10}, Telefono{"sonido_boss2_escudo", 10},
                                           Telefono{"musica_mundo_5", 7.5}, Telefono{"musica_mundo_6", 7.5}),
                         [](const auto& i) { return std::string(i.param.id); });

// The ball's blip plays on every bounce: it sits below the music and keeps off the top octaves.
TEST(BounceBlip, IsSofterThanTheMusicAndDark) {
  Decoded blip = load("sonido_bola_rebotar");
  Decoded music = load("musica_mundo_1_2_3");
  ASSERT_GT(blip.frames(), 0u);
  ASSERT_GT(music.frames(), 0u);
  const double loud = loudnessDb(blip);
  EXPECT_LE(loud, loudnessDb(music) - 4);
  EXPECT_LE(loudnessDb(highPass(blip, 6000)), loud - 30);
}

TEST(SoundFolder, HoldsExactlyTheGamesSoundsAndStaysSmall) {
  std::set<std::string> expected, found;
  for (const auto& r : kRoles) expected.insert(std::string(r.id) + ".ogg");
  uintmax_t bytes = 0;
  for (const auto& e : fs::directory_iterator(kSoundDir)) {
    found.insert(e.path().filename().string());
    bytes += e.file_size();
  }
  EXPECT_EQ(found, expected);
  // every sound is in the browser's download: at most 12 MB in all
  EXPECT_LE(bytes, 12'000'000u);
}

TEST(SoundFolder, SameRecipeGivesTheSameFile) {
  // the synthesiser sits beside the asset folder in the build tree
  fs::path tool = fs::path(BRAKMOOR_ASSET_DIR).parent_path() / "tools" / "sound" / "brakmoor_sound";
  fs::path recipes = fs::path(BRAKMOOR_TEST_DATA).parent_path().parent_path() / "assets" / "sound";
  if (!fs::exists(tool) || !fs::exists(recipes)) GTEST_SKIP() << "no synthesiser at " << tool;
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // Named by the process: other test runs on the machine render into the same folder.
  fs::path out = fs::temp_directory_path() / ("brakmoor_sound_again_" + std::to_string(::getpid()) + ".ogg");
  for (const char* id : {"sonido_barricada_astillas", "sonido_boss2_escudo"}) {
    std::string cmd = tool.string() + " render " + (recipes / (std::string(id) + ".txt")).string() + " " + out.string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    EXPECT_EQ(read(out), read(kSoundDir / (std::string(id) + ".ogg"))) << id;
  }
  fs::remove(out);
}

}  // namespace
