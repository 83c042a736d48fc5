// The editor's reactions to its buffer and its undo lists, and the
// highlighter ranges it keeps per line.
#include <algorithm>

#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

// --- highlighter ---

void TCustomCodeEditor::SetHighlighter(TCodeCustomHighlighter* highlighter) {
  if (highlighter == Highlighter_) return;
  if (Highlighter_) {
    Highlighter_->UnhookAttributeChange(this);
    Highlighter_->RemoveFreeNotification(this);
  }
  Highlighter_ = highlighter;
  if (Highlighter_) {
    Highlighter_->HookAttributeChange(
        [this](TCodeCustomHighlighter&) {
          RecalcFontMetrics();
          InvalidateAll();
        },
        this);
    Highlighter_->FreeNotification(
        [this](TCodeCustomHighlighter&) {
          Highlighter_ = nullptr;
          RecalcFontMetrics();
          InvalidateAll();
        },
        this);
    ForgetRangesFrom(0);
  }
  RecalcFontMetrics();
  InvalidateAll();
}

// --- buffer events ---

void TCustomCodeEditor::LinesChanging() {
  LinesChanging_ = true;
  InvalidRect_ = {};
}

void TCustomCodeEditor::LinesChanged() {
  LinesChanging_ = false;
  if (RangesDirtyFrom_ >= 0) {
    int from = RangesDirtyFrom_;
    int count = RangesDirtyCount_;
    RangesDirtyFrom_ = -1;
    RangesDirtyCount_ = 0;
    if (count == 1)
      RangesChangedAt(from);
    else
      ForgetRangesFrom(from + 1);
  }
  if (RangesPending() && Host_) Host_->RequestBackgroundWork();
  if (!Host_) return;
  TRepaintHold hold(*this);
  UpdateScrollBars();
  SetSelAnchor(CaretPos());
  if (!InvalidRect_.IsEmpty()) Host_->Invalidate(InvalidRect_);
  InvalidRect_ = {};
  if (Gutter_.ShowLineNumbers() && Gutter_.AutoSize()) GutterChanged();
  if (!(Options_ & eoScrollPastEof)) SetTopRow(TopRow_);
}

// A changed line count moves every line below the change, and the rows that
// held the old last lines may now lie below the text: the window is repainted
// from the first changed line to its bottom, gutter included.
void TCustomCodeEditor::InvalidateFromLine(int line) {
  const int bottom = std::max(line, TopRow_ + VisibleRows_);
  InvalidateLines(line, bottom);
  InvalidateGutterLines(line, bottom);
}

void TCustomCodeEditor::LineAdded(int index) {
  LineCountChangedAt(index);
  RangesChangedAt(index - 1);
  InvalidateFromLine(index + 1);
}

void TCustomCodeEditor::LineDeleted(int index) {
  LineCountChangedAt(index);
  if (Lines_->Count() > 0) RangesChangedAt(index - 1);
  InvalidateFromLine(index + 1);
}

void TCustomCodeEditor::LineInserted(int index) {
  LineCountChangedAt(index);
  if (Lines_->Count() > 0) RangesChangedAt(index - 1);
  InvalidateFromLine(index + 1);
}

void TCustomCodeEditor::LinePut(int index) {
  int last = index;
  if (Highlighter_ && !LinesChanging_) {
    last = RescanRange(index);
  } else if (Highlighter_) {
    RangesChangedAt(index);
    last = Lines_->Count();
  }
  InvalidateLines(index + 1, last + 1);
}

// Lines [index, index + oldCount) became newCount others.
void TCustomCodeEditor::LinesSwapped(int index, int oldCount, int newCount) {
  // The first new line kept the start state of the line it took the place
  // of, so lines come and go below it; the rescan starts with it. Without
  // new lines the line before the range tells the state of the one after.
  const int common = std::min(oldCount, newCount);
  LineCountChangedAt(index + (newCount > 0 ? std::max(common, 1) : 0));
  if (Lines_->Count() > 0) RangesChangedAt(newCount > 0 ? index : std::max(0, index - 1));
  if (newCount < oldCount)
    MarksDeleted(index + newCount, oldCount - newCount);
  else
    MarksInserted(index + oldCount + 1, newCount - oldCount);
  if (newCount != oldCount)
    InvalidateFromLine(index + 1);
  else
    InvalidateLines(index + 1, index + newCount);
}

void TCustomCodeEditor::ListCleared() {
  RangesValid_ = 0;
  KnownLineCount_ = Lines_->Count();
  ResetUndo();
  InvalidRect_ = {};
  InvalidateAll();
  TRepaintHold hold(*this);
  SelAnchor_ = SelActive_ = {1, 1};
  CaretX_ = CaretY_ = 1;
  PreferredCol_ = 1;
  TopRow_ = LeftCol_ = 1;
  CaretNeedsPlacing_ = ScrollBarsNeedUpdate_ = true;
  NoteStatusChange(chgAll);
}

// --- undo ---

void TCustomCodeEditor::UndoItemAdded(TCodeUndoList& list) {
  SetModified(UndoList_->HasItems() || UndoList_->Truncated());
  if (&list == UndoList_.get() && !Redoing_) RedoList_->Clear();
  if (OnChange) OnChange(*this);
}

void TCustomCodeEditor::ResetUndo() {
  UndoList_->Clear();
  RedoList_->Clear();
}

void TCustomCodeEditor::SetMaxUndo(int value) {
  if (value < 0) return;
  UndoList_->SetMaxUndo(value);
  RedoList_->SetMaxUndo(value);
}

}  // namespace velmora
