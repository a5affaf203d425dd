/*
 * Builds the root clip with its version label already styled and attached as a child; no text is
 * set here.
 */
#include "core/MainClip.h"

namespace brakmoor {

MainClip::MainClip() : version_txt(std::make_shared<plat::TextField>()) {
  version_txt->name = "version_txt";
  version_txt->selectable = false;
  plat::TextFormat f;
  f.font = "fuente";
  f.size = 20;
  f.color = 0xFFFFFF;
  version_txt->setTextFormat(f);
  version_txt->setAutoSize(plat::AutoSize::Left);
  addChild(version_txt);
}

}  // namespace brakmoor
