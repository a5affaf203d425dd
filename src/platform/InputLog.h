#pragma once
// The input a run has delivered so far, kept as a timed input script, so that a crash report
// can replay the way to the crash.
#include <cstdint>
#include <string>

#include "platform/headless/Script.h"

namespace plat {

class Stage;

class InputLog {
 public:
  // Later input is stamped with this frame.
  void setFrame(uint64_t frame) { frame_ = frame; }
  void add(ScriptCommand command);
  // Pointer input comes in stage pixels; scripts give it in the game's logical coordinates.
  void addPointer(const Stage& stage, ScriptCommand::Kind kind, double stageX, double stageY);
  // The script so far, one line a command.
  const std::string& script() const { return script_; }

 private:
  uint64_t frame_ = 0;
  std::string script_;  // text, not commands: a long session of pointer moves stays small
};

}  // namespace plat
