/*
 * Turns pointer, key and focus input into events on the display tree and runs the game one frame
 * at a time. Pointer calls store the position, look for the topmost node under it, refresh the
 * hover path where the input mode allows, and send a press or lift up the parent chain. Key, focus
 * and resize events go to the stage's own listeners and do not travel. The mutex guards just the
 * queue that post fills and advanceFrame empties.
 */
#include "platform/Stage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/FastPaths.h"
#include "platform/tween/TweenClock.h"

namespace plat {

std::shared_ptr<Stage> Stage::create(int width, int height, double frameRate) {
  return std::make_shared<Stage>(width, height, frameRate);
}

Stage::Stage(int width, int height, double frameRate)
    : width_(width), height_(height), frameRate_(frameRate) {
  name = "stage";
}

Stage::~Stage() = default;

void Stage::resize(int width, int height) {
  width_ = width;
  height_ = height;
  dispatchStage(EventType::Resize);
}

void Stage::setFrameRate(double fps) {
  // Written as a negated test so that NaN is refused along with zero and negatives; advanceFrame
  // divides by this value.
  if (!(fps > 0)) throw std::runtime_error("Stage: frame rate must be positive");
  frameRate_ = fps;
}

DisplayObject* Stage::pick(DisplayObjectContainer& c, Point sp, const Matrix& m) {
  // The bot moves the pointer every frame, so this walks the whole display list each frame. Most
  // nodes are moved and scaled but never turned: their products and inverses reduce to a few
  // terms, which give the same numbers as the full ones (a zero's sign aside).
  const bool rapido = fastPathsEnabled();
  // With b and c zero the matrix only scales and shifts. Below a turned node they are no longer
  // zero, so that subtree takes the full products.
  const bool recto = rapido && m.b == 0 && m.c == 0;
  const auto& kids = c.children();
  // Walks from the last child down because later siblings lie over earlier ones; the first hit
  // ends the search.
  for (int i = int(kids.size()) - 1; i >= 0; --i) {
    DisplayObject* child = kids[i].get();
    // Skipping a container here skips its whole subtree too.
    if (!child->visible || child->pointerTransparent) continue;
    Matrix cm;
    const bool rectoHijo = recto && child->rotation == 0;
    if (rectoHijo) {
      cm.a = m.a * child->scaleX;
      cm.d = m.d * child->scaleY;
      // With m.a 2, m.tx 10 and a child at x 5, the child's origin lands at 20.
      cm.tx = m.a * child->x + m.tx;
      cm.ty = m.d * child->y + m.ty;
    } else {
      cm = m * child->localMatrix();
    }
    if (child->isContainer()) {
      if (DisplayObject* hit = pick(*static_cast<DisplayObjectContainer*>(child), sp, cm)) return hit;
      continue;
    }
    Point local;
    if (rectoHijo && cm.a == 1 && cm.d == 1) {
      local = {sp.x - cm.tx, sp.y - cm.ty};
    } else if (const double det = cm.a * cm.d; rectoHijo && det != 0) {
      // ia comes to 1 / cm.a. With cm.a 2, cm.d 4 and cm.tx 10, det is 8 and ia 0.5, so stage x 30
      // becomes local x 10.
      const double ia = cm.d / det, id = cm.a / det;
      local = {ia * sp.x - ia * cm.tx, id * sp.y - id * cm.ty};
    } else {
      local = cm.inverse().apply(sp);
    }
    // A hit on a leaf that is not interactive is credited to its container, and the event path
    // starts there.
    if (child->hitsOwnContent(local)) return child->isInteractive() ? child : &c;
  }
  return nullptr;
}

DisplayObject* Stage::hitTarget(Point p) {
  DisplayObject* hit = pick(*this, p, Matrix{});
  return hit ? hit : this;
}

void Stage::dispatchPointer(EventType type, DisplayObject* target) {
  // The path is fixed now; each node's listeners are read when the event reaches it.
  std::vector<DisplayObject*> path;
  // A listener may remove and release nodes further up; these references keep the raw pointers in
  // path valid until the loop ends.
  std::vector<std::shared_ptr<DisplayObject>> keep;
  for (DisplayObject* n = target; n; n = n->parent()) {
    path.push_back(n);
    if (auto sp = n->weak_from_this().lock()) keep.push_back(std::move(sp));
  }
  Event e{type};
  e.target = target;
  e.stageX = pointer_.x;
  e.stageY = pointer_.y;
  for (DisplayObject* n : path) {
    e.currentTarget = n;
    n->notify(e);
  }
}

void Stage::updateHover(DisplayObject* target) {
  std::vector<std::shared_ptr<DisplayObject>> now;
  for (DisplayObject* n = target; n && n != this; n = n->parent())
    if (auto sp = n->weak_from_this().lock()) now.push_back(std::move(sp));
  std::vector<std::shared_ptr<DisplayObject>> old;
  for (auto& w : hoverPath_)
    if (auto sp = w.lock()) old.push_back(std::move(sp));
  auto inList = [](const std::vector<std::shared_ptr<DisplayObject>>& v, DisplayObject* n) {
    return std::any_of(v.begin(), v.end(), [&](auto& p) { return p.get() == n; });
  };
  // The new path is stored before any listener runs. Going from B to C inside the same parent A, B
  // gets RollOut, C gets RollOver and A, being in both lists, gets nothing.
  hoverPath_.clear();
  for (auto& n : now) hoverPath_.push_back(n);
  Event e{EventType::RollOut};
  e.stageX = pointer_.x;
  e.stageY = pointer_.y;
  for (auto& n : old)
    if (!inList(now, n.get())) {
      e.target = e.currentTarget = n.get();
      n->notify(e);
    }
  e.type = EventType::RollOver;
  // Roll-outs run from the innermost node outwards, roll-overs from the outermost inwards, hence
  // the reverse walk.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (!inList(old, it->get())) {
      e.target = e.currentTarget = it->get();
      (*it)->notify(e);
    }
}

