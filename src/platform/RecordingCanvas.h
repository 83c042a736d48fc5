// A canvas that records every call instead of drawing; tests assert on the record.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace velmora {

class TRecordingCanvas : public TCanvas {
 public:
  enum class TOp { SetFont, FillRect, Line, Frame, TextOut, Bitmap, Clip };
  struct TEntry {
    TOp Op;
    TRect Rect;  // FillRect, Frame, Clip; x/y in Left/Top for TextOut, Bitmap and Line
    std::string Text;
    TColor Color = clNone;       // text colour (TextOut, Bitmap), brush (FillRect) or pen (Line, Frame)
    TColor Background = clNone;  // brush colour behind text
    TCanvasFont Font;
    int CellAdvance = 0;
    bool Transparent = false;
  };

  explicit TRecordingCanvas(int charWidth = 8, int lineHeight = 16);

  void SetFont(const TCanvasFont& font) override;
  TFontMetrics Metrics() const override;
  int TextWidth(std::string_view utf8) const override;
  void SetTextColor(TColor color) override { TextColor_ = color; }
  void SetBrushColor(TColor color) override { BrushColor_ = color; }
  void SetPenColor(TColor color) override { PenColor_ = color; }
  void FillRect(const TRect& rect) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void FrameRect(const TRect& rect) override;
  void TextOut(int x, int y, std::string_view utf8, int cellAdvance, bool transparent) override;
  void DrawBitmap(int x, int y, int width, int height, const unsigned char* bits,
                  TColor color) override;
  void SetClipRect(const TRect& rect) override;

  const std::vector<TEntry>& Entries() const { return Entries_; }
  std::vector<TEntry> EntriesOf(TOp op) const;
  // All text drawn, in drawing order, concatenated.
  std::string AllText() const;
  void Reset() { Entries_.clear(); }

 private:
  std::vector<TEntry> Entries_;
  TCanvasFont Font_;
  TColor TextColor_ = clBlack;
  TColor BrushColor_ = clWhite;
  TColor PenColor_ = clBlack;
  int CharWidth_;
  int LineHeight_;
};

}  // namespace velmora
