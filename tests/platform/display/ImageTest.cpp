// Pictures read from files: their size at once, their pixels only when something needs them, and
// a damaged file refused when it is read, naming it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/headless/HeadlessBackend.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Each test gets an empty-handed start: the directory is made before it and removed with its
// contents after it. The process id in the name keeps test processes running at once out of each
// other's files.
class ImageFiles : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("brakmoor_image_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  // A 5 x 3 picture whose every pixel differs, saved as PNG; returns its path.
  std::string writePicture(const std::string& name) {
    auto img = Image::blank(5, 3);
    auto* px = static_cast<Uint8*>(img->surface()->pixels);
    // Fills all 60 bytes in one run, which relies on rows of exactly 5 * 4 = 20 bytes without
    // padding. Pixel 0 becomes 3, 20, 37, 54 and pixel 1 starts at 71; alpha varies too.
    for (int i = 0; i < 5 * 3 * 4; ++i) px[i] = Uint8(i * 17 + 3);
    std::string path = (dir / name).string();
    EXPECT_EQ(IMG_SavePNG(img->surface(), path.c_str()), 0);
    return path;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before a
    // load reads them.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
};

TEST_F(ImageFiles, APictureKnowsItsSizeAndDecodesOnlyWhenItsPixelsAreNeeded) {
  const std::string path = writePicture("p.png");
  auto img = Image::load(path);
  EXPECT_EQ(img->width(), 5);
  EXPECT_EQ(img->height(), 3);
  EXPECT_FALSE(img->decoded());

  // Drawing it needs the pixels: they are the file's, as SDL decodes it.
  auto bitmap = std::make_shared<Bitmap>(img, RectI{0, 0, 5, 3});
  SDL_Surface* drawn = renderToSurface(*bitmap, 5, 3);
  ASSERT_NE(drawn, nullptr);
  EXPECT_TRUE(img->decoded());
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr);
  // IMG_Load picks the surface format from the file, so both sides are brought to RGBA32 before
  // their bytes are compared.
  SDL_Surface* direct = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(direct, nullptr);
  SDL_Surface* mine = img->surface();
  ASSERT_EQ(mine->format->format, SDL_PIXELFORMAT_RGBA32);
  // Compared row by row over 20 bytes, since the two surfaces may have different pitches.
  for (int y = 0; y < 3; ++y)
    EXPECT_EQ(std::memcmp(static_cast<Uint8*>(mine->pixels) + y * mine->pitch,
                          static_cast<Uint8*>(direct->pixels) + y * direct->pitch, 5 * 4), 0)
        << "row " << y;
  // The surface in `mine` still belongs to the picture, so only the test's own surfaces are freed.
  SDL_FreeSurface(direct);
  SDL_FreeSurface(drawn);
}

TEST_F(ImageFiles, SpareTimeDecodesTheWaitingPicturesOldestFirst) {
  // The waiting list is shared by all pictures; emptying it first makes a.png the next in turn.
  while (Image::decodeNextWaiting()) {
  }
  auto first = Image::load(writePicture("a.png"));
  auto second = Image::load(writePicture("b.png"));
  auto dropped = Image::load(writePicture("c.png"));
  dropped.reset();  // a picture gone before its turn is not waited for
  ASSERT_TRUE(Image::decodeNextWaiting());
  EXPECT_TRUE(first->decoded());
  EXPECT_FALSE(second->decoded());
  ASSERT_TRUE(Image::decodeNextWaiting());
  EXPECT_TRUE(second->decoded());
  EXPECT_FALSE(Image::decodeNextWaiting());
}

TEST_F(ImageFiles, ADamagedOrForeignFileIsRefusedWhenReadNamingIt) {
  const std::string good = read(writePicture("good.png"));
  const size_t data = good.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  std::string flipped = good;
  // The chunk's type takes 4 bytes, so +6 is the third byte of its data: the length still fits,
  // but the checksum no longer does.
  flipped[data + 6] = char(flipped[data + 6] ^ 0x40);
  const size_t end = good.find("IEND");
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "P3\n5 3\n255\n"},
      {"signature only", good.substr(0, 8)},
      {"cut in the data", good.substr(0, data + 10)},
      {"no end", good.substr(0, end - 4)},
      {"a flipped bit in the data", flipped},
      {"no header first", good.substr(0, 8) + good.substr(data - 4)},
  };
  for (const auto& c : cases) {
    const std::string path = (dir / "bad.png").string();
    write(path, c.bytes);
    // Caught by hand because the message must contain the path, and the damage must surface in the
    // load itself, before any pixels are asked for.
    try {
      Image::load(path);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << c.name << ": " << e.what();
    }
  }
  EXPECT_THROW(Image::load(dir.string()), std::runtime_error);
  EXPECT_THROW(Image::load((dir / "absent.png").string()), std::runtime_error);
}

}  // namespace
