// Undo and redo: group-wise replay of the recorded changes, each leaving its
// inverse on the other list.
#include <algorithm>

#include "editor/CodeEditText.h"
#include "editor/CodeEditorEditScopes.h"

namespace velmora {

namespace {

// Reasons whose undo removes text that was put in, and whose redo puts that text in again.
bool IsInsertion(TCodeUndoReason r) { return r == ucInsert || r == ucPaste || r == ucDrop; }

// The width of an indent record's block: the length of its first line.
int IndentWidthOf(const std::string& block, int fallback) {
  // An empty block gives the fallback, which the callers pass as the tab width. Without a break,
  // find_first_of gives npos and min turns that into the whole size; "  \r\n  " gives 2.
  if (block.empty()) return fallback;
  return static_cast<int>(std::min(block.size(), block.find_first_of("\r\n")));
}

// Restores the selection mode and the redo mark after one item, also when
// the item fails.
class TItemScope {
 public:
  // Only a redo sets the flag; an undo leaves it as it found it. Both references point at editor
  // fields, which must outlive the scope.
  TItemScope(TCodeSelectionMode& mode, TCodeSelectionMode itemMode, bool& redoing, bool redo)
      : Mode_(mode), SavedMode_(mode), Redoing_(redoing), SavedRedoing_(redoing) {
    Mode_ = itemMode;
    if (redo) Redoing_ = true;
  }
  ~TItemScope() {
    Mode_ = SavedMode_;
    Redoing_ = SavedRedoing_;
  }
  TItemScope(const TItemScope&) = delete;
  TItemScope& operator=(const TItemScope&) = delete;

 private:
  TCodeSelectionMode& Mode_;
  TCodeSelectionMode SavedMode_;
  bool& Redoing_;
  bool SavedRedoing_;
};

// Gives a list its old open-group number back when a replay ends, also by
// an exception.
class TBlockNumberScope {
 public:
  // During a replay the inverse list's open group number is set to the replayed group's. Every
  // inverse record made in one step then shares that number, so the next undo or redo takes them
  // together.
  TBlockNumberScope(TCodeUndoList& list, std::uint32_t group) : List_(list), Saved_(list.BlockNumber()) {
    List_.SetBlockNumber(group);
  }
  ~TBlockNumberScope() { List_.SetBlockNumber(Saved_); }
  TBlockNumberScope(const TBlockNumberScope&) = delete;
  TBlockNumberScope& operator=(const TBlockNumberScope&) = delete;

