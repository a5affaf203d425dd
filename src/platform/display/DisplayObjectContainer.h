#pragma once
// A node that owns an ordered list of children (index 0 at the bottom).
#include <span>
#include <vector>

#include "platform/SmallBlocks.h"
#include "platform/display/DisplayObject.h"

namespace plat {

class DisplayObjectContainer : public DisplayObject {
 public:
  // Most lists are short (a tile and its hit area): they live in small blocks.
  using Children = std::vector<DisplayObjectPtr, SmallListAllocator<DisplayObjectPtr>>;

  // Appends on top; a child of another container is detached first; a child already here moves
  // to the top (and is not "added" again).
  void addChild(const DisplayObjectPtr& child);
  void addChildAt(const DisplayObjectPtr& child, int index);
  // Puts the children at index, index + 1, ... in their order, as addChildAt of each in turn
  // would. New children that no "added" listener hears go in with one shift of the list.
  void addChildrenAt(std::span<const DisplayObjectPtr> nuevos, int index);
  // Several runs at once, each at its index of the list as it stands now, as addChildrenAt of
  // each run in turn would put them; the runs come by falling index, so none moves another's.
  struct Tanda {
    int index;
    std::span<const DisplayObjectPtr> nuevos;
  };
  void addChildrenAt(std::span<const Tanda> tandas);
  void removeChild(DisplayObject* child);
  void removeChildAt(int index);
  void removeChildren();
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  // Removes the child, then inserts it at `index` of the shortened list.
  void setChildIndex(DisplayObject* child, int index);
  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(const std::string& name) const;
  bool contains(const DisplayObject* node) const;  // itself or a descendant
  const Children& children() const { return children_; }

  std::optional<Rect> localBounds() const override;
  bool isContainer() const override { return true; }
  bool isInteractive() const override { return true; }
  void render(RenderTarget& target, const Matrix& m, double alpha,
              const ColorTransform& ct) const override;

  ~DisplayObjectContainer() override;

 private:
  void insert(const DisplayObjectPtr& child, int index);
  void insertarEnArbol(const DisplayObjectPtr& child, int index);
  void dispatchAdded(DisplayObject& child);
  Children children_;
};

using Sprite = DisplayObjectContainer;
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace plat
