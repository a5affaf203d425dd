// One frame of the display list with 300 animated sprites on a 640 x 1136 stage.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/Stage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlRenderTarget.h"

using namespace plat;

namespace {

// The frame steps capture this and raw sprite pointers, so a Scene must stay where it was built: a
// copy's steps would still read the first one's stage.
struct Scene {
  std::shared_ptr<Stage> stage = Stage::create(640, 1136, 60);
  std::shared_ptr<Sprite> main = std::make_shared<Sprite>();
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<Connection> steps;
  std::shared_ptr<Image> sheet = Image::blank(23 * 8, 23);

  Scene() {
    stage->addChild(main);
    for (int i = 0; i < 300; ++i) {
      auto s = std::make_shared<Sprite>();
      auto tile = std::make_shared<Bitmap>(sheet, RectI{0, 0, 23, 23});
      tile->scaleX = tile->scaleY = 3;
      s->addChild(tile);
      auto area = Shape::rect(0, 0, 69, 69, 0, 1);
      area->visible = false;
      s->addChild(area);
      // Integer division gives the row: sprite 299 lands in column 2, row 33, at x = 146, y = 990.
      // Rows are 30 apart and tiles 69 tall, so they overlap.
      s->x = (i % 9) * 69 + 8;
      s->y = (i / 9) * 30;
      main->addChild(s);
      sprites.push_back(s);
      // Each sprite animates its cell and bobs, like the grid's orcs.
      Bitmap* t = tile.get();
      Sprite* sp = s.get();
      steps.push_back(stage->frames().subscribe({sp, "animar"}, [t, sp, i, this] {
        // Adding i staggers the animation: a cell lasts 6 frames, so 50 of the 300 sprites change
        // cell on each frame.
        int f = int((stage->frameCount() + i) / 6 % 8);
        t->setCell({f * 23, 0, 23, 23});
        // Odd and even frames cancel out, so sprites do not drift however many iterations run.
        sp->y += (stage->frameCount() % 2 ? 0.5 : -0.5);
        benchmark::DoNotOptimize(sp->width());
      }));
    }
  }
};

void BM_FrameUpdate(benchmark::State& state) {
  SDL_Init(0);
  Scene scene;
  for (auto _ : state) scene.stage->advanceFrame();
  state.SetLabel("per frame, 300 sprites");
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_FrameUpdateAndSoftwareRender(benchmark::State& state) {
  SDL_Init(0);
  Scene scene;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  SdlRenderTarget target(r);
  for (auto _ : state) {
    scene.stage->advanceFrame();
    target.renderTree(*scene.stage);
    SDL_RenderPresent(r);
  }
  // This comes before SDL_DestroyRenderer, which frees the renderer's textures; the surface goes
  // last because the renderer draws into it.
  Image::releaseRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
  state.SetLabel("per frame, 300 sprites, 640x1136");
}
BENCHMARK(BM_FrameUpdateAndSoftwareRender)->Unit(benchmark::kMicrosecond);

}  // namespace
