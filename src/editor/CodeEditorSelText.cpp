// The selection as text in its three modes: reading it, deleting it,
// inserting text at the caret, column blocks, and how lines are stored.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editor/CodeEditText.h"
#include "editor/CodeEditorEditScopes.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {
// SelectedTextRaw joins lines with this pair in every mode; it is fixed here and not read from the
// buffer or its encoding.
constexpr std::string_view kCrLf = "\r\n";
}  // namespace

// --- lines ---

void TCustomCodeEditor::StoreLine(int index, std::string_view text) {
  // Trimming comes before the gap is filled, so with eoTrimTrailingSpaces the space padding that
  // InsertTextAtCaret adds can be dropped again when nothing follows it. An index past the end
  // first adds empty lines: index 5 in a 3-line buffer adds indices 3 and 4 empty, then appends
  // the text at 5.
  if (Options_ & eoTrimTrailingSpaces) text = TrimTrailingBlanks(text);
  while (Lines_->Count() < index) Lines_->Add("");
  // After the loop Count is at least index, so this branch appends exactly when index equals
  // Count.
  if (index >= Lines_->Count())
    Lines_->Add(text);
  else
    Lines_->Put(index, text);
}

// Counts leading bytes at or below space, which takes in tabs and other control bytes. The result
// is a byte count, not a screen width: "\t  x" gives 3. With eoAutoIndent off it is 0.
int TCustomCodeEditor::IndentWidth(std::string_view text) const {
  if (!(Options_ & eoAutoIndent)) return 0;
  int n = 0;
  while (n < static_cast<int>(text.size()) && static_cast<unsigned char>(text[n]) <= ' ') ++n;
  return n;
}

// The caret may sit past the line end, so its column is clamped to one past the last byte: caret
// column 10 on a 4-byte line gives {5, CaretY_}. SetSelectedText records this point as where its
// insertion starts.
TCodePoint TCustomCodeEditor::InsertionStart() const {
  return {std::min(CaretX_, LineLength(CaretY_) + 1), CaretY_};
}

// --- reading ---

std::string TCustomCodeEditor::SelectedText() const { return SelectedTextRaw(true); }

// Column pieces are padded to the block's width for the clipboard; the undo
// records keep them as they were, so that undoing gives back the exact text.
std::string TCustomCodeEditor::SelectedTextRaw(bool padColumns) const {
  // Points are 1-based, so line y is LineView(y - 1) and column x is byte offset x - 1.
  if (!HasSelection()) return {};
  const TCodePoint first = SelFirst(), last = SelLast();
  const int count = Lines_->Count();
  std::string out;
  switch (SelectionMode_) {
    case smNormal:
      if (first.Y == last.Y) {
        // One line gives the bytes between the two columns. The max(0, ...) keeps an equal or
        // reversed pair from giving a negative length.
        out = SubText(Lines_->LineView(first.Y - 1), first.X - 1, std::max(0, last.X - first.X));
        break;
      }
      out = SubText(Lines_->LineView(first.Y - 1), first.X - 1);
      out += kCrLf;
      for (int y = first.Y + 1; y < last.Y; ++y) {
        out += Lines_->LineView(y - 1);
        out += kCrLf;
      }
      out += SubText(Lines_->LineView(last.Y - 1), 0, last.X - 1);
      break;
    case smLine:
      // The y <= count guard drops rows past the buffer end. The buffer's last line gets no break
      // after it.
      for (int y = first.Y; y <= last.Y && y <= count; ++y) {
        out += Lines_->LineView(y - 1);
        if (y < count) out += kCrLf;
      }
      break;
    case smColumn: {
      // The block's width in screen cells comes from the two selection ends, not from each line,
      // so every padded row gets the same width.
      const int cells = std::abs(TextToScreenCol(SelActive_) - TextToScreenCol(SelAnchor_));
      for (int y = first.Y; y <= last.Y; ++y) {
        const TColumnSpan span = ColumnSpan(y);
        // ColumnSpan gives each row its own byte range. In UTF-8 text that range shifts from row
        // to row when earlier characters are wide or multibyte.
        std::string piece(SubText(Lines_->LineView(y - 1), span.Lo - 1, std::size_t(span.Hi - span.Lo)));
        if (padColumns) {
          // Short rows are padded with spaces. In UTF-8 text the piece's cells are compared with
          // the block's cell width; otherwise its bytes are compared with the span width. A span
          // 5..9 where the line supplies 2 of the 4 bytes gets two spaces.
          const int shown = Lines_->Encoding().IsUtf8() ? TextCells(Lines_->Encoding().ToUtf8(piece))
                                                        : static_cast<int>(piece.size());
          const int width = Lines_->Encoding().IsUtf8() ? cells : span.Hi - span.Lo;
          if (shown < width) piece.append(std::size_t(width - shown), ' ');
        }
        out += piece;
        // Rows are separated, not ended, by the break, so the text has one break fewer than it has
        // rows.
        if (y < last.Y) out += kCrLf;
      }
      break;
    }
  }
  return out;
}

