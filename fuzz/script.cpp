// Timed input scripts: any text parses or names its bad line (quoted printably), every command
// stays in range, and every command written back as a script line reads back as itself.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/headless/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<plat::ScriptCommand> commands;
  try {
    commands = plat::parseScript(text);
  } catch (const plat::ScriptError& e) {
    if (e.line < 1) __builtin_trap();
    // The message, quoting the line, prints as one line of plain text.
    for (unsigned char ch : std::string(e.what()))
      if (ch < 0x20 || ch == 0x7f) __builtin_trap();
    return 0;
  }
  for (const auto& c : commands) {
    if (c.frame < 0 || c.frame > plat::kMaxScriptFrame) __builtin_trap();
    if (!std::isfinite(c.x) || !std::isfinite(c.y)) __builtin_trap();
    const auto again = plat::parseScript(plat::scriptLine(c) + "\n");
    if (again.size() != 1) __builtin_trap();
    const auto& a = again[0];
    if (a.frame != c.frame || a.kind != c.kind || a.x != c.x || a.y != c.y || a.keyCode != c.keyCode ||
        a.gained != c.gained || a.file != c.file)
      __builtin_trap();
  }
  return 0;
}
