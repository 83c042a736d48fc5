// The editor's text-changing commands: typing, line breaks, deleting, tabs
// and block indentation, each with its undo records.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/CodeEditText.h"
#include "editor/CodeEditorEditScopes.h"

namespace velmora {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// A line that holds nothing but blanks gives no indentation to follow.
bool HasText(std::string_view line) { return !TrimTrailingBlanks(line).empty(); }

}  // namespace

// Copy works in a read-only editor; every other command here returns early there.
void TCustomCodeEditor::RunEditCommand(TEditorCommand command, char aChar, void* data) {
  if (command == ecCopy) {
    ClipboardCopy();
    return;
  }
  if (ReadOnly_) return;
  switch (command) {
    case ecChar: TypeChar(aChar); break;
    case ecImeStr:
      if (data) {
        // A line holds no break: composed text is typed without its CR and LF.
        std::string text = *static_cast<const std::string*>(data);
        std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
        TypeString(text);
      }
      break;
    case ecLineBreak: LineBreak(true); break;
    case ecInsertLine: LineBreak(false); break;
    case ecDeleteLastChar: DeleteLastChar(); break;
    case ecDeleteChar: DeleteChar(); break;
    case ecDeleteWord:
    case ecDeleteLastWord:
    case ecDeleteBOL:
    case ecDeleteEOL: DeleteRange(command); break;
    case ecDeleteLine: DeleteLine(); break;
    case ecClearAll: ClearText(); break;
    case ecTab: TabCommand(); break;
    case ecShiftTab: ShiftTabCommand(); break;
    case ecBlockIndent: BlockIndent(); break;
    case ecBlockUnindent: BlockUnindent(); break;
    case ecCut: ClipboardCut(); break;
    case ecPaste: ClipboardPaste(); break;
    case ecUndo: Undo(); break;
    case ecRedo: Redo(); break;
    default: break;
  }
}

// --- typing ---

void TCustomCodeEditor::TypeChar(char ch) {
  const unsigned char c = static_cast<unsigned char>(ch);
  // Control bytes and DEL are dropped; Tab and line breaks arrive as their own commands.
  if (c < 32 || c == 127) return;
  TypeString(std::string(1, ch));
}

void TCustomCodeEditor::TypeString(const std::string& text) {
  if (text.empty() || ReadOnly_) return;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  // Deleting the selection and inserting the text share one undo group, so a single undo brings
  // the selection back.
  if (HasSelection()) {
    TUndoGroupScope group(*this);
    DeleteSelectionRecorded(false);
    const TCodePoint start = InsertionStart();
    PutSelectedText(text);
    UndoList_->RecordChange(ucInsert, start, CaretPos(), "", smNormal);
    return;
  }
  const int y = CaretY_, x = CaretX_;
  std::string line = Lines_->Get(y - 1);
  // Padding up to the caret belongs to the insertion, so undo removes it too.
  const TCodePoint start = InsertionStart();
  // For "ab" with the caret at 5, the line becomes "ab  " before the insert.
  if (static_cast<int>(line.size()) < x - 1) line.resize(x - 1, ' ');
  std::string replaced;
  if (!InsertMode_) {
    // Overwriting takes as many characters as are typed, whole.
    const TTextEncoding& encoding = Lines_->Encoding();
    std::size_t end = std::size_t(x - 1);
    // The count is of typed characters and the walk stops at the line end, so overwriting at the
    // end appends. Typing "xy" over "abc" at column 1 replaces "ab", which the record keeps for
    // undo.
    for (std::size_t n = encoding.CharCount(text); n > 0 && end < line.size(); --n)
      end = encoding.NextCharPos(line, end);
    replaced = line.substr(std::size_t(x - 1), end - std::size_t(x - 1));
    line.erase(x - 1, replaced.size());
  }
  line.insert(x - 1, text);
  const int newX = x + static_cast<int>(text.size());
  // At the right edge the view jumps right by 25 columns, or by one less than the view width when
  // that is smaller.
  if (VisibleCols_ > 1 && newX >= LeftCol_ + VisibleCols_)
    SetLeftCol(LeftCol_ + std::min(25, VisibleCols_ - 1));
  // The line first: the caret may only stand where a character starts.
  StoreLine(y - 1, line);
  MoveCaret({newX, y});
  PreferredCol_ = CaretX_;
  UndoList_->RecordChange(ucInsert, start, {newX, y}, std::move(replaced), smNormal);
}

// --- line breaks ---

