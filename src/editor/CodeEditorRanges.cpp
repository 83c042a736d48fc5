// The highlighter's state at the start of each line. Lines [0, RangesValid_)
// hold the right state; the rest is worked out when it is painted or in the
// background, so assigning a highlighter or an edit that changes the state of
// everything below (an opened comment) never stalls on a huge text.
#include <algorithm>

#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

namespace {
// An edit rescans at most this far past the visible lines before leaving the
// rest to the background.
constexpr int kEagerRescanLines = 2000;
}  // namespace

int TCustomCodeEditor::EagerRescanLimit(int index) const {
  const int visibleBottom = TopRow_ - 1 + std::max(VisibleRows_, 1);
  return std::max(index, visibleBottom) + kEagerRescanLines;
}

void TCustomCodeEditor::EnsureRanges(int index) {
  if (!Highlighter_) return;
  index = std::min(index, Lines_->Count() - 1);
  if (index < RangesValid_) return;
  TCodeCustomHighlighter& h = *Highlighter_;
  int i = RangesValid_;
  if (i == 0) {
    h.ResetRangeState();
    Lines_->StoreRange(0, h.RangeState());
    i = 1;
  } else {
    h.SetRangeState(Lines_->LineRange(i - 1));
  }
  for (; i <= index; ++i) {
    h.StartLine(Lines_->LineView(i - 1), i - 1);
    h.SkipToLineEnd();
    Lines_->StoreRange(i, h.RangeState());
  }
  RangesValid_ = std::max(RangesValid_, index + 1);
}

TCodeRangeState TCustomCodeEditor::LineRangeState(int index) {
  EnsureRanges(index);
  return Lines_->LineRange(index);
}

bool TCustomCodeEditor::RangesPending() const {
  return Highlighter_ && RangesValid_ < Lines_->Count();
}

bool TCustomCodeEditor::ScanRangesStep(int maxLines) {
  // In the middle of a batch of changes (a load that lets the window paint)
  // the lines are not settled; the batch's end asks again.
  if (!RangesPending() || LinesChanging_) return false;
  EnsureRanges(RangesValid_ - 1 + std::max(maxLines, 1));
  return RangesPending();
}

void TCustomCodeEditor::ForgetRangesFrom(int index) {
  RangesValid_ = std::clamp(index, 0, RangesValid_);
  RangesDirtyFrom_ = -1;
  RangesDirtyCount_ = 0;
  if (RangesPending() && Host_) Host_->RequestBackgroundWork();
}

void TCustomCodeEditor::LineCountChangedAt(int index) {
  const int count = Lines_->Count();
  const int delta = count - KnownLineCount_;
  KnownLineCount_ = count;
  if (delta == 0 || index >= RangesValid_) return;
  if (delta > 0) {
    // Inserted lines inside the known part: what was known moves down with
    // them; the new lines are scanned by the rescan that follows the event.
    // Empty lines come with state 0, which must not pass for a scanned state
    // and stop that rescan before the lines below it are right.
    for (int i = index; i < index + delta; ++i) Lines_->StoreRange(i, kRangeUnknown);
    RangesValid_ += delta;
  } else {
    const int removed = -delta;
    RangesValid_ = RangesValid_ >= index + removed ? RangesValid_ - removed : index;
  }
  RangesValid_ = std::min(RangesValid_, count);
}

int TCustomCodeEditor::RescanRange(int index) {
  const int count = Lines_->Count();
  if (!Highlighter_ || index >= count - 1 || index < 0) return index;
  // A line beyond the known part has no state yet to keep right.
  if (index >= RangesValid_) return index;
  TCodeCustomHighlighter& h = *Highlighter_;
  h.SetRangeState(Lines_->LineRange(index));
  h.StartLine(Lines_->LineView(index), index);
  h.SkipToLineEnd();
  const int limit = EagerRescanLimit(index);
  int i = index + 1;
  for (; i < count; ++i) {
    const TCodeRangeState state = h.RangeState();
    if (i < RangesValid_ && state == Lines_->LineRange(i)) break;
    Lines_->StoreRange(i, state);
    if (i >= RangesValid_ || i >= limit) {
      // The known part now ends here; the lines below follow later.
      RangesValid_ = i + 1;
      if (RangesPending() && Host_) Host_->RequestBackgroundWork();
      break;
    }
    h.StartLine(Lines_->LineView(i), i);
    h.SkipToLineEnd();
  }
  return i - 1 < index ? index : std::min(i, count - 1);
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
    if (Lines_->Count() == 0) return;
    Highlighter_->ResetRangeState();
    Lines_->StoreRange(0, Highlighter_->RangeState());
    RangesValid_ = std::max(RangesValid_, 1);
    RescanRange(0);
  } else {
    RescanRange(index);
  }
}

}  // namespace velmora
