#pragma once
// The root clip MAIN: every screen, layer, overlay and bar is added to it. It holds the placed
// version label and the hub.
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace brakmoor {

class Game;

class MainClip : public plat::Sprite {
 public:
  MainClip();
  static std::shared_ptr<MainClip> crear() { return std::make_shared<MainClip>(); }

  std::shared_ptr<plat::TextField> version_txt;
  Game* game = nullptr;
};

}  // namespace brakmoor
