/*
 * Turns script text into timed commands and commands back into text. readScriptFile loads a
 * bounded file, parseScript makes commands ordered by frame, and scriptLine writes one command in
 * the same syntax. Both directions use one table of key names, and numbers are written so that
 * they read back exactly. Bad script text ends in a ScriptError with the line number and a
 * printable quote of it. The autoplay handler is one slot for the whole process.
 */
#include "platform/headless/Script.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Stage.h"

namespace plat {

namespace {

// Names must be in capitals, because keyCodeFromName raises its input before the lookup. Single
// letters and digits need no entry: they stand for their own character code.
const std::map<std::string, int>& namedKeys() {
  static const std::map<std::string, int> named = {
      {"SPACE", keys::SPACE}, {"MENU", keys::MENU},   {"ESCAPE", keys::ESCAPE},
      {"ENTER", keys::ENTER}, {"LEFT", 37},           {"UP", 38},
      {"RIGHT", 39},          {"DOWN", 40},           {"BACKSPACE", 8},
      {"TAB", 9},             {"SHIFT", 16},          {"CONTROL", 17}};
  return named;
}

// Shortest text that reads back as the same double.
std::string numberText(double v) {
  // Room enough: the longest such text, like -2.2250738585072014e-308, has 24 characters.
  char buf[32];
#ifdef __EMSCRIPTEN__
  // Emscripten's C++ library has no floating-point to_chars: the fewest digits that read back.
  for (int digits = 1; digits <= 17; ++digits) {
    // Seventeen significant digits identify any finite double, so the loop ends on an exact text;
    // 0.1 already stops at one digit.
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::strtod(buf, nullptr) == v) break;
  }
  return buf;
#else
  // to_chars writes no terminating zero, so the string is built from the end it returns.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
#endif
}

}  // namespace

std::string quoteScriptText(std::string_view text) {
  constexpr size_t kShown = 80;
  std::string out = "'";
  // Unsigned matters: as negative chars, UTF-8 bytes would fall below 0x20 and be escaped; this
  // way they pass through unchanged.
  for (unsigned char c : text.substr(0, kShown)) {
    if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c == '\n') out += "\\n";
    else if (c < 0x20 || c == 0x7f) {
      // Holds a backslash, x, two hex digits and the terminator.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else out += char(c);
  }
  // The limit counts bytes of the source, not of the result: 80 escape characters come out as 320.
  if (text.size() > kShown) out += "...";
  return out + "'";
}

ScriptError::ScriptError(int line, const std::string& what, std::string_view text)
    : std::runtime_error("script line " + std::to_string(line) + ": " + what + ", in " +
                         quoteScriptText(text)),
      line(line) {}

std::string readScriptFile(const std::string& path) {
  // Throws on every call; the string return type only lets callers write "return refuse(...)".
  auto refuse = [&](const std::string& why) -> std::string {
    throw ScriptFileError("Cannot read script '" + path + "': " + why);
  };
  // Not blocking: opening a pipe would wait for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return refuse(std::strerror(errno));
  // Closes the descriptor on every way out below, the throwing ones included. It is made after the
  // check above, so it never holds -1.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  // Asks the open descriptor rather than the path, so the file checked is the one read even if the
  // path is replaced meanwhile.
  if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return refuse("not a regular file");
  if (st.st_size > kMaxScriptBytes) return refuse("larger than 64 MB");
  std::string text(size_t(st.st_size), '\0');
  size_t got = 0;
  // A file that grows while read is cut at the size it had: never more than the limit.
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(std::strerror(errno));
    // The file shrank since fstat; the resize below drops the zero bytes left unfilled.
    if (n == 0) break;
    got += size_t(n);
  }
  text.resize(got);
  return text;
}

int keyCodeFromName(const std::string& raw) {
  std::string n = raw;
  // toupper is undefined for negative values, hence the cast.
  for (char& c : n) c = char(std::toupper(static_cast<unsigned char>(c)));
  // The code is the capital's own: "p" becomes 'P' and gives 80.
  if (n.size() == 1 && (std::isalnum(static_cast<unsigned char>(n[0])))) return n[0];
  auto it = namedKeys().find(n);
  return it == namedKeys().end() ? -1 : it->second;
}

std::string keyNameFromCode(int code) {
  // Lower-case codes are left out, since a letter always reads back as its capital: 97 would
  // return as 65.
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return std::string(1, char(code));
  for (auto& [name, c] : namedKeys())
    if (c == code) return name;
  return "";
}

std::string scriptLine(const ScriptCommand& c) {
  using K = ScriptCommand::Kind;
  std::string frame = std::to_string(c.frame) + " ";
  auto point = [&](const char* cmd) { return frame + cmd + " " + numberText(c.x) + " " + numberText(c.y); };
  auto key = [&](const char* cmd) {
    std::string name = keyNameFromCode(c.keyCode);
    if (name.empty()) return "# " + frame + cmd + " (key code " + std::to_string(c.keyCode) + ")";
    return frame + cmd + " " + name;
  };
  // Without a default case, compilers can warn when a new kind is not handled here.
  switch (c.kind) {
    case K::Down: return point("down");
    case K::Move: return point("move");
    case K::Up: return point("up");
    case K::Key: return key("key");
    case K::KeyDown: return key("keydown");
    case K::KeyUp: return key("keyup");
    case K::Focus: return frame + (c.gained ? "focus gained" : "focus lost");
    case K::Resize: return frame + "resize " + numberText(c.x) + " " + numberText(c.y);
    case K::Screenshot: return frame + "screenshot " + c.file;
    case K::Dump: return frame + "dump " + c.file;
    case K::Quit: return frame + "quit";
    case K::Autoplay: return frame + (c.gained ? "autoplay on" : "autoplay off");
  }
  return "# " + frame + "unknown command";
}

