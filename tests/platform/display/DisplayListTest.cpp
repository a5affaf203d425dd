// The display-list rules the game's arithmetic depends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Stage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"

using namespace plat;

namespace {
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  return Shape::rect(x, y, w, h, 0xFFFFFF);
}
}  // namespace

TEST(Bounds, UnionOfChildrenIncludesInvisibleOnesAndOwnScale) {
  auto c = std::make_shared<Sprite>();
  auto tile = std::make_shared<Bitmap>(nullptr, RectI{0, 0, 37, 23});
  tile->scaleX = tile->scaleY = 3;  // 111 x 69
  tile->x = -21;
  auto area = box(0, 0, 69, 69);
  area->visible = false;
  c->addChild(tile);
  c->addChild(area);
  c->x = 100;
  EXPECT_DOUBLE_EQ(c->width(), 111);
  EXPECT_DOUBLE_EQ(c->height(), 69);
  Rect b = c->getBounds(nullptr);
  EXPECT_DOUBLE_EQ(b.x, 79);  // x is the origin, not the box's left edge
  c->scaleX = 1.5;
  EXPECT_DOUBLE_EQ(c->width(), 166.5);
}

TEST(Bounds, EmptyContainersAddNothingAndMeasureZero) {
  auto parent = std::make_shared<Sprite>();
  auto marker = std::make_shared<Sprite>();
  marker->x = 500;
  marker->y = 500;
  parent->addChild(marker);
  parent->addChild(box(10, 10, 20, 20));
  EXPECT_DOUBLE_EQ(marker->width(), 0);
  EXPECT_DOUBLE_EQ(parent->width(), 20);
  EXPECT_DOUBLE_EQ(parent->height(), 20);
}

TEST(Bounds, RotatedChildContributesItsAxisAlignedBox) {
  auto c = std::make_shared<Sprite>();
  auto s = box(0, 0, 50, 10);
  s->rotation = 90;  // clockwise: the long side now points down
  c->addChild(s);
  EXPECT_NEAR(c->width(), 10, 1e-9);
  EXPECT_NEAR(c->height(), 50, 1e-9);
  Rect b = s->getBounds(c.get());
  EXPECT_NEAR(b.x, -10, 1e-9);
  EXPECT_NEAR(b.y, 0, 1e-9);
  s->rotation = 45;
  EXPECT_NEAR(c->width(), (50 + 10) / std::sqrt(2.0), 1e-9);
}

// A box in any space is the box of the node's own bounds under its matrix into that space, to the
// bit, whichever nodes on the way are only moved (the sums the shortcut adds up) and wherever the
// space is: an ancestor, the root's parent, the node itself, or a node off the chain.
TEST(Bounds, BoxInASpaceIsTheBoxUnderTheMatrixIntoIt) {
  enum class Nodo { Movido, Escalado, Girado };
  for (Nodo medio : {Nodo::Movido, Nodo::Escalado, Nodo::Girado})
    for (Nodo hoja : {Nodo::Movido, Nodo::Escalado, Nodo::Girado})
      for (int espacio = 0; espacio < 5; ++espacio) {
        SCOPED_TRACE(std::to_string(int(medio)) + "/" + std::to_string(int(hoja)) + " space " +
                     std::to_string(espacio));
        auto raiz = std::make_shared<Sprite>();
        auto m = std::make_shared<Sprite>();
        auto h = std::make_shared<Sprite>();
        auto fuera = std::make_shared<Sprite>();
        raiz->x = 0.1;
        raiz->y = -7.3;
        raiz->addChild(m);
        raiz->addChild(fuera);
        m->addChild(h);
        fuera->x = 3;
        auto forma = [](DisplayObject& n, Nodo k, double x, double y) {
          n.x = x;
          n.y = y;
          if (k == Nodo::Escalado) n.scaleX = 3, n.scaleY = 0.5;
          if (k == Nodo::Girado) n.rotation = 30;
        };
        forma(*m, medio, 0.2, 1e-17);
        forma(*h, hoja, -0.7, 0.3);
        h->addChild(box(0.05, 0.15, 68, 68));
        h->addChild(std::make_shared<Bitmap>(nullptr, RectI{0, 0, 37, 23}));
        h->children()[1]->scaleX = h->children()[1]->scaleY = 3;
        h->children()[1]->x = -0.3;
        const DisplayObject* espacios[] = {nullptr, raiz.get(), m.get(), h.get(), fuera.get()};
        const DisplayObject* e = espacios[espacio];
        const Rect propia = *h->localBounds();
        const Rect esperada = e == h.get() ? propia : h->matrixTo(e).transformRect(propia);
        const Rect b = h->getBounds(e);
        EXPECT_EQ(b.x, esperada.x);
        EXPECT_EQ(b.y, esperada.y);
        EXPECT_EQ(b.w, esperada.w);
        EXPECT_EQ(b.h, esperada.h);
        // The container's own box: each child's bounds under its own matrix, united in order.
        Rect union_ = h->children()[0]->localMatrix().transformRect(
            *h->children()[0]->localBounds());
        union_ = union_.unite(
            h->children()[1]->localMatrix().transformRect(*h->children()[1]->localBounds()));
        EXPECT_EQ(propia.x, union_.x);
        EXPECT_EQ(propia.y, union_.y);
        EXPECT_EQ(propia.w, union_.w);
        EXPECT_EQ(propia.h, union_.h);
      }
}

