#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace plat {

DisplayObjectContainer::~DisplayObjectContainer() {
  for (auto& c : children_) c->parent_ = nullptr;
}

void DisplayObjectContainer::insert(const DisplayObjectPtr& child, int index) {
  if (!child) throw std::runtime_error("addChild: null child");
  DisplayObject& c = *child;
  if (!c.parent_ && !parent_ && &c != this) {
    // A fresh child into a container outside any tree (an object being put together): nothing
    // to detach, no ancestor to be, and only the two of them could hear "added".
    if (children_.capacity() == 0) children_.reserve(2);
    if (index >= numChildren()) children_.push_back(child);
    else children_.insert(children_.begin() + std::max(index, 0), child);
    c.parent_ = this;
    if (c.hasEventListener(EventType::Added) || hasEventListener(EventType::Added)) dispatchAdded(c);
    return;
  }
  insertarEnArbol(child, index);
}

void DisplayObjectContainer::insertarEnArbol(const DisplayObjectPtr& child, int index) {
  if (child.get() == this || (child->isContainer() &&
                              static_cast<DisplayObjectContainer*>(child.get())->contains(this)))
    throw std::runtime_error("addChild: a node cannot contain itself");
  bool moving = child->parent_ == this;
  DisplayObjectPtr keep = child;  // stays alive while it changes parent
  if (child->parent_) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  // Most containers that get a child get a second (a tile and its hit area): one allocation.
  if (children_.capacity() == 0) children_.reserve(2);
  children_.insert(children_.begin() + index, keep);
  keep->parent_ = this;
  if (!moving) dispatchAdded(*keep);
}

void DisplayObjectContainer::addChild(const DisplayObjectPtr& child) {
  if (child && child->parent_ == this) {
    setChildIndex(child.get(), numChildren() - 1);
    return;
  }
  insert(child, numChildren());
}

void DisplayObjectContainer::addChildAt(const DisplayObjectPtr& child, int index) {
  if (index < 0 || index > numChildren() - (child && child->parent_ == this ? 1 : 0))
    throw std::runtime_error("addChildAt: index out of range");
  if (child && child->parent_ == this) {
    setChildIndex(child.get(), index);
    return;
  }
  insert(child, index);
}

void DisplayObjectContainer::addChildrenAt(std::span<const DisplayObjectPtr> nuevos, int index) {
  const Tanda tanda{index, nuevos};
  addChildrenAt(std::span(&tanda, 1));
}

void DisplayObjectContainer::addChildrenAt(std::span<const Tanda> tandas) {
  int previo = numChildren();
  for (const Tanda& t : tandas) {
    if (t.index < 0 || t.index > numChildren()) throw std::runtime_error("addChildAt: index out of range");
    if (t.index > previo) throw std::invalid_argument("addChildrenAt: runs not by falling index");
    previo = t.index;
  }
  bool oido = false;
  for (DisplayObject* n = this; n && !oido; n = n->parent()) oido = n->hasEventListener(EventType::Added);
  // Each must be new here and hear nothing itself, and none may be this node, an ancestor of it
  // or given twice; anything else goes the long way, which also reports the errors.
  // A node without a parent is this node or one of its ancestors only when it is their root.
  const DisplayObject* raiz = root();
  size_t total = 0;
  auto marcar = [&](std::span<const DisplayObjectPtr> nuevos) {
    for (const auto& n : nuevos) {
      DisplayObject* c = n.get();
      if (!c || c->parent_ || c == raiz || c->hasEventListener(EventType::Added)) return false;
      c->parent_ = this;  // marks it: a second copy finds it taken
      ++total;
    }
    return true;
  };
  bool juntos = !oido;
  for (size_t k = 0; juntos && k < tandas.size(); ++k) juntos = marcar(tandas[k].nuevos);
  if (!juntos) {
    // The marked ones are the first `total` in order.
    for (const Tanda& t : tandas)
      for (const auto& n : t.nuevos) {
        if (total == 0) break;
        n->parent_ = nullptr;
        --total;
      }
    for (const Tanda& t : tandas)
      for (size_t k = 0; k < t.nuevos.size(); ++k) addChildAt(t.nuevos[k], t.index + static_cast<int>(k));
    return;
  }
  if (tandas.size() == 1) {
    children_.insert(children_.begin() + tandas[0].index, tandas[0].nuevos.begin(), tandas[0].nuevos.end());
    return;
  }
  // Every child moves once: the list is laid out anew, the lowest run first (of runs at one
  // index, the last given, which the earlier ones would have pushed up).
  Children lista;
  lista.reserve(children_.size() + total);
  auto viejo = children_.begin();
  for (auto t = tandas.rbegin(); t != tandas.rend(); ++t) {
    const auto hasta = children_.begin() + t->index;
    lista.insert(lista.end(), std::make_move_iterator(viejo), std::make_move_iterator(hasta));
    viejo = hasta;
    lista.insert(lista.end(), t->nuevos.begin(), t->nuevos.end());
  }
  lista.insert(lista.end(), std::make_move_iterator(viejo), std::make_move_iterator(children_.end()));
  children_ = std::move(lista);
}

void DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  if (i >= 0) removeChildAt(i);
}

void DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return;
  DisplayObjectPtr c = children_[index];
  children_.erase(children_.begin() + index);
  c->parent_ = nullptr;
}

void DisplayObjectContainer::removeChildren() {
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) c->parent_ = nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) throw std::runtime_error("setChildIndex: not a child");
  // One shift of the children in between, rather than out and back in.
  index = std::clamp(index, 0, numChildren() - 1);
  const auto b = children_.begin();
  if (index < from) std::rotate(b + index, b + from, b + from + 1);
  else if (index > from) std::rotate(b + from, b + from + 1, b + index + 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& n) const {
  for (auto& c : children_)
    if (c->name == n) return c;
  return nullptr;
}

bool DisplayObjectContainer::contains(const DisplayObject* node) const {
  for (const DisplayObject* n = node; n; n = n->parent()) {
    if (n == this) return true;
  }
  return false;
}

std::optional<Rect> DisplayObjectContainer::localBounds() const {
  Rect r;
  bool hay = false;
  for (auto& c : children_) {
    auto b = c->localBounds();
    if (!b) continue;
    // A child only moved shifts its box: transformRect's own shortcut, without the matrix.
    const Rect caja = c->rotation == 0 && c->scaleX == 1 && c->scaleY == 1
                          ? Rect{b->x + c->x, b->y + c->y, b->w, b->h}
                          : c->localMatrix().transformRect(*b);
    r = hay ? r.unite(caja) : caja;
    hay = true;
  }
  if (!hay) return std::nullopt;
  return r;
}

void DisplayObjectContainer::render(RenderTarget& target, const Matrix& m, double a,
                                    const ColorTransform& ct) const {
  // Copy: a child's render never changes the list, but stay safe against re-entrancy.
  for (const auto& c : children_) {
    if (!c->visible) continue;
    c->render(target, m * c->localMatrix(), a * c->alpha, ct.concat(c->colorTransform));
  }
}

void DisplayObjectContainer::dispatchAdded(DisplayObject& child) {
  // Only listeners can change anything while the event travels: with none on its path, the
  // whole dispatch would run nothing (most additions, such as building a level's grid).
  bool escuchado = child.hasEventListener(EventType::Added);
  for (DisplayObject* n = this; n && !escuchado; n = n->parent())
    escuchado = n->hasEventListener(EventType::Added);
  if (!escuchado) return;
  // Capture phase from the root down to the new parent, then the child, then bubbling up.
  // The path is fixed now; its nodes are kept alive while listeners run.
  size_t depth = 0;
  for (DisplayObject* n = this; n; n = n->parent()) ++depth;
  std::vector<DisplayObject*> path;
  std::vector<std::shared_ptr<DisplayObject>> keep;
  path.reserve(depth);
  keep.reserve(depth + 1);
  for (DisplayObject* n = this; n; n = n->parent()) {
    path.push_back(n);
    if (auto sp = n->weak_from_this().lock()) keep.push_back(std::move(sp));
  }
  if (auto sp = child.weak_from_this().lock()) keep.push_back(std::move(sp));
  Event e{EventType::Added};
  e.target = &child;
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    e.currentTarget = *it;
    (*it)->notify(e, true);
  }
  e.currentTarget = &child;
  child.notify(e, false);
  for (DisplayObject* n : path) {
    e.currentTarget = n;
    n->notify(e, false);
  }
}

}  // namespace plat
