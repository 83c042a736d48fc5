// Buffer batches with a bounded range rescan, undo groups that roll back on
// failure.
#include "editor/CodeEditorEditScopes.h"

#include <algorithm>

#include "highlight/CodeHighlighter.h"

namespace velmora {

// --- buffer batch ---

TCustomCodeEditor::TEditBatch::TEditBatch(TCustomCodeEditor& editor)
    : Editor_(editor), Exceptions_(std::uncaught_exceptions()) {
  Editor_.Lines_->BeginUpdate();
}

TCustomCodeEditor::TEditBatch::~TEditBatch() {
  // After a failure the editor's own end-of-batch rescan (to the end) runs.
  if (std::uncaught_exceptions() == Exceptions_ && Editor_.Lines_->UpdateCount() == 1) {
    try {
      RescanTouched();
    } catch (...) {
      // The full rescan at the end of the batch still runs.
    }
  }
  Editor_.Lines_->EndUpdate();
}

void TCustomCodeEditor::TEditBatch::Touch(int first, int last) {
  if (last < first) std::swap(first, last);
  First_ = First_ < 0 ? first : std::min(First_, first);
  Last_ = std::max(Last_, last);
}

void TCustomCodeEditor::TEditBatch::RescanTouched() {
  TCustomCodeEditor& e = Editor_;
  if (!e.Highlighter_ || e.RangesDirtyFrom_ < 0) return;
  TCodeStringList& lines = *e.Lines_;
  const int count = lines.Count();
  int from = First_ < 0 ? e.RangesDirtyFrom_ : std::min(First_, e.RangesDirtyFrom_);
  from = std::clamp(from, 0, std::max(0, count - 1));
  const int last = First_ < 0 ? count : Last_;
  e.RangesDirtyFrom_ = -1;
  e.RangesDirtyCount_ = 0;
  if (count == 0) return;
  // Nothing below the known part has a state to keep right.
  if (from >= e.RangesValid_ && from > 0) return;
  TCodeCustomHighlighter& h = *e.Highlighter_;
  if (from == 0) {
    h.ResetRangeState();
    lines.StoreRange(0, h.RangeState());
    e.RangesValid_ = std::max(e.RangesValid_, 1);
  } else {
    h.SetRangeState(lines.LineRange(from));
  }
  // Every touched line is scanned; below them the scan stops at the first
  // line whose stored range is still right, or where the known part ends.
  const int limit = std::max(last, e.EagerRescanLimit(from));
  for (int i = from; i < count; ++i) {
    h.StartLine(lines.LineView(i), i);
    h.SkipToLineEnd();
    if (i + 1 >= count) break;
    const TCodeRangeState state = h.RangeState();
    if (i + 1 > last && i + 1 < e.RangesValid_ && state == lines.LineRange(i + 1)) break;
    lines.StoreRange(i + 1, state);
    if (i + 1 >= e.RangesValid_ || i + 1 >= limit) {
      e.RangesValid_ = i + 2;
      if (e.RangesPending() && e.Host_) e.Host_->RequestBackgroundWork();
      break;
    }
  }
}

// --- undo group ---

TCustomCodeEditor::TUndoGroupScope::TUndoGroupScope(TCustomCodeEditor& editor)
    : Editor_(editor), Exceptions_(std::uncaught_exceptions()) {
  TCodeUndoList& undo = *Editor_.UndoList_;
  Outermost_ = undo.BlockDepth() == 0;
  undo.OpenGroup();
  Group_ = undo.BlockNumber();
}

TCustomCodeEditor::TUndoGroupScope::~TUndoGroupScope() {
  Editor_.UndoList_->CloseGroup();
  if (Outermost_ && (Discard_ || std::uncaught_exceptions() > Exceptions_)) RollBack();
}

void TCustomCodeEditor::TUndoGroupScope::RollBack() noexcept {
  TCustomCodeEditor& e = Editor_;
  TCodeUndoList& undo = *e.UndoList_;
  // The new change has already emptied the redo list; its inverse records
  // must not appear there.
  e.RedoList_->Suspend();
  try {
    while (undo.Top() && undo.Top()->GroupNumber == Group_) e.UndoOneItem();
  } catch (...) {
    // Best effort: the original error is the one to report.
  }
  e.RedoList_->Resume();
  e.SetModified(undo.HasItems() || undo.Truncated());
}

}  // namespace velmora
