// The editor's search and replace over its lines, forwards or backwards, in
// the whole text, from the caret, or in the selection.
#include <algorithm>

#include "editor/CodeEditor.h"
#include "editor/CodeSearch.h"

namespace velmora {

int TCustomCodeEditor::SearchReplace(const std::string& search, const std::string& replace,
                                     TSearchReplaceOptions options) {
  if (search.empty()) return 0;
  if (!HasSelection()) options &= ~srSelectionOnly;
  const int r = static_cast<int>(replace.size());
  const bool backward = options & srBackward;
  const bool selectionOnly = options & srSelectionOnly;
  const bool replacing = options & (srReplace | srReplaceAll);
  const TCodeSelectionMode mode = selectionOnly ? SelectionMode_ : smNormal;
  const int count = Lines_->Count();

  // The scope: the selection, or the whole text up to or from the caret.
  TCodePoint start{1, 1};
  TCodePoint end{LineLength(std::max(1, count)) + 1, std::max(1, count)};
  if (selectionOnly) {
    start = SelFirst();
    end = SelLast();
    if (mode == smLine) {
      start.X = 1;
      end.X = LineLength(end.Y) + 1;
    } else if (mode == smColumn && start.X > end.X) {
      std::swap(start.X, end.X);
    }
  } else if (!(options & srWholeScope)) {
    if (backward)
      end = CaretPos();
    else
      start = CaretPos();
  }

  TCodeSearch& engine = *Search_;
  engine.SetUtf8(Lines_->Encoding().IsUtf8());
  engine.SetCaseSensitive(options & srCaseSensitive);
  engine.SetWholeWords(options & srWholeWords);
  engine.SetSearchText(search);

  bool replaceAll = options & srReplaceAll;
  bool ask = (options & srConfirm) && OnReplaceText;
  int held = 0;
  auto hold = [&] {
    HoldRepaint();
    ++held;
  };
  if (replaceAll) hold();
  int found = 0;
  bool stop = false;
  try {
    for (int line = backward ? end.Y : start.Y; !stop && line >= start.Y && line <= end.Y;
         line += backward ? -1 : 1) {
      if (line > count) break;
      std::ptrdiff_t matches = engine.FindAllIn(Lines_->LineView(line - 1));
      for (std::ptrdiff_t k = 0; k < matches && !stop; ++k) {
        const std::ptrdiff_t index = backward ? matches - 1 - k : k;
        int c = static_cast<int>(engine.MatchAt(index));
        const int s = static_cast<int>(engine.MatchLengthAt(index));
        bool valid = true;
        if (mode == smNormal)
          valid = !(line == start.Y && c < start.X) && !(line == end.Y && c + s > end.X);
        else if (mode == smColumn)
          valid = (c >= start.X && c + s <= end.X) || end.X - start.X < 2;
        if (!valid) continue;
        ++found;
        {
          // A backward search leaves the caret at the start of what it found,
          // so searching on backwards finds the occurrence before it.
          const TCodePoint from{backward ? c + s : c, line};
          const TCodePoint to{backward ? c : c + s, line};
          TRepaintHold selecting(*this);
          SetSelAnchor(from);
          MoveCaret({1, line});
          MoveCaret(to);
          // The occurrence is selected as plain text whatever the mode, so a
          // replacement never takes a whole line or column block with it.
          TCodeSelectionMode savedMode = SelectionMode_;
          SelectionMode_ = smNormal;
          SetSelActive(to);
          SelectionMode_ = savedMode;
        }
        if (!replacing) {
          stop = true;
          break;
        }
        TCodeReplaceAction action = rpReplace;
        if (ask) {
          action = rpCancel;
          OnReplaceText(*this, search, replace, line, c, action);
          if (action == rpCancel) {
            stop = true;
            break;
          }
        }
        if (action != rpSkip) {
          if (action == rpReplaceAll) {
            replaceAll = true;
            ask = false;
            if (!held) hold();
          }
          TCodeSelectionMode savedMode = SelectionMode_;
          SelectionMode_ = smNormal;
          SetSelectedText(replace);
          SelectionMode_ = savedMode;
          if (!backward) {
            MoveCaret({c + r, line});
            if (s != r) engine.ShiftMatches(c, s - r);
            if (mode != smColumn && line == end.Y) end.X += r - s;
          } else {
            // Before the replacement, so the next backward step never finds
            // inside what was just put in.
            MoveCaret({c, line});
          }
        }
        if (!replaceAll) stop = true;
      }
    }
  } catch (...) {
    while (held--) ReleaseRepaint();
    throw;
  }
  while (held-- > 0) ReleaseRepaint();
  return found;
}

}  // namespace velmora
