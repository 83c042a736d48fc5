// The one drawing surface of the program: editor painting, printing and the
// print preview all draw through it, so tests can check what was drawn.
#pragma once

#include <string>
#include <string_view>

#include "platform/Graphics.h"

namespace velmora {

struct TCanvasFont {
  std::string Name = "Courier New";
  int Size = 10;  // points
  TFontStyles Style = 0;
  // The character set (Windows numbering, 0 ANSI): the code page an 8-bit
  // document is read in under this font. Glyphs come from Unicode either way.
  int Charset = 0;
  friend bool operator==(const TCanvasFont&, const TCanvasFont&) = default;
};

// Cell metrics of the current font, in device units.
struct TFontMetrics {
  int CharWidth = 0;   // advance of one character cell
  int LineHeight = 0;  // ascent + descent
  int Ascent = 0;
  bool FixedPitch = true;
  int Descent = 0;
  int Leading = 0;       // external leading: the font's advice for space between lines
  int AveCharWidth = 0;  // average advance, the cell of a fixed-pitch font
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  virtual void SetFont(const TCanvasFont& font) = 0;
  virtual TFontMetrics Metrics() const = 0;
  // Width of a text in device units as the font renders it (bold glyphs may overhang).
  virtual int TextWidth(std::string_view utf8) const = 0;

  virtual void SetTextColor(TColor color) = 0;
  virtual void SetBrushColor(TColor color) = 0;
  virtual void SetPenColor(TColor color) = 0;

  virtual void FillRect(const TRect& rect) = 0;
  // Lines and frames are one unit wide, but never thinner than one pixel of
  // the output: a page drawn shrunk (the print preview) keeps them visible.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // The outline of a rectangle in the pen colour, one device unit wide, inside the rectangle.
  virtual void FrameRect(const TRect& rect) = 0;
  // Draws the text with its top-left corner at (x, y); every character takes
  // exactly cellAdvance units, whatever the glyph's own width; a cellAdvance of
  // 0 keeps the font's own advances (header lines, captions). The cells are
  // filled with the brush colour first unless transparent is set.
  virtual void TextOut(int x, int y, std::string_view utf8, int cellAdvance,
                       bool transparent = false) = 0;
  // Draws a monochrome bitmap (rows of bits, most significant bit leftmost) in
  // the text colour: used for the program's own small glyphs.
  virtual void DrawBitmap(int x, int y, int width, int height, const unsigned char* bits,
                          TColor color) = 0;
  virtual void SetClipRect(const TRect& rect) = 0;
};

}  // namespace velmora