// Gives the selected byte range on line y as start and end offsets, with npos when the selection
// runs to the line's end. A line outside the selection, or no selection at all, gives {0, 0}.
std::pair<std::size_t, std::size_t> TCustomCodeEditor::SelectionBytes(int y) const {
  constexpr std::size_t kLineEnd = std::string_view::npos;
  const TCodePoint first = SelFirst(), last = SelLast();
  if (!HasSelection() || y < first.Y || y > last.Y) return {0, 0};
  switch (SelectionMode_) {
    case smNormal:
      return {y == first.Y ? std::size_t(first.X - 1) : 0, y == last.Y ? std::size_t(last.X - 1) : kLineEnd};
    case smLine:
      return {0, kLineEnd};
    case smColumn: {
      const TColumnSpan span = ColumnSpan(y);
      return {std::size_t(span.Lo - 1), std::size_t(span.Hi - 1)};
    }
  }
  // Reached only when SelectionMode_ holds none of the three modes.
  return {0, 0};
}

TCustomCodeEditor::TColumnSpan TCustomCodeEditor::ColumnSpan(int y) const {
  // In a single-byte encoding a column is a byte, so the two ends' columns serve as they are. In
  // UTF-8 the ends' screen columns are mapped back to text columns on line y, so the block stays
  // rectangular on screen.
  TColumnSpan span{std::min(SelAnchor_.X, SelActive_.X), std::max(SelAnchor_.X, SelActive_.X)};
  if (!Lines_->Encoding().IsUtf8()) return span;
  const int a = TextToScreenCol(SelAnchor_), b = TextToScreenCol(SelActive_);
  span.Lo = ScreenToTextCol(y, std::min(a, b));
  // Hi is held at Lo or above, so a row where both screen columns fall on the same character gives
  // an empty span and never a negative width.
  span.Hi = std::max(span.Lo, ScreenToTextCol(y, std::max(a, b)));
  return span;
}

// --- writing ---

void TCustomCodeEditor::PutSelectedText(std::string_view text) {
  // Replaces the selection in normal mode with no undo record; SetSelectedText calls this and
  // records the change itself.
  if (ReadOnly_) return;
  ReplaceSelection(smNormal, text);
}

void TCustomCodeEditor::SetSelectedText(std::string_view value) {
  if (ReadOnly_) return;
  // The repaint hold and the undo group turn the deletion and the insertion into one repaint and
  // one undo step. DeleteSelectionRecorded records the deletion; the insertion is recorded
  // afterwards as ucInsert, from the clamped start to where the caret ends up.
  TRepaintHold hold(*this);
  TUndoGroupScope group(*this);
  if (HasSelection()) DeleteSelectionRecorded(false);
  // An empty value only deletes the selection and records no insertion.
  if (value.empty()) return;
  const TCodePoint start = InsertionStart();
  PutSelectedText(value);
  UndoList_->RecordChange(ucInsert, start, CaretPos(), "", smNormal);
}

