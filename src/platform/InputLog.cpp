/*
 * Appends each input as a script line stamped with the current frame, converting pointer positions
 * first.
 */
#include "platform/InputLog.h"

#include <climits>

#include "platform/Stage.h"

namespace plat {

void InputLog::add(ScriptCommand c) {
  // Script frames are int, so larger counts stay at INT_MAX - 1.
  c.frame = frame_ > uint64_t(INT_MAX - 1) ? INT_MAX - 1 : int(frame_);
  script_ += scriptLine(c);
  script_ += '\n';
}

void InputLog::addPointer(const Stage& stage, ScriptCommand::Kind kind, double x, double y) {
  Point p{x, y};
  if (auto root = stage.logicalRoot()) p = root->globalToLocal(p);
  ScriptCommand c;
  c.kind = kind;
  c.x = p.x;
  c.y = p.y;
  add(c);
}

}  // namespace plat
