#pragma once
// The root of the display list: size, frame rate, the frame event, and input dispatch with
// the display list's picking, bubbling and roll-over rules.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/FrameScheduler.h"
#include "platform/display/DisplayObjectContainer.h"

namespace plat {

class Stage : public DisplayObjectContainer {
 public:
  static std::shared_ptr<Stage> create(int width, int height, double frameRate);
  Stage(int width, int height, double frameRate);
  ~Stage() override;

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Changes the size and dispatches Resize to the stage's listeners.
  void resize(int width, int height);

  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  uint64_t frameCount() const { return frameCount_; }

  FrameScheduler& frames() { return frames_; }

  // Touch emulation: a touch-down first moves the pointer there, a lift rolls nothing out.
  void setTouchMode(bool touch) { touchMode_ = touch; }
  bool touchMode() const { return touchMode_; }

  // Pointer input in stage (device pixel) coordinates.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();  // the pointer left the window: everything rolls out
  bool pointerSeen() const { return pointerSeen_; }
  Point pointer() const { return pointer_; }
  bool pointerPressed() const { return pressed_; }
  // The node a press at this stage point would reach (the stage itself over empty space).
  DisplayObject* hitTarget(Point p);

  void keyDown(int gameKeyCode);
  void keyUp(int gameKeyCode);
  void focusChanged(bool gained);

  // Thread-safe: runs fn on the game thread at the start of the next frame.
  void post(std::function<void()> fn);

  // One frame: posted work, frame subscribers, then the tweens by 1 / frame rate seconds.
  void advanceFrame();

  // The game's root clip, through which scripts give logical coordinates.
  void setLogicalRoot(const std::shared_ptr<DisplayObject>& root) { logicalRoot_ = root; }
  std::shared_ptr<DisplayObject> logicalRoot() const { return logicalRoot_.lock(); }

 private:
  void dispatchPointer(EventType type, DisplayObject* target);
  void updateHover(DisplayObject* target);
  void dispatchStage(EventType type, int keyCode = 0);
  DisplayObject* pick(DisplayObjectContainer& c, Point stagePoint, const Matrix& m);

  int width_, height_;
  double frameRate_;
  uint64_t frameCount_ = 0;
  FrameScheduler frames_;
  bool touchMode_ = false;
  bool pointerSeen_ = false;
  bool pressed_ = false;
  Point pointer_;
  std::vector<std::weak_ptr<DisplayObject>> hoverPath_;  // from the target up, stage excluded
  std::weak_ptr<DisplayObject> logicalRoot_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
};

// The game's key codes for the keys it uses.
namespace keys {
constexpr int SPACE = 32;
constexpr int MENU = 16777234;  // Android's menu key
constexpr int ESCAPE = 27;
constexpr int ENTER = 13;
}  // namespace keys

}  // namespace plat