// Two ucSelection records bracket the swap, so undo and redo give back the selection and its mode
// on each side of the change.
void TCustomCodeEditor::ReplaceAllText(std::string text) {
  if (ReadOnly_) return;
  TRepaintHold hold(*this);
  TUndoGroupScope group(*this);
  const TCodeSelectionMode mode = SelectionMode_;
  // Undo gives back the selection as well as the text.
  UndoList_->RecordChange(ucSelection, SelAnchor_, SelActive_, "", mode);
  // The swap runs in normal mode; the user's mode is put back afterwards and kept in both records.
  SelectionMode_ = smNormal;
  ReplaceLines(1, Lines_->Count(), TLineBlock::FromText(std::move(text)));
  SelectionMode_ = mode;
  PlaceCaretAndSelection({1, 1}, {1, 1}, {1, 1});
  UndoList_->RecordChange(ucSelection, SelAnchor_, SelActive_, "", mode);
  EnsureCaretVisible();
}

void TCustomCodeEditor::ReplaceLines(int firstY, int count, TLineBlock lines) {
  if (ReadOnly_) return;
  TRepaintHold hold(*this);
  TUndoGroupScope group(*this);
  auto swapped = std::make_unique<TLineBlock>(std::move(lines));
  // Swaps count lines from 1-based firstY for the block. SwapLineRange records the change on the
  // undo list.
  SwapLineRange({1, firstY}, {1, firstY + count}, std::move(swapped), *UndoList_);
}

void TCustomCodeEditor::SwapLineRange(TCodePoint start, TCodePoint end, std::unique_ptr<TLineBlock> lines,
                                      TCodeUndoList& record) {
  // The index is clamped into [0, Count], so a start past the end lands at the end. n is read
  // before the swap, so it counts the lines going in, and the record's range covers exactly them.
  // The record takes ownership of the block. Undo and redo pass the opposite list here, so the
  // same routine swaps the lines back.
  const int index = std::clamp(start.Y - 1, 0, Lines_->Count());
  const int n = lines->Count();
  Lines_->SwapLines(index, end.Y - start.Y, *lines);
  record.RecordLines({1, index + 1}, {1, index + 1 + n}, std::move(lines));
  // The caret goes to the first line of the swapped range, clamped to a line that exists, with the
  // selection collapsed there.
  const TCodePoint caret{1, std::clamp(index + 1, 1, std::max(1, Lines_->Count()))};
  PlaceCaretAndSelection(caret, caret, caret);
}

// Deletes the selection, inserts text at the caret in the given mode and reports the lines it
// touched to the edit batch. It records no undo; its callers do that.
void TCustomCodeEditor::ReplaceSelection(TCodeSelectionMode mode, std::string_view text) {
  TRepaintHold hold(*this);
  {
    TEditBatch batch(*this);
    // A column deletion touches every selected row; other deletions leave one line, so only the
    // first line counts. The end later grows to the caret line to cover inserted lines.
    int lo = CaretY_, hi = CaretY_;
    if (HasSelection()) {
      lo = SelFirst().Y;
      hi = SelectionMode_ == smColumn ? SelLast().Y : lo;
      DeleteSelectionText();
    }
    lo = std::min(lo, CaretY_);
    if (!text.empty()) InsertTextAtCaret(mode, text);
    MoveCaret({CaretX_, std::max(1, CaretY_)});
    PreferredCol_ = CaretX_;
    batch.Touch(lo - 1, std::max(hi, CaretY_) - 1);
  }
  // The buffer's end of update collapses the selection when a window
  // exists; without one it is done here.
  SetSelAnchor(CaretPos());
}