void TCustomCodeEditor::LineBreak(bool moveCaret) {
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  if (HasSelection()) DeleteSelectionRecorded(false);
  if (Lines_->Count() == 0) Lines_->Add("");
  const int y = CaretY_, x = CaretX_;
  const TCodePoint caret = CaretPos();
  const std::string line = Lines_->Get(y - 1);
  const int len = static_cast<int>(line.size());
  // Under eoTrimTrailingSpaces a new line of indentation only comes out empty, and moved text
  // loses its trailing blanks.
  auto newLineText = [this](std::string s) {
    return (Options_ & eoTrimTrailingSpaces) ? std::string(TrimTrailingBlanks(s)) : s;
  };
  int inserted;  // 1-based number the new line gets
  std::string moved;
  TCodePoint after = caret;
  // On an empty line a new empty line is inserted above, the caret follows its own line down to y
  // + 1 and stands at the indentation of the nearest line above with text.
  if (len == 0) {
    // The indentation stays virtual: the caret line remains empty.
    int indent = 0;
    for (int k = y - 1; k >= 1; --k) {
      // The nearest line above with text; blanks alone are no indentation.
      std::string_view above = Lines_->LineView(k - 1);
      if (HasText(above)) {
        indent = IndentWidth(above);
        break;
      }
    }
    Lines_->Insert(y - 1, "");
    inserted = y;
    after = {indent + 1, y + 1};
  } else if (x > len) {
    // Caret at or past the end: the new line goes below with the caret line's indentation;
    // ecInsertLine, which leaves the caret, inserts it empty.
    const int indent = IndentWidth(line);
    Lines_->Insert(y, moveCaret ? newLineText(std::string(indent, ' ')) : std::string());
    inserted = y + 1;
    after = {indent + 1, y + 1};
  } else if (x == 1) {
    // At column 1 an empty line goes above and the whole line moves down.
    Lines_->Insert(y - 1, "");
    inserted = y;
    moved = line;
    after = {1, y + 1};
  } else {
    // Split: for "  foo bar" at column 7 the line keeps "  foo ", the new line gets "  bar" and
    // the caret goes to column 3 on it.
    const int indent = IndentWidth(line);
    moved = line.substr(x - 1);
    StoreLine(y - 1, std::string_view(line).substr(0, x - 1));
    Lines_->Insert(y, newLineText(std::string(indent, ' ') + moved));
    inserted = y + 1;
    after = {indent + 1, y + 1};
  }
  // One record with equal ends at the caret holds the text that moved to the new line.
  UndoList_->RecordChange(ucLineBreak, caret, caret, std::move(moved), smNormal);
  MarksInserted(inserted, 1);
  if (moveCaret) MoveCaret(after);
  EnsureCaretVisible();
  PreferredCol_ = CaretX_;
}

// --- deleting ---

void TCustomCodeEditor::DeleteLastChar() {
  TRepaintHold hold(*this);
  if (HasSelection()) {
    DeleteSelectionRecorded(true);
    return;
  }
  TEditOptionScope options(*this);
  const int y = CaretY_, x = CaretX_;
  std::string line = Lines_->Get(y - 1);
  const int len = static_cast<int>(line.size());
  // The nearest line above with text whose indentation is smaller than
  // limit: its indentation, or 0.
  auto smallerIndentAbove = [&](int limit) {
    // With indents of 8 and 4 above and a limit of 8 the result is 4: the 8 is skipped as not
    // smaller.
    for (int k = y - 1; k >= 1; --k) {
      std::string_view above = Lines_->LineView(k - 1);
      if (!HasText(above)) continue;
      const int w = IndentWidth(above);
      if (w < limit) return w;
    }
    return 0;
  };
  // In virtual space the caret moves one column, or under eoSmartTabDelete to the line end, or on
  // an empty line to one past a smaller indentation above.
  if (x > len + 1) {
    // Virtual space: only the caret moves.
    int target = x - 1;
    if (Options_ & eoSmartTabDelete) target = len == 0 ? smallerIndentAbove(x - 1) + 1 : len + 1;
    MoveCaret({target, y});
    PreferredCol_ = CaretX_;
    return;
  }
  // Column 1 joins the line onto the one above; the caret goes to the joint first, on the line
  // that stays, and the record names the removed break.
  if (x == 1) {
    if (y == 1) return;
    const std::string previous = Lines_->Get(y - 2);
    std::string_view tail = line;
    if (Options_ & eoTrimTrailingSpaces) tail = TrimTrailingBlanks(tail);
    const TCodePoint joint{static_cast<int>(previous.size()) + 1, y - 1};
    MoveCaret(joint);
    Lines_->Delete(y - 1);
    StoreLine(y - 2, previous + std::string(tail));
    MarksDeleted(y - 1, 1);
    PreferredCol_ = CaretX_;
    UndoList_->RecordChange(ucDeleteBack, joint, {1, y}, std::string(kCrLf), smNormal);
    return;
  }
  int keep;  // characters before the caret that stay
  // Outside the indentation one whole character goes. Right after the indentation,
  // eoSmartTabDelete goes back to a smaller indentation above; otherwise TabWidth blanks go, or
  // all when fewer: six blanks, caret at 7 and tab width 4 keep 2.
  if (static_cast<unsigned char>(line[x - 2]) > ' ' || x - 1 != IndentWidth(line)) {
    keep = static_cast<int>(Lines_->Encoding().PrevCharPos(line, std::size_t(x - 1)));
  } else if (Options_ & eoSmartTabDelete) {
    keep = smallerIndentAbove(x - 1);
  } else {
    keep = x - 1 - std::min(x - 1, TabWidth());
  }
  // The blanks right before the caret go, so undo puts back exactly them.
  std::string removed = line.substr(keep, x - 1 - keep);
  line.erase(keep, removed.size());
  MoveCaret({keep + 1, y});
  PreferredCol_ = CaretX_;
  StoreLine(y - 1, line);
  UndoList_->RecordChange(ucDeleteBack, {keep + 1, y}, {x, y}, std::move(removed), smNormal);
}

