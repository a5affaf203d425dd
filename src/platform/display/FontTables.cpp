/*
 * Turns a code point into an advance in font units by reading big-endian numbers straight from the
 * font's bytes. The constructor walks the table directory once and stores offsets only after the
 * required tables have passed its checks, so an early return leaves the object empty. A width then
 * takes two steps: glyphIndex searches the chosen map through format12 or format4, and
 * advanceUnits uses the glyph number as an index into the metrics.
 */
#include "platform/display/FontTables.h"

namespace plat {

// A read past the end gives 0, the same as a stored 0, so callers that must tell them apart ask
// has first.
uint32_t FontTables::u16(size_t at) const {
  if (!has(at, 2)) return 0;
  return uint32_t(uint8_t(bytes_[at])) << 8 | uint8_t(bytes_[at + 1]);
}

uint32_t FontTables::u32(size_t at) const { return u16(at) << 16 | u16(at + 2); }

FontTables::FontTables(std::string_view bytes) : bytes_(bytes) {
  if (!has(0, 12)) return;
  size_t cmap = 0, head = 0, hhea = 0, hmtx = 0, hmtxLength = 0, maxp = 0;
  const uint32_t numTables = u16(4);
  for (uint32_t i = 0; i < numTables; ++i) {
    // Records of 16 bytes follow a 12-byte header: record 2 starts at 44.
    const size_t rec = 12 + 16 * size_t(i);
    if (!has(rec, 16)) return;
    const std::string_view tag = bytes_.substr(rec, 4);
    const size_t offset = u32(rec + 8), length = u32(rec + 12);
    // A table that runs past the end is skipped and so counts as absent below.
    if (!has(offset, length)) continue;
    if (tag == "cmap") cmap = offset;
    else if (tag == "hhea" && length >= 36) hhea = offset;
    else if (tag == "hmtx") hmtx = offset, hmtxLength = length;
    else if (tag == "maxp" && length >= 6) maxp = offset;
    else if (tag == "head" && length >= 54) head = offset;
  }
  if (!cmap || !hhea || !hmtx || !maxp) return;
  const uint32_t n = u16(hhea + 34);
  // A full metric takes 4 bytes. Checking all n here lets advanceUnits index up to n - 1 without a
  // check of its own.
  if (n == 0 || size_t(n) * 4 > hmtxLength) return;
  // The Unicode map FreeType picks: a full-range one (format 12) first, then the BMP one.
  size_t full = 0, bmp = 0;
  const uint32_t subtables = u16(cmap + 2);
  for (uint32_t i = 0; i < subtables; ++i) {
    const size_t rec = cmap + 4 + 8 * size_t(i);
    if (!has(rec, 8)) return;
    const uint32_t platform = u16(rec), encoding = u16(rec + 2);
    // Subtable offsets count from the start of cmap, not of the file.
    const size_t at = cmap + u32(rec + 4);
    const uint32_t format = u16(at);
    const bool unicodeFull = (platform == 3 && encoding == 10) || (platform == 0 && (encoding == 4 || encoding == 6));
    const bool unicodeBmp = (platform == 3 && encoding == 1) || (platform == 0 && encoding <= 3);
    if (unicodeFull && format == 12 && !full) full = at;
    else if (unicodeBmp && format == 4 && !bmp) bmp = at;
  }
  cmap_ = full ? full : bmp;
  cmapFormat_ = full ? 12 : 4;
  hmtx_ = hmtx;
  numHMetrics_ = n;
  numGlyphs_ = u16(maxp + 4);
  if (head) unitsPerEm_ = u16(head + 18);
}

int64_t FontTables::format4(uint32_t cp) const {
  if (cp > 0xFFFF) return 0;
  const size_t segX2 = u16(cmap_ + 6);
  // Four parallel arrays of segX2 bytes each, with 2 bytes of padding after the first: for segX2 =
  // 8 they start at 14, 24, 32 and 40.
  const size_t ends = cmap_ + 14, starts = ends + segX2 + 2, deltas = starts + segX2,
               ranges = deltas + segX2;
  if (segX2 == 0 || !has(ranges, segX2)) return -1;
  // The first segment whose end is at or past cp.
  size_t lo = 0, hi = segX2 / 2;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (u16(ends + 2 * mid) < cp) lo = mid + 1;
    else hi = mid;
  }
  if (lo == segX2 / 2) return 0;
  const uint32_t start = u16(starts + 2 * lo);
  // cp lies in the gap before this segment, so it has no glyph.
  if (cp < start) return 0;
  const uint32_t delta = u16(deltas + 2 * lo), range = u16(ranges + 2 * lo);
  // The sum wraps at 16 bits, which lets delta act as a negative: 0x41 + 0xFFE3 gives 0x24.
  if (range == 0) return (cp + delta) & 0xFFFF;
  // The range offset counts from its own slot in the array, hence the slot's position in the sum.
  const size_t at = ranges + 2 * lo + range + 2 * size_t(cp - start);
  if (!has(at, 2)) return -1;
  const uint32_t g = u16(at);
  // Delta must not be added to 0, or a missing glyph would become a real one.
  return g == 0 ? 0 : (g + delta) & 0xFFFF;
}

int64_t FontTables::format12(uint32_t cp) const {
  const size_t groups = cmap_ + 16;
  const size_t n = u32(cmap_ + 12);
  // One check covers all the groups the search may read.
  if (!has(groups, n * 12)) return -1;
  size_t lo = 0, hi = n;
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    if (u32(groups + 12 * mid + 4) < cp) lo = mid + 1;
    else hi = mid;
  }
  if (lo == n || cp < u32(groups + 12 * lo)) return 0;
  // Glyphs run in step with the characters: a group from 0x1F600 at glyph 500 gives 503 for
  // 0x1F603.
  return int64_t(u32(groups + 12 * lo + 8)) + (cp - u32(groups + 12 * lo));
}

int64_t FontTables::glyphIndex(uint32_t cp) const {
  if (!cmap_) return -1;
  return cmapFormat_ == 12 ? format12(cp) : format4(cp);
}

int FontTables::advanceUnits(uint32_t cp) const {
  if (empty()) return -1;
  const int64_t g = glyphIndex(cp);
  // A glyph the font does not hold: FreeType draws the missing-glyph box, left to it.
  if (g < 0 || g >= int64_t(numGlyphs_)) return -1;
  // Glyphs past the last full metric share its advance.
  const size_t i = size_t(g) < numHMetrics_ ? size_t(g) : numHMetrics_ - 1;
  return int(u16(hmtx_ + 4 * i));
}

}  // namespace plat
