#include "platform/display/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <utility>

#include "platform/FastPaths.h"
#include <tuple>

namespace plat {

namespace {
constexpr int kTamanoAlAbrir = 16;
// The text sizes whose metrics and Latin widths are ready from start-up.
constexpr std::pair<int, int> kTamanosHabituales{8, 48};

std::string readWhole(const std::string& path) {
  std::string bytes;
  if (SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb")) {
    const Sint64 n = SDL_RWsize(in);
    if (n > 0) {
      bytes.resize(size_t(n));
      if (SDL_RWread(in, bytes.data(), 1, size_t(n)) != size_t(n)) bytes.clear();
    }
    SDL_RWclose(in);
  }
  return bytes;
}
}  // namespace

Fonts& Fonts::instance() {
  static Fonts f;
  return f;
}

Fonts::~Fonts() { shutdown(); }

void Fonts::shutdown() {
  for (auto& [k, g] : glyphs_) SDL_FreeSurface(g.surface);
  glyphs_.clear();
  gridGlyphs_.clear();
  screenGlyphs_.clear();
  advancePages_.clear();
  lastPage_ = nullptr;
  sourcePages_.clear();
  widthAdvances_.clear();
  metrics_.clear();
  for (Face& f : faces_)
    if (f.font) TTF_CloseFont(f.font);
  faces_.clear();
  anyFace_ = false;
  tables_.clear();
  fileBytes_.clear();
  fileRead_.clear();
  if (initialised_) {
    TTF_Quit();
    initialised_ = false;
  }
}

void Fonts::setFontFiles(std::vector<std::string> files) {
  shutdown();
  files_ = std::move(files);
}

void Fonts::useGameFonts(const std::string& assetDir) {
  setFontFiles({
      assetDir + "/fonts/unifont.otf",
      assetDir + "/fonts/unifont_upper.otf",
      "/usr/share/fonts/opentype/unifont/unifont.otf",
      "/usr/share/fonts/opentype/unifont/unifont_upper.otf",
  });
  // The first file holds every glyph of the Latin texts: read and parsed at start-up, not in the
  // frame that first shows a text.
  init();
  if (!opened(0) || !fastPathsEnabled()) return;
  // Where each printable Latin character comes from and its width in font units, the line
  // metrics of the sizes texts use (each new size resizes the face) and their ASCII widths,
  // looked up once here: the first text to show one would otherwise pay for it in its frame.
  // The face goes back to the size it was opened at.
  for (uint32_t cp = 0xA0; cp <= 0xFF; ++cp) source(cp);
  for (int size = kTamanosHabituales.first; size <= kTamanosHabituales.second; ++size) {
    metrics(size, false);
    for (uint32_t cp = 0x20; cp < 0x7F; ++cp) advance(cp, size, false);
  }
  at(0, kTamanoAlAbrir, false);
}

void Fonts::init() {
  if (!initialised_) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    initialised_ = true;
  }
  if (faces_.size() != files_.size()) {
    faces_.assign(files_.size(), {});
    fileBytes_.assign(files_.size(), {});
    fileRead_.assign(files_.size(), false);
    tables_.assign(files_.size(), {});
  }
}

void Fonts::requireAFace() {
  init();
  if (anyFace_) return;
  for (size_t i = 0; i < files_.size(); ++i)
    if (opened(i)) return;
  throw std::runtime_error("No font file could be opened (is the pixel font built?)");
}

_TTF_Font* Fonts::opened(size_t file) {
  Face& f = faces_[file];
  if (f.tried) return f.font;
  f.tried = true;
  if (!fileRead_[file]) {
    fileRead_[file] = true;
    fileBytes_[file] = readWhole(files_[file]);
  }
  const std::string& bytes = fileBytes_[file];
  if (bytes.empty()) return nullptr;
  f.size = kTamanoAlAbrir;
  f.font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, f.size);
  if (f.font) {
    TTF_SetFontHinting(f.font, TTF_HINTING_MONO);
    anyFace_ = true;
    tables_[file] = FontTables(bytes);
  }
  return f.font;
}