void TCustomCodeEditor::DeleteChar() {
  TRepaintHold hold(*this);
  if (HasSelection()) {
    DeleteSelectionRecorded(true);
    return;
  }
  const int y = CaretY_, x = CaretX_;
  std::string line = Lines_->Get(y - 1);
  const int len = static_cast<int>(line.size());
  if (x <= len) {
    // next is the 1-based column after the whole character at the caret.
    const int next = static_cast<int>(Lines_->Encoding().NextCharPos(line, std::size_t(x - 1))) + 1;
    std::string removed = line.substr(x - 1, std::size_t(next - x));
    line.erase(x - 1, removed.size());
    StoreLine(y - 1, line);
    UndoList_->RecordChange(ucDeleteForward, {x, y}, {next, y}, std::move(removed), smNormal);
    return;
  }
  if (y >= Lines_->Count()) return;
  // Joining the next line; padding up to the caret is its own record in the
  // same group, so undo takes it away again.
  TUndoGroupScope group(*this);
  // For "ab" with the caret at 5 and "cd" below, the line becomes "ab  cd", with columns 3 to 5
  // recorded as inserted and the break at 5 as removed.
  const bool padded = len < x - 1;
  if (padded) line.resize(x - 1, ' ');
  line += Lines_->Get(y);
  StoreLine(y - 1, line);
  Lines_->Delete(y);
  MarksDeleted(y, 1);
  if (padded) UndoList_->RecordChange(ucInsert, {len + 1, y}, {x, y}, "", smNormal);
  UndoList_->RecordChange(ucDeleteForward, {x, y}, {1, y + 1}, std::string(kCrLf), smNormal);
}

void TCustomCodeEditor::DeleteRange(TEditorCommand command) {
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  const int y = CaretY_;
  const int len = LineLength(y);
  TCodePoint from, to;
  switch (command) {
    case ecDeleteWord:
      if (CaretX_ > len + 1) MoveCaret({len + 1, y});
      from = CaretPos();
      to = NextWordPos();
      break;
    case ecDeleteEOL:
      from = CaretPos();
      to = {len + 1, y};
      break;
    case ecDeleteLastWord:
      from = PrevWordPos();
      to = CaretPos();
      break;
    default:  // ecDeleteBOL
      from = {1, y};
      to = CaretPos();
      break;
  }
  // The end is capped at the line end, and an empty or reversed range changes nothing.
  const TCodePoint end{std::min(to.X, LineLength(to.Y) + 1), to.Y};
  if (!PointBefore(from, end)) return;
  // Normal mode for the moment, so a column or line selection mode does not shape the range read
  // and removed; the old mode comes back afterwards.
  const TCodeSelectionMode mode = SelectionMode_;
  SelectionMode_ = smNormal;
  SetSelAnchor(from);
  SetSelActive(to);
  std::string removed = SelectedTextRaw(false);
  ReplaceSelection(smNormal, "");
  SelectionMode_ = mode;
  MoveCaret(from);
  SetSelAnchor(from);
  PreferredCol_ = CaretX_;
  const bool forward = command == ecDeleteWord || command == ecDeleteEOL;
  UndoList_->RecordChange(forward ? ucDeleteForward : ucDeleteBack, from, to, std::move(removed), smNormal);
}

