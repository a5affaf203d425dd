#pragma once
// Timed input scripts for the headless mode: lines "FRAME COMMAND ARGS", '#' starts a comment.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

struct ScriptCommand {
  enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, Focus, Resize, Screenshot, Dump, Quit,
                    Autoplay };
  int frame = 0;
  Kind kind = Kind::Quit;
  double x = 0, y = 0;  // logical coordinates for pointer commands; W, H for resize
  int keyCode = 0;
  bool gained = false;  // focus gained; for autoplay, on
  std::string file;
  int line = 0;
};

// The last frame a script line may name; one more must still fit an int.
constexpr int kMaxScriptFrame = 2147483646;

// The message quotes the offending line (`text`), as every part of the message that comes from
// the script, escaped and cut so that it prints as one line of plain text.
struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& what, std::string_view text);
  int line;
};

// `text` between single quotes, its control characters escaped (\t, \x1b...) and cut after 80
// bytes ("..." then marks the cut).
std::string quoteScriptText(std::string_view text);

// The largest script read; a bigger file is refused before reading a byte of it.
constexpr long long kMaxScriptBytes = 64LL * 1024 * 1024;

// Reads a script file: a regular file of at most kMaxScriptBytes. Anything else (a pipe, a
// device, a folder, a bigger file) is refused at once with a ScriptFileError naming the path.
struct ScriptFileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
std::string readScriptFile(const std::string& path);

// Parses a whole script; throws ScriptError naming the first bad line. Commands come back sorted
// by frame, keeping the file order within a frame.
std::vector<ScriptCommand> parseScript(const std::string& text);

// The game's handler of the autoplay command (and of --autoplay); nothing happens without one.
void setAutoplayHandler(std::function<void(bool)> handler);
void applyAutoplay(bool on);

// The game's key code for a key name ("P", "SPACE", "1", "ESCAPE", "MENU", "LEFT"...), -1 if unknown.
int keyCodeFromName(const std::string& name);
// The name keyCodeFromName reads back as this code; empty when no name has it.
std::string keyNameFromCode(int keyCode);

// One script line, without its newline, that parses back to the same command. A key with no
// name comes out as a comment, since no script line can hold it.
std::string scriptLine(const ScriptCommand& command);

}  // namespace plat
