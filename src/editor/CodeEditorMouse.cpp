// Mouse, wheel and scroll-bar input of the editor, with auto-scrolling while
// a selection is dragged outside the text.
#include <algorithm>

#include "editor/CodeEditor.h"

namespace velmora {

// False in the gutter or without a selection; otherwise the pixel is mapped to a text position and
// tested against the selection.
bool TCustomCodeEditor::MouseOverSelection(int x, int y) const {
  if (!HasSelection() || x < GutterWidth_) return false;
  return IsInSelection(PointToPos(x, y));
}

// A left press flagged as a double click does nothing here: DoubleClick selects the word and sets
// DoubleClicked_, which the later move and release check.
void TCustomCodeEditor::MouseDown(TMouseButton button, TShiftState shift, int x, int y,
                                  bool doubleClick) {
  // The selection stays for the context menu.
  if (button == TMouseButton::mbRight && HasSelection()) return;
  if (button == TMouseButton::mbLeft && doubleClick) return;
  TRepaintHold hold(*this);
  if (button == TMouseButton::mbLeft) MouseDownPoint_ = {x, y};
  bool wasSelected = HasSelection();
  // Taken before the caret moves, so it reflects the selection as it stood at the press.
  bool insideSelection = wasSelected && MouseOverSelection(x, y);
  // The right button opens the context menu where the caret is; it never moves it.
  if (button == TMouseButton::mbRight) {
    if (Host_) Host_->SetFocus();
    return;
  }
  MoveCaret(PointToPos(x, y));
  PreferredCol_ = CaretX_;
  if (button == TMouseButton::mbLeft) {
    MouseCaptured_ = true;
    if (Host_) Host_->SetMouseCapture(true);
    // A press inside a normal-mode selection with drag-and-drop editing keeps the selection and
    // arms WaitForDrag_. MouseMove starts a drag once the pointer travels DragDistance pixels. If
    // it never does, MouseUp collapses the selection at the release point.
    if (wasSelected && (Options_ & eoDragDropEditing) && x >= GutterWidth_ &&
        SelectionMode_ == smNormal && insideSelection) {
      WaitForDrag_ = true;
    } else if (!DoubleClicked_) {
      // Shift extends the selection from its anchor; otherwise the anchor moves to the caret. With
      // eoAltSetsColumnMode, Alt then picks column mode, except in line mode.
      if (shift & ssShift) {
        SetSelActive(CaretPos());
      } else {
        SetSelAnchor(CaretPos());
        if ((Options_ & eoAltSetsColumnMode) && SelectionMode_ != smLine)
          SetSelectionMode((shift & ssAlt) ? smColumn : smNormal);
      }
    }
    // MouseUp reports a gutter click only if this press and the left-button release both fall in
    // the gutter.
    GutterPressed_ = x < GutterWidth_;
  } else if (!(shift & ssShift)) {
    SetSelAnchor(CaretPos());
  }
  if (Host_) Host_->SetFocus();
}

void TCustomCodeEditor::MouseMove(TShiftState shift, int x, int y) {
  (void)shift;
  LastMousePoint_ = {x, y};
  if (!MouseCaptured_) return;
  // Example: with a distance of 4, a press at (100,50) and a move to (103,54) has dy 4, so the
  // drag starts. Clearing WaitForDrag_ keeps MouseUp from collapsing the selection.
  if (WaitForDrag_) {
    int distance = Host_ ? Host_->DragDistance() : 4;
    if (std::abs(x - MouseDownPoint_.X) >= distance || std::abs(y - MouseDownPoint_.Y) >= distance) {
      WaitForDrag_ = false;
      MouseCaptured_ = false;
      if (Host_) Host_->SetMouseCapture(false);
      if (OnStartDrag) OnStartDrag(*this);
    }
    return;
  }
  // A drag that starts in the gutter selects whole lines' worth: the caret
  // keeps its column while the pointer is left of the text.
  if (DoubleClicked_) return;
  TRepaintHold hold(*this);
  TCodePoint p = PointToPos(x, y);
  TRect client = Host_ ? Host_->ClientRect() : TRect{0, 0, 0, 0};
  const int textRight = GutterWidth_ + 2 + VisibleCols_ * CharWidth_;
  // Past an edge, the caret's own column or line replaces the pointer's, so the caret moves only
  // along the other axis.
  if (x < GutterWidth_ || x > client.Right) p.X = CaretX_;
  if (y < 0 || y >= client.Bottom) p.Y = CaretY_;
  MoveCaret(p);
  SetSelActive(CaretPos());
  // Steps outside the text area drive the auto-scroll timer.
  int dx = (x - GutterWidth_ - VisibleCols_ * CharWidth_);
  dx = dx > 0 ? (dx + CharWidth_) / std::max(1, CharWidth_) : 0;
  if (dx == 0 && x < GutterWidth_) dx = (x - GutterWidth_) / std::max(1, CharWidth_) - 1;
  int dy = y - VisibleRows_ * LineHeight_;
  dy = dy > 0 ? (dy + LineHeight_) / std::max(1, LineHeight_) : 0;
  if (dy == 0 && y < 0) dy = y / std::max(1, LineHeight_) - 1;
  (void)textRight;
  AutoScrollDX_ = dx;
  AutoScrollDY_ = dy;
  if (Host_) Host_->SetAutoScrollTimer(dx != 0 || dy != 0);
}

// Stops the timer once capture ends or no step is pending. Each tick scrolls by the stored steps,
// then puts the caret on the edge column or row just scrolled into view and extends the selection
// there.
void TCustomCodeEditor::AutoScrollTick(TShiftState shift) {
  if (!MouseCaptured_ || (AutoScrollDX_ == 0 && AutoScrollDY_ == 0)) {
    if (Host_) Host_->SetAutoScrollTimer(false);
    return;
  }
  TRepaintHold hold(*this);
  TCodePoint pointed = PointToPos(LastMousePoint_.X, LastMousePoint_.Y);
  if (AutoScrollDX_ != 0) {
    SetLeftCol(LeftCol_ + AutoScrollDX_);
    int col = LeftCol_ + (AutoScrollDX_ > 0 ? VisibleCols_ : 0);
    MoveCaret({col, pointed.Y});
    SetSelActive(CaretPos());
  }
  if (AutoScrollDY_ != 0) {
    // Shift turns each vertical step into a page.
    int step = (shift & ssShift) ? AutoScrollDY_ * VisibleRows_ : AutoScrollDY_;
    SetTopRow(TopRow_ + step);
    int line = TopRow_ + (AutoScrollDY_ > 0 ? VisibleRows_ - 1 : 0);
    MoveCaret({AutoScrollDX_ != 0 ? CaretX_ : pointed.X, line});
    SetSelActive(CaretPos());
  }
}

void TCustomCodeEditor::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  (void)shift;
  // The timer stops for every button; the right button returns next because MouseDown never
  // captures it.
  AutoScrollDX_ = AutoScrollDY_ = 0;
  if (Host_) Host_->SetAutoScrollTimer(false);
  if (button == TMouseButton::mbRight) return;
  MouseCaptured_ = false;
  if (Host_) Host_->SetMouseCapture(false);
  if (GutterPressed_ && x < GutterWidth_ && button == TMouseButton::mbLeft) GutterClick(x, y);
  if (WaitForDrag_ && !DoubleClicked_) {
    TRepaintHold hold(*this);
    MoveCaret(PointToPos(x, y));
    SetSelAnchor(CaretPos());
  }
  WaitForDrag_ = false;
  // Reset so the next press starts with no pending drag, double click or gutter press.
  DoubleClicked_ = false;
  GutterPressed_ = false;
}

