#pragma once
// A set of named one-shot timers counted in frames of the stage's frame event. The set listens to
// the frame event only while it holds timers and is not paused as a whole.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "platform/Stage.h"

namespace brakmoor {

class MultiTimer;

class FrameTimer {
 public:
  FrameTimer(std::string ID, uint32_t nFrames, Callback callAtFinish, bool prioridad)
      : ID(std::move(ID)), prioridad(prioridad), nFrames(nFrames),
        callAtFinish(std::move(callAtFinish)) {}

  std::string ID;
  bool pausado = false;
  bool finished = false;
  bool prioridad = false;
  uint32_t nFrames = 0;
  // The callback with its arguments bound; replacing it replaces the arguments.
  Callback callAtFinish;
  uint32_t contador = 0;

  // Counts one frame; true when the count has reached the length.
  bool tick();
  // Marks the timer finished, then calls it.
  void callFunction();
  void reset();
  bool isEqual(uint32_t n, const Callback& cb, const std::string& id) const;
  uint32_t getFramesLeft() const;
  void setFramesLeft(uint32_t n) { nFrames = n; }

 private:
  friend class MultiTimer;
  bool held_ = true;  // still in its set; a due timer removed during a pass is not called
};

using FrameTimerPtr = std::shared_ptr<FrameTimer>;

class MultiTimer {
 public:
  MultiTimer();
  ~MultiTimer();
  MultiTimer(const MultiTimer&) = delete;
  MultiTimer& operator=(const MultiTimer&) = delete;

  // Restarts the first timer with this ID in place when it has the same length and callback;
  // otherwise appends a new timer. Subscribes the set to the frame event.
  void addTimer(uint32_t nFrames, Callback callAtFinish, const std::string& ID = "noID",
                bool prioridad = false);
  void removeTimer(const std::string& ID);
  void removeAll();
  bool finish(const std::string& ID);
  void pause(const std::string& ID);
  void resume(const std::string& ID);
  void reset(const std::string& ID);
  bool exists(const std::string& ID) const;
  bool isFinished(const std::string& ID) const;
  FrameTimerPtr getTimer(const std::string& ID) const;
  void pauseAll();
  void resumeAll();
  uint32_t nTimers() const;

  // Whether the set currently listens to the frame event.
  bool subscribed() const;

  // Timer sets alive in the process (leak checks in tests).
  static int vivos();

 private:
  struct Estado;
  std::shared_ptr<Estado> estado_;
};

}  // namespace brakmoor