TEST(HitTest, InclusiveEdgesAndIgnoresVisibilityAndAlpha) {
  auto root = std::make_shared<Sprite>();
  root->scaleX = root->scaleY = 0.84375;  // like a fitted screen
  auto a = box(0, 0, 24, 24);
  auto b = box(0, 0, 69, 69);
  root->addChild(a);
  root->addChild(b);
  struct Case {
    double ax, ay;
    bool hidden;
    double alpha;
    bool hit;
  } cases[] = {
      {69, 0, false, 1, true},      // touching on the right edge
      {-24, -24, false, 1, true},   // touching corner
      {69.5, 0, false, 1, false},   // just apart
      {10, 10, true, 1, true},      // hidden still collides
      {10, 10, false, 0, true},     // transparent still collides
      {0, 69.01, false, 1, false},
  };
  for (const Case& c : cases) {
    a->x = c.ax;
    a->y = c.ay;
    a->visible = !c.hidden;
    a->alpha = c.alpha;
    EXPECT_EQ(a->hitTestObject(*b), c.hit) << c.ax << "," << c.ay;
    EXPECT_EQ(b->hitTestObject(*a), c.hit);
  }
}

TEST(ChildOrder, SetChildIndexRemovesThenInsertsInTheShortenedList) {
  auto c = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Shape>> n;
  for (int i = 0; i < 5; ++i) {
    n.push_back(box(0, 0, 1, 1));
    n.back()->name = std::string(1, char('a' + i));
    c->addChild(n.back());
  }
  auto order = [&] {
    std::string s;
    for (auto& k : c->children()) s += k->name;
    return s;
  };
  // An object below a marker given the marker's index ends directly above it.
  c->setChildIndex(n[0].get(), c->getChildIndex(n[3].get()));
  EXPECT_EQ(order(), "bcdae");
  c->setChildIndex(n[4].get(), 0);
  EXPECT_EQ(order(), "ebcda");
  c->addChild(n[1]);  // already a child: moves to the top
  EXPECT_EQ(order(), "ecdab");
  auto other = std::make_shared<Sprite>();
  other->addChild(n[2]);  // reparenting detaches
  EXPECT_EQ(order(), "edab");
  EXPECT_EQ(n[2]->parent(), other.get());
}

// Every move of every child, with targets past both ends, lands where taking the child out and
// putting it back at the clamped index would.
TEST(ChildOrder, SetChildIndexMatchesOutAndBackInForEveryMove) {
  constexpr int kN = 5;
  for (int from = 0; from < kN; ++from)
    for (int to = -2; to <= kN + 1; ++to) {
      auto c = std::make_shared<Sprite>();
      std::vector<std::shared_ptr<Shape>> n;
      std::string esperado;
      for (int i = 0; i < kN; ++i) {
        n.push_back(box(0, 0, 1, 1));
        n.back()->name = std::string(1, char('a' + i));
        c->addChild(n.back());
        esperado += n.back()->name;
      }
      const char movido = esperado[static_cast<size_t>(from)];
      esperado.erase(static_cast<size_t>(from), 1);
      esperado.insert(static_cast<size_t>(std::clamp(to, 0, kN - 1)), 1, movido);
      c->setChildIndex(n[static_cast<size_t>(from)].get(), to);
      std::string orden;
      for (auto& k : c->children()) orden += k->name;
      EXPECT_EQ(orden, esperado) << "from " << from << " to " << to;
      EXPECT_EQ(n[static_cast<size_t>(from)]->parent(), c.get());
    }
}

