// What the software renderer draws: tints as multiply plus add, alpha down the tree, rotation.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/headless/HeadlessBackend.h"

using namespace plat;

namespace {

// Reads bytes in R, G, B, A order, so the surface must have four bytes per pixel laid out that
// way. Rows are stepped by pitch, since they may be padded, and x and y must lie inside the
// surface because nothing checks them.
SDL_Color pixel(SDL_Surface* s, int x, int y) {
  auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Image> solid(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  auto img = Image::blank(w, h);
  SDL_FillRect(img->surface(), nullptr, SDL_MapRGBA(img->surface()->format, r, g, b, 255));
  return img;
}

}  // namespace

TEST(Render, TintMultipliesAndAddsOnBitmapsAndShapes) {
  auto root = std::make_shared<Sprite>();
  auto holder = std::make_shared<Sprite>();
  auto bmp = std::make_shared<Bitmap>(solid(4, 4, 200, 100, 0), RectI{0, 0, 4, 4});
  bmp->scaleX = bmp->scaleY = 3;
  holder->addChild(bmp);
  auto box = Shape::rect(20, 0, 10, 10, 0x0000FF);
  holder->addChild(box);
  // Each channel is scaled by 0.7, then 0.3 of the tint colour is added: the bitmap's red goes
  // from 200 to 140 + 76.5 = 216.5, its green from 100 to 70.
  holder->colorTransform = ColorTransform::tint(0xFF0000, 0.3);  // on the container: reaches both
  root->addChild(holder);
  SDL_Surface* s = renderToSurface(*root, 40, 20);
  ASSERT_NE(s, nullptr);
  SDL_Color c = pixel(s, 5, 5);
  EXPECT_NEAR(c.r, 200 * 0.7 + 255 * 0.3, 2);
  EXPECT_NEAR(c.g, 100 * 0.7, 2);
  EXPECT_NEAR(c.b, 0, 2);
  SDL_Color q = pixel(s, 25, 5);
  EXPECT_NEAR(q.r, 255 * 0.3, 2);
  EXPECT_NEAR(q.b, 255 * 0.7, 2);
  EXPECT_EQ(pixel(s, 15, 15).r, 0);  // nothing outside the 12 x 12 tile
  SDL_FreeSurface(s);
}

TEST(Render, AlphaMultipliesDownTheTreeAndClampsOnlyWhenDrawn) {
  auto root = std::make_shared<Sprite>();
  auto outer = std::make_shared<Sprite>();
  outer->alpha = 0.5;
  auto box = Shape::rect(0, 0, 10, 10, 0xFFFFFF);
  box->alpha = 2;  // stored as is: 0.5 * 2 draws fully opaque
  outer->addChild(box);
  auto half = Shape::rect(10, 0, 10, 10, 0xFFFFFF);
  half->alpha = 1;
  outer->addChild(half);
  root->addChild(outer);
  EXPECT_DOUBLE_EQ(box->alpha, 2);
  SDL_Surface* s = renderToSurface(*root, 20, 10);
  // Clamping the box's own alpha to 1 before multiplying would give 0.5 here, and about 128
  // instead of 255.
  EXPECT_NEAR(pixel(s, 5, 5).r, 255, 1);
  EXPECT_NEAR(pixel(s, 15, 5).r, 128, 2);
  SDL_FreeSurface(s);
}

TEST(Render, RotationTurnsAboutTheOriginAndHiddenNodesDrawNothing) {
  auto root = std::make_shared<Sprite>();
  auto arm = std::make_shared<Sprite>();
  arm->x = 20;
  arm->y = 20;
  arm->rotation = 90;  // a bar pointing right now points down
  arm->addChild(std::make_shared<Bitmap>(solid(15, 3, 255, 255, 255), RectI{0, 0, 15, 3}));
  root->addChild(arm);
  auto hidden = Shape::rect(0, 0, 5, 5, 0xFFFFFF);
  hidden->visible = false;
  root->addChild(hidden);
  SDL_Surface* s = renderToSurface(*root, 40, 40);
  // A quarter turn takes a local point (x, y) to (20 - y, 20 + x), so the 15 x 3 bar covers x 17
  // to 20 and y 20 to 35. Unturned it would cover (30, 21), the point checked next.
  EXPECT_GT(pixel(s, 18, 30).r, 200);  // below the origin, just left of it
  EXPECT_EQ(pixel(s, 30, 21).r, 0);    // nothing to the right any more
  EXPECT_EQ(pixel(s, 2, 2).r, 0);
  SDL_FreeSurface(s);
}