void TCustomCodeEditor::DoubleClick(int x, int y) {
  // Presses in the gutter and its 2-pixel margin select nothing.
  if (x < GutterWidth_ + 2) return;
  if (!(Options_ & eoNoSelection)) SelectWord(PointToPos(x, y));
  DoubleClicked_ = true;
  MouseCaptured_ = false;
  if (Host_) Host_->SetMouseCapture(false);
}

void TCustomCodeEditor::MouseWheel(int delta, TShiftState shift) {
  // Deltas accumulate in units of 120 per notch, so small high-resolution deltas add up. Example:
  // 60 then 60 gives one notch on the second call. A delta of -130 gives -1 notch and keeps -10.
  WheelRemainder_ += delta;
  int notches = WheelRemainder_ / 120;
  WheelRemainder_ %= 120;
  if (notches == 0) return;
  int n = Host_ ? Host_->WheelScrollLines() : 3;
  // Ctrl scrolls a page, or half a page with eoHalfPageScroll. The clamp keeps the step between
  // one line and one screen.
  if (shift & ssCtrl) n = (Options_ & eoHalfPageScroll) ? VisibleRows_ / 2 : VisibleRows_;
  n = std::clamp(n, 1, std::max(1, VisibleRows_));
  // The hold's end places the caret where its line now is (or hides it).
  TRepaintHold hold(*this);
  // A positive delta scrolls toward the top.
  SetTopRow(TopRow_ - notches * n);
}