// Removes the selected text without recording it. In normal mode both ends are clamped to their
// line ends first, so a selection that reaches into virtual space deletes only real bytes.
void TCustomCodeEditor::DeleteSelectionText() {
  TCodePoint first = SelFirst(), last = SelLast();
  if (SelectionMode_ == smNormal) {
    first = ClampToLineEnd(*Lines_, first);
    last = ClampToLineEnd(*Lines_, last);
  }
  const int count = Lines_->Count();
  if (count == 0) return;
  switch (SelectionMode_) {
    case smNormal: {
      std::string joined(SubText(Lines_->LineView(first.Y - 1), 0, first.X - 1));
      joined += SubText(Lines_->LineView(last.Y - 1), last.X - 1);
      const int removed = std::min(last.Y, count) - first.Y;
      if (removed > 0) Lines_->RemoveLines(first.Y, removed);
      StoreLine(first.Y - 1, joined);
      MoveCaret(first);
      MarksDeleted(first.Y, removed);
      break;
    }
    case smLine: {
      const int lastY = std::min(last.Y, count);
      int removed;
      if (lastY >= count) {
        // The buffer keeps its last line, emptied.
        StoreLine(lastY - 1, "");
        removed = lastY - first.Y;
      } else {
        removed = lastY - first.Y + 1;
      }
      if (removed > 0) Lines_->RemoveLines(first.Y - 1, removed);
      MoveCaret({1, first.Y});
      MarksDeleted(first.Y - 1, removed);
      break;
    }
    case smColumn: {
      // Every span is taken before any row is edited. The ends' screen columns are read from lines
      // this loop changes, so computing the spans later would shift them.
      const TColumnSpan top = ColumnSpan(first.Y);
      std::vector<TColumnSpan> spans;
      for (int y = first.Y; y <= last.Y && y <= count; ++y) spans.push_back(ColumnSpan(y));
      for (int y = first.Y; y <= last.Y && y <= count; ++y) {
        const TColumnSpan span = spans[std::size_t(y - first.Y)];
        std::string line = Lines_->Get(y - 1);
        // A row that ends before the block's left edge is left alone. A row that ends inside the
        // block loses only the bytes it has, since erase stops at the string's end.
        if (static_cast<int>(line.size()) < span.Lo) continue;
        line.erase(span.Lo - 1, std::size_t(span.Hi - span.Lo));
        StoreLine(y - 1, line);
      }
      // The top left corner, where a replacing block starts.
      MoveCaret({top.Lo, first.Y});
      break;
    }
  }
}

