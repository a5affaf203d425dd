#include "platform/display/DisplayObject.h"

#include "platform/FastPaths.h"
#include "platform/Stage.h"
#include "platform/display/DisplayObjectContainer.h"

namespace plat {

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Stage* DisplayObject::stage() const {
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root()));
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

namespace {
// Local space of n into the space that contains its root.
Matrix toRootParent(const DisplayObject* n) {
  Matrix m;
  for (; n; n = n->parent()) m = n->localMatrix() * m;
  return m;
}
}  // namespace

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
  // Walk up to `space` when it is an ancestor: only the transforms in between take part, so
  // translations inside an unscaled clip stay exact.
  Matrix m;
  const bool rapido = fastPathsEnabled();
  for (const DisplayObject* n = this; n; n = n->parent_) {
    if (n == space) return m;
    // A node only moved adds its place: the same numbers as the product, far cheaper in the
    // hit tests that run every frame.
    if (rapido && n->rotation == 0 && n->scaleX == 1 && n->scaleY == 1 && m.isTranslationOnly()) {
      m.tx += n->x;
      m.ty += n->y;
    } else {
      m = n->localMatrix() * m;
    }
  }
  if (!space) return m;
  return toRootParent(space).inverse() * m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  auto b = localBounds();
  if (b && space != this && fastPathsEnabled()) {
    // Hit boxes and objects in the grid are only moved: the sum of the places on the way up is
    // what matrixTo and transformRect would give, without building the matrix.
    double tx = 0, ty = 0;
    const DisplayObject* n = this;
    for (; n && n != space; n = n->parent_) {
      if (n->rotation != 0 || n->scaleX != 1 || n->scaleY != 1) break;
      tx += n->x;
      ty += n->y;
    }
    if (n == space) return {b->x + tx, b->y + ty, b->w, b->h};
  }
  if (!b) {
    Point o = matrixTo(space).apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  if (space == this) return *b;
  return matrixTo(space).transformRect(*b);
}

double DisplayObject::width() const {
  auto b = localBounds();
  return b ? localMatrix().transformRect(*b).w : 0;
}

double DisplayObject::height() const {
  auto b = localBounds();
  return b ? localMatrix().transformRect(*b).h : 0;
}

Point DisplayObject::localToGlobal(Point p) const { return matrixTo(nullptr).apply(p); }

Point DisplayObject::globalToLocal(Point p) const { return matrixTo(nullptr).inverse().apply(p); }

Point DisplayObject::mousePosition() const {
  Stage* s = stage();
  if (!s || !s->pointerSeen()) return {0, 0};
  return globalToLocal(s->pointer());
}

namespace {
int depth(const DisplayObject* n) {
  int d = 0;
  for (; n; n = n->parent()) ++d;
  return d;
}

// The nearest node that is a or an ancestor of a and also b or an ancestor of b; null when the
// two are in different trees.
const DisplayObject* commonAncestor(const DisplayObject* a, const DisplayObject* b) {
  int da = depth(a), db = depth(b);
  for (; da > db; --da) a = a->parent();
  for (; db > da; --db) b = b->parent();
  while (a != b) {
    a = a->parent();
    b = b->parent();
  }
  return a;
}
}  // namespace

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  // Compare in the lowest common ancestor's space: inside the game's root clip that space has no
  // scale, so exactly touching boxes stay exactly touching.
  const DisplayObject* common = commonAncestor(parent_, other.parent_);
  return getBounds(common).intersectsInclusive(other.getBounds(common));
}

}  // namespace plat
