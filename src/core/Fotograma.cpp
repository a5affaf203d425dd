/*
 * Keeps one weak reference to the current stage and locks it on request, giving null once the
 * stage is gone.
 */
#include "core/Fotograma.h"

namespace brakmoor {

namespace {
std::weak_ptr<plat::Stage>& actual() {
  static std::weak_ptr<plat::Stage> s;
  return s;
}
}  // namespace

void Fotograma::setStage(const std::shared_ptr<plat::Stage>& stage) { actual() = stage; }

std::shared_ptr<plat::Stage> Fotograma::stage() { return actual().lock(); }

}  // namespace brakmoor
