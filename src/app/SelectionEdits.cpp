#include "app/SelectionEdits.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "editor/CodeEditor.h"

namespace velmora {

namespace {

// Bytes [Lo, Hi) of line Y (1-based) become Text.
struct TLineEdit {
  int Y, Lo, Hi;
  std::string Text;
};

int LineLength(const TCustomCodeEditor& editor, int y) {
  return y <= editor.Lines().Count() ? int(editor.Lines().LineView(y - 1).size()) : 0;
}

// A position on an edited line moves with the bytes before it; one right at
// an insertion stays in front of it, so the new text is selected.
TCodePoint Moved(TCodePoint p, const std::vector<TLineEdit>& edits) {
  int dx = 0;
  for (const TLineEdit& e : edits)
    if (e.Y == p.Y && (e.Lo == e.Hi ? p.X - 1 > e.Lo : p.X - 1 >= e.Hi))
      dx += int(e.Text.size()) - (e.Hi - e.Lo);
  return {std::max(1, p.X + dx), p.Y};
}

// The lines from the first edit to the last become their edited text in one
// swap of that range, recorded with its old text: one undo item whatever the
// number of lines, so the undo limit never cuts a command in half.
void ApplyEdits(TCustomCodeEditor& editor, const std::vector<TLineEdit>& edits, TCodePoint anchor,
                TCodePoint active) {
  const TCodeSelectionMode mode = editor.SelectionMode();
  const TCodeStringList& lines = editor.Lines();
  const int firstY = edits.front().Y, lastY = edits.back().Y;
  std::string before, after;
  auto it = edits.begin();
  for (int y = firstY; y <= lastY; ++y) {
    const std::string_view line = lines.LineView(y - 1);
    if (y > firstY) {
      before += "\r\n";
      after += "\r\n";
    }
    before += line;
    std::size_t done = 0;
    for (; it != edits.end() && it->Y == y; ++it) {
      after.append(line.substr(done, std::size_t(it->Lo) - done));
      after += it->Text;
      done = std::size_t(it->Hi);
    }
    after.append(line.substr(done));
  }
  struct TGroup {
    TCustomCodeEditor& Editor;
    ~TGroup() { Editor.CloseUndoGroup(); }
  };
  editor.OpenUndoGroup();
  TGroup group{editor};
  editor.UndoList().RecordChange(ucSelection, editor.SelAnchor(), editor.SelActive(), "", mode);
  editor.SetSelectionMode(smNormal);
  const TCodePoint from{1, firstY};
  editor.PlaceCaretAndSelection(from, from, {int(lines.LineView(lastY - 1).size()) + 1, lastY});
  editor.ReplaceSelection(smNormal, after);
  editor.UndoList().RecordChange(ucReplaceAll, from, editor.CaretPos(), std::move(before), smNormal);
  editor.SetSelectionMode(mode);
  editor.PlaceCaretAndSelection(active, anchor, active);
  editor.UndoList().RecordChange(ucSelection, anchor, active, "", mode);
}

// The byte range a column block covers on line y (screen columns in UTF-8).
std::pair<int, int> ColumnBytes(const TCustomCodeEditor& editor, int y) {
  const TCodePoint a = editor.SelAnchor(), b = editor.SelActive();
  int lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
  if (editor.Lines().Encoding().IsUtf8()) {
    const int sa = editor.TextToScreenCol(a), sb = editor.TextToScreenCol(b);
    lo = editor.ScreenToTextCol(y, std::min(sa, sb));
    hi = std::max(lo, editor.ScreenToTextCol(y, std::max(sa, sb)));
  }
  return {lo - 1, hi - 1};
}

}  // namespace

bool TransformSelection(TCustomCodeEditor& editor, const std::function<std::string(std::string_view)>& map) {
  if (!editor.HasSelection() || editor.ReadOnly()) return false;
  const TCodePoint first = editor.SelFirst(), last = editor.SelLast();
  std::vector<TLineEdit> edits;
  const int lastLine = std::min(last.Y, editor.Lines().Count());
  for (int y = first.Y; y <= lastLine; ++y) {
    const int length = LineLength(editor, y);
    int lo = 0, hi = length;
    switch (editor.SelectionMode()) {
      case smNormal:
        if (y == first.Y) lo = first.X - 1;
        if (y == last.Y) hi = last.X - 1;
        break;
      case smLine:
        break;
      case smColumn:
        std::tie(lo, hi) = ColumnBytes(editor, y);
        break;
    }
    lo = std::min(lo, length);
    hi = std::min(hi, length);
    if (hi <= lo) continue;
    const std::string_view before = editor.Lines().LineView(y - 1).substr(std::size_t(lo), std::size_t(hi - lo));
    std::string after = map(before);
    if (after != before) edits.push_back({y, lo, hi, std::move(after)});
  }
  if (edits.empty()) return false;
  ApplyEdits(editor, edits, Moved(editor.SelAnchor(), edits), Moved(editor.SelActive(), edits));
  return true;
}

bool ShiftSelection(TCustomCodeEditor& editor, bool right) {
  if (!editor.HasSelection() || editor.ReadOnly()) return false;
  const TCodePoint first = editor.SelFirst(), last = editor.SelLast();
  const TCodeSelectionMode mode = editor.SelectionMode();
  int lastLine = std::min(last.Y, editor.Lines().Count());
  // A selection that ends at the start of a line leaves that line alone.
  if (mode == smNormal && last.X == 1 && last.Y > first.Y) lastLine = std::min(lastLine, last.Y - 1);
  std::vector<TLineEdit> edits;
  for (int y = first.Y; y <= lastLine; ++y) {
    const int length = LineLength(editor, y);
    int at = 0;  // the byte the space goes before (right) or the space itself (left)
    if (mode == smNormal && y == first.Y) at = first.X - 1;
    if (mode == smColumn) at = ColumnBytes(editor, y).first;
    if (at > length) continue;  // the line does not reach the block
    if (right) {
      edits.push_back({y, at, at, " "});
      continue;
    }
    if (mode == smColumn) --at;
    const bool space = at >= 0 && at < length && editor.Lines().LineView(y - 1)[std::size_t(at)] == ' ';
    if (space) {
      edits.push_back({y, at, at + 1, ""});
    } else if (mode == smColumn) {
      return false;  // a column block moves as a whole or not at all
    }
  }
  if (edits.empty()) return false;
  TCodePoint anchor = editor.SelAnchor(), active = editor.SelActive();
  if (mode == smColumn) {
    const int dx = right ? 1 : -1;
    anchor.X += dx;
    active.X += dx;
  } else {
    anchor = Moved(anchor, edits);
    active = Moved(active, edits);
  }
  ApplyEdits(editor, edits, anchor, active);
  return true;
}

}  // namespace velmora
