#include "platform/display/TextField.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/Fonts.h"
#include "platform/display/GlyphRaster.h"
#include "platform/display/RenderTarget.h"

namespace plat {

namespace {

// Lines may break between ideographs, kana and Hangul syllables as well as at blanks.
bool breaksAround(uint32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Characters a line may not begin with: closing marks and stops, the long-vowel mark and small
// kana stay with the character before them.
bool neverStartsALine(uint32_t cp) {
  static constexpr uint32_t kMarks[] = {
      '!', ')', ',', '.', ':', ';', '?', 0x2026, 0x3001, 0x3002, 0x3009, 0x300B, 0x300D, 0x300F, 0x3011,
      0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x309B, 0x309C,
      0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6,
      0x30FB, 0x30FC, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F};
  for (uint32_t m : kMarks)
    if (cp == m) return true;
  return false;
}

// Encodes the half-open range from..to. U+00E9 takes the two-byte branch and gives C3 A9.
std::string encodeUtf8(const std::vector<uint32_t>& cps, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to; ++i) {
    uint32_t c = cps[i];
    if (c < 0x80) {
      s += char(c);
    } else if (c < 0x800) {
      s += char(0xC0 | (c >> 6));
      s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      s += char(0xE0 | (c >> 12));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    } else {
      s += char(0xF0 | (c >> 18));
      s += char(0x80 | ((c >> 12) & 0x3F));
      s += char(0x80 | ((c >> 6) & 0x3F));
      s += char(0x80 | (c & 0x3F));
    }
  }
  return s;
}

}  // namespace

TextField::TextField() { relayout(); }

void TextField::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  relayout();
}

void TextField::setTextFormat(const TextFormat& f) {
  // The HUD's counters and aims set their format with their text every frame: when nothing would
  // change, the layout and the picture stay as they are.
  const bool laidOut = autoSize_ == AutoSize::None ||
                       (boxH_ == textH_ + 2 * kGutter && (wordWrap_ || boxW_ == textW_ + 2 * kGutter));
  // An equal format is not enough to return: setFieldHeight may have changed an auto-sized box
  // since, and relayout must then fit it again.
  if (f == format_ && laidOut) return;
  format_ = f;
  relayout();
}

void TextField::setTextColor(uint32_t rgb) {
  format_.color = rgb;
  // Colour changes no advance, so the lines and widths stand.
  dirty_ = true;
}

void TextField::setAutoSize(AutoSize a) {
  autoSize_ = a;
  relayout();
}

void TextField::setWordWrap(bool w) {
  wordWrap_ = w;
  relayout();
}

void TextField::setFieldWidth(double w) {
  boxW_ = w;
  // With auto-size on and no word wrap, this replaces the width just set by the text's own, and
  // may move x.
  relayout();
}

void TextField::setFieldHeight(double h) {
  boxH_ = h;
  dirty_ = true;
}

double TextField::measure(const std::string& s) const {
  double w = 0;
  Fonts& fonts = Fonts::instance();
  // A plain sum of advances, the same steps rasterise moves its pen by, so alignment matches what
  // is drawn.
  forEachCodepoint(s, [&](uint32_t cp) { w += fonts.advance(cp, format_.size, format_.bold); });
  return w;
}

std::vector<std::string> TextField::wrap(const std::string& line, double maxWidth) const {
  std::vector<uint32_t> cps = decodeUtf8(line);
  std::vector<std::string> out;
  size_t start = 0;
  while (start < cps.size()) {
    double w = 0;
    size_t i = start, lastBreak = std::string::npos;
    for (; i < cps.size(); ++i) {
      double adv = Fonts::instance().advance(cps[i], format_.size, format_.bold);
      // A blank that reaches past the edge ends the line there rather than pushing the word
      // before it onto the next.
      if (w + adv > maxWidth && i > start && cps[i] != ' ') break;
      w += adv;
      if (cps[i] == ' ') {
        lastBreak = i + 1;
      } else if (i + 1 < cps.size() && !neverStartsALine(cps[i + 1]) &&
                 (breaksAround(cps[i]) || breaksAround(cps[i + 1]))) {
        lastBreak = i + 1;
      }
    }
    if (i >= cps.size()) {
      out.push_back(encodeUtf8(cps, start, cps.size()));
      break;
    }
    size_t cut = (lastBreak != std::string::npos && lastBreak > start) ? lastBreak : i;
    std::string piece = encodeUtf8(cps, start, cut);
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    out.push_back(piece);
    start = cut;
    while (start < cps.size() && cps[start] == ' ') ++start;
  }
  if (cps.empty()) out.push_back("");
  return out;
}

void TextField::relayout() {
  dirty_ = true;
  lines_.clear();
  lineWidths_.clear();
  if (!wordWrap_ && text_.find_first_of("\r\n") == std::string::npos) {
    // One line as it stands (every counter and label of the HUD).
    if (!text_.empty()) lines_.push_back(text_);
  } else {
    splitLines();
  }
  measureLines();
}

