// The editor's numbered bookmarks, marks that follow line edits, gutter
// clicks and gutter re-measuring.
#include <algorithm>
#include <memory>

#include "editor/CodeEditor.h"

namespace velmora {

namespace {
constexpr int kBookmarkSlots = 10;
bool ValidSlot(int slot) { return slot >= 0 && slot < kBookmarkSlots; }
}  // namespace

void TCustomCodeEditor::SetBookmark(int slot, int column, int line) {
  if (!ValidSlot(slot) || line < 1 || line > std::max(1, Lines_->Count())) return;
  auto owned = std::make_unique<TCodeMark>(this);
  owned->SetMarkLine(line);
  owned->SetMarkColumn(column);
  owned->SetGlyphIndex(slot);
  owned->SetBookmarkSlot(slot);
  owned->SetShown(true);
  owned->SetUsesBuiltinGlyphs(BookMarkOptions_.BookmarkImages() == nullptr);

  TCodeMark* mark = owned.get();
  if (OnPlaceBookmark) OnPlaceBookmark(*this, mark);
  if (!mark) return;  // the handler vetoed the bookmark
  // A handler that hands back a mark of its own passes it to the editor.
  if (mark != owned.get()) owned.reset(mark);

  // At most one bookmark per line.
  for (int other = 0; other < kBookmarkSlots; ++other)
    if (Bookmarks_[other] && Bookmarks_[other]->MarkLine() == mark->MarkLine()) ClearBookmark(other);
  if (Bookmarks_[slot]) ClearBookmark(slot);
  Bookmarks_[slot] = mark;
  Marks_.Add(std::move(owned));
}

void TCustomCodeEditor::ClearBookmark(int slot) {
  if (!ValidSlot(slot) || !Bookmarks_[slot]) return;
  TCodeMark* mark = Bookmarks_[slot];
  if (OnClearBookmark) {
    // The handler sees the mark; the slot is emptied whatever it does with the pointer.
    TCodeMark* shown = mark;
    OnClearBookmark(*this, shown);
  }
  Bookmarks_[slot] = nullptr;
  Marks_.Remove(mark);
}

void TCustomCodeEditor::GotoBookmark(int slot) {
  if (!ValidSlot(slot) || !Bookmarks_[slot]) return;
  const TCodeMark& mark = *Bookmarks_[slot];
  if (mark.MarkLine() < 1 || mark.MarkLine() > Lines_->Count()) return;
  TRepaintHold hold(*this);
  MoveCaret({mark.MarkColumn(), mark.MarkLine()});
  EnsureCaretVisible();
}

bool TCustomCodeEditor::GetBookmark(int slot, int& column, int& line) const {
  if (!ValidSlot(slot) || !Bookmarks_[slot]) return false;
  column = Bookmarks_[slot]->MarkColumn();
  line = Bookmarks_[slot]->MarkLine();
  return true;
}

// Toggles bookmark slot on the caret line, or moves it there from another line.
void TCustomCodeEditor::SetBookmarkCommand(int slot) {
  if (!BookMarkOptions_.EnableKeys() || !ValidSlot(slot)) return;
  int oldLine = 0;
  if (Bookmarks_[slot]) {
    oldLine = Bookmarks_[slot]->MarkLine();
    ClearBookmark(slot);
  }
  if (oldLine != CaretY_) SetBookmark(slot, CaretX_, CaretY_);
}

// first is the line just above the deleted block (the 0-based index of its
// first line); marks on deleted lines end up on that line, never above line 1.
void TCustomCodeEditor::MarksDeleted(int first, int count) {
  if (count <= 0) return;
  for (int i = 0; i < Marks_.Count(); ++i) {
    TCodeMark* mark = Marks_.At(i);
    int line = mark->MarkLine();
    if (line >= first + count)
      mark->SetMarkLine(std::max(1, line - count));
    else if (line > first)
      mark->SetMarkLine(std::max(1, first));
  }
}

// first is the 1-based line that the inserted lines now start at.
void TCustomCodeEditor::MarksInserted(int first, int count) {
  if (count <= 0) return;
  for (int i = 0; i < Marks_.Count(); ++i) {
    TCodeMark* mark = Marks_.At(i);
    if (mark->MarkLine() >= first) mark->SetMarkLine(mark->MarkLine() + count);
  }
}

void TCustomCodeEditor::GutterClick(int x, int y) {
  if (!OnGutterClick) return;
  int line = TopRow_ + std::max(0, y) / std::max(1, LineHeight_);
  if (line < 1 || line > Lines_->Count()) return;
  TCodeMark* clicked = nullptr;
  int right = 0;
  // Each mark of the line owns one Xoffset-wide slot, counted from the left edge.
  for (TCodeMark* mark : Marks_.MarksOnLine(line)) {
    right += BookMarkOptions_.Xoffset();
    if (x < right) {
      clicked = mark;
      break;
    }
  }
  OnGutterClick(*this, x, y, line, clicked);
}

void TCustomCodeEditor::GutterChanged() {
  Gutter_.FitDigits(Lines_->Count());
  int width = Gutter_.RealWidth(CharWidth_);
  if (width == GutterWidth_) {
    InvalidateGutterLines(-1, -1);
    return;
  }
  GutterWidth_ = width;
  SizeOrFontChanged(false);
  InvalidateAll();
}

}  // namespace velmora
