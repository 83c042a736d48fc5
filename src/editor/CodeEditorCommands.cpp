// The editor's movement, scrolling, selection and mode commands, word and
// bracket logic.
#include <algorithm>
#include <cstring>

#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighter.h"

namespace velmora {

// With a highlighter its identifier set decides; without one every byte from '!' up counts, so
// only spaces and control bytes end a word.
bool TCustomCodeEditor::IsIdentChar(unsigned char c) const {
  if (Highlighter_) return Highlighter_->IdentifierCharSet().test(c);
  return c >= '!';
}

// In UTF-8 text the bytes of a character share its class, so scans byte by
// byte still stop only between whole characters.
bool TCustomCodeEditor::IsIdentAt(std::string_view line, int i) const {
  const unsigned char c = static_cast<unsigned char>(line[std::size_t(i)]);
  const TTextEncoding& encoding = Lines_->Encoding();
  // Single bytes and all bytes of non-UTF-8 text use the byte test; a UTF-8 byte without a
  // highlighter always counts as a word byte.
  if (c < 0x80 || !encoding.IsUtf8()) return IsIdentChar(c);
  if (!Highlighter_) return true;
  return encoding.IsWordCharAt(line, encoding.CharStart(line, std::size_t(i)));
}

// With select, the anchor is set from the old position only when no selection exists yet, so
// repeated Shift moves extend from one anchor; without select the selection collapses to the
// caret.
void TCustomCodeEditor::MoveCaretAndSelection(TCodePoint from, TCodePoint to, bool select) {
  if (select) {
    // A column block one column wide but several lines high is empty yet
    // still being drawn (Shift+Down first, then Shift+Right): it keeps its anchor.
    const bool growingColumn = SelectionMode_ == smColumn && SelActive_ == from && SelAnchor_ != SelActive_;
    if (!HasSelection() && !growingColumn) SetSelAnchor(from);
    MoveCaret(to);
    SetSelActive(CaretPos());
  } else {
    MoveCaret(to);
    SetSelAnchor(CaretPos());
  }
}

void TCustomCodeEditor::MoveCaretHorz(int delta, bool select) {
  TCodePoint from = CaretPos();
  TCodePoint to = from;
  const bool pastEol = Options_ & eoScrollPastEol;
  const int len = LineLength(from.Y);
  // Without eoScrollPastEol only steps of exactly one wrap: Left at column 1 goes to the end of
  // the line above, Right past the end goes to column 1 of the next line.
  if (!pastEol && delta == -1 && from.X == 1 && from.Y > 1) {
    to = {LineLength(from.Y - 1) + 1, from.Y - 1};
  } else if (!pastEol && delta == 1 && from.X > len && from.Y < Lines_->Count()) {
    to = {1, from.Y + 1};
  } else {
    // Other steps stay at column 1 or more and, without eoScrollPastEol, at len + 1 or less: a
    // page step of 80 on a 10-byte line stops at 11.
    to.X = std::max(1, CharStepCol(from.Y, from.X, delta));
    if (!pastEol) to.X = std::min(to.X, len + 1);
  }
  MoveCaretAndSelection(from, to, select);
  PreferredCol_ = CaretX_;
}

void TCustomCodeEditor::MoveCaretVert(int delta, bool select) {
  TCodePoint from = CaretPos();
  int line = ClampLine(from.Y + delta);
  int col = from.X;
  if (line != from.Y && (Options_ & eoKeepCaretX)) col = PreferredCol_;
  // In UTF-8 text the caret keeps its place on the screen, not its byte.
  if (line != from.Y && Lines_->Encoding().IsUtf8())
    col = ScreenToTextCol(line, TextToScreenCol({col, from.Y}));
  MoveCaretAndSelection(from, {col, line}, select);
}

void TCustomCodeEditor::DoMoveCommand(TEditorCommand command, void* data) {
  // Each select command is its plain command plus 100, so subtracting 100 lets one switch serve
  // both ranges.
  const bool select = command >= ecSelLeft && command <= ecSelGotoXY;
  const TEditorCommand base = select ? TEditorCommand(command - 100) : command;
  const TCodePoint from = CaretPos();
  switch (base) {
    case ecLeft: MoveCaretHorz(-1, select); break;
    case ecRight: MoveCaretHorz(1, select); break;
    case ecPageLeft: MoveCaretHorz(-VisibleCols_, select); break;
    case ecPageRight: MoveCaretHorz(VisibleCols_, select); break;
    case ecUp: MoveCaretVert(-1, select); break;
    case ecDown: MoveCaretVert(1, select); break;
    case ecPageUp:
    case ecPageDown: {
      // The step is the visible row count, halved under eoHalfPageScroll and one less under
      // eoScrollByOneLess, but at least 1: 30 rows with both give 14. The view and the caret move
      // by the same step.
      int step = VisibleRows_;
      if (Options_ & eoHalfPageScroll) step /= 2;
      if (Options_ & eoScrollByOneLess) --step;
      step = std::max(1, step);
      if (base == ecPageUp) step = -step;
      SetTopRow(TopRow_ + step);
      MoveCaretVert(step, select);
      break;
    }
    case ecPageTop: MoveCaretAndSelection(from, {CaretX_, TopRow_}, select); break;
    case ecPageBottom:
      MoveCaretAndSelection(from, {CaretX_, TopRow_ + VisibleRows_ - 1}, select);
      break;
    case ecEditorTop: MoveCaretAndSelection(from, {1, 1}, select); break;
    case ecEditorBottom: {
      int last = std::max(1, Lines_->Count());
      MoveCaretAndSelection(from, {LineLength(last) + 1, last}, select);
      break;
    }
    case ecGotoXY:
      if (data) MoveCaretAndSelection(from, *static_cast<TCodePoint*>(data), select);
      break;
    case ecLineStart: {
      int target = 1;
      // Home toggles between the first non-space column and column 1: on "    foo" first is 5, so
      // a caret at 9 goes to 5, at 5 to 1 and at 1 to 5. On a line of spaces only, first is capped
      // at the line length.
      if (Options_ & eoEnhanceHomeKey) {
        std::string_view line = Lines_->LineView(CaretY_ - 1);
        int spaces = 0;
        while (spaces < static_cast<int>(line.size()) && line[spaces] == ' ') ++spaces;
        int first = std::min(spaces + 1, std::max(1, static_cast<int>(line.size())));
        target = (CaretX_ <= first && CaretX_ != 1) ? 1 : first;
      }
      MoveCaretAndSelection(from, {target, CaretY_}, select);
      break;
    }
    case ecLineEnd: MoveCaretAndSelection(from, {LineLength(CaretY_) + 1, CaretY_}, select); break;
    case ecWordLeft: MoveCaretAndSelection(from, PrevWordPos(), select); break;
    case ecWordRight: MoveCaretAndSelection(from, NextWordPos(), select); break;
    default: break;
  }
  // Moves to a new horizontal place reset the preferred column; vertical and page moves keep it,
  // and ecLeft and ecRight already set it in MoveCaretHorz.
  switch (base) {
    case ecWordLeft:
    case ecWordRight:
    case ecLineStart:
    case ecLineEnd:
    case ecPageLeft:
    case ecPageRight:
    case ecGotoXY: PreferredCol_ = CaretX_; break;
    default: break;
  }
}

void TCustomCodeEditor::RunCommand(TEditorCommand command, char aChar, void* data) {
  TRepaintHold hold(*this);
  if ((command >= ecLeft && command <= ecGotoXY) || (command >= ecSelLeft && command <= ecSelGotoXY)) {
    DoMoveCommand(command, data);
    return;
  }
  switch (command) {
    case ecSelectAll: SelectAll(); break;
    case ecScrollUp:
      SetTopRow(TopRow_ - 1);
      if (CaretY_ > TopRow_ + VisibleRows_ - 1) MoveCaret({CaretX_, TopRow_ + VisibleRows_ - 1});
      break;
    case ecScrollDown:
      SetTopRow(TopRow_ + 1);
      if (CaretY_ < TopRow_) MoveCaret({CaretX_, TopRow_});
      break;
    case ecScrollLeft:
      SetLeftCol(LeftCol_ - 1);
      if (CaretX_ > LeftCol_ + VisibleCols_) MoveCaret({LeftCol_ + VisibleCols_, CaretY_});
      break;
    case ecScrollRight:
      SetLeftCol(LeftCol_ + 1);
      if (CaretX_ < LeftCol_) MoveCaret({LeftCol_, CaretY_});
      break;
    case ecInsertMode: SetInsertMode(true); break;
    case ecOverwriteMode: SetInsertMode(false); break;
    case ecToggleMode: SetInsertMode(!InsertMode_); break;
    case ecNormalSelect: SetSelectionMode(smNormal); break;
    case ecColumnSelect: SetSelectionMode(smColumn); break;
    case ecLineSelect: SetSelectionMode(smLine); break;
    case ecMatchBracket: FindMatchingBracket(); break;
    case ecContextHelp:
      if (OnContextHelp) OnContextHelp(*this, WordAtCaret());
      break;
    default:
      // Bookmark commands carry their number 0 to 9 as the offset from the 0 command and do
      // nothing while bookmark keys are disabled.
      if (command >= ecGotoMarker0 && command <= ecGotoMarker9) {
        if (BookMarkOptions_.EnableKeys()) GotoBookmark(command - ecGotoMarker0);
      } else if (command >= ecSetMarker0 && command <= ecSetMarker9) {
        if (BookMarkOptions_.EnableKeys()) SetBookmarkCommand(command - ecSetMarker0);
      } else {
        RunEditCommand(command, aChar, data);
      }
      break;
  }
}

// --- words ---

TCodePoint TCustomCodeEditor::NextWordPos() const {
  const int count = Lines_->Count();
  int y = CaretY_;
  std::string_view line = Lines_->LineView(y - 1);
  int len = static_cast<int>(line.size());
  int x = CaretX_;
  // Inside the line the rest of the current word is skipped, then the non-word bytes. For "foo
  // bar" with the caret at 2, i runs from 1 to 3, then to 4, giving column 5. A caret on the last
  // character goes on to the next line.
  if (x < len) {
    int i = x - 1;  // 0-based index of the character at the caret
    if (IsIdentAt(line, i))
      while (i < len && IsIdentAt(line, i)) ++i;
    while (i < len && !IsIdentAt(line, i)) ++i;
    return {i + 1, y};
  }
  // Then the first word byte of the next line, or its column 1 when it has none; on the last line
  // the caret stays.
  if (y < count) {
    std::string_view next = Lines_->LineView(y);
    int i = 0;
    while (i < static_cast<int>(next.size()) && !IsIdentAt(next, i)) ++i;
    if (i >= static_cast<int>(next.size())) i = 0;
    return {i + 1, y + 1};
  }
  return CaretPos();
}

TCodePoint TCustomCodeEditor::PrevWordPos() const {
  int y = CaretY_;
  std::string_view line = Lines_->LineView(y - 1);
  int len = static_cast<int>(line.size());
  int x = std::min(CaretX_, len + 1);
  auto endOfPrevious = [&]() -> TCodePoint {
    if (y > 1) return {LineLength(y - 1) + 1, y - 1};
    return {1, 1};
  };
  // At column 1, or with only non-word bytes before the caret, the result is the end of the line
  // above, or 1:1 on the first line.
  if (x <= 1) return endOfPrevious();
  int i = x - 2;  // index of the character before the caret
  while (i >= 0 && !IsIdentAt(line, i)) --i;
  if (i < 0) return endOfPrevious();
  while (i >= 0 && IsIdentAt(line, i)) --i;
  // For "foo bar" with the caret at 8, i falls from 6 to 3, so the word starts at column 5.
  return {i + 2, y};
}

TCodePoint TCustomCodeEditor::WordStartPos() const {
  int y = CaretY_;
  std::string_view line = Lines_->LineView(y - 1);
  int x = std::min(CaretX_, static_cast<int>(line.size()) + 1);
  // At column 1 the start lies on the line above, so WordAtCaret, which needs both ends on one
  // line, yields nothing there.
  if (x == 1 && y > 1) return {LineLength(y - 1) + 1, y - 1};
  int i = x - 2;
  if (i >= 0 && IsIdentAt(line, i))
    while (i >= 0 && IsIdentAt(line, i)) --i;
  else
    return {x, y};
  return {i + 2, y};
}

TCodePoint TCustomCodeEditor::WordEndPos() const {
  int y = CaretY_;
  std::string_view line = Lines_->LineView(y - 1);
  int len = static_cast<int>(line.size());
  int i = std::min(CaretX_, len + 1) - 1;
  while (i < len && IsIdentAt(line, i)) ++i;
  return {i + 1, y};
}

std::string TCustomCodeEditor::WordAtCaret() {
  TCodePoint start = WordStartPos(), end = WordEndPos();
  // Reading the word also collapses any selection. For "foo bar" with the caret at 6, start 5 and
  // end 8 give "bar".
  SetSelAnchor(CaretPos());
  if (start.Y != end.Y || end.X <= start.X) return {};
  return std::string(Lines_->LineView(CaretY_ - 1).substr(start.X - 1, end.X - start.X));
}

namespace {
// Character classes for word selection without a highlighter.
int CharClass(const TTextEncoding& encoding, std::string_view line, int i) {
  // Class 0 is blank, 1 word and 2 other; SelectWord selects a run of one class. A UTF-8 character
  // is blank for the two listed code points.
  const unsigned char c = static_cast<unsigned char>(line[std::size_t(i)]);
  if (c >= 0x80 && encoding.IsUtf8()) {
    const std::size_t start = encoding.CharStart(line, std::size_t(i));
    const char32_t code = encoding.CharAt(line, start).Code;
    if (code == 0xA0 || code == 0x3000) return 0;
    return encoding.IsWordCharAt(line, start) ? 1 : 2;
  }
  if (c <= ' ' || c == 0xA0) return 0;
  bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '_' || (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c == 0x8A || c == 0x8C ||
               c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F || c == 0xAA ||
               c == 0xB5 || c == 0xBA;
  return alnum ? 1 : 2;
}
}  // namespace

void TCustomCodeEditor::SelectWord(TCodePoint p) {
  TRepaintHold hold(*this);
  p.Y = ClampLine(p.Y);
  std::string_view line = Lines_->LineView(p.Y - 1);
  int len = static_cast<int>(line.size());
  p.X = std::max(1, p.X);
  if (p.X > len) {
    MoveCaret({len + 1, p.Y});
    SetSelAnchor(CaretPos());
    return;
  }
  int i = p.X - 1;
  int start = i, end = i;
  // With a highlighter the run covers identifier bytes on both sides, so a click on the blank
  // right after "foo" still selects "foo" through the backward walk.
  if (Highlighter_) {
    while (end < len && IsIdentAt(line, end)) ++end;
    while (start > 0 && IsIdentAt(line, start - 1)) --start;
  } else {
    const TTextEncoding& encoding = Lines_->Encoding();
    // Without one the run is the clicked byte's class: on "a  b" a click at column 2 selects the
    // two blanks.
    int cls = CharClass(encoding, line, i);
    while (end < len && CharClass(encoding, line, end) == cls) ++end;
    while (start > 0 && CharClass(encoding, line, start - 1) == cls) --start;
  }
  MoveCaret({end + 1, p.Y});
  SetSelAnchor({start + 1, p.Y});
  SetSelActive({end + 1, p.Y});
  InvalidateLine(p.Y);
  NoteStatusChange(chgSelection);
}

// --- brackets ---

void TCustomCodeEditor::FindMatchingBracket() {
  // Openers sit at even indexes with their partners just after, so index ^ 1 gives the partner and
  // an even index searches forward.
  static const char kBrackets[] = "()[]{}";
  std::string_view line = Lines_->LineView(CaretY_ - 1);
  if (CaretX_ < 1 || CaretX_ > static_cast<int>(line.size())) return;
  char here = line[CaretX_ - 1];
  const char* at = std::strchr(kBrackets, here);
  // strchr also finds the string's terminating NUL, so a NUL byte under the caret must be turned
  // away.
  if (!at || here == 0) return;
  int index = static_cast<int>(at - kBrackets);
  char partner = kBrackets[index ^ 1];
  bool forward = (index % 2) == 0;
  // Each further bracket like the start raises depth, each partner lowers it, and the one reaching
  // 0 matches: for "(a(b))" from column 1, depth is 2 at index 2 and 0 at index 5, so the caret
  // goes to 6. Every byte counts, and without a match the caret stays.
  int depth = 1;
  int y = CaretY_;
  int x = CaretX_ - 1;  // 0-based index of the bracket
  const int count = Lines_->Count();
  if (forward) {
    ++x;
    for (; y <= count; ++y, x = 0) {
      std::string_view l = Lines_->LineView(y - 1);
      for (; x < static_cast<int>(l.size()); ++x) {
        if (l[x] == here)
          ++depth;
        else if (l[x] == partner && --depth == 0) {
          MoveCaret({x + 1, y});
          SetSelAnchor(CaretPos());
          return;
        }
      }
    }
  } else {
    --x;
    for (; y >= 1;) {
      std::string_view l = Lines_->LineView(y - 1);
      for (; x >= 0; --x) {
        if (l[x] == here)
          ++depth;
        else if (l[x] == partner && --depth == 0) {
          MoveCaret({x + 1, y});
          SetSelAnchor(CaretPos());
          return;
        }
      }
      // The scan continues at the last byte of the line above; an empty line gives -1 and is
      // skipped.
      if (--y >= 1) x = static_cast<int>(Lines_->LineView(y - 1).size()) - 1;
    }
  }
}

}  // namespace velmora
