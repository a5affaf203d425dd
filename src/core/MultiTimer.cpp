#include "core/MultiTimer.h"

#include <algorithm>
#include <stdexcept>

#include "core/Fotograma.h"
#include "platform/SmallBlocks.h"

namespace brakmoor {

bool FrameTimer::tick() {
  ++contador;
  if (contador >= nFrames) {
    finished = true;
    return true;
  }
  return false;
}

void FrameTimer::callFunction() {
  finished = true;
  Callback keep = callAtFinish;  // the call may restart this timer and replace its callback
  keep();
}

void FrameTimer::reset() {
  finished = false;
  contador = 0;
}

bool FrameTimer::isEqual(uint32_t n, const Callback& cb, const std::string& id) const {
  return nFrames == n && callAtFinish.sameAs(cb) && ID == id;
}

uint32_t FrameTimer::getFramesLeft() const {
  if (finished || contador >= nFrames) return 0;
  return nFrames - contador;
}

namespace {
int gVivos = 0;
}

// The state lives apart from the MultiTimer object so that a pass in progress keeps it alive even
// when a callback destroys the timer set's owner.
// A set's list lives in a small block while it is short (most hold one or two timers).
struct MultiTimer::Estado : std::enable_shared_from_this<Estado> {
  std::vector<FrameTimerPtr, plat::SmallListAllocator<FrameTimerPtr>> timers;
  std::weak_ptr<plat::Stage> stage;  // where the set is subscribed; expired when it is not
  plat::Connection conexion;
  bool suscrito = false;
  // Made once: walk cycles and poses leave and rejoin the frame event all the time. The frame
  // event holds the step through the state, so the state outlives every entry it has there.
  const plat::ListenerId id{this, "MultiTimer"};
  plat::FrameScheduler::Step paso{[this] { pasada(); }};
  // A timer taken out of the set that nobody else holds, kept for the next addTimer.
  FrameTimerPtr libre;

  // What is left of a timer taken out of the set; its callback goes at once, as it did when
  // the timer itself went.
  void soltar(FrameTimerPtr&& t) {
    t->held_ = false;
    if (t.use_count() != 1) return;
    t->callAtFinish = {};
    if (!libre) libre = std::move(t);
  }

  FrameTimerPtr nuevo(const std::string& ID, uint32_t nFrames, Callback cb, bool prioridad) {
    if (!libre) return plat::makeSmallShared<FrameTimer>(ID, nFrames, std::move(cb), prioridad);
    FrameTimerPtr t = std::move(libre);
    FrameTimer& f = *t;
    f.ID = ID;
    f.pausado = false;
    f.finished = false;
    f.prioridad = prioridad;
    f.nFrames = nFrames;
    f.callAtFinish = std::move(cb);
    f.contador = 0;
    f.held_ = true;
    return t;
  }

  FrameTimerPtr primero(const std::string& ID) const {
    for (auto& t : timers)
      if (t->ID == ID) return t;
    return nullptr;
  }

  void quitar(decltype(timers)::iterator it) {
    FrameTimerPtr quitado = std::move(*it);
    timers.erase(it);
    soltar(std::move(quitado));
  }

  void quitar(const FrameTimerPtr& t) {
    if (auto it = std::find(timers.begin(), timers.end(), t); it != timers.end()) quitar(it);
  }

  void suscribir() {
    auto s = Fotograma::stage();
    if (!s) throw std::logic_error("MultiTimer: no stage to count frames on (Fotograma::setStage)");
    if (suscrito && stage.lock() == s) return;
    desuscribir();
    conexion = s->frames().subscribeNew(id, {shared_from_this(), &paso});
    stage = s;
    suscrito = true;
  }

  void desuscribir() {
    if (!suscrito) return;
    conexion.reset();
    stage.reset();
    suscrito = false;
  }

  void pasada() {
    auto keep = shared_from_this();
    // Counting calls nothing, so the list stands still while it is counted; only the due timers
    // are copied before their calls, which may add or remove timers (added ones wait a pass).
    std::vector<FrameTimerPtr> due;
    for (auto& t : timers)
      if (!t->pausado && t->tick()) due.push_back(t);
    for (auto& t : due)
      if (t->held_) t->callFunction();
    std::erase_if(timers, [](const FrameTimerPtr& t) {
      if (!t->finished) return false;
      t->held_ = false;
      return true;
    });
    if (timers.empty()) desuscribir();
  }
};

// The state comes with the first timer: most sets (every tile's, every grid object's) get none
// in the frame that makes them, and a set without state has no timers and no subscription.
MultiTimer::MultiTimer() { ++gVivos; }

MultiTimer::~MultiTimer() {
  removeAll();
  --gVivos;
}

int MultiTimer::vivos() { return gVivos; }

void MultiTimer::addTimer(uint32_t nFrames, Callback callAtFinish, const std::string& ID,
                          bool prioridad) {
  if (!estado_) estado_ = plat::makeSmallShared<Estado>();
  estado_->suscribir();
  if (auto t = estado_->primero(ID); t && t->isEqual(nFrames, callAtFinish, ID)) {
    t->finished = false;
    t->contador = 0;
    t->callAtFinish = std::move(callAtFinish);
    return;
  }
  estado_->timers.push_back(estado_->nuevo(ID, nFrames, std::move(callAtFinish), prioridad));
}

void MultiTimer::removeTimer(const std::string& ID) {
  if (!estado_) return;
  auto& ts = estado_->timers;
  auto it = std::find_if(ts.begin(), ts.end(), [&](const FrameTimerPtr& t) { return t->ID == ID; });
  if (it != ts.end()) estado_->quitar(it);
}

void MultiTimer::removeAll() {
  if (!estado_) return;
  for (auto& t : estado_->timers) t->held_ = false;
  estado_->timers.clear();
  estado_->desuscribir();
}

bool MultiTimer::finish(const std::string& ID) {
  if (!estado_) return false;
  auto t = estado_->primero(ID);
  if (!t) return false;
  t->callFunction();
  estado_->quitar(t);
  return true;
}

void MultiTimer::pause(const std::string& ID) {
  if (!estado_) return;
  if (auto t = estado_->primero(ID)) t->pausado = true;
}

void MultiTimer::resume(const std::string& ID) {
  if (!estado_) return;
  if (auto t = estado_->primero(ID)) t->pausado = false;
}

void MultiTimer::reset(const std::string& ID) {
  if (!estado_) return;
  if (auto t = estado_->primero(ID)) t->reset();
}

bool MultiTimer::exists(const std::string& ID) const {
  return estado_ && estado_->primero(ID) != nullptr;
}

bool MultiTimer::isFinished(const std::string& ID) const {
  if (!estado_) return false;
  auto t = estado_->primero(ID);
  return t && t->finished;
}

FrameTimerPtr MultiTimer::getTimer(const std::string& ID) const {
  return estado_ ? estado_->primero(ID) : nullptr;
}

void MultiTimer::pauseAll() {
  if (!estado_ || estado_->timers.empty()) return;
  for (auto& t : estado_->timers)
    if (!t->prioridad) t->pausado = true;
  estado_->desuscribir();
}

void MultiTimer::resumeAll() {
  if (!estado_ || estado_->timers.empty()) return;
  for (auto& t : estado_->timers) t->pausado = false;
  estado_->suscribir();
}

uint32_t MultiTimer::nTimers() const {
  return estado_ ? static_cast<uint32_t>(estado_->timers.size()) : 0u;
}

bool MultiTimer::subscribed() const { return estado_ && estado_->suscrito; }

}  // namespace brakmoor