// Splits the text into lines, inserts them at the caret in one of three ways and leaves the caret
// after them. It records no undo.
void TCustomCodeEditor::InsertTextAtCaret(TCodeSelectionMode mode, std::string_view text) {
  const std::vector<std::string_view> pieces = SplitTextLines(text);
  const int n = static_cast<int>(pieces.size());
  const int x = CaretX_, y = CaretY_;
  switch (mode) {
    case smNormal: {
      std::string_view line = Lines_->LineView(y - 1);
      // A caret past the line end is padded out with spaces to its column, so the text lands where
      // the caret is shown: caret column 8 on a 4-byte line gives a left part of 7 bytes.
      std::string left(SubText(line, 0, x - 1));
      left.resize(std::max<std::size_t>(left.size(), x - 1), ' ');
      const std::string right(SubText(line, x - 1));
      if (n == 1) {
        StoreLine(y - 1, left + std::string(pieces[0]) + right);
        MoveCaret({static_cast<int>(left.size() + pieces[0].size()) + 1, y});
        break;
      }
      // With several pieces, the first piece ends the caret line and n - 1 new lines hold the
      // rest. The old tail follows the last piece, and the caret stops between them.
      StoreLine(y - 1, left + std::string(pieces[0]));
      Lines_->InsertEmptyLines(y, n - 1);
      for (int i = 1; i < n; ++i) {
        std::string s(pieces[i]);
        if (i == n - 1) s += right;
        StoreLine(y - 1 + i, s);
      }
      MoveCaret({static_cast<int>(pieces.back().size()) + 1, y + n - 1});
      // A break at the line start moves the whole line down, marks with it.
      MarksInserted(x == 1 ? y : y + 1, n - 1);
      break;
    }
    case smLine: {
      // Every piece but the last goes in as a whole line at the caret line, pushing it down. The
      // last piece is put before the line now at that position or, at the buffer end, becomes a
      // new line. An empty last piece adds nothing.
      int at = y;
      for (int i = 0; i + 1 < n; ++i) Lines_->Insert(at++ - 1, pieces[i]);
      int added = n - 1;
      std::string_view tail = pieces.back();
      if (at <= Lines_->Count()) {
        if (!tail.empty()) StoreLine(at - 1, std::string(tail) + Lines_->Get(at - 1));
      } else if (!tail.empty()) {
        StoreLine(at - 1, tail);
        ++added;
      }
      MoveCaret({static_cast<int>(tail.size()) + 1, at});
      MarksInserted(y, added);
      break;
    }
    case smColumn: {
      for (int i = 0; i < n; ++i) {
        const int index = y - 1 + i;
        std::string_view piece = pieces[i];
        // Rows past the buffer end become new lines indented to the block column. Other rows get
        // the piece at the block column, with short lines padded first: column 6 on a 3-byte line
        // pads it to 5 bytes, then inserts.
        if (index >= Lines_->Count()) {
          StoreLine(index, piece.empty() ? std::string() : std::string(x - 1, ' ') + std::string(piece));
          continue;
        }
        if (piece.empty()) continue;
        std::string line = Lines_->Get(index);
        // In UTF-8 text the block keeps its screen column on every line.
        const int at = Lines_->Encoding().IsUtf8() ? ScreenToTextCol(index + 1, TextToScreenCol({x, y})) : x;
        if (static_cast<int>(line.size()) < at - 1) line.resize(std::size_t(at - 1), ' ');
        line.insert(std::size_t(at - 1), piece);
        StoreLine(index, line);
      }
      // The caret ends on the last row, right of the last piece, measured in bytes from x.
      MoveCaret({x + static_cast<int>(pieces.back().size()), y + n - 1});
      break;
    }
  }
}

// Undo and redo use this to put indentation back. From and to both in column 1 select an empty
// block, so the replacement only inserts, row by row at column 1.
void TCustomCodeEditor::InsertColumnBlock(TCodePoint from, TCodePoint to, std::string_view text) {
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  SelectionMode_ = smColumn;
  MoveCaret(from);
  SetSelAnchor(from);
  SetSelActive(to);
  ReplaceSelection(smColumn, text);
  NoteStatusChange(chgSelection);
}

// --- recorded deletion ---

void TCustomCodeEditor::DeleteSelectionRecorded(bool startWhenBackwards) {
  // The record holds the unpadded text and the mode. A backward selection with startWhenBackwards
  // is stored as ucDeleteSelStart from active to anchor, anything else as ucDeleteSelEnd from
  // anchor to active. Either way, undo puts the caret back on the active end.
  const TCodeSelectionMode mode = SelectionMode_;
  TCodePoint anchor = SelAnchor_, active = SelActive_;
  if (mode == smNormal) {
    // These ends are clamped as DeleteSelectionText clamps them, so the recorded points match the
    // text it removes.
    anchor = ClampToLineEnd(*Lines_, anchor);
    active = ClampToLineEnd(*Lines_, active);
  }
  std::string text = SelectedTextRaw(false);
  ReplaceSelection(mode, "");
  // Recorded once done: a record never describes a change that failed.
  if (startWhenBackwards && PointBefore(active, anchor))
    UndoList_->RecordChange(ucDeleteSelStart, active, anchor, std::move(text), mode);
  else
    UndoList_->RecordChange(ucDeleteSelEnd, anchor, active, std::move(text), mode);
}

}  // namespace velmora