_TTF_Font* Fonts::at(size_t file, int size, bool bold) {
  Face& f = faces_[file];
  if (!opened(file)) return nullptr;
  // Both drop SDL_ttf's own glyph cache; the pictures and advances are cached here by size.
  if (f.size != size && TTF_SetFontSize(f.font, size) == 0) f.size = size;
  if (f.bold != bold) {
    TTF_SetFontStyle(f.font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    f.bold = bold;
  }
  return f.font;
}

size_t Fonts::fileFor(uint32_t cp) {
  requireAFace();
  for (size_t i = 0; i < files_.size(); ++i)
    if (TTF_Font* f = opened(i); f && TTF_GlyphIsProvided32(f, cp)) return i;
  return files_.size();
}

bool Fonts::hasGlyph(uint32_t cp) { return fileFor(cp) < files_.size(); }

Fonts::Metrics Fonts::metrics(int size, bool bold) {
  requireAFace();
  auto key = std::make_pair(size, bold);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  Metrics m;
  for (size_t i = 0; i < files_.size(); ++i)
    if (TTF_Font* f = at(i, size, bold)) {
      m = {TTF_FontAscent(f), -TTF_FontDescent(f)};
      break;
    }
  metrics_.emplace(key, m);
  return m;
}

int Fonts::advance(uint32_t cp, int size, bool bold) {
  const uint64_t key = pageKey(cp, size, bold);
  AdvancePage* page = lastPage_;
  if (!page || key != lastPageKey_) {
    auto& slot = advancePages_[key];
    if (!slot) {
      slot = std::make_unique<AdvancePage>();
      slot->fill(-1);
    }
    page = lastPage_ = slot.get();
    lastPageKey_ = key;
  }
  int& adv = (*page)[cp & 0xFF];
  if (adv < 0) adv = measureAdvance(cp, size, bold);
  return adv;
}

Fonts::Source& Fonts::source(uint32_t cp) {
  auto& page = sourcePages_[cp >> 8];
  if (!page) page = std::make_unique<SourcePage>();
  Source& s = (*page)[cp & 0xFF];
  if (s.file < 0) {
    const size_t file = fileFor(cp);
    s.file = int(file);
    s.units = file < files_.size() ? tables_[file].advanceUnits(cp) : -1;
  }
  return s;
}

int Fonts::measureAdvance(uint32_t cp, int size, bool bold) {
  const Source& src = source(cp);
  size_t file = size_t(src.file);
  int* width = nullptr;
  if (file < files_.size() && fastPathsEnabled())
    if (const int units = src.units; units >= 0) {
      auto [it, added] = widthAdvances_.try_emplace({file, units, size, bold}, 0);
      if (!added) return it->second;
      // A width that scales to whole pixels takes no rounding, so no hinting can change it: it
      // needs no glyph loaded at a size not loaded before (tens of thousands of instructions).
      // Bold widens glyphs by its own rule, left to the hinter.
      const uint64_t em = tables_[file].unitsPerEm(), scaled = uint64_t(units) * uint64_t(size);
      if (!bold && size > 0 && em > 0 && scaled % em == 0) return it->second = int(scaled / em);
      width = &it->second;
    }
  int adv = size / 2;
  if (file == files_.size()) file = fileFor(0xFFFD);
  int minx, maxx, miny, maxy, a = 0;
  if (file < files_.size() &&
      TTF_GlyphMetrics32(at(file, size, bold), cp, &minx, &maxx, &miny, &maxy, &a) == 0)
    adv = a;
  if (width) *width = adv;
  return adv;
}

SDL_Surface* Fonts::glyph(uint32_t cp, int size, bool bold, int* offsetY) {
  GlyphKey key{cp, size, bold};
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    size_t file = fileFor(cp);
    SDL_Surface* surf = nullptr;
    int oy = 0;
    if (file < files_.size()) {
      SDL_Color white{255, 255, 255, 255};
      SDL_Surface* g = TTF_RenderGlyph32_Solid(at(file, size, bold), cp, white);
      if (g) {
        surf = SDL_ConvertSurfaceFormat(g, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(g);
      }
    }
    it = glyphs_.emplace(key, Glyph{surf, oy}).first;
  }
  if (offsetY) *offsetY = it->second.offsetY;
  return it->second.surface;
}

const GlyphMask& Fonts::gridGlyph(uint32_t cp, bool bold) {
  const uint64_t key = uint64_t(cp) << 1 | uint64_t(bold);
  if (auto it = gridGlyphs_.find(key); it != gridGlyphs_.end()) return it->second;
  GlyphMask m;
  if (bold) {
    m = emboldened(gridGlyph(cp, false));
  } else {
    SDL_Surface* s = glyph(cp, kGlyphGrid, false, nullptr);
    if (!s && hasGlyph(0xFFFD)) s = glyph(0xFFFD, kGlyphGrid, false, nullptr);
    if (s) {
      m.w = s->w;
      m.h = s->h;
      m.a.resize(size_t(m.w) * size_t(m.h));
      SDL_LockSurface(s);
      for (int y = 0; y < m.h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < m.w; ++x) m.a[size_t(y) * size_t(m.w) + size_t(x)] = row[x * 4 + 3] >= 128 ? 255 : 0;
      }
      SDL_UnlockSurface(s);
    }
  }
  return gridGlyphs_.emplace(key, std::move(m)).first->second;
}

const GlyphMask& Fonts::screenGlyph(uint32_t cp, bool bold, double emPixels) {
  const double scale = gridScaleFor(emPixels, scriptOf(cp));
  const auto key = std::make_tuple(cp, bold, scale);
  if (auto it = screenGlyphs_.find(key); it != screenGlyphs_.end()) return it->second;
  if (screenGlyphs_.size() >= 8192) screenGlyphs_.clear();
  return screenGlyphs_.emplace(key, scaleGlyph(gridGlyph(cp, bold), scale)).first->second;
}

std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  forEachCodepoint(s, [&](uint32_t cp) { out.push_back(cp); });
  return out;
}

}  // namespace plat