TEST(ChildOrder, AddedFiresInCaptureOnAncestorsButNotOnMoves) {
  auto root = std::make_shared<Sprite>();
  auto mid = std::make_shared<Sprite>();
  root->addChild(mid);
  int added = 0;
  auto listener = root->addEventListener(EventType::Added, {root.get(), "handleAdded"},
                                         [&](Event&) { ++added; }, true);
  auto a = box(0, 0, 1, 1), b = box(0, 0, 1, 1);
  mid->addChild(a);
  mid->addChild(b);
  EXPECT_EQ(added, 2);
  mid->setChildIndex(a.get(), 1);
  mid->addChild(a);  // a move, not an addition
  EXPECT_EQ(added, 2);
}

TEST(ChildOrder, AddedReachesOnlyNodesListeningToItWhileTheyDo) {
  auto root = std::make_shared<Sprite>();
  int added = 0, pressed = 0;
  auto otra = root->addEventListener(EventType::MouseDown, {root.get(), "press"},
                                     [&](Event&) { ++pressed; });
  root->addChild(box(0, 0, 1, 1));
  EXPECT_EQ(added, 0);
  {
    auto listener = root->addEventListener(EventType::Added, {root.get(), "handleAdded"},
                                           [&](Event&) { ++added; });
    EXPECT_TRUE(root->hasEventListener(EventType::Added));
    root->addChild(box(0, 0, 1, 1));
    EXPECT_EQ(added, 1);
  }
  EXPECT_FALSE(root->hasEventListener(EventType::Added));  // its connection went
  root->addChild(box(0, 0, 1, 1));
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(root->hasEventListener(EventType::MouseDown));
  EXPECT_FALSE(root->hasEventListener(EventType::MouseUp));
  EXPECT_EQ(pressed, 0);
}

// The first rectangle lives in the shape, the rest beside it: the list reads the same either way.
TEST(ShapeFills, OneTwoAndThreeRectanglesAndAClear) {
  Shape s;
  EXPECT_TRUE(s.fills().empty());
  EXPECT_FALSE(s.localBounds());
  s.beginFill(0x112233, 0.5);
  s.drawRect(1, 2, 3, 4);
  ASSERT_EQ(s.fills().size(), 1u);
  EXPECT_EQ(s.fills()[0].rgb, 0x112233u);
  EXPECT_DOUBLE_EQ(s.fills()[0].alpha, 0.5);
  s.beginFill(0x445566);
  s.drawRect(10, 0, 5, 5);
  s.drawRect(-5, 0, 1, 1);
  ASSERT_EQ(s.fills().size(), 3u);
  EXPECT_DOUBLE_EQ(s.fills()[0].rect.x, 1);
  EXPECT_EQ(s.fills()[0].rgb, 0x112233u);
  EXPECT_DOUBLE_EQ(s.fills()[1].rect.x, 10);
  EXPECT_EQ(s.fills()[2].rgb, 0x445566u);
  EXPECT_DOUBLE_EQ(s.localBounds()->x, -5);
  EXPECT_DOUBLE_EQ(s.localBounds()->w, 20);
  EXPECT_TRUE(s.hitsOwnContent({12, 1}));
  s.clear();
  EXPECT_TRUE(s.fills().empty());
  EXPECT_FALSE(s.hitsOwnContent({12, 1}));
  s.drawRect(7, 7, 1, 1);
  ASSERT_EQ(s.fills().size(), 1u);
  EXPECT_DOUBLE_EQ(s.fills()[0].rect.x, 7);
  EXPECT_EQ(s.fills()[0].rgb, 0x445566u);
}

