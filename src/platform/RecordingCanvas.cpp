/*
 * Records every drawing call as an entry that carries the current font and colours. Colour setters
 * change only that state and add no entry. SetFont both records an entry and becomes the font of
 * the entries after it. Measurements come from the fixed character width and line height passed to
 * the constructor, not from any real font.
 */
#include "platform/RecordingCanvas.h"

namespace velmora {

TRecordingCanvas::TRecordingCanvas(int charWidth, int lineHeight)
    : CharWidth_(charWidth), LineHeight_(lineHeight) {}

void TRecordingCanvas::SetFont(const TCanvasFont& font) {
  Font_ = font;
  TEntry e{TOp::SetFont, {}, {}, clNone, clNone, font, 0, false};
  Entries_.push_back(std::move(e));
}

TFontMetrics TRecordingCanvas::Metrics() const {
  TFontMetrics m;
  m.CharWidth = CharWidth_;
  m.LineHeight = LineHeight_;
  // With a line height of 16, the ascent is 12 and the descent 4.
  m.Ascent = LineHeight_ * 3 / 4;
  m.Descent = LineHeight_ - m.Ascent;
  m.Leading = 0;
  m.AveCharWidth = CharWidth_;
  return m;
}

int TRecordingCanvas::TextWidth(std::string_view utf8) const {
  int chars = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++chars;
  return chars * CharWidth_;
}

void TRecordingCanvas::FillRect(const TRect& rect) {
  // A fill records the brush colour both as its colour and as its background.
  Entries_.push_back({TOp::FillRect, rect, {}, BrushColor_, BrushColor_, Font_, 0, false});
}

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2) {
  Entries_.push_back({TOp::Line, {x1, y1, x2, y2}, {}, PenColor_, clNone, Font_, 0, false});
}

void TRecordingCanvas::FrameRect(const TRect& rect) {
  Entries_.push_back({TOp::Frame, rect, {}, PenColor_, clNone, Font_, 0, false});
}

void TRecordingCanvas::TextOut(int x, int y, std::string_view utf8, int cellAdvance,
                               bool transparent) {
  // The text position goes into both corners of Rect. Transparent text records clNone as its
  // background instead of the brush.
  Entries_.push_back({TOp::TextOut, {x, y, x, y}, std::string(utf8), TextColor_,
                      transparent ? clNone : BrushColor_, Font_, cellAdvance, transparent});
}

void TRecordingCanvas::DrawBitmap(int x, int y, int width, int height, const unsigned char*,
                                  TColor color) {
  // The bitmap's bits are not kept, only the rectangle it covers and its colour.
  Entries_.push_back({TOp::Bitmap, {x, y, x + width, y + height}, {}, color, clNone, Font_, 0,
                      false});
}

void TRecordingCanvas::SetClipRect(const TRect& rect) {
  Entries_.push_back({TOp::Clip, rect, {}, clNone, clNone, Font_, 0, false});
}

std::vector<TRecordingCanvas::TEntry> TRecordingCanvas::EntriesOf(TOp op) const {
  std::vector<TEntry> out;
  for (const auto& e : Entries_)
    if (e.Op == op) out.push_back(e);
  return out;
}

std::string TRecordingCanvas::AllText() const {
  std::string out;
  for (const auto& e : Entries_)
    if (e.Op == TOp::TextOut) out += e.Text;
  return out;
}

}  // namespace velmora
