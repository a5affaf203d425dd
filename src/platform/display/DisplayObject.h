#pragma once
// The base node of the display list: transform, alpha, visibility, name, bounds and overlap tests.
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Event.h"
#include "platform/display/Geometry.h"

namespace plat {

class DisplayObjectContainer;
class Stage;
class RenderTarget;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject() = default;

  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise, about the origin
  double alpha = 1;     // kept unclamped; clamped only when drawn
  bool visible = true;  // hidden nodes still count in bounds and overlap tests
  // Presses and hovering pass through this node and its children to whatever lies under them.
  bool pointerTransparent = false;
  std::string name;
  ColorTransform colorTransform;

  DisplayObjectContainer* parent() const { return parent_; }
  // The root of this node's tree (itself when it has no parent).
  const DisplayObject* root() const;
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  // Detaches from the parent; nothing when there is none.
  void removeFromParent();

  Matrix localMatrix() const { return Matrix::fromTransform(x, y, scaleX, scaleY, rotation); }
  // Maps this node's local space into `space`'s local space (space null: the root's parent space).
  Matrix matrixTo(const DisplayObject* space) const;

  // The node's own content and descendants, in its local space; nullopt when it has none.
  virtual std::optional<Rect> localBounds() const = 0;
  // Bounds of this node expressed in `space` (nullptr: the root's space).
  Rect getBounds(const DisplayObject* space) const;
  // Size of the bounds in the parent's space (own scale and rotation included).
  double width() const;
  double height() const;

  Point localToGlobal(Point p) const;  // into stage (device pixel) space
  Point globalToLocal(Point p) const;
  // The pointer in this node's space; exactly (0, 0) until the first pointer input.
  Point mousePosition() const;

  // Box overlap with inclusive edges, ignoring visibility and alpha.
  bool hitTestObject(const DisplayObject& other) const;

  virtual bool isContainer() const { return false; }
  // Containers and text fields can be pointer targets; bitmaps and shapes hit for their container.
  virtual bool isInteractive() const { return false; }
  // Whether local point p lies on this node's own drawn content (not descendants).
  virtual bool hitsOwnContent(Point) const { return false; }

  virtual void render(RenderTarget& target, const Matrix& m, double alpha,
                      const ColorTransform& ct) const = 0;

 protected:
  friend class DisplayObjectContainer;
  DisplayObjectContainer* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace plat
