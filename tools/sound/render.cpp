// Turns a score into samples: one voice per note, summed into a dry bus and
// two send buses (reverb, echo). Loops wrap every tail back into the start and
// run the effects until their state repeats, so the last sample leads into the first.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "score.h"

namespace snd {
namespace {

// render takes the events in order: for each one it sizes a scratch voice with gateOf and
// voiceLength, lets renderOsc add the instrument's oscillators into it, then scales and pans the
// voice into the buses. applyEffects must run after the last event, because it reads the finished
// sends and adds its result into dry. DC removal or the end fade comes next, then the loudness
// measurement and the gain, so the level is measured on the signal that is delivered. Noise is
// seeded from the score's seed and the event and oscillator indices, so a score renders the same
// way each time, while inserting an event changes the noise of those after it.
constexpr double kPi = std::numbers::pi;

struct Rng {
  uint32_t s;
  // A xorshift state of zero would stay zero for good, so a zero seed is swapped for a fixed
  // constant.
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  double uni() { return static_cast<double>(next()) / 4294967296.0 * 2.0 - 1.0; }
};

// The arguments are not interchangeable, so event 1 with oscillator 2 gets another seed than event
// 2 with oscillator 1.
uint32_t mix(uint32_t a, uint32_t b) {
  uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  return h ? h : 1;
}

// Smooths a unit step at the phase wrap over one sample on each side; t is the phase in 0..1 and
// dt the phase advance per sample. At t = 0 it returns -1, so a saw there gives 2 * 0 - 1 + 1 = 0,
// the middle of its jump. dt must stay below 0.5 or the two windows overlap.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// A state-variable filter whose ic1 and ic2 carry over from sample to sample, so each oscillator
// of each note needs its own instance.
struct Svf {
  double ic1 = 0, ic2 = 0;
  // coefficients of the last corner: most filters hold theirs for the whole note
  double lastFc = -1, lastQ = -1, k = 0, a1 = 0, a2 = 0, a3 = 0;
  double run(double v0, double fc, double q, Filter mode) {
    // The upper limit keeps the argument of tan below pi/2, where the gain would blow up and
    // change sign. The clamp also means fc never equals the initial lastFc of -1, so the first
    // call always computes the coefficients.
    fc = std::clamp(fc, 10.0, kRate * 0.45);
    if (fc != lastFc || q != lastQ) {
      lastFc = fc;
      lastQ = q;
      double g = std::tan(kPi * fc / kRate);
      k = 1.0 / std::max(q, 0.1);
      a1 = 1.0 / (1.0 + g * (g + k));
      a2 = g * a1;
      a3 = g * a2;
    }
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (mode) {
      case Filter::Low: return v2;
      case Filter::Band: return v1;
      case Filter::High: return v0 - k * v1 - v2;
      case Filter::None: break;
    }
    return v0;
  }
};

// The envelope while the note is held, u seconds in: attack, then decay to the sustain level.
double held(const Osc& o, double u) {
  // With a zero attack this test fails for u >= 0, so the division by zero is never reached.
  if (u < o.a) return u / o.a;
  double td = u - o.a;
  if (o.d <= 0) return o.s;
  // exp(-4.6) is about 0.01, so d is the time to cover 99% of the way to the sustain level: with s
  // = 0.7 the level is 0.703 once d has passed.
  return o.s + (1.0 - o.s) * std::exp(-4.6 * td / o.d);
}

// The envelope sample by sample: the decay and the release follow from the sample before
// instead of an exp per sample.
struct Envelope {
  const Osc& o;
  // atGate is the level where the release starts, which may lie inside the attack or decay of a
  // short note. A negative decay marks that the decay has not begun.
  double gate, atGate, decay = -1, decayStep;
  Envelope(const Osc& osc, double g)
      : o(osc), gate(g), atGate(held(osc, g)), decayStep(osc.d > 0 ? std::exp(-4.6 / (osc.d * kRate)) : 0) {}
  double next(double t) {
    if (t < 0) return 0;
    if (t < gate) {
      if (t < o.a || o.d <= 0) return held(o, t);
      // The first decay sample is computed exactly, as the attack rarely ends on a sample; later
      // ones multiply by decayStep. This holds only if next is called once per sample with t
      // rising by 1 / kRate.
      decay = decay < 0 ? std::exp(-4.6 * (t - o.a) / o.d) : decay * decayStep;
      return o.s + (1.0 - o.s) * decay;
    }
    if (o.r <= 0) return 0;
    double u = (t - gate) / o.r;
    if (u >= 1) return 0;
    return atGate * (1 - u) * (1 - u);
  }
};

// Gate length of a note, seconds.
double gateOf(const Instrument& in, const Event& e, double stepSec) {
  if (!in.oneshot) return e.len * stepSec;
  double g = 0;
  // A one-shot is held until its slowest oscillator has finished its decay, and that one gate
  // serves all its oscillators.
  for (const auto& o : in.oscs) g = std::max(g, o.delay + o.a + o.d);
  return g;
}

double voiceLength(const Instrument& in, const Event& e, double stepSec) {
  double gate = gateOf(in, e, stepSec);
  double len = 0;
  // The gate counts from each oscillator's own delayed start, so the delay is added here even
  // though a one-shot's gate already includes it.
  for (const auto& o : in.oscs) len = std::max(len, o.delay + gate + o.r);
  return len;
}

// One oscillator of one note, added into out.
void renderOsc(const Osc& o, const Event& e, double gate, uint32_t seed, std::vector<double>& out) {
  Rng rng(seed);
  Svf svf;
  double hpY = 0, hpX = 0;
  double hpA = o.hp > 0 ? 1.0 / (1.0 + 2 * kPi * o.hp / kRate) : 0;
  // MIDI note 69 is 440 Hz, so note 60 gives about 261.6 Hz. A fixed freq bypasses both the note
  // and ratio, but detune still applies to it.
  double base = o.freq > 0 ? o.freq : 440.0 * std::pow(2.0, (e.midi - 69.0) / 12.0) * o.ratio;
  base *= std::pow(2.0, o.detune / 1200.0);
  // crunchPhase starts full so that the first sample draws a value instead of holding zero.
  double phase = 0, modPhase = 0, crunchHold = 0, crunchPhase = 1;
  static const double metalRatios[6] = {1.0, 1.4471, 1.6170, 1.9265, 2.5028, 2.6637};
  double metalPh[6] = {0, 0, 0, 0, 0, 0};
  long start = std::lround(o.delay * kRate);
  long n = static_cast<long>(out.size());
  // The corner glides by equal ratios in equal times: from 2000 to 500 Hz the log is -1.386, and
  // halfway through cutTime the corner is 1000 Hz.
  double cutRatio = (o.cutEnd > 0 && o.cutTime > 0) ? std::log(o.cutEnd / o.cut) : 0;
  double driveNorm = o.drive > 0 ? std::tanh(o.drive) : 1;
  Envelope envelope(o, gate);
  double dropNow = o.drop, dropStep = std::exp(-1.0 / (std::max(o.dropTime, 1e-4) * kRate));
  for (long i = start; i < n; ++i) {
    double t = static_cast<double>(i - start) / kRate;
    double env = envelope.next(t);
    // An envelope of zero is also normal at the first attack sample or with a zero sustain, so the
    // loop may stop only once the gate has passed.
    if (env <= 0 && t > gate) break;
    double semis = 0;
    if (o.drop != 0) {
      semis += dropNow;
      dropNow *= dropStep;
    }
    if (o.arpRate > 0) {
      const auto& steps = o.arp.empty() ? e.chord : o.arp;
      // Time counts from the oscillator's start, so the pattern restarts with each note: at
      // arpRate 10 with three steps, t = 0.25 picks index 2 and t = 0.35 wraps to index 0.
      if (!steps.empty()) semis += steps[static_cast<size_t>(t * o.arpRate) % steps.size()];
    }
    if (o.vibCents > 0 && t > o.vibDelay) {
      double fadeIn = std::min(1.0, (t - o.vibDelay) / 0.15);
      semis += fadeIn * o.vibCents / 100.0 * std::sin(2 * kPi * o.vibRate * (t - o.vibDelay));
    }
    double f = semis == 0 ? base : base * std::pow(2.0, semis / 12.0);
    // The cap keeps polyBlep's two windows apart and lets crunchPhase wrap at most once per
    // sample.
    double dt = std::min(f / kRate, 0.49);
    double x = 0;
    switch (o.wave) {
      case Wave::Sine: x = std::sin(2 * kPi * phase); break;
      case Wave::Tri: x = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case Wave::Pulse: {
        x = phase < o.duty ? 1.0 : -1.0;
        x += polyBlep(phase, dt);
        // The falling edge sits at duty, so the phase is shifted to make that edge the wrap point:
        // with duty 0.25, phase 0.1 becomes 0.85.
        double p2 = phase - o.duty;
        if (p2 < 0) p2 += 1;
        x -= polyBlep(p2, dt);
        x -= 2 * o.duty - 1;  // keep it centred
        break;
      }
      case Wave::Saw: x = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
      case Wave::Noise: x = rng.uni(); break;
      case Wave::Crunch:
        // Sample and hold: a fresh random value is drawn once per cycle, so the note's pitch sets
        // how coarse the noise is.
        crunchPhase += dt;
        if (crunchPhase >= 1) {
          crunchPhase -= 1;
          crunchHold = rng.uni();
        }
        x = crunchHold;
        break;
      case Wave::Metal:
        for (int k = 0; k < 6; ++k) {
          metalPh[k] += f * metalRatios[k] / kRate;
          metalPh[k] -= std::floor(metalPh[k]);
          x += metalPh[k] < 0.5 ? 1.0 : -1.0;
        }
        x /= 6.0;
        break;
      case Wave::Fm: {
        double idx = o.fmIndex * (o.fmDecay > 0 ? std::exp(-t / o.fmDecay) : 1.0);
        x = std::sin(2 * kPi * phase + idx * std::sin(2 * kPi * modPhase));
        modPhase += f * o.fmRatio / kRate;
        modPhase -= std::floor(modPhase);
        break;
      }
    }
    phase += f / kRate;
    if (phase >= 1) phase -= 1;
    if (o.filter != Filter::None) {
      double fc = o.cut;
      if (cutRatio != 0) fc = o.cut * std::exp(cutRatio * std::min(1.0, t / o.cutTime));
      x = svf.run(x, fc, o.q, o.filter);
    }
    if (o.hp > 0) {
      double y = hpA * (hpY + x - hpX);
      hpX = x;
      hpY = y;
      x = y;
    }
    if (o.drive > 0) x = std::tanh(o.drive * x) / driveNorm;
    // The factor starts at 1 and dips to 1 - tremDepth half a cycle later, so the tremolo never
    // raises the level.
    if (o.tremDepth > 0) x *= 1.0 - o.tremDepth * (0.5 - 0.5 * std::cos(2 * kPi * o.tremRate * t));
    out[i] += x * env * o.gain;
  }
}

struct Bus {
  std::vector<double> l, r;
  explicit Bus(size_t n) : l(n, 0.0), r(n, 0.0) {}
};

// Freeverb-style: eight damped combs and four all-passes per side.
struct Reverb {
  struct Comb {
    std::vector<double> buf;
    size_t i = 0;
    double store = 0;
    double run(double x, double fb, double damp) {
      double y = buf[i];
      // The low-pass sits inside the feedback path, so high frequencies lose more on every trip
      // round the buffer.
      store = y * (1 - damp) + store * damp;
      buf[i] = x + store * fb;
      if (++i == buf.size()) i = 0;
      return y;
    }
  };
  struct Allpass {
    std::vector<double> buf;
    size_t i = 0;
    double run(double x) {
      double b = buf[i];
      double y = -x + b;
      buf[i] = x + b * 0.5;
      if (++i == buf.size()) i = 0;
      return y;
    }
  };
  Comb combs[2][8];
  Allpass aps[2][4];
  double fb, damp;
  // fb has to stay below 1 for the tails to die away; a room of 0.8 gives 0.924.
  Reverb(double room, double dampIn) : fb(room * 0.28 + 0.7), damp(dampIn * 0.4) {
    static const int ct[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int at[4] = {556, 441, 341, 225};
    for (int s = 0; s < 2; ++s) {
      // The right side's buffers are 23 samples longer, so one mono input comes out different on
      // the two sides.
      for (int k = 0; k < 8; ++k) combs[s][k].buf.assign(ct[k] + 23 * s, 0.0);
      for (int k = 0; k < 4; ++k) aps[s][k].buf.assign(at[k] + 23 * s, 0.0);
    }
  }
  void run(double in, double& outL, double& outR) {
    double x = in * 0.015;
    double y[2] = {0, 0};
    for (int s = 0; s < 2; ++s) {
      for (auto& c : combs[s]) y[s] += c.run(x, fb, damp);
      for (auto& a : aps[s]) y[s] = a.run(y[s]);
    }
    outL = y[0];
    outR = y[1];
  }
};

// Runs the send buses through the effects into dry. A loop first runs the
// effects over the end of the loop (twice round a short loop), so the tails of
// the end are in the start; 20 s of warm-up leave the tails far below hearing.
void applyEffects(const Score& sc, const Bus& rev, const Bus& echo, Bus& dry) {
  size_t n = dry.l.size();
  size_t warm = sc.loop ? std::min(2 * n, static_cast<size_t>(20 * kRate)) : 0;
  Reverb rv(sc.revRoom, sc.revDamp);
  size_t echoLen = std::max<size_t>(1, static_cast<size_t>(std::lround(sc.echoBeats * 60.0 / sc.tempo * kRate)));
  std::vector<double> dl(echoLen, 0.0), dr(echoLen, 0.0);
  size_t ei = 0;
  for (size_t j = 0; j < warm + n; ++j) {
    bool last = j >= warm;
    // Adding 2 * n keeps the unsigned difference from going below zero, as warm is at most 2 * n.
    // With n = 1000 and warm = 300 the run starts at index 700 and reaches index 0 exactly when
    // last turns true.
    size_t i = (2 * n + j - warm) % n;
    {
      double rl, rr;
      rv.run(rev.l[i] + rev.r[i], rl, rr);
      // ping-pong: each side's repeat lands on the other side
      double el = dl[ei], er = dr[ei];
      dl[ei] = echo.l[i] + er * sc.echoFeedback;
      dr[ei] = echo.r[i] + el * sc.echoFeedback;
      if (++ei == echoLen) ei = 0;
      // The warm-up pass only fills the delay lines and filter states; its output is dropped so
      // that each sample of dry receives the effects once.
      if (last) {
        dry.l[i] += rl * sc.revWet + el * sc.echoWet;
        dry.r[i] += rr * sc.revWet + er * sc.echoWet;
      }
    }
  }
}

}  // namespace

double loudnessDb(const std::vector<float>& st, int rate) {
  const size_t win = static_cast<size_t>(rate / 10);
  size_t frames = st.size() / 2;
  std::vector<double> powers;
  for (size_t s = 0; s < frames; s += win) {
    size_t e = std::min(frames, s + win);
    double sum = 0;
    for (size_t i = s; i < e; ++i) sum += 0.5 * (st[2 * i] * st[2 * i] + st[2 * i + 1] * st[2 * i + 1]);
    powers.push_back(sum / static_cast<double>(e - s));
  }
  double mx = 0;
  for (double p : powers) mx = std::max(mx, p);
  double sum = 0;
  int count = 0;
  // Quiet windows are left out, so gaps between notes do not pull the reading down and push up the
  // gain that render derives from it.
  for (double p : powers)
    if (p >= mx * 0.01) {
      sum += p;
      ++count;
    }
  // Empty or silent input has no logarithm; -200 lies below the -150 limit at which render refuses
  // the result.
  if (count == 0 || sum <= 0) return -200;
  return 10 * std::log10(sum / count);
}

std::vector<float> render(const Score& sc) {
  const double stepSec = sc.stepSeconds();
  size_t n = sc.loop ? static_cast<size_t>(std::lround(sc.bars * sc.stepsPerBar() * stepSec * kRate))
                     : static_cast<size_t>(std::lround(sc.length * kRate));
  Bus dry(n), rev(n), echo(n);
  std::vector<double> voice;
  for (size_t ei = 0; ei < sc.events.size(); ++ei) {
    const Event& e = sc.events[ei];
    const Instrument& in = sc.insts[e.inst];
    double gate = gateOf(in, e, stepSec);
    voice.assign(static_cast<size_t>(std::ceil(voiceLength(in, e, stepSec) * kRate)) + 1, 0.0);
    for (size_t oi = 0; oi < in.oscs.size(); ++oi)
      renderOsc(in.oscs[oi], e, gate, mix(mix(sc.seed, static_cast<uint32_t>(ei)), static_cast<uint32_t>(oi)), voice);
    double g = in.gain * e.vel;
    // Constant-power panning scaled so that the centre leaves both sides at 1; hard left gives
    // 1.414 and 0.
    double pl = std::cos((in.pan + 1) * kPi / 4) * std::numbers::sqrt2;
    double pr = std::sin((in.pan + 1) * kPi / 4) * std::numbers::sqrt2;
    size_t at = static_cast<size_t>(std::lround(e.step * stepSec * kRate));
    if (sc.loop) at %= n;
    for (size_t i = 0; i < voice.size(); ++i, ++at) {
      // A loop's voice carries on from the start and may go round several times, adding to what is
      // there; a one-shot's voice is cut at the end.
      if (at >= n) {
        if (!sc.loop) break;
        at = 0;
      }
      double x = voice[i] * g;
      dry.l[at] += x * pl;
      dry.r[at] += x * pr;
      rev.l[at] += x * pl * in.rev;
      rev.r[at] += x * pr * in.rev;
      echo.l[at] += x * pl * in.echo;
      echo.r[at] += x * pr * in.echo;
    }
  }
  applyEffects(sc, rev, echo, dry);

  // remove any DC so the level and the seam are not skewed by an offset
  if (sc.loop) {
    double ml = 0, mr = 0;
    for (size_t i = 0; i < n; ++i) {
      ml += dry.l[i];
      mr += dry.r[i];
    }
    ml /= static_cast<double>(n);
    mr /= static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
      dry.l[i] -= ml;
      dry.r[i] -= mr;
    }
  } else {
    // one-shots end on silence: a short fade keeps a cut tail from clicking
    size_t fade = std::min<size_t>(n, kRate / 100);
    for (size_t i = 0; i < fade; ++i) {
      double k = static_cast<double>(i) / static_cast<double>(fade);
      dry.l[n - 1 - i] *= k;
      dry.r[n - 1 - i] *= k;
    }
  }

  std::vector<float> out(2 * n);
  for (size_t i = 0; i < n; ++i) {
    out[2 * i] = static_cast<float>(dry.l[i]);
    out[2 * i + 1] = static_cast<float>(dry.r[i]);
  }
  double peak = 0;
  for (float v : out) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  double loud = loudnessDb(out);
  // This check must come before the gain, which divides by peak.
  if (peak <= 0 || loud < -150) throw RecipeError(sc.name + ": renders silence");
  double gain = std::pow(10.0, (sc.level - loud) / 20.0);
  double ceiling = std::pow(10.0, sc.ceiling / 20.0);
  // The ceiling wins over the target level: a measured -24 dB with a target of -18 asks for a gain
  // of 2.0, but a peak of 0.5 under a -3 dB ceiling allows only 1.42, so the sound ends up quieter
  // than its level.
  gain = std::min(gain, ceiling / peak);
  for (float& v : out) v = static_cast<float>(v * gain);
  return out;
}

}  // namespace snd
