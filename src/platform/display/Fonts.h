#pragma once
// The game's pixel font at any size, with per-glyph fallback across the font files so that Latin,
// CJK, Hangul and symbols all come from one look.
#include <cstdint>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/display/FontTables.h"
#include "platform/display/GlyphRaster.h"

struct _TTF_Font;
struct SDL_Surface;

namespace plat {

class Fonts {
 public:
  static Fonts& instance();
  // Font files tried in order for each glyph. Set before the first text is measured.
  void setFontFiles(std::vector<std::string> files);
  const std::vector<std::string>& fontFiles() const { return files_; }
  // The game's font files: the built copies in the asset folder, then the system's.
  void useGameFonts(const std::string& assetDir);

  struct Metrics {
    int ascent = 0, descent = 0;  // descent positive, below the baseline
    int lineHeight() const { return ascent + descent; }
  };
  Metrics metrics(int size, bool bold);
  int advance(uint32_t codepoint, int size, bool bold);
  bool hasGlyph(uint32_t codepoint);
  // A white glyph picture (owned by the cache), or null for a glyph no font has.
  SDL_Surface* glyph(uint32_t codepoint, int size, bool bold, int* offsetY);
  // The glyph on the font's 16-pixel grid (U+FFFD's for a glyph no font has; empty when neither
  // is there), and drawn for an em of `emPixels` screen pixels (see GlyphRaster.h).
  const GlyphMask& gridGlyph(uint32_t codepoint, bool bold);
  const GlyphMask& screenGlyph(uint32_t codepoint, bool bold, double emPixels);

  void shutdown();
  ~Fonts();

 private:
  // One face per font file for the run, opened when a glyph is first looked for in that file (most
  // texts need only the first) and set to each text's size and weight when used: parsing a face
  // costs a frame's time, setting its size does not. Null when the file failed to open.
  struct Face {
    _TTF_Font* font = nullptr;
    bool tried = false;
    int size = 0;
    bool bold = false;
  };
  void init();
  void requireAFace();
  _TTF_Font* opened(size_t file);
  _TTF_Font* at(size_t file, int size, bool bold);
  // The first file with the glyph, or files_.size() when none has it.
  size_t fileFor(uint32_t cp);
  std::vector<std::string> files_;
  std::vector<std::string> fileBytes_;  // each file read once; a face parses from memory
  std::vector<bool> fileRead_;
  std::vector<FontTables> tables_;  // over fileBytes_, read with the face
  std::vector<Face> faces_;
  bool anyFace_ = false;
  std::map<std::pair<int, bool>, Metrics> metrics_;

  struct GlyphKey {
    uint32_t cp;
    int size;
    bool bold;
    bool operator<(const GlyphKey& o) const {
      return std::tie(cp, size, bold) < std::tie(o.cp, o.size, o.bold);
    }
  };
  struct Glyph {
    SDL_Surface* surface;
    int offsetY;
  };
  std::map<GlyphKey, Glyph> glyphs_;
  std::unordered_map<uint64_t, GlyphMask> gridGlyphs_;  // by code point and weight
  // By code point, weight and grid scale; emptied when it grows past a bound, as texts zooming
  // through many scales would fill it.
  std::map<std::tuple<uint32_t, bool, double>, GlyphMask> screenGlyphs_;
  // Advances by glyph, in pages of 256 characters of one size and weight (-1: not known yet): text
  // is measured on every change, and SDL_ttf looks each one up anew. The last page used is kept
  // at hand, as a text's characters mostly share one.
  using AdvancePage = std::array<int, 256>;
  static uint64_t pageKey(uint32_t cp, int size, bool bold) {
    return uint64_t(cp >> 8) << 33 | uint64_t(uint32_t(size)) << 1 | uint64_t(bold);
  }
  std::unordered_map<uint64_t, std::unique_ptr<AdvancePage>> advancePages_;
  uint64_t lastPageKey_ = 0;
  AdvancePage* lastPage_ = nullptr;
  int measureAdvance(uint32_t cp, int size, bool bold);
  // A character's file and its width in that file's units are the same at every size: looked up
  // once, in pages of 256 characters (file -1: not looked up yet).
  struct Source {
    int file = -1;
    int units = -1;
  };
  using SourcePage = std::array<Source, 256>;
  std::unordered_map<uint32_t, std::unique_ptr<SourcePage>> sourcePages_;
  Source& source(uint32_t cp);
  // A glyph's advance in pixels follows from its advance in font units, the size and the weight:
  // measured once on the first glyph of each width (the pixel font has two), the hinter loads no
  // other glyph to measure it. Keyed by file, units, size, weight.
  std::map<std::tuple<size_t, int, int, bool>, int> widthAdvances_;
  bool initialised_ = false;
};

// Calls f with each code point of UTF-8 text; malformed bytes give U+FFFD.
template <class F>
void forEachCodepoint(std::string_view s, F&& f) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    int n;
    if (c < 0x80) { cp = c; n = 0; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 1; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 2; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 3; }
    else { f(uint32_t(0xFFFD)); ++i; continue; }
    bool ok = true;
    for (int k = 1; k <= n; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok) { f(uint32_t(0xFFFD)); ++i; continue; }
    f(cp);
    i += n + 1;
  }
}

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& s);

}  // namespace plat
