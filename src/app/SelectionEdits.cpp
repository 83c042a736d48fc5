#include "app/SelectionEdits.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "editor/CodeEditor.h"

namespace velmora {

namespace {

// Bytes [Lo, Hi) of a line become Text.
struct TLineEdit {
  int Lo = 0, Hi = 0;
  std::string Text;
};

enum class TLineVerdict { Keep, Edit, Refuse };
// Fills the edit of line y (1-based), or keeps the line, or refuses the
// whole command.
using TLineEditFn = std::function<TLineVerdict(int y, std::string_view line, TLineEdit& edit)>;

// Rewrites a run of lines into a block of new lines (each keeps its line
// break) and swaps it in as one undo step: neither the old nor the new text
// is ever held as one string, so a command over a huge text costs the new
// text once. Lines left alone at either end stay out of the swap.
class TLineRewrite {
 public:
  TLineRewrite(const TCustomCodeEditor& editor, int firstY, int lastY)
      : Editor_(editor), FirstY_(firstY), LastY_(lastY) {}

  // False when the edit function refused, or no line changed.
  bool Run(const TLineEditFn& edit) {
    const TCodeStringList& lines = Editor_.Lines();
    const TCodePoint anchor = Editor_.SelAnchor(), active = Editor_.SelActive();
    std::size_t bytes = 0;
    for (int y = FirstY_; y <= LastY_; ++y) bytes += lines.LineView(y - 1).size();
    Block_.Reserve(std::size_t(std::max(0, LastY_ - FirstY_ + 1)), bytes + bytes / 64);
    TLineEdit e;
    int unchangedTail = 0;
    for (int y = FirstY_; y <= LastY_; ++y) {
      const std::string_view line = lines.LineView(y - 1);
      e.Lo = e.Hi = 0;
      e.Text.clear();
      const TLineVerdict verdict = edit(y, line, e);
      if (verdict == TLineVerdict::Refuse) return false;
      const bool changed = verdict == TLineVerdict::Edit;
      if (!changed && ChangedFrom_ == 0) continue;  // before the first change
      if (changed && ChangedFrom_ == 0) ChangedFrom_ = y;
      unchangedTail = changed ? 0 : unchangedTail + 1;
      const TLineBreak brk = lines.LineBreakOf(y - 1);
      if (!changed) {
        Block_.Append(line, brk);
        continue;
      }
      const std::size_t lo = std::size_t(e.Lo), hi = std::size_t(e.Hi);
      char* out = Block_.AppendLine(line.size() - (hi - lo) + e.Text.size(), brk);
      out = std::copy_n(line.data(), lo, out);
      out = std::copy(e.Text.begin(), e.Text.end(), out);
      std::copy(line.begin() + std::ptrdiff_t(hi), line.end(), out);
      if (y == anchor.Y || y == active.Y) Kept_.push_back({y, e});
    }
    if (ChangedFrom_ == 0) return false;
    Block_.Truncate(Block_.Count() - unchangedTail);
    return true;
  }

  // A position on an edited line moves with the bytes before it; one right
  // at an insertion stays in front of it unless it takes the insertion in
  // (the end of a selection that is to hold the new text).
  TCodePoint Moved(TCodePoint p, bool takeInsertion = false) const {
    int dx = 0;
    for (const auto& [y, e] : Kept_)
      if (y == p.Y && (e.Lo == e.Hi ? p.X - 1 > e.Lo || (takeInsertion && p.X - 1 == e.Lo)
                                    : p.X - 1 >= e.Hi))
        dx += int(e.Text.size()) - (e.Hi - e.Lo);
    return {std::max(1, p.X + dx), p.Y};
  }

  // Swaps the new lines in; undo gives back the old lines and the selection.
  void Apply(TCustomCodeEditor& editor, TCodePoint anchor, TCodePoint active) {
    const TCodeSelectionMode mode = editor.SelectionMode();
    struct TGroup {
      TCustomCodeEditor& Editor;
      ~TGroup() { Editor.CloseUndoGroup(); }
    };
    editor.OpenUndoGroup();
    TGroup group{editor};
    editor.UndoList().RecordChange(ucSelection, editor.SelAnchor(), editor.SelActive(), "", mode);
    const int count = Block_.Count();
    editor.ReplaceLines(ChangedFrom_, count, std::move(Block_));
    editor.SetSelectionMode(mode);
    editor.PlaceCaretAndSelection(active, anchor, active);
    editor.UndoList().RecordChange(ucSelection, anchor, active, "", mode);
  }