namespace {

// Far outside any screen, yet far inside an int: every coordinate a real input could have.
constexpr double kMaxCoordinate = 1e6;
constexpr double kMaxStageSide = 16384;

// A finite number within [low, high].
double number(std::istringstream& in, int line, std::string_view text, const char* what, double low,
              double high) {
  std::string tok;
  if (!(in >> tok)) throw ScriptError(line, std::string("missing ") + what, text);
  double v = 0;
  try {
    size_t used = 0;
    v = std::stod(tok, &used);
    // stod stops at the first character it cannot use: "12px" uses 2 of 4, and this throw joins
    // stod's own failures in the catch below.
    if (used != tok.size()) throw std::invalid_argument(tok);
  } catch (const std::exception&) {
    throw ScriptError(line, std::string("bad ") + what + " " + quoteScriptText(tok), text);
  }
  if (!(v >= low && v <= high))  // NaN fails both
    throw ScriptError(line, std::string(what) + " " + quoteScriptText(tok) + " is outside " +
                                numberText(low) + " to " + numberText(high), text);
  return v;
}

double coordinate(std::istringstream& in, int line, std::string_view text, const char* what) {
  return number(in, line, text, what, -kMaxCoordinate, kMaxCoordinate);
}

}  // namespace

std::vector<ScriptCommand> parseScript(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    // Counted before blank lines are skipped, so numbers match the file.
    ++lineNo;
    const std::string line = raw;  // quoted whole by an error
    // Cut before any word is read, so no argument can contain '#', file names included.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string frameTok;
    if (!(in >> frameTok)) continue;  // blank or comment
    ScriptCommand c;
    c.line = lineNo;
    try {
      size_t used = 0;
      long long f = std::stoll(frameTok, &used);
      if (used != frameTok.size() || f < 0) throw std::invalid_argument(frameTok);
      // Shares its message with numbers too big for long long. That catch must come first, since
      // out_of_range is a std::exception too. Past this check the value fits an int.
      if (f > kMaxScriptFrame) throw std::out_of_range(frameTok);
      c.frame = int(f);
    } catch (const std::out_of_range&) {
      throw ScriptError(lineNo, "frame number " + quoteScriptText(frameTok) + " is beyond " +
                                    std::to_string(kMaxScriptFrame), line);
    } catch (const std::exception&) {
      throw ScriptError(lineNo, "bad frame number " + quoteScriptText(frameTok), line);
    }
    std::string cmd;
    if (!(in >> cmd)) throw ScriptError(lineNo, "missing command", line);
    using K = ScriptCommand::Kind;
    if (cmd == "down" || cmd == "move" || cmd == "up") {
      c.kind = cmd == "down" ? K::Down : cmd == "move" ? K::Move : K::Up;
      c.x = coordinate(in, lineNo, line, "x");
      c.y = coordinate(in, lineNo, line, "y");
    } else if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
      c.kind = cmd == "key" ? K::Key : cmd == "keydown" ? K::KeyDown : K::KeyUp;
      std::string name;
      if (!(in >> name)) throw ScriptError(lineNo, "missing key name", line);
      c.keyCode = keyCodeFromName(name);
      if (c.keyCode < 0) throw ScriptError(lineNo, "unknown key " + quoteScriptText(name), line);
    } else if (cmd == "focus") {
      c.kind = K::Focus;
      std::string what;
      in >> what;
      // A missing word leaves the string empty and is refused here as well.
      if (what != "lost" && what != "gained") throw ScriptError(lineNo, "focus takes lost or gained", line);
      c.gained = what == "gained";
    } else if (cmd == "resize") {
      c.kind = K::Resize;
      c.x = number(in, lineNo, line, "width", 1, kMaxStageSide);
      c.y = number(in, lineNo, line, "height", 1, kMaxStageSide);
      // 640.5 is within range, but its floor is 640, so it is refused.
      if (c.x != std::floor(c.x) || c.y != std::floor(c.y))
        throw ScriptError(lineNo, "resize needs whole pixels", line);
    } else if (cmd == "screenshot" || cmd == "dump") {
      c.kind = cmd == "screenshot" ? K::Screenshot : K::Dump;
      // Reads up to the next blank, so a name with spaces fails as unexpected text below.
      if (!(in >> c.file)) throw ScriptError(lineNo, "missing file name", line);
    } else if (cmd == "autoplay") {
      c.kind = K::Autoplay;
      std::string what;
      in >> what;
      if (what != "on" && what != "off") throw ScriptError(lineNo, "autoplay takes on or off", line);
      c.gained = what == "on";
    } else if (cmd == "quit") {
      c.kind = K::Quit;
    } else {
      throw ScriptError(lineNo, "unknown command " + quoteScriptText(cmd), line);
    }
    std::string extra;
    // Each branch reads just its own arguments; a leftover word, as in "quit now", is an error.
    if (in >> extra) throw ScriptError(lineNo, "unexpected " + quoteScriptText(extra), line);
    out.push_back(c);
  }
  // A plain sort could put an "up" ahead of the "down" written before it in the same frame.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  return out;
}

namespace {
// Built at first use, so a handler can be set even during static initialisation elsewhere.
std::function<void(bool)>& autoplayHandler() {
  static std::function<void(bool)> h;
  return h;
}
}  // namespace

// Replaces the previous handler; an empty function removes it.
void setAutoplayHandler(std::function<void(bool)> handler) { autoplayHandler() = std::move(handler); }

void applyAutoplay(bool on) {
  // Calling an empty std::function would throw bad_function_call.
  if (autoplayHandler()) autoplayHandler()(on);
}

}  // namespace plat
