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
    ScanAllRanges();
  }
  RecalcFontMetrics();
  InvalidateAll();
}

void TCustomCodeEditor::ScanAllRanges() {
  if (!Highlighter_) return;
  TCodeCustomHighlighter& h = *Highlighter_;
  h.ResetRangeState();
  for (int i = 0, n = Lines_->Count(); i < n; ++i) {
    Lines_->StoreRange(i, h.RangeState());
    h.StartLine(Lines_->LineView(i), i);
    h.SkipToLineEnd();
  }
  RangesDirtyFrom_ = -1;
}

int TCustomCodeEditor::RescanRange(int index) {
  const int count = Lines_->Count();
  if (!Highlighter_ || index >= count - 1 || index < 0) return index;
  TCodeCustomHighlighter& h = *Highlighter_;
  h.SetRangeState(Lines_->LineRange(index));
  h.StartLine(Lines_->LineView(index), index);
  h.SkipToLineEnd();
  int i = index + 1;
  for (; i < count; ++i) {
    TCodeRangeState state = h.RangeState();
    if (state == Lines_->LineRange(i)) break;
    Lines_->StoreRange(i, state);
    h.StartLine(Lines_->LineView(i), i);
    h.SkipToLineEnd();
  }
  return i - 1 < index ? index : std::min(i, count - 1);
}

// Scans from a line to the end without stopping early: after a batch of
// several changes, a stored range further down may match by chance although
// lines below it changed too.
void TCustomCodeEditor::RescanToEnd(int index) {
  if (!Highlighter_) return;
  TCodeCustomHighlighter& h = *Highlighter_;
  const int count = Lines_->Count();
  if (index <= 0) {
    h.ResetRangeState();
    index = 0;
  } else {
    h.SetRangeState(Lines_->LineRange(index));
  }
  for (int i = index; i < count; ++i) {
    if (i > index || index == 0) Lines_->StoreRange(i, h.RangeState());
    h.StartLine(Lines_->LineView(i), i);
    h.SkipToLineEnd();
  }
}

// A line changed at index i (0-based): rescan from there.
void TCustomCodeEditor::RangesChangedAt(int index) {
  if (!Highlighter_) return;
  if (LinesChanging_) {
    // Inside a batch: remember the first change and scan once at the end.
    RangesDirtyFrom_ = RangesDirtyFrom_ < 0 ? std::max(0, index) : std::min(RangesDirtyFrom_, std::max(0, index));
    ++RangesDirtyCount_;
    return;
  }
  if (index <= 0) {
    Highlighter_->ResetRangeState();
    if (Lines_->Count() > 0) Lines_->StoreRange(0, Highlighter_->RangeState());
    RescanRange(0);
  } else {
    RescanRange(index);
  }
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
      RescanToEnd(from);
  }
  if (!Host_) return;
  TRepaintHold hold(*this);
  UpdateScrollBars();
  SetSelAnchor(CaretPos());
  if (!InvalidRect_.IsEmpty()) Host_->Invalidate(InvalidRect_);
  InvalidRect_ = {};
  if (Gutter_.ShowLineNumbers() && Gutter_.AutoSize()) GutterChanged();
  if (!(Options_ & eoScrollPastEof)) SetTopRow(TopRow_);
}

void TCustomCodeEditor::LineAdded(int index) {
  RangesChangedAt(index - 1);
  InvalidateLines(index + 1, std::max(index + 1, Lines_->Count()));
  InvalidateGutterLines(index + 1, std::max(index + 1, Lines_->Count()));
}

void TCustomCodeEditor::LineDeleted(int index) {
  if (Lines_->Count() > 0) RangesChangedAt(index - 1);
  InvalidateLines(index + 1, std::max(index + 1, Lines_->Count() + 1));
  InvalidateGutterLines(index + 1, std::max(index + 1, Lines_->Count() + 1));
}

void TCustomCodeEditor::LineInserted(int index) {
  if (Lines_->Count() > 0) RangesChangedAt(index - 1);
  InvalidateLines(index + 1, TopRow_ + VisibleRows_);
  InvalidateGutterLines(index + 1, TopRow_ + VisibleRows_);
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

void TCustomCodeEditor::ListCleared() {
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
