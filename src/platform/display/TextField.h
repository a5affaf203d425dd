#pragma once
// A text label in the game's pixel font: a field box with 2-px gutters, autosize anchors and
// word wrap; measured at its logical size and drawn at the screen's.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SmallBlocks.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace plat {

enum class TextAlign { Left, Center, Right };
enum class AutoSize { None, Left, Center, Right };

struct TextFormat {
  int size = 12;
  uint32_t color = 0x000000;
  bool bold = false;
  TextAlign align = TextAlign::Left;
  std::string font;  // the name the game gives; every text uses the one pixel font
  bool operator==(const TextFormat&) const = default;
};

class TextField : public DisplayObject {
 public:
  static constexpr double kGutter = 2;

  TextField();

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  // Applies to the whole text and to text set later.
  void setTextFormat(const TextFormat& f);
  void setDefaultTextFormat(const TextFormat& f) { setTextFormat(f); }
  const TextFormat& textFormat() const { return format_; }
  void setTextColor(uint32_t rgb);

  void setAutoSize(AutoSize a);
  AutoSize autoSize() const { return autoSize_; }
  void setMultiline(bool m) { multiline_ = m; relayout(); }
  void setWordWrap(bool w);
  bool wordWrap() const { return wordWrap_; }
  bool selectable = false;
  bool border = false;
  uint32_t borderColor = 0x000000;

  // The field box (before the node's own scale).
  void setFieldWidth(double w);
  void setFieldHeight(double h);
  double fieldWidth() const { return boxW_; }
  double fieldHeight() const { return boxH_; }

  double textWidth() const { return textW_; }
  double textHeight() const { return textH_; }
  int numLines() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& lines() const { return lines_; }

  std::optional<Rect> localBounds() const override { return Rect{0, 0, boxW_, boxH_}; }
  bool isInteractive() const override { return true; }
  bool hitsOwnContent(Point p) const override { return localBounds()->contains(p); }
  void render(RenderTarget& target, const Matrix& m, double alpha,
              const ColorTransform& ct) const override;
  // The field's picture drawn `scale` screen pixels to its pixel, or null when it shows nothing:
  // the box times the scale, rounded up, with rasterMargin() pixels more on each side for glyphs
  // drawn a little larger than their cells. The layout stays that of the logical size.
  ImagePtr rasterAt(double scale) const;
  int rasterMargin() const { return rasterMargin_; }

 private:
  void relayout();
  void splitLines();     // into lines_, at line ends and by word wrap
  void measureLines();   // the text's size, then the box's under autosize
  std::vector<std::string> wrap(const std::string& line, double maxWidth) const;
  double measure(const std::string& s) const;
  void rasterise(double scale) const;

  std::string text_;
  TextFormat format_;
  AutoSize autoSize_ = AutoSize::None;
  bool multiline_ = false;
  bool wordWrap_ = false;
  double boxW_ = 100, boxH_ = 100;
  double textW_ = 0, textH_ = 0;
  std::vector<std::string> lines_;
  std::vector<double, SmallListAllocator<double>> lineWidths_;
  mutable ImagePtr raster_;
  mutable double rasterScale_ = 0;  // screen pixels per field pixel of raster_
  mutable int rasterMargin_ = 0;
  mutable bool dirty_ = true;
};

}  // namespace plat