void Stage::pointerMove(double x, double y) {
  pointer_ = {x, y};
  pointerSeen_ = true;
  if (touchMode_ && !pressed_) return;  // a finger not on the glass has no position to hover
  updateHover(hitTarget(pointer_));
}

void Stage::pointerDown(double x, double y) {
  pointer_ = {x, y};
  pointerSeen_ = true;
  DisplayObject* t = hitTarget(pointer_);
  // In touch mode moves without a press are ignored, so the press itself has to bring the hover
  // here, before MouseDown is sent.
  updateHover(t);
  pressed_ = true;
  dispatchPointer(EventType::MouseDown, t);
}

void Stage::pointerUp(double x, double y) {
  pointer_ = {x, y};
  pointerSeen_ = true;
  DisplayObject* t = hitTarget(pointer_);
  if (!touchMode_) updateHover(t);
  // Cleared before the event goes out, so MouseUp listeners already read the pointer as released.
  pressed_ = false;
  dispatchPointer(EventType::MouseUp, t);
}

void Stage::pointerLeave() {
  if (touchMode_) return;
  updateHover(nullptr);
}

void Stage::dispatchStage(EventType type, int keyCode) {
  // Holds the stage alive while its listeners run, in case one drops the last outside reference.
  auto keep = weak_from_this().lock();
  Event e{type};
  e.target = e.currentTarget = this;
  e.keyCode = keyCode;
  e.stageX = pointer_.x;
  e.stageY = pointer_.y;
  notify(e);
}

void Stage::keyDown(int code) { dispatchStage(EventType::KeyDown, code); }
void Stage::keyUp(int code) { dispatchStage(EventType::KeyUp, code); }
void Stage::focusChanged(bool gained) {
  dispatchStage(gained ? EventType::Activate : EventType::Deactivate);
}

void Stage::post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Stage::advanceFrame() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard<std::mutex> lock(postedMutex_);
    // Jobs run after the lock is released: one that calls post would otherwise block on the mutex
    // its own thread holds. What it posts waits for the next frame.
    work.swap(posted_);
  }
  for (auto& w : work) w();
  frames_.dispatch();
  advanceTweens(1.0 / frameRate_);
  ++frameCount_;
}

}  // namespace plat