void TCustomCodeEditor::DeleteLine() {
  const int count = Lines_->Count();
  if (count == 0 || (count == 1 && LineLength(1) == 0)) return;
  TRepaintHold hold(*this);
  SetSelAnchor(CaretPos());
  const int y = CaretY_;
  std::string line = Lines_->Get(y - 1);
  const int len = static_cast<int>(line.size());
  // The records name the range really removed, so that redo removes it again.
  if (count == 1) {
    Lines_->Put(0, "");
    UndoList_->RecordChange(ucDeleteSelStart, {1, 1}, {len + 1, 1}, std::move(line), smNormal);
  } else if (y < count) {
    Lines_->Delete(y - 1);
    MarksDeleted(y - 1, 1);
    UndoList_->RecordChange(ucDeleteSelStart, {1, y}, {1, y + 1}, line + std::string(kCrLf), smNormal);
  } else {
    // The last line goes with the break before it, so the range starts at the end of the line
    // above.
    const int previous = LineLength(y - 1);
    Lines_->Delete(y - 1);
    MarksDeleted(y - 1, 1);
    UndoList_->RecordChange(ucDeleteSelStart, {previous + 1, y - 1}, {len + 1, y},
                            std::string(kCrLf) + line, smNormal);
  }
  MoveCaret({1, y});
  SetSelAnchor(CaretPos());
  PreferredCol_ = CaretX_;
}

void TCustomCodeEditor::ClearText() {
  if (ReadOnly_) return;
  // The flag is set only when text existed; clearing an empty document leaves it as it was.
  const bool hadText = Lines_->Count() > 0;
  Lines_->Clear();
  // The undo history is gone with the text, but the document differs from
  // its file.
  if (hadText) SetModified(true);
}

// --- tabs ---

void TCustomCodeEditor::TabCommand() {
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  if (HasSelection()) DeleteSelectionRecorded(false);
  const int x = CaretX_, y = CaretY_;
  int width = 0;
  // Without eoTabsToSpaces the key types a tab character (Makefiles need them).
  const bool tabCharacter = !(Options_ & eoTabsToSpaces);
  if (tabCharacter) {
    width = 1;
  } else if (Options_ & eoSmartTabs) {
    // eoSmartTabs: the nearest line above reaching the caret column sets the width, up to the
    // start of its next word. Above "int  value", a caret at 1 skips "int" and two blanks: width
    // 5.
    for (int k = y - 1; k >= 1; --k) {
      std::string_view above = Lines_->LineView(k - 1);
      if (static_cast<int>(above.size()) < x) continue;
      std::size_t i = x - 1;
      while (i < above.size() && above[i] != ' ') ++i;
      while (i < above.size() && above[i] == ' ') ++i;
      width = static_cast<int>(i) - (x - 1);
      break;
    }
  }
  // Otherwise the next tab stop: with tab width 4 and the caret at 7, 4 - 2 = 2 columns.
  if (width == 0) width = TabWidth() - (x - 1) % TabWidth();
  const TCodePoint start = InsertionStart();
  PutSelectedText(tabCharacter ? std::string(1, '\t') : std::string(width, ' '));
  MoveCaret({x + width, y});
  PreferredCol_ = CaretX_;
  UndoList_->RecordChange(ucInsert, start, {x + width, y}, "", smNormal);
  EnsureCaretVisible();
}

