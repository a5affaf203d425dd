#pragma once
// Reads a font file's own character map and horizontal metrics (the OpenType 'cmap', 'head',
// 'hhea' and 'hmtx' tables) straight from its bytes: a glyph's advance in font units without
// loading the glyph, which costs tens of thousands of instructions through the hinter.
#include <cstdint>
#include <string_view>

namespace plat {

class FontTables {
 public:
  FontTables() = default;
  // The bytes must outlive the tables. Anything unreadable leaves them empty.
  explicit FontTables(std::string_view bytes);

  bool empty() const { return numHMetrics_ == 0 || !cmap_; }
  // The glyph the character map gives for cp (0: none), or -1 when the map cannot be read.
  int64_t glyphIndex(uint32_t cp) const;
  // cp's advance in font units, or -1 when the tables do not say.
  int advanceUnits(uint32_t cp) const;
  // The font units in an em ('head'), or 0 when the tables do not say.
  uint32_t unitsPerEm() const { return unitsPerEm_; }

 private:
  uint32_t u16(size_t at) const;
  uint32_t u32(size_t at) const;
  bool has(size_t at, size_t n) const { return at <= bytes_.size() && n <= bytes_.size() - at; }
  int64_t format4(uint32_t cp) const;
  int64_t format12(uint32_t cp) const;

  std::string_view bytes_;
  size_t cmap_ = 0;  // the chosen Unicode subtable's offset (0: none)
  uint32_t cmapFormat_ = 0;
  size_t hmtx_ = 0;
  uint32_t numHMetrics_ = 0;
  uint32_t numGlyphs_ = 0;
  uint32_t unitsPerEm_ = 0;
};

}  // namespace plat
