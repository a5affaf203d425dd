// The in-memory form of a sound recipe: instruments and timed note events.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;

enum class Wave { Sine, Tri, Pulse, Saw, Noise, Crunch, Metal, Fm };
enum class Filter { None, Low, High, Band };

struct Osc {
  Wave wave = Wave::Pulse;
  double duty = 0.5;
  double ratio = 1.0;      // frequency multiple of the note
  double freq = 0.0;       // fixed frequency in Hz, overrides the note when > 0
  double detune = 0.0;     // cents
  double drop = 0.0;       // semitones above the target at the start (negative rises)
  double dropTime = 0.05;  // time constant of the pitch drop, seconds
  double a = 0.005, d = 0.2, s = 0.7, r = 0.05;
  double gain = 1.0;
  Filter filter = Filter::None;
  double cut = 2000.0, cutEnd = 0.0, cutTime = 0.0, q = 0.707;
  double hp = 0.0;         // one-pole high-pass corner, Hz
  double vibRate = 0.0, vibCents = 0.0, vibDelay = 0.0;
  double fmRatio = 2.0, fmIndex = 0.0, fmDecay = 0.0;
  double drive = 0.0;
  double delay = 0.0;      // start offset within the note, seconds
  std::vector<double> arp; // semitone offsets cycled at arpRate
  double arpRate = 0.0;
  double tremRate = 0.0, tremDepth = 0.0;
};

struct Instrument {
  std::string name;
  std::vector<Osc> oscs;
  double pan = 0.0;     // -1 left .. 1 right
  double gain = 1.0;
  double rev = 0.0;     // reverb send
  double echo = 0.0;    // echo send
  bool oneshot = false; // ignores the written length: plays its envelope out
};

struct Event {
  int inst = 0;
  long step = 0;        // start, in grid steps
  long len = 1;         // length, in grid steps
  double midi = 60.0;
  double vel = 0.85;
  std::vector<double> chord;  // semitone offsets an arpeggiating instrument cycles through
};

struct Score {
  std::string name;
  bool loop = false;
  double tempo = 120.0;
  int meter = 4;        // beats per bar
  int steps = 4;        // grid steps per beat
  int bars = 0;         // loop length, for loops
  double length = 0.0;  // seconds, for one-shots
  uint32_t seed = 1;
  double level = -18.0; // target loudness, dBFS
  double ceiling = -3.0;// peak ceiling, dBFS
  double quality = 0.4; // Vorbis quality, -0.1..1
  int rate = kRate;     // coded sample rate
  double revRoom = 0.8, revDamp = 0.4, revWet = 1.0;
  double echoBeats = 0.75, echoFeedback = 0.35, echoWet = 1.0;
  std::vector<Instrument> insts;
  std::vector<Event> events;

  double stepSeconds() const { return 60.0 / tempo / steps; }
  long stepsPerBar() const { return static_cast<long>(meter) * steps; }
};

struct RecipeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a recipe file (and the files it includes).
Score parseRecipe(const std::string& path);

// Renders interleaved stereo float samples, normalised to the score's level.
std::vector<float> render(const Score& score);

// Loudness as the game's test measures it: mean power of the 100 ms windows
// within 20 dB of the loudest one, in dBFS.
double loudnessDb(const std::vector<float>& stereo, int rate = kRate);

// How a sound is stored: the Vorbis quality, the sample rate and one or two channels.
struct Encoding {
  double quality = 0.4;
  int rate = kRate;
  int channels = 2;
};

// The score's encoding: its quality and rate, and one channel when both sides are the same.
Encoding encodingOf(const Score& score, const std::vector<float>& stereo);

struct Decoded {
  int rate = kRate;
  int channels = 2;
  std::vector<float> stereo;  // interleaved, a mono file on both sides
};

// Band-limited conversion from the synthesiser's rate; a loop is read round its end.
std::vector<float> resample(const std::vector<float>& stereo, int toRate, bool loop);

// Writes samples already at enc.rate; a mono file takes the mean of the two sides.
void writeOgg(const std::string& path, const std::vector<float>& stereo, const std::string& title, const Encoding& enc);
void writeWav(const std::string& path, const std::vector<float>& stereo);
Decoded readOgg(const std::string& path);

}  // namespace snd