 private:
  TCodeUndoList& List_;
  std::uint32_t Saved_;
};

}  // namespace

// A read-only editor reports neither, matching Undo and Redo doing nothing then.
bool TCustomCodeEditor::UndoAvailable() const { return !ReadOnly_ && UndoList_->HasItems(); }
bool TCustomCodeEditor::RedoAvailable() const { return !ReadOnly_ && RedoList_->HasItems(); }
void TCustomCodeEditor::OpenUndoGroup() { UndoList_->OpenGroup(); }
void TCustomCodeEditor::CloseUndoGroup() { UndoList_->CloseGroup(); }

// The undo and redo lists are suspended and resumed together.
void TCustomCodeEditor::SuspendUndo() {
  UndoList_->Suspend();
  RedoList_->Suspend();
}

void TCustomCodeEditor::ResumeUndo() {
  UndoList_->Resume();
  RedoList_->Resume();
}

// One step: the top item's group, and with eoGroupUndo every following item
// of the same kind. A group is never split, so merging never stops halfway
// through a change that was recorded as several items.
void TCustomCodeEditor::Undo() {
  // The reason and group are read from the top item before anything is popped. Each pass undoes
  // one item and stops at the first item that is in neither the starting group nor the one just
  // undone. With eoGroupUndo, an item with the same reason is merged too, except ucReplaceAll and
  // ucSelection.
  if (ReadOnly_ || !UndoList_->HasItems()) return;
  TRepaintHold hold(*this);
  const TCodeUndoReason reason = UndoList_->Top()->Reason;
  const std::uint32_t group = UndoList_->Top()->GroupNumber;
  TBlockNumberScope inverse(*RedoList_, group);
  for (;;) {
    const std::uint32_t current = UndoList_->Top()->GroupNumber;
    UndoOneItem();
    const TCodeUndoItem* top = UndoList_->Top();
    if (!top) break;
    if (top->GroupNumber != group && top->GroupNumber != current &&
        !((Options_ & eoGroupUndo) && top->Reason == reason && reason != ucReplaceAll &&
          reason != ucSelection))
      break;
  }
}

// The same as Undo with the lists swapped; the inverse records go to the undo list under the
// replayed group number.
void TCustomCodeEditor::Redo() {
  if (ReadOnly_ || !RedoList_->HasItems()) return;
  TRepaintHold hold(*this);
  const TCodeUndoReason reason = RedoList_->Top()->Reason;
  const std::uint32_t group = RedoList_->Top()->GroupNumber;
  TBlockNumberScope inverse(*UndoList_, group);
  for (;;) {
    const std::uint32_t current = RedoList_->Top()->GroupNumber;
    RedoOneItem();
    const TCodeUndoItem* top = RedoList_->Top();
    if (!top) break;
    if (top->GroupNumber != group && top->GroupNumber != current &&
        !((Options_ & eoGroupUndo) && top->Reason == reason && reason != ucReplaceAll &&
          reason != ucSelection))
      break;
  }
}

// Pops and owns the top undo item, undoes it and pushes a record onto the redo list that undoes
// the undo. The scopes put the options, the selection mode and the redo mark back even if a step
// throws.
void TCustomCodeEditor::UndoOneItem() {
  std::unique_ptr<TCodeUndoItem> owned = UndoList_->Pop();
  if (!owned) return;
  const TCodeUndoItem& item = *owned;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  TItemScope scope(SelectionMode_, item.SelMode, Redoing_, false);
  const TCodePoint start = item.StartPos, end = item.EndPos;
  TCodeUndoList& redo = *RedoList_;

  // Whole-text and break-style changes swap their stored data both ways and need no caret work
  // here.
  if (item.Reason == ucReplaceAll) {
    SwapReplacedText(*owned, redo);
    return;
  }
  if (item.Reason == ucLineBreakStyle) {
    SwapNewLineBreakStyle(item, redo);
    return;
  }
  // An insertion is undone by selecting start..end, keeping that text for redo and putting back
  // what it had replaced (ChangeText, empty for a plain insert).
  if (IsInsertion(item.Reason)) {
    PlaceCaretAndSelection(start, start, end);
    std::string inserted = SelectedTextRaw(false);
    ReplaceSelection(item.SelMode, item.ChangeText);
    const TCodePoint restoredEnd = CaretPos();
    // The extra delete record is pushed after this one, so it is popped first.
    redo.RecordChange(item.Reason, start, end, std::move(inserted), item.SelMode);
    // Typed over: redo removes the restored text again before it re-inserts
    // the typed one, so the overwrite is reproduced.
    if (!item.ChangeText.empty()) redo.RecordChange(ucDeleteForward, start, restoredEnd, "", item.SelMode);
    MoveCaret(start);
    SetSelAnchor(start);
    return;
  }

  // The record goes to redo unchanged, and the stored selection is set again.
  if (item.Reason == ucSelection) {
    redo.RecordChange(ucSelection, start, end, "", item.SelMode);
    PlaceCaretAndSelection(end, start, end);
    return;
  }

  // The current encoding's name goes to redo before the switch, so redo can switch back;
  // ChangeText names the encoding to restore.
  if (item.Reason == ucEncoding) {
    redo.RecordChange(ucEncoding, start, end, Lines_->Encoding().DisplayName(), item.SelMode);
    SwitchEncoding(EncodingNamed(item.ChangeText));
    return;
  }

  switch (item.Reason) {
    // Joins the broken line again. The line below is read whole first so redo can rebuild it with
    // its indentation; then it is deleted, and ChangeText, the text that had moved down, is
    // appended to line start.Y.
    case ucLineBreak: {
      MoveCaret(start);
      std::string line = Lines_->Get(start.Y - 1);
      const std::string newLine = Lines_->Get(end.Y);
      const std::string& moved = item.ChangeText;
      // A line shorter than the break column gets padding to that column when the moved text
      // starts with a visible character, so text that followed virtual space comes back at its
      // column.
      if (!moved.empty() && static_cast<int>(line.size()) < start.X - 1 &&
          static_cast<unsigned char>(moved.front()) > ' ')
        line.resize(start.X - 1, ' ');
      {
        TEditBatch batch(*this);
        // Get and Delete take 0-based indexes here, so end.Y names the line after end's line.
        if (end.Y < Lines_->Count()) Lines_->Delete(end.Y);
        StoreLine(start.Y - 1, line + moved);
        batch.Touch(start.Y - 1);
      }
      MarksDeleted(end.Y, 1);
      MoveCaret(start);
      SetSelAnchor(start);
      // The new line's text lets redo rebuild exactly this break.
      redo.RecordChange(ucLineBreak, start, end, newLine, item.SelMode);
      break;
    }
    case ucIndent: {
      const int lastY = std::max(start.Y, end.X == 1 ? end.Y - 1 : end.Y);
      SelectionMode_ = smColumn;
      PlaceCaretAndSelection({1, start.Y}, {1, start.Y}, {IndentWidthOf(item.ChangeText, TabWidth()) + 1, lastY});
      // The removed indent goes to redo, which inserts it again as a column block.
      std::string indent = SelectedTextRaw(false);
      ReplaceSelection(smColumn, "");
      SelectionMode_ = item.SelMode;
      PlaceCaretAndSelection(end, start, end);
      redo.RecordChange(ucIndent, start, end, std::move(indent), item.SelMode);
      break;
    }
    case ucUnindent: {
      // ChangeText holds what was taken from the start of each line, one piece per line, so its
      // break count gives the last row. It goes back as a column block at column 1, and empty
      // pieces leave their rows alone.
      const int lastY = start.Y + CountBreaks(item.ChangeText);
      InsertColumnBlock({1, start.Y}, {1, lastY}, item.ChangeText);
      SelectionMode_ = item.SelMode;
      PlaceCaretAndSelection(start, start, end);
      redo.RecordChange(ucUnindent, start, end, item.ChangeText, item.SelMode);
      break;
    }
    default: {  // the four deletion kinds
      // The text goes back at the earlier point or, for a column block, at the top-left corner of
      // the two, where the deletion left the caret.
      TCodePoint at = PointBefore(end, start) ? end : start;
      if (item.SelMode == smColumn) at = {std::min(start.X, end.X), std::min(start.Y, end.Y)};
      const bool backToStart = item.Reason == ucDeleteSelStart || item.Reason == ucDeleteForward;
      if (backToStart && Lines_->Count() > 0 && at.Y > Lines_->Count()) {
        // The text was removed at the very end: continue it from a new last line.
        Lines_->Add("");
        at = {1, Lines_->Count()};
      }
      PlaceCaretAndSelection(at, at, at);
      ReplaceSelection(item.SelMode, item.ChangeText);
      // ucDeleteSelStart and ucDeleteForward return the caret to start, the other two to end. The
      // two selection kinds also select the restored text again.
      const TCodePoint back = backToStart ? start : end;
      if (item.Reason == ucDeleteSelStart || item.Reason == ucDeleteSelEnd) {
        PlaceCaretAndSelection(back, start, end);
      } else {
        MoveCaret(back);
        SetSelAnchor(back);
      }
      // Redo gets no text: it selects start..end, deletes it again and keeps the text then.
      redo.RecordChange(item.Reason, start, end, "", item.SelMode);
      EnsureCaretVisible();
      break;
    }
  }
}

// A missing block becomes an empty one so the swap can run. The block moves into the other list's
// record, so the popped item gives up its lines.
void TCustomCodeEditor::SwapReplacedText(TCodeUndoItem& item, TCodeUndoList& inverse) {
  if (!item.Lines) item.Lines = std::make_unique<TLineBlock>();
  SwapLineRange(item.StartPos, item.EndPos, std::move(item.Lines), inverse);
  EnsureCaretVisible();
}

// The same as UndoOneItem with the lists swapped; the scope sets Redoing_ while the item is
// replayed.
void TCustomCodeEditor::RedoOneItem() {
  std::unique_ptr<TCodeUndoItem> owned = RedoList_->Pop();
  if (!owned) return;
  const TCodeUndoItem& item = *owned;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  TItemScope scope(SelectionMode_, item.SelMode, Redoing_, true);
  const TCodePoint start = item.StartPos, end = item.EndPos;
  TCodeUndoList& undo = *UndoList_;

  if (item.Reason == ucReplaceAll) {
    SwapReplacedText(*owned, undo);
    return;
  }
  if (item.Reason == ucLineBreakStyle) {
    SwapNewLineBreakStyle(item, undo);
    return;
  }
  // Inserts ChangeText at start and records the insertion for undo without text, because undo
  // reads it back from the buffer; a drop also selects what was dropped.
  if (IsInsertion(item.Reason)) {
    PlaceCaretAndSelection(start, start, start);
    ReplaceSelection(item.SelMode, item.ChangeText);
    MoveCaret(end);
    SetSelAnchor(end);
    undo.RecordChange(item.Reason, start, end, "", item.SelMode);
    if (item.Reason == ucDrop) PlaceCaretAndSelection(end, start, end);
    return;
  }

  if (item.Reason == ucSelection) {
    undo.RecordChange(ucSelection, start, end, "", item.SelMode);
    PlaceCaretAndSelection(end, start, end);
    return;
  }

  if (item.Reason == ucEncoding) {
    undo.RecordChange(ucEncoding, start, end, Lines_->Encoding().DisplayName(), item.SelMode);
    SwitchEncoding(EncodingNamed(item.ChangeText));
    return;
  }

  switch (item.Reason) {
    case ucLineBreak: {
      // Rebuilt from what undo saw, so a break with or without indentation
      // comes back as it was.
      MoveCaret(start);
      // Splits the line at start.X. The new line is ChangeText from undo, which already holds the
      // moved tail and any indentation. The tail kept in moved measures that indentation:
      // ChangeText "    foo" with moved "foo" gives 4, and the caret goes to column 5.
      const std::string line = Lines_->Get(start.Y - 1);
      std::string moved(SubText(line, start.X - 1));
      {
        TEditBatch batch(*this);
        StoreLine(start.Y - 1, SubText(line, 0, start.X - 1));
        Lines_->Insert(start.Y, item.ChangeText);
        batch.Touch(start.Y - 1, start.Y);
      }
      // As with a typed break, a break at column 1 moves the marks of its own line down.
      MarksInserted(start.X == 1 ? start.Y : start.Y + 1, 1);
      const int indent = static_cast<int>(item.ChangeText.size() - std::min(item.ChangeText.size(), moved.size()));
      MoveCaret({indent + 1, start.Y + 1});
      SetSelAnchor(CaretPos());
      undo.RecordChange(ucLineBreak, start, start, std::move(moved), smNormal);
      break;
    }
    case ucIndent: {
      // Puts the indent block back over the lines undo took it from, then moves both selection
      // ends right by the indent width, except an end in column 1. A width of 2 and start {3,4}
      // put the anchor at {5,4}.
      const bool endsInColumn1 = end.X == 1;
      const int lastY = std::max(start.Y, endsInColumn1 ? end.Y - 1 : end.Y);
      InsertColumnBlock({1, start.Y}, {1, lastY}, item.ChangeText);
      SelectionMode_ = item.SelMode;
      MoveCaret({1, end.Y + 1});
      const int width = IndentWidthOf(item.ChangeText, TabWidth());
      SetSelAnchor({start.X + width, start.Y});
      SetSelActive({endsInColumn1 ? 1 : end.X + width, end.Y});
      undo.RecordChange(ucIndent, start, end, item.ChangeText, item.SelMode);
      break;
    }
    case ucUnindent: {
      // Removes from the start of each line as many bytes as its piece has; empty pieces and rows
      // past the buffer end are skipped.
      const std::vector<std::string_view> pieces = SplitTextLines(item.ChangeText);
      {
        TEditBatch batch(*this);
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
          const int index = start.Y - 1 + i;
          if (pieces[i].empty() || index >= Lines_->Count()) continue;
          const std::string rest(SubText(Lines_->LineView(index), pieces[i].size()));
          Lines_->Put(index, rest);
        }
        batch.Touch(start.Y - 1, start.Y - 2 + static_cast<int>(pieces.size()));
      }
      // Each selection end moves left by what its line lost, never below column 1. A row beyond
      // the pieces counts as 0.
      const int a = static_cast<int>(pieces.front().size());
      const int endIndex = end.Y - start.Y;
      const int b = endIndex < static_cast<int>(pieces.size()) ? static_cast<int>(pieces[endIndex].size()) : 0;
      MoveCaret({std::max(1, start.X - a), start.Y});
      SetSelAnchor(CaretPos());
      SetSelActive({std::max(1, end.X - b), end.Y});
      undo.RecordChange(ucUnindent, start, end, item.ChangeText, item.SelMode);
      break;
    }
    default: {  // the four deletion kinds
      // Deletes start..end again and keeps the text for the undo record. ChangeText is empty here,
      // because undo pushed none, so ReplaceSelection only deletes.
      PlaceCaretAndSelection(start, start, end);
      std::string removed = SelectedTextRaw(false);
      ReplaceSelection(item.SelMode, item.ChangeText);
      MoveCaret(start);
      SetSelAnchor(start);
      undo.RecordChange(item.Reason, start, end, std::move(removed), item.SelMode);
      break;
    }
  }
}

}  // namespace velmora
