#include "platform/display/TextField.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/Fonts.h"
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
  if (f == format_ && laidOut) return;
  format_ = f;
  relayout();
}

void TextField::setTextColor(uint32_t rgb) {
  format_.color = rgb;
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
  relayout();
}

void TextField::setFieldHeight(double h) {
  boxH_ = h;
  dirty_ = true;
}

double TextField::measure(const std::string& s) const {
  double w = 0;
  Fonts& fonts = Fonts::instance();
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
      if (c == '\r' && i + 1 < text_.size() && text_[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!text_.empty()) paragraphs.push_back(cur);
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
  int lh = lines_.empty() ? 0 : Fonts::instance().metrics(format_.size, format_.bold).lineHeight();
  textH_ = double(lh) * lines_.size();

  if (autoSize_ == AutoSize::None) return;
  double newH = textH_ + 2 * kGutter;
  if (!wordWrap_) {
    double newW = textW_ + 2 * kGutter;
    if (autoSize_ == AutoSize::Center) x += (boxW_ - newW) / 2;
    else if (autoSize_ == AutoSize::Right) x += boxW_ - newW;
    boxW_ = newW;
  }
  boxH_ = newH;
}

void TextField::rasterise() const {
  dirty_ = false;
  int w = int(std::ceil(boxW_)), h = int(std::ceil(boxH_));
  if (w <= 0 || h <= 0 || lines_.empty()) {
    raster_.reset();
    return;
  }
  raster_ = Image::blank(w, h);
  SDL_Surface* dst = raster_->surface();
  Fonts& fonts = Fonts::instance();
  int lh = fonts.metrics(format_.size, format_.bold).lineHeight();
  Uint8 r = (format_.color >> 16) & 0xFF, g = (format_.color >> 8) & 0xFF, b = format_.color & 0xFF;
  for (size_t li = 0; li < lines_.size(); ++li) {
    double avail = boxW_ - 2 * kGutter;
    double pen = kGutter;
    if (format_.align == TextAlign::Center) pen += (avail - lineWidths_[li]) / 2;
    else if (format_.align == TextAlign::Right) pen += avail - lineWidths_[li];
    int top = int(kGutter) + int(li) * lh;
    for (uint32_t cp : decodeUtf8(lines_[li])) {
      int oy = 0;
      SDL_Surface* gs = fonts.glyph(cp, format_.size, format_.bold, &oy);
      if (!gs) gs = fonts.glyph(0xFFFD, format_.size, format_.bold, &oy);
      if (gs) {
        SDL_SetSurfaceColorMod(gs, r, g, b);
        SDL_SetSurfaceBlendMode(gs, SDL_BLENDMODE_BLEND);
        SDL_Rect at{int(std::lround(pen)), top + oy, gs->w, gs->h};
        SDL_BlitSurface(gs, nullptr, dst, &at);
      }
      pen += fonts.advance(cp, format_.size, format_.bold);
    }
  }
}

void TextField::render(RenderTarget& target, const Matrix& m, double alpha,
                       const ColorTransform& ct) const {
  if (dirty_) rasterise();
  if (raster_) target.drawImage(*raster_, {0, 0, raster_->width(), raster_->height()}, m, alpha, ct);
  if (border) {
    target.fillRect({0, 0, boxW_, 1}, m, borderColor, alpha, ct);
    target.fillRect({0, boxH_ - 1, boxW_, 1}, m, borderColor, alpha, ct);
    target.fillRect({0, 0, 1, boxH_}, m, borderColor, alpha, ct);
    target.fillRect({boxW_ - 1, 0, 1, boxH_}, m, borderColor, alpha, ct);
  }
}

}  // namespace plat
