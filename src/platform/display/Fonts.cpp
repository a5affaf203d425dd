#include "platform/display/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <tuple>

namespace plat {

namespace {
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
  advances_.clear();
  for (auto& [k, s] : fonts_)
    for (auto* f : s.faces)
      if (f) TTF_CloseFont(f);
  fonts_.clear();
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
  // The first file holds every glyph of the Latin texts: read at start-up, not in the frame that
  // first shows a text.
  fileBytes_.assign(files_.size(), {});
  fileRead_.assign(files_.size(), false);
  fileBytes_[0] = readWhole(files_[0]);
  fileRead_[0] = true;
}

Fonts::Sized& Fonts::sized(int size, bool bold) {
  if (!initialised_) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    initialised_ = true;
  }
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  Sized s;
  s.size = size;
  s.bold = bold;
  s.faces.assign(files_.size(), nullptr);
  s.tried.assign(files_.size(), false);
  Sized& made = fonts_.emplace(key, std::move(s)).first->second;
  for (size_t i = 0; i < files_.size(); ++i)
    if (face(made, i)) return made;
  fonts_.erase(key);
  throw std::runtime_error("No font file could be opened (is the pixel font built?)");
}

_TTF_Font* Fonts::face(Sized& s, size_t file) {
  if (s.tried[file]) return s.faces[file];
  s.tried[file] = true;
  if (fileRead_.size() != files_.size()) {
    fileBytes_.assign(files_.size(), {});
    fileRead_.assign(files_.size(), false);
  }
  if (!fileRead_[file]) {
    fileRead_[file] = true;
    fileBytes_[file] = readWhole(files_[file]);
  }
  const std::string& bytes = fileBytes_[file];
  if (bytes.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, s.size);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    if (s.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  s.faces[file] = font;
  return font;
}

_TTF_Font* Fonts::faceFor(uint32_t cp, int size, bool bold) {
  Sized& s = sized(size, bold);
  for (size_t i = 0; i < s.faces.size(); ++i)
    if (TTF_Font* f = face(s, i); f && TTF_GlyphIsProvided32(f, cp)) return f;
  return nullptr;
}

bool Fonts::hasGlyph(uint32_t cp) { return faceFor(cp, 16, false) != nullptr; }

Fonts::Metrics Fonts::metrics(int size, bool bold) {
  Sized& s = sized(size, bold);
  for (size_t i = 0; i < s.faces.size(); ++i)
    if (TTF_Font* f = face(s, i)) return {TTF_FontAscent(f), -TTF_FontDescent(f)};
  return {};
}

int Fonts::advance(uint32_t cp, int size, bool bold) {
  GlyphKey key{cp, size, bold};
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  int adv = size / 2;
  TTF_Font* f = faceFor(cp, size, bold);
  if (!f) f = faceFor(0xFFFD, size, bold);
  int minx, maxx, miny, maxy, a = 0;
  if (f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &a) == 0) adv = a;
  advances_.emplace(key, adv);
  return adv;
}

SDL_Surface* Fonts::glyph(uint32_t cp, int size, bool bold, int* offsetY) {
  GlyphKey key{cp, size, bold};
  auto it = glyphs_.find(key);
  if (it == glyphs_.end()) {
    TTF_Font* f = faceFor(cp, size, bold);
    SDL_Surface* surf = nullptr;
    int oy = 0;
    if (f) {
      SDL_Color white{255, 255, 255, 255};
      SDL_Surface* g = TTF_RenderGlyph32_Solid(f, cp, white);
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

std::vector<uint32_t> decodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    uint32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 0; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 1; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 2; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= n; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) { out.push_back(0xFFFD); ++i; continue; }
    out.push_back(cp);
    i += n + 1;
  }
  return out;
}

}  // namespace plat