 private:
  const TCustomCodeEditor& Editor_;
  const int FirstY_, LastY_;
  int ChangedFrom_ = 0;  // the first changed line, 0 while none
  TLineBlock Block_;
  std::vector<std::pair<int, TLineEdit>> Kept_;  // the edits of the selection ends' lines
};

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
  const TCodeSelectionMode mode = editor.SelectionMode();
  TLineRewrite rewrite(editor, first.Y, std::min(last.Y, editor.Lines().Count()));
  const bool changed = rewrite.Run([&](int y, std::string_view line, TLineEdit& edit) {
    const int length = int(line.size());
    int lo = 0, hi = length;
    switch (mode) {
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
    if (hi <= lo) return TLineVerdict::Keep;
    const std::string_view before = line.substr(std::size_t(lo), std::size_t(hi - lo));
    edit.Text = map(before);
    if (edit.Text == before) return TLineVerdict::Keep;
    edit.Lo = lo;
    edit.Hi = hi;
    return TLineVerdict::Edit;
  });
  if (!changed) return false;
  rewrite.Apply(editor, rewrite.Moved(editor.SelAnchor()), rewrite.Moved(editor.SelActive()));
  return true;
}

namespace {

// Two characters before p, a line break counting as two: the end of the line
// above when p is at (or one character past) a line start, the text's start
// when there is no line above.
TCodePoint TwoCharsBack(const TCustomCodeEditor& editor, TCodePoint p) {
  int x = p.X;
  int steps = 2;
  while (steps > 0 && x > 1) {
    x = editor.CharStartCol(p.Y, x - 1);
    --steps;
  }
  if (steps == 0) return {x, p.Y};
  if (p.Y == 1) return {1, 1};
  return {int(editor.Lines().LineView(p.Y - 2).size()) + 1, p.Y - 1};
}

}  // namespace

bool ShiftSelection(TCustomCodeEditor& editor, bool right) {
  if (!editor.HasSelection() || editor.ReadOnly()) return false;
  const TCodePoint first = editor.SelFirst(), last = editor.SelLast();
  const TCodeSelectionMode mode = editor.SelectionMode();
  int lastLine = std::min(last.Y, editor.Lines().Count());
  // Right puts a space after every selected line break, so a selection that
  // ends at a line start shifts that line too. Left takes only spaces inside
  // the selection: that line's space lies after its end.
  if (mode == smNormal && !right && last.X == 1 && last.Y > first.Y)
    lastLine = std::min(lastLine, last.Y - 1);
  TLineRewrite rewrite(editor, first.Y, lastLine);
  const bool changed = rewrite.Run([&](int y, std::string_view line, TLineEdit& edit) {
    const int length = int(line.size());
    int at = 0;  // the byte the space goes before (right) or the space itself (left)
    if (mode == smNormal && y == first.Y) at = first.X - 1;
    if (mode == smColumn) at = ColumnBytes(editor, y).first;
    if (at > length) return TLineVerdict::Keep;  // the line does not reach the block
    if (right) {
      edit = {at, at, " "};
      return TLineVerdict::Edit;
    }
    if (mode == smColumn) --at;
    if (at >= 0 && at < length && line[std::size_t(at)] == ' ') {
      edit = {at, at + 1, ""};
      return TLineVerdict::Edit;
    }
    // A column block moves as a whole or not at all.
    return mode == smColumn ? TLineVerdict::Refuse : TLineVerdict::Keep;
  });
  if (!changed) return false;
  TCodePoint anchor = editor.SelAnchor(), active = editor.SelActive();
  if (mode == smColumn) {
    const int dx = right ? 1 : -1;
    anchor.X += dx;
    active.X += dx;
  } else if (mode == smNormal) {
    // Right selects exactly the shifted text; left takes in the line break
    // before the block (two characters before its start).
    const TCodePoint newFirst = right ? first : TwoCharsBack(editor, first);
    const TCodePoint newLast = rewrite.Moved(last, right);
    const bool anchorFirst = anchor == first;
    anchor = anchorFirst ? newFirst : newLast;
    active = anchorFirst ? newLast : newFirst;
  } else {
    anchor = rewrite.Moved(anchor);
    active = rewrite.Moved(active);
  }
  rewrite.Apply(editor, anchor, active);
  return true;
}

}  // namespace velmora