// A run of children goes where addChildAt of each in turn would put it, whether it goes in at once
// or, for children that are not new or that someone hears being added, one at a time.
TEST(ChildOrder, AddChildrenAtMatchesAddChildAtOneByOne) {
  enum class Caso { Nuevos, ConOyente, UnoDeOtro, UnoYaDentro, Repetido, HijoQueOye };
  for (Caso caso : {Caso::Nuevos, Caso::ConOyente, Caso::UnoDeOtro, Caso::UnoYaDentro, Caso::Repetido,
                    Caso::HijoQueOye}) {
    SCOPED_TRACE(static_cast<int>(caso));
    std::string esperado;
    int oidos[2] = {0, 0};
    for (int lote = 0; lote < 2; ++lote) {
      auto root = std::make_shared<Sprite>();
      auto c = std::make_shared<Sprite>();
      root->addChild(c);
      auto otro = std::make_shared<Sprite>();
      for (const char* n : {"a", "b", "c"}) {
        c->addChild(box(0, 0, 1, 1));
        c->children().back()->name = n;
      }
      std::vector<DisplayObjectPtr> run;
      for (const char* n : {"x", "y", "z"}) {
        run.push_back(box(0, 0, 1, 1));
        run.back()->name = n;
      }
      Connection oyente;
      if (caso == Caso::ConOyente)
        oyente = root->addEventListener(EventType::Added, {root.get(), "oido"},
                                        [&](Event&) { ++oidos[lote]; }, true);
      if (caso == Caso::HijoQueOye)
        oyente = run[1]->addEventListener(EventType::Added, {run[1].get(), "oido"},
                                          [&](Event&) { ++oidos[lote]; });
      if (caso == Caso::UnoDeOtro) otro->addChild(run[1]);
      if (caso == Caso::UnoYaDentro) run[1] = c->children()[0];
      if (caso == Caso::Repetido) run[2] = run[0];
      if (lote == 0) {
        for (size_t k = 0; k < run.size(); ++k) c->addChildAt(run[k], 1 + static_cast<int>(k));
      } else {
        c->addChildrenAt(run, 1);
      }
      std::string orden;
      for (auto& h : c->children()) {
        orden += h->name;
        EXPECT_EQ(h->parent(), c.get());
      }
      if (lote == 0) esperado = orden;
      else EXPECT_EQ(orden, esperado);
      EXPECT_EQ(otro->numChildren(), 0);
    }
    EXPECT_EQ(oidos[1], oidos[0]);
  }
  auto c = std::make_shared<Sprite>();
  std::vector<DisplayObjectPtr> uno{box(0, 0, 1, 1)};
  EXPECT_THROW(c->addChildrenAt(uno, 1), std::runtime_error);
  std::vector<DisplayObjectPtr> conNulo{box(0, 0, 1, 1), nullptr};
  EXPECT_THROW(c->addChildrenAt(conNulo, 0), std::runtime_error);
}

// Several runs laid out in one pass go where addChildrenAt of each run in turn would put them:
// runs at the ends, two runs at one index, and runs that must go the long way (a child given in
// two runs, a child already in the list).
TEST(ChildOrder, RunsAtOnceMatchRunsOneByOne) {
  struct Caso {
    const char* nombre;
    std::vector<int> indices;  // by falling index
    bool repetido = false;     // the first child of the last run is also the first of the first
    bool yaDentro = false;     // the first run starts with a child already in the list
  };
  const std::vector<Caso> casos = {
      {"separadas", {4, 2, 1}},     {"extremos", {5, 3, 0}}, {"mismo indice", {3, 3, 1}},
      {"una", {2}},                 {"repetido", {4, 1}, true}, {"ya dentro", {3, 0}, false, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::string esperado;
    for (int lote = 0; lote < 2; ++lote) {
      auto root = std::make_shared<Sprite>();
      auto c = std::make_shared<Sprite>();
      root->addChild(c);
      for (const char* n : {"a", "b", "c", "d", "e"}) {
        c->addChild(box(0, 0, 1, 1));
        c->children().back()->name = n;
      }
      std::vector<std::vector<DisplayObjectPtr>> runs;
      for (size_t r = 0; r < caso.indices.size(); ++r) {
        runs.emplace_back();
        for (int k = 0; k < 2; ++k) {
          runs.back().push_back(box(0, 0, 1, 1));
          runs.back().back()->name = std::to_string(r) + char('x' + k);
        }
      }
      if (caso.repetido) runs.back()[0] = runs.front()[0];
      if (caso.yaDentro) runs.front()[0] = c->children()[1];
      if (lote == 0) {
        for (size_t r = 0; r < runs.size(); ++r) c->addChildrenAt(runs[r], caso.indices[r]);
      } else {
        std::vector<DisplayObjectContainer::Tanda> tandas;
        for (size_t r = 0; r < runs.size(); ++r) tandas.push_back({caso.indices[r], runs[r]});
        c->addChildrenAt(tandas);
      }
      std::string orden;
      for (auto& h : c->children()) {
        orden += h->name + " ";
        EXPECT_EQ(h->parent(), c.get());
      }
      if (lote == 0) esperado = orden;
      else EXPECT_EQ(orden, esperado);
    }
  }
  auto c = std::make_shared<Sprite>();
  for (int k = 0; k < 3; ++k) c->addChild(box(0, 0, 1, 1));
  std::vector<DisplayObjectPtr> uno{box(0, 0, 1, 1)}, otro{box(0, 0, 1, 1)};
  const std::vector<DisplayObjectContainer::Tanda> subiendo{{1, uno}, {2, otro}};
  EXPECT_THROW(c->addChildrenAt(subiendo), std::invalid_argument);
  const std::vector<DisplayObjectContainer::Tanda> fuera{{4, uno}};
  EXPECT_THROW(c->addChildrenAt(fuera), std::runtime_error);
  EXPECT_EQ(c->numChildren(), 3);
  EXPECT_EQ(uno[0]->parent(), nullptr);
}
