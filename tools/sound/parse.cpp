// Recipe reader. A recipe is line based; see assets/sound/README.md for the format.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "score.h"

namespace snd {
namespace {

// One word of a pattern line once read. Lengths count steps, and a tie has no pitch of its own but
// lengthens the notes before it.
struct NoteTok {
  std::vector<double> pitches;  // empty: rest
  long len = 0;
  double vel = 0.85;
  bool tie = false;
};

// Hits are placed relative to the pattern's start, so addTrack can lay the same pattern down many
// times by adding its own running position.
struct Pattern {
  bool drums = false;
  long length = 0;  // steps
  // Notes: relative start and the note; instrument filled in by the track (or the drum row).
  struct Hit {
    long step, len;
    double midi, vel;
    // Drum rows store their own instrument here, which lets one drum pattern play several.
    int inst;  // -1: the track's instrument
    int group; // notes of one chord share it
  };
  std::vector<Hit> hits;
};

// One parser serves a recipe and everything it includes, so instruments, patterns and the group
// counter carry over between files, while file and line follow the file being read.
struct Parser {
  Score score;
  std::map<std::string, int> instIndex;
  std::map<std::string, Pattern> patterns;
  std::string file;
  int line = 0;
  int groups = 0;

  // Being noreturn lets value-returning callers such as num and inst end in a call to it.
  [[noreturn]] void fail(const std::string& msg) const {
    throw RecipeError(file + ":" + std::to_string(line) + ": " + msg);
  }

  static std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
  }