void TextField::splitLines() {
  // Paragraphs end at LF, CR LF or a lone CR.
  std::vector<std::string> paragraphs;
  std::string cur;
  for (size_t i = 0; i < text_.size(); ++i) {
    char c = text_[i];
    if (c == '\r' || c == '\n') {
      paragraphs.push_back(cur);
      cur.clear();
      // Takes CR LF as one break; the LF would otherwise add an empty paragraph.
      if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  // The last piece is kept even when empty: "a" with a line break after it makes two lines.
  if (!text_.empty()) paragraphs.push_back(cur);
  // May be negative in a narrow box; wrap then places one character a line.
  double maxW = boxW_ - 2 * kGutter;
  for (auto& p : paragraphs) {
    if (wordWrap_) {
      for (auto& l : wrap(p, maxW)) lines_.push_back(l);
    } else {
      lines_.push_back(p);
    }
  }
}

void TextField::measureLines() {
  textW_ = 0;
  for (auto& l : lines_) {
    double w = measure(l);
    lineWidths_.push_back(w);
    textW_ = std::max(textW_, w);
  }
  // With no lines, Fonts is not asked for metrics, which would throw if no font file opens.
  int lh = lines_.empty() ? 0 : Fonts::instance().metrics(format_.size, format_.bold).lineHeight();
  textH_ = double(lh) * lines_.size();

  if (autoSize_ == AutoSize::None) return;
  double newH = textH_ + 2 * kGutter;
  if (!wordWrap_) {
    double newW = textW_ + 2 * kGutter;
    // Keeps the centre or right edge in place, so it needs the old boxW_: shrinking from 100 to 60
    // moves x by 20 for Center, 40 for Right.
    if (autoSize_ == AutoSize::Center) x += (boxW_ - newW) / 2;
    else if (autoSize_ == AutoSize::Right) x += boxW_ - newW;
    boxW_ = newW;
  }
  boxH_ = newH;
}

void TextField::rasterise(double scale) const {
  dirty_ = false;
  rasterScale_ = scale;
  const int boxW = int(std::ceil(boxW_ * scale - 1e-9)), boxH = int(std::ceil(boxH_ * scale - 1e-9));
  if (boxW <= 0 || boxH <= 0 || lines_.empty()) {
    raster_.reset();
    return;
  }
  const double em = format_.size * scale;
  const int pad = rasterMargin_ = int(std::ceil(em / 10)) + 1;
  const int w = boxW + 2 * pad, h = boxH + 2 * pad;
  raster_ = Image::blank(w, h);
  SDL_Surface* dst = raster_->surface();
  Fonts& fonts = Fonts::instance();
  const Fonts::Metrics metrics = fonts.metrics(format_.size, format_.bold);
  const int lh = metrics.lineHeight();
  // Where the em's middle sits below the line's top: a glyph drawn larger or smaller than the
  // exact scale grows or shrinks about it.
  const double middle = (metrics.ascent - format_.size * 6.0 / kGlyphGrid) * scale;
  const Uint8 r = (format_.color >> 16) & 0xFF, g = (format_.color >> 8) & 0xFF, b = format_.color & 0xFF;
  SDL_LockSurface(dst);
  auto* px = static_cast<Uint8*>(dst->pixels);
  for (size_t li = 0; li < lines_.size(); ++li) {
    double avail = boxW_ - 2 * kGutter;
    double pen = kGutter;
    if (format_.align == TextAlign::Center) pen += (avail - lineWidths_[li]) / 2;
    else if (format_.align == TextAlign::Right) pen += avail - lineWidths_[li];
    const double top = (kGutter + double(li) * lh) * scale;
    for (uint32_t cp : decodeUtf8(lines_[li])) {
      const int advance = fonts.advance(cp, format_.size, format_.bold);
      const double k = gridScaleFor(em, scriptOf(cp));
      const double gridW = fonts.gridGlyph(cp, format_.bold).w;
      const GlyphMask& m = fonts.screenGlyph(cp, format_.bold, em);
      // Centred on its cell (the logical advance), on whole screen pixels.
      const int x0 = pad + int(std::lround(pen * scale + (advance * scale - gridW * k) / 2));
      const int y0 = pad + int(std::lround(top + middle - k * kGlyphGrid / 2));
      for (int gy = std::max(0, -y0); gy < m.h && y0 + gy < h; ++gy) {
        Uint8* row = px + (y0 + gy) * dst->pitch;
        for (int gx = std::max(0, -x0); gx < m.w && x0 + gx < w; ++gx) {
          const unsigned c = m.at(gx, gy);
          if (!c) continue;
          Uint8* p = row + (x0 + gx) * 4;
          p[0] = r;
          p[1] = g;
          p[2] = b;
          p[3] = Uint8(c + p[3] * (255 - c) / 255);
        }
      }
      pen += advance;
    }
  }
  SDL_UnlockSurface(dst);
}

ImagePtr TextField::rasterAt(double scale) const {
  if (dirty_ || scale != rasterScale_) rasterise(scale);
  return raster_;
}

void TextField::render(RenderTarget& target, const Matrix& m, double alpha,
                       const ColorTransform& ct) const {
  // Screen pixels per field pixel; the picture is drawn at that resolution and placed unscaled.
  const double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
  if (scale > 0)
    if (ImagePtr raster = rasterAt(scale)) {
      const double pad = rasterMargin_;
      Matrix unscaled = m * Matrix{1 / scale, 0, 0, 1 / scale, -pad / scale, -pad / scale};
      // Upright text lands on whole pixels, so no pixel of it is resampled.
      if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        unscaled.tx = std::round(m.tx) - pad;
        unscaled.ty = std::round(m.ty) - pad;
      }
      target.drawImage(*raster, {0, 0, raster->width(), raster->height()}, unscaled, alpha, ct);
    }
  if (border) {
    target.fillRect({0, 0, boxW_, 1}, m, borderColor, alpha, ct);
    target.fillRect({0, boxH_ - 1, boxW_, 1}, m, borderColor, alpha, ct);
    target.fillRect({0, 0, 1, boxH_}, m, borderColor, alpha, ct);
    target.fillRect({boxW_ - 1, 0, 1, boxH_}, m, borderColor, alpha, ct);
  }
}

}  // namespace plat