void TCustomCodeEditor::ShiftTabCommand() {
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  const int x = CaretX_, y = CaretY_;
  const std::string line = Lines_->Get(y - 1);
  const int len = static_cast<int>(line.size());
  int target = x;
  if ((Options_ & eoSmartTabs) && x > 1) {
    // eoSmartTabs: the target is the start of the word at or before the caret column on the
    // nearest long enough line above: above "foo bar" with the caret at 7, col falls from 6 to 4,
    // target 5.
    for (int k = y - 1; k >= 1; --k) {
      std::string_view above = Lines_->LineView(k - 1);
      if (static_cast<int>(above.size()) < x - 1) continue;
      int col = x - 1;  // the character before the caret column
      while (col >= 1 && above[col - 1] == ' ') --col;
      while (col >= 1 && above[col - 1] != ' ') --col;
      target = col + 1;
      break;
    }
  }
  if (target == x && x > 1) {
    // Otherwise the previous tab stop, passing only blanks and virtual space: with tab width 4, a
    // caret at 7 stops at 5 and one at 5 stops at 1.
    const int stop = TabWidth() * ((x - 2) / TabWidth()) + 1;
    while (target > stop && (target - 1 > len || line[target - 2] == ' ')) --target;
  }
  // Only blanks go, whatever the line above suggests: text is never removed.
  for (int col = std::min(x - 1, len); col >= target; --col)
    if (line[col - 1] != ' ') {
      target = col + 1;
      break;
    }
  if (target >= x) return;
  const TCodeSelectionMode mode = SelectionMode_;
  SelectionMode_ = smNormal;
  SetSelAnchor({target, y});
  SetSelActive({x, y});
  std::string removed = SelectedTextRaw(false);
  // When the range holds no text, only the caret moves and no record is made.
  if (!removed.empty()) ReplaceSelection(smNormal, "");
  SelectionMode_ = mode;
  MoveCaret({target, y});
  SetSelAnchor(CaretPos());
  PreferredCol_ = CaretX_;
  if (!removed.empty())
    UndoList_->RecordChange(ucDeleteSelStart, {target, y}, {x, y}, std::move(removed), smNormal);
}

// --- block indentation ---

namespace {
// The last line of an indented block: a selection ending in column 1 leaves
// its last line alone.
int BlockEnd(TCodePoint first, TCodePoint last) {
  return std::max(first.Y, last.X == 1 ? last.Y - 1 : last.Y);
}
}  // namespace

void TCustomCodeEditor::BlockIndent() {
  if (!HasSelection()) return;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  const TCodePoint first = SelFirst(), last = SelLast(), caret = CaretPos();
  const TCodeSelectionMode mode = SelectionMode_;
  const int endY = std::min(BlockEnd(first, last), std::max(1, Lines_->Count()));
  // TabWidth blanks per line, joined by CRLF, form one column block inserted at column 1 of every
  // block line.
  const std::string indent(TabWidth(), ' ');
  std::string block = indent;
  for (int y = first.Y + 1; y <= endY; ++y) block += std::string(kCrLf) + indent;
  InsertColumnBlock({1, first.Y}, {1, endY}, block);
  // The inserted block goes with the record: undo takes away exactly that
  // width, whatever the tab width is by then.
  UndoList_->RecordChange(ucIndent, first, last, block, smColumn);
  SelectionMode_ = mode;
  MoveCaret(caret);
  // The selection ends shift by the indent, except an end at column 1; the caret keeps its old
  // position.
  SetSelAnchor({first.X + TabWidth(), first.Y});
  SetSelActive({last.X == 1 ? 1 : last.X + TabWidth(), last.Y});
}

void TCustomCodeEditor::BlockUnindent() {
  if (!HasSelection()) return;
  const TCodePoint first = SelFirst(), last = SelLast(), caret = CaretPos();
  const int endY = std::min(BlockEnd(first, last), Lines_->Count());
  std::vector<int> counts;
  bool any = false;
  // Each line loses its leading spaces up to the tab width; when no line has any, nothing changes
  // and no record is made.
  for (int y = first.Y; y <= endY; ++y) {
    std::string_view line = Lines_->LineView(y - 1);
    int n = 0;
    while (n < TabWidth() && n < static_cast<int>(line.size()) && line[n] == ' ') ++n;
    counts.push_back(n);
    any = any || n > 0;
  }
  if (!any) return;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  std::string removed;
  {
    // One batch over all lines, touched as one range, so the highlighter ranges are rescanned
    // once.
    TEditBatch batch(*this);
    for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
      // removed keeps one entry per line, empty ones too, joined by CRLF, in the same shape as the
      // block an indent record holds.
      if (i > 0) removed += kCrLf;
      removed.append(counts[i], ' ');
      if (counts[i] == 0) continue;
      const int y = first.Y + i;
      const std::string rest(Lines_->LineView(y - 1).substr(counts[i]));
      Lines_->Put(y - 1, rest);
    }
    batch.Touch(first.Y - 1, endY - 1);
  }
  UndoList_->RecordChange(ucUnindent, first, last, std::move(removed), smColumn);
  // Each end of the selection moves with its own line.
  const int a = counts.front();
  // b is 0 when the selection's last line lies past the block. An anchor at 5 on a line that lost
  // 4 moves to 1.
  const int b = last.Y <= endY ? counts[last.Y - first.Y] : 0;
  MoveCaret(caret);
  SetSelAnchor({std::max(1, first.X - a), first.Y});
  SetSelActive({std::max(1, last.X - b), last.Y});
}

}  // namespace velmora