  // The whole word must be a number: for "12x" stod stops after 2 of 3 characters, which is
  // refused. Both errors stod can throw, no number and out of range, are logic errors and end in
  // the same message.
  double num(const std::string& s) const {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used != s.size()) fail("not a number: " + s);
      return v;
    } catch (const std::logic_error&) {
      fail("not a number: " + s);
    }
  }

  // "rate:depth" pairs and "a:b:c" lists.
  std::vector<double> list(const std::string& s) const {
    std::vector<double> out;
    std::string cur;
    // The added colon closes the last item, so "5:20" gives 5 and 20. An empty item, as in "5:",
    // reaches num as an empty string and fails there.
    for (char c : s + ":") {
      if (c == ':') {
        out.push_back(num(cur));
        cur.clear();
      } else {
        cur += c;
      }
    }
    return out;
  }

  // Splits at the first equals sign. A bare word such as oneshot gets an empty value, which num
  // refuses for settings that need a number.
  static std::pair<std::string, std::string> kv(const std::string& w) {
    auto eq = w.find('=');
    if (eq == std::string::npos) return {w, ""};
    return {w.substr(0, eq), w.substr(eq + 1)};
  }

  // A pitch starting with a digit is taken as a MIDI number, fractions included. Otherwise it is a
  // letter, any sharps or flats, then an octave.
  double midiOf(const std::string& s) const {
    if (s.empty()) fail("empty pitch");
    if (std::isdigit(static_cast<unsigned char>(s[0]))) return num(s);
    // Semitones above C, in letter order from a, since octaves here change at C.
    static const int pcs[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
    if (l < 'a' || l > 'g') fail("bad pitch: " + s);
    int pc = pcs[l - 'a'];
    size_t i = 1;
    while (i < s.size() && (s[i] == '#' || s[i] == 'b')) pc += s[i++] == '#' ? 1 : -1;
    if (i >= s.size()) fail("pitch needs an octave: " + s);
    int oct = static_cast<int>(num(s.substr(i)));
    // "c4" gives 12 * 5 + 0 = 60. In "bb3" the first b is the note and the second a flat, so 12 *
    // 4 + 10 = 58.
    return 12.0 * (oct + 1) + pc;
  }

  // Word 0 is "osc" and word 1 the wave; the rest are settings in any order. A key that is not
  // given leaves the field as the Osc had it, and an unknown key is an error so that a typo cannot
  // pass unnoticed.
  void parseOsc(Osc& o, const std::vector<std::string>& w) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine}, {"tri", Wave::Tri},     {"pulse", Wave::Pulse}, {"square", Wave::Pulse},
        {"saw", Wave::Saw},   {"noise", Wave::Noise}, {"crunch", Wave::Crunch}, {"metal", Wave::Metal},
        {"fm", Wave::Fm}};
    if (w.size() < 2 || !waves.count(w[1])) fail("osc needs a wave");
    o.wave = waves.at(w[1]);
    for (size_t i = 2; i < w.size(); ++i) {
      auto [k, v] = kv(w[i]);
      if (k == "duty") o.duty = num(v);
      else if (k == "ratio") o.ratio = num(v);
      else if (k == "freq") o.freq = num(v);
      else if (k == "detune") o.detune = num(v);
      else if (k == "drop") o.drop = num(v);
      else if (k == "droptime") o.dropTime = num(v);
      else if (k == "a") o.a = num(v);
      else if (k == "d") o.d = num(v);
      else if (k == "s") o.s = num(v);
      else if (k == "r") o.r = num(v);
      else if (k == "gain") o.gain = num(v);
      else if (k == "filter") {
        if (v == "lp") o.filter = Filter::Low;
        else if (v == "hp") o.filter = Filter::High;
        else if (v == "bp") o.filter = Filter::Band;
        else fail("filter is lp, hp or bp");
      } else if (k == "cut") o.cut = num(v);
      else if (k == "cutend") o.cutEnd = num(v);
      else if (k == "cuttime") o.cutTime = num(v);
      else if (k == "q") o.q = num(v);
      else if (k == "hp") o.hp = num(v);
      else if (k == "vib") {
        // Both numbers are required; the size check is what makes the two indexed reads below
        // valid.
        auto l = list(v);
        if (l.size() != 2) fail("vib=rate:cents");
        o.vibRate = l[0];
        o.vibCents = l[1];
      } else if (k == "vibdelay") o.vibDelay = num(v);
      else if (k == "fm") o.fmRatio = num(v);
      else if (k == "index") o.fmIndex = num(v);
      else if (k == "indexdecay") o.fmDecay = num(v);
      else if (k == "drive") o.drive = num(v);
      else if (k == "delay") o.delay = num(v);
      else if (k == "arp") o.arp = list(v);
      else if (k == "arprate") o.arpRate = num(v);
      else if (k == "trem") {
        auto l = list(v);
        if (l.size() != 2) fail("trem=rate:depth");
        o.tremRate = l[0];
        o.tremDepth = l[1];
      } else fail("unknown osc setting: " + k);
    }
  }

  void parseInstHeader(Instrument& in, const std::vector<std::string>& w) {
    for (size_t i = 2; i < w.size(); ++i) {
      auto [k, v] = kv(w[i]);
      if (k == "pan") in.pan = num(v);
      else if (k == "gain") in.gain = num(v);
      else if (k == "rev") in.rev = num(v);
      else if (k == "echo") in.echo = num(v);
      else if (k == "oneshot") in.oneshot = true;
      else fail("unknown instrument setting: " + k);
    }
  }

  // Reads a word from its end inwards: accent marks, then length, then pitches. "c4+e4:2!" is a
  // two-note chord, 2 steps long, at velocity 1.0.
  NoteTok noteTok(const std::string& t, long lastLen) const {
    NoteTok n;
    // A word without a length repeats the previous one's, so in "c4:2 e4" both last 2 steps.
    n.len = lastLen;
    std::string body = t;
    while (!body.empty() && (body.back() == '!' || body.back() == '?')) {
      n.vel = body.back() == '!' ? 1.0 : 0.55;
      body.pop_back();
    }
    auto colon = body.find(':');
    std::string pitch = body.substr(0, colon);
    if (colon != std::string::npos) n.len = static_cast<long>(num(body.substr(colon + 1)));
    // The cast above drops fractions, so a length of 0.5 becomes 0 and is refused here too.
    if (n.len <= 0) fail("note length must be positive: " + t);
    if (pitch == "_") {
      n.tie = true;
    } else if (pitch != "r") {
      std::string cur;
      // The added plus closes the last pitch; an empty part, as in "c4++e4", fails in midiOf. A
      // rest skips this and keeps the list empty.
      for (char c : pitch + "+") {
        if (c == '+') {
          n.pitches.push_back(midiOf(cur));
          cur.clear();
        } else {
          cur += c;
        }
      }
    }
    return n;
  }

  // Looks only at instruments read so far, so a drum row must come after the instruments it names.
  int inst(const std::string& name) const {
    auto it = instIndex.find(name);
    if (it == instIndex.end()) fail("unknown instrument: " + name);
    return it->second;
  }

  // Measures with the score's settings as they stand when the line is read, so those that set the
  // bar size belong above the patterns.
  void checkBar(long pos) const {
    if (pos % score.stepsPerBar() != 0)
      fail("bar line at step " + std::to_string(pos) + " is not on a bar (" +
           std::to_string(score.stepsPerBar()) + " steps each)");
  }

  // Turns a track line into events at once, so the patterns it names must already be defined. Each
  // track starts at step 0, and its items follow one another.
  void addTrack(const std::string& head, const std::string& items) {
    auto hw = split(head);
    if (hw.empty()) fail("track NAME [gain=G]: items");
    const std::string instName = hw[0];
    double gain = 1.0;
    for (size_t i = 1; i < hw.size(); ++i) {
      auto [k, v] = kv(hw[i]);
      if (k != "gain") fail("unknown track setting: " + k);
      gain = num(v);
    }
    // Neither "-" nor an unknown name fails here, since drum hits bring their own instrument. Both
    // stay negative and are refused below at the first hit that needs the track's.
    int trackInst = instName == "-" ? -1 : instIndex.count(instName) ? instIndex.at(instName) : -2;
    long pos = 0;
    for (const auto& item : split(items)) {
      // A gap counts whole bars: "~2" moves on by two bars without a sound.
      if (item[0] == '~') {
        pos += static_cast<long>(num(item.substr(1))) * score.stepsPerBar();
        continue;
      }
      std::string name = item;
      long times = 1;
      double transpose = 0;
      // The repeat count is cut off before the transposition, so the order is fixed: "riff^12*4"
      // plays riff 4 times, 12 semitones up, while "riff*4^12" fails in num.
      if (auto star = name.find('*'); star != std::string::npos) {
        times = static_cast<long>(num(name.substr(star + 1)));
        name = name.substr(0, star);
      }
      if (auto caret = name.find('^'); caret != std::string::npos) {
        transpose = num(name.substr(caret + 1));
        name = name.substr(0, caret);
      }
      auto it = patterns.find(name);
      if (it == patterns.end()) fail("unknown pattern: " + name);
      const Pattern& p = it->second;
      // an instrument that arpeggiates without fixed steps plays a chord as one cycling voice
      bool arpChords = false;
      if (trackInst >= 0)
        for (const auto& o : score.insts[trackInst].oscs) arpChords |= o.arpRate > 0 && o.arp.empty();
      for (long t = 0; t < times; ++t) {
        // Reset for each repeat, because a repeated pattern brings the same group numbers again;
        // without it a one-chord pattern would fold all its repeats into the first event.
        int lastGroup = -1;
        for (const auto& h : p.hits) {
          if (arpChords && h.inst < 0 && h.group == lastGroup) {
            // Stored as an offset from the event's first note, which already includes the
            // transposition, so that is added back: notes 60 and 64 moved up 12 give 64 - 72 + 12
            // = 4.
            score.events.back().chord.push_back(h.midi - score.events.back().midi + transpose);
            continue;
          }
          lastGroup = h.group;
          Event e;
          e.chord = {0.0};
          e.inst = h.inst >= 0 ? h.inst : trackInst;
          if (e.inst < 0) fail("pattern " + name + " needs an instrument track, not " + instName);
          e.step = pos + h.step;
          e.len = h.len;
          // Drum hits keep their written pitch; only notes played by the track's instrument are
          // transposed.
          e.midi = h.midi + (h.inst >= 0 ? 0 : transpose);
          e.vel = h.vel * gain;
          score.events.push_back(e);
        }
        pos += p.length;
      }
    }
    // Ending exactly on the loop's last step is allowed. The check sees loop and bars as read so
    // far, so those lines belong above the tracks.
    if (score.loop && pos > score.bars * score.stepsPerBar())
      fail("track " + instName + " runs past the loop (" + std::to_string(pos) + " steps)");
  }

  // Calls itself for include lines. The block state is local, so a block has to be closed in the
  // file that opened it, while what is defined goes to the shared parser.
  void parseFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw RecipeError("cannot open " + path);
    // Kept so that errors name the included file while it is read, and this one again afterwards.
    std::string savedFile = file;
    int savedLine = line;
    file = path;
    line = 0;
    std::string raw;
    enum { Top, InInst, InPattern, InDrums } mode = Top;
    // Points into score.insts, where adding an instrument may move the elements. It is set when a
    // block opens and used only inside that block, where none can be added.
    Instrument* curInst = nullptr;
    Pattern* curPat = nullptr;
    long lastLen = 1;
    long lastStart = -1;
    size_t lastHitsFrom = 0;
    while (std::getline(in, raw)) {
      ++line;
      if (auto hash = raw.find('#'); hash != std::string::npos) {
        // '#' inside a pitch (c#4) is a sharp; a comment starts with "# " or at line start
        size_t at = hash;
        // Walks past each # that has a non-space before it: in "c#4 e4 # low" the first stays and
        // the line is cut at the second.
        while (at != std::string::npos && at > 0 && !std::isspace(static_cast<unsigned char>(raw[at - 1])))
          at = raw.find('#', at + 1);
        if (at != std::string::npos) raw = raw.substr(0, at);
      }
      auto w = split(raw);
      if (w.empty()) continue;
      // Handled before the block modes, so the same word closes each kind of block.
      if (w[0] == "end") {
        if (mode == Top) fail("end without a block");
        if (mode == InInst && curInst->oscs.empty()) fail("instrument without an osc");
        mode = Top;
        continue;
      }
      if (mode == InInst) {
        if (w[0] != "osc") fail("expected osc or end");
        curInst->oscs.emplace_back();
        parseOsc(curInst->oscs.back(), w);
        continue;
      }
      if (mode == InPattern) {
        for (const auto& t : w) {
          if (t == "|") {
            checkBar(curPat->length);
            continue;
          }
          NoteTok n = noteTok(t, lastLen);
          // Carries over to the next line of the same pattern too, not just the next word.
          lastLen = n.len;
          if (n.tie) {
            if (lastStart < 0) fail("tie without a note");
            // Lengthens every note of the last chord: after "c4+e4:2", the word "_:2" makes both 4
            // steps long. Ties can follow one another, as lastHitsFrom stays put.
            for (size_t i = lastHitsFrom; i < curPat->hits.size(); ++i) curPat->hits[i].len += n.len;
          } else {
            // A rest clears the start, so a tie straight after it is an error.
            lastStart = n.pitches.empty() ? -1 : curPat->length;
            lastHitsFrom = curPat->hits.size();
            for (double p : n.pitches) curPat->hits.push_back({curPat->length, n.len, p, n.vel, -1, groups});
            ++groups;
          }
          // Rests and ties move the position on as notes do.
          curPat->length += n.len;
        }
        continue;
      }
      if (mode == InDrums) {
        std::string label = w[0];
        double midi = 60;
        if (auto at = label.find('@'); at != std::string::npos) {
          midi = midiOf(label.substr(at + 1));
          label = label.substr(0, at);
        }
        // A row's label is an instrument, with an optional pitch after @; without one the row
        // plays MIDI note 60.
        int ix = inst(label);
        long step = 0;
        for (size_t i = 1; i < w.size(); ++i) {
          // The step count runs on across words, so spaces in a grid are only for the eye.
          for (char c : w[i]) {
            if (c == '|') {
              checkBar(step);
              continue;
            }
            // Minus 1 is a silent step and minus 2 a character the grid does not know. "X..x"
            // gives hits at steps 0 and 3 and a length of 4.
            double vel = c == 'X' ? 1.0 : c == 'x' ? 0.8 : c == 'o' ? 0.5 : c == '.' ? -1 : -2;
            if (vel == -2) fail(std::string("drum grid uses X x o . and |, not ") + c);
            if (vel > 0) curPat->hits.push_back({step, 1, midi, vel, ix, groups++});
            ++step;
          }
        }
        // Each row starts at step 0 and sounds together with the others, so all must match the
        // length the first row set.
        if (curPat->length != 0 && curPat->length != step) fail("drum rows differ in length");
        curPat->length = step;
        continue;
      }
      const std::string& cmd = w[0];
      // Checks the index before reading, so a command without its value reports an error instead
      // of reading past the words.
      auto arg = [&](size_t i) -> const std::string& {
        if (i >= w.size()) fail(cmd + " needs a value");
        return w[i];
      };
      if (cmd == "include") {
        // The path is taken relative to the including file's folder, not the working directory.
        auto dir = std::filesystem::path(path).parent_path();
        parseFile((dir / arg(1)).string());
      } else if (cmd == "loop") {
        score.loop = arg(1) == "yes";
      } else if (cmd == "tempo") {
        score.tempo = num(arg(1));
      } else if (cmd == "meter") {
        score.meter = static_cast<int>(num(arg(1)));
      } else if (cmd == "steps") {
        score.steps = static_cast<int>(num(arg(1)));
      } else if (cmd == "bars") {
        score.bars = static_cast<int>(num(arg(1)));
      } else if (cmd == "length") {
        score.length = num(arg(1));
      } else if (cmd == "seed") {
        score.seed = static_cast<uint32_t>(num(arg(1)));
      } else if (cmd == "level") {
        score.level = num(arg(1));
      } else if (cmd == "quality") {
        score.quality = num(arg(1));
      } else if (cmd == "rate") {
        score.rate = static_cast<int>(num(arg(1)));
        if (score.rate < 8000 || score.rate > kRate) fail("rate runs from 8000 to 44100");
      } else if (cmd == "ceiling") {
        score.ceiling = num(arg(1));
      } else if (cmd == "reverb" || cmd == "echo") {
        for (size_t i = 1; i < w.size(); ++i) {
          auto [k, v] = kv(w[i]);
          if (cmd == "reverb" && k == "room") score.revRoom = num(v);
          else if (cmd == "reverb" && k == "damp") score.revDamp = num(v);
          else if (cmd == "reverb" && k == "wet") score.revWet = num(v);
          else if (cmd == "echo" && k == "beats") score.echoBeats = num(v);
          else if (cmd == "echo" && k == "feedback") score.echoFeedback = num(v);
          else if (cmd == "echo" && k == "wet") score.echoWet = num(v);
          else fail("unknown " + cmd + " setting: " + k);
        }
      } else if (cmd == "inst") {
        const std::string& name = arg(1);
        // A redefinition keeps its slot, so drum hits and events that already hold the index play
        // the new version. Patterns, by contrast, may not be redefined.
        if (instIndex.count(name)) {
          // a later definition replaces an included one
          curInst = &score.insts[instIndex[name]];
          *curInst = Instrument{};
        } else {
          // The index is the size before the new element is added.
          instIndex[name] = static_cast<int>(score.insts.size());
          score.insts.emplace_back();
          curInst = &score.insts.back();
        }
        curInst->name = name;
        parseInstHeader(*curInst, w);
        mode = InInst;
      } else if (cmd == "pattern" || cmd == "drums") {
        const std::string& name = arg(1);
        if (patterns.count(name)) fail("pattern defined twice: " + name);
        curPat = &patterns[name];
        curPat->drums = cmd == "drums";
        // Cleared so that a pattern's first word neither inherits a length nor ties to a note from
        // the pattern before.
        lastLen = 1;
        lastStart = -1;
        mode = cmd == "drums" ? InDrums : InPattern;
      } else if (cmd == "track") {
        // Works on the raw line because the colon divides it: "track lead gain=0.8: riff*2" gives
        // the head " lead gain=0.8" and the items " riff*2". The 5 is the length of "track".
        auto colon = raw.find(':');
        if (colon == std::string::npos) fail("track NAME [gain=G]: items");
        auto head = raw.substr(raw.find("track") + 5, colon - raw.find("track") - 5);
        addTrack(head, raw.substr(colon + 1));
      } else {
        fail("unknown line: " + cmd);
      }
    }
    if (mode != Top) fail("block not closed with end");
    file = savedFile;
    line = savedLine;
  }
};

}  // namespace

// These checks wait until everything is read, because settings may stand anywhere in the recipe or
// its includes. Only track lines create events, so defining patterns alone is not enough.
Score parseRecipe(const std::string& path) {
  Parser p;
  p.score.name = std::filesystem::path(path).stem().string();
  p.parseFile(path);
  Score& s = p.score;
  if (s.loop && s.bars <= 0) throw RecipeError(path + ": a loop needs bars");
  if (!s.loop && s.length <= 0) throw RecipeError(path + ": a one-shot needs a length");
  if (s.events.empty()) throw RecipeError(path + ": no tracks");
  return s;
}

}  // namespace snd
