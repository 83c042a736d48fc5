// What an editor needs from the window that shows it. The Qt widget
// implements it; tests use a headless fake with fixed cell metrics.
#pragma once

#include <cstdint>

#include <string>

#include "platform/Canvas.h"
#include "platform/Graphics.h"

namespace velmora {

enum class TCodeScrollBar { Horizontal, Vertical };

struct TCodeScrollInfo {
  int Min = 0;
  int Max = 0;
  int Page = 0;
  int Pos = 0;
  bool Visible = true;
  friend bool operator==(const TCodeScrollInfo&, const TCodeScrollInfo&) = default;
};

class TCodeEditorHost {
 public:
  virtual ~TCodeEditorHost() = default;

  // Client area in pixels (gutter and text, without the scroll bars).
  virtual TRect ClientRect() const = 0;
  // Cell metrics of a font as the screen renders it.
  virtual TFontMetrics MeasureFont(const TCanvasFont& font) const = 0;
  virtual void Invalidate(const TRect& rect) = 0;
  // Moves the pixels of the text area by dy (positive: content moves down);
  // a host may simply repaint instead.
  virtual void ScrollContent(int dy) = 0;
  // Paints pending invalid areas now.
  virtual void UpdateNow() = 0;
  virtual void SetScrollInfo(TCodeScrollBar bar, const TCodeScrollInfo& info) = 0;
  // Places the caret rectangle; visible false hides it.
  virtual void PlaceCaret(const TRect& caret, bool visible) = 0;
  virtual bool Focused() const = 0;
  virtual void SetFocus() = 0;
  virtual void SetMouseCapture(bool capture) = 0;
  virtual void SetAutoScrollTimer(bool running) = 0;
  // The system's minimum pointer movement that starts a drag.
  virtual int DragDistance() const { return 4; }
  // Lines scrolled per wheel notch.
  virtual int WheelScrollLines() const { return 3; }
  // The editor has work to finish in small steps when the window is idle
  // (the highlighter states of lines not painted yet).
  virtual void RequestBackgroundWork() {}
  // Caret, selection or modified state changed (after any repaint hold).
  virtual void StatusChanged(std::uint16_t /*changes*/) {}
};

}  // namespace velmora