void TCustomCodeEditor::ScrollRequest(TCodeScrollBar bar, TScrollRequest request, int thumbPos) {
  TRepaintHold hold(*this);
  if (bar == TCodeScrollBar::Vertical) {
    // With eoScrollByOneLess a page keeps one line of the previous screen in view.
    int page = std::max(1, (Options_ & eoScrollByOneLess) ? VisibleRows_ - 1 : VisibleRows_);
    const int count = Lines_->Count();
    switch (request) {
      case TScrollRequest::LineUp: SetTopRow(TopRow_ - 1); break;
      case TScrollRequest::LineDown: SetTopRow(TopRow_ + 1); break;
      case TScrollRequest::PageUp: SetTopRow(TopRow_ - page); break;
      case TScrollRequest::PageDown: SetTopRow(TopRow_ + page); break;
      case TScrollRequest::Top: SetTopRow(1); break;
      case TScrollRequest::Bottom: SetTopRow(count); break;
      case TScrollRequest::Thumb:
        // From 32768 lines on, the thumb position is scaled onto the line range. Example: 100000
        // lines, 40 rows, thumb 16384 gives 16384*100039/32767 = 50021. The long long holds the
        // product.
        if (count >= 32768)
          SetTopRow(static_cast<int>(static_cast<long long>(thumbPos) * (count + VisibleRows_ - 1) / 32767));
        else
          SetTopRow(thumbPos);
        break;
    }
  } else {
    int page = std::max(1, (Options_ & eoScrollByOneLess) ? VisibleCols_ - 1 : VisibleCols_);
    switch (request) {
      case TScrollRequest::LineUp: SetLeftCol(LeftCol_ - 1); break;
      case TScrollRequest::LineDown: SetLeftCol(LeftCol_ + 1); break;
      case TScrollRequest::PageUp: SetLeftCol(LeftCol_ - page); break;
      case TScrollRequest::PageDown: SetLeftCol(LeftCol_ + page); break;
      case TScrollRequest::Top: SetLeftCol(1); break;
      // Scrolls as far as the longer of MaxLeftChar_ and the widest line.
      case TScrollRequest::Bottom: SetLeftCol(std::max(MaxLeftChar_, Lines_->LongestLineWidth())); break;
      case TScrollRequest::Thumb: SetLeftCol(thumbPos); break;
    }
  }
  // Paints at once, so the text keeps pace with the scroll bar.
  if (Host_) Host_->UpdateNow();
}

}  // namespace velmora
