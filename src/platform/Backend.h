#pragma once
// What the frame loop needs from a window system: events in, pictures out.
#include <string>
#include <utility>

namespace plat {

class InputLog;
class Stage;

class Backend {
 public:
  virtual ~Backend() = default;
  // Device pixels of the stage the backend starts with.
  virtual std::pair<int, int> stageSize() const = 0;
  // Delivers pending input to the stage; false when the user asked to quit.
  virtual bool pumpEvents(Stage& stage) = 0;
  // Shows the current frame (nothing in headless mode).
  virtual void present(Stage& stage) = 0;
  // Writes the current frame as a PNG of the stage size; throws on failure.
  virtual void screenshot(Stage& stage, const std::string& path) = 0;
  virtual bool paced() const = 0;  // true: frames at the frame rate; false: back to back
  // Tells the player the run has to stop (a window shows a message box; headless, stderr says it).
  virtual void showFatalError(const std::string& /*message*/) {}

  // Where the input delivered by pumpEvents is recorded (none: not recorded).
  void recordInputInto(InputLog* log) { inputLog_ = log; }

 protected:
  InputLog* inputLog_ = nullptr;
};

}  // namespace plat
