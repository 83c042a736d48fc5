// The editor's search and replace over its lines, forwards or backwards, in
// the whole text, from the caret, or in the selection, with the plain or the
// regular-expression engine.
#include <algorithm>
#include <optional>

#include "editor/CodeEditor.h"
#include "editor/CodeEditorEditScopes.h"
#include "editor/CodeRegexSearch.h"
#include "editor/CodeSearch.h"

namespace velmora {

namespace {

// What an occurrence is called in the question and what replaces it: the
// texts as given for plain text, the matched text and the expanded
// replacement for a regular expression.
const std::string& FoundTextOf(const TCodeSearch&, std::ptrdiff_t, const std::string& search) { return search; }
std::string FoundTextOf(const TCodeRegexSearch& engine, std::ptrdiff_t index, const std::string&) {
  return engine.MatchTextAt(index);
}
const std::string& ReplacementOf(const TCodeSearch&, std::ptrdiff_t, const std::string& replace) { return replace; }
std::string ReplacementOf(const TCodeRegexSearch& engine, std::ptrdiff_t index, const std::string&) {
  return engine.ReplacementAt(index);
}

}  // namespace

int TCustomCodeEditor::SearchReplace(const std::string& search, const std::string& replace,
                                     TSearchReplaceOptions options) {
  if (search.empty()) return 0;
  const bool replacing = options & (srReplace | srReplaceAll);
  // One undo group: replace-all is undone in one step, and an error halfway
  // (a pattern too costly for a later line) leaves the text as it was.
  std::optional<TUndoGroupScope> group;
  if (replacing) group.emplace(*this);
  if (!(options & srRegularExpression)) {
    TCodeSearch& engine = *Search_;
    engine.SetUtf8(Lines_->Encoding().IsUtf8());
    engine.SetCaseSensitive(options & srCaseSensitive);
    engine.SetWholeWords(options & srWholeWords);
    engine.SetSearchText(search);
    return SearchReplaceWith(engine, search, replace, options);
  }
  if (!Regex_) Regex_ = std::make_unique<TCodeRegexSearch>();
  TCodeRegexSearch& engine = *Regex_;
  engine.SetEncoding(Lines_->Encoding());
  engine.SetCaseSensitive(options & srCaseSensitive);
  engine.SetWholeWords(options & srWholeWords);
  engine.SetSearchText(search);
  engine.Compile();
  if (replacing) engine.SetReplaceText(replace);
  return SearchReplaceWith(engine, search, replace, options);
}

template <class TEngine>
int TCustomCodeEditor::SearchReplaceWith(TEngine& engine, const std::string& search, const std::string& replace,
                                         TSearchReplaceOptions options) {
  if (!HasSelection()) options &= ~srSelectionOnly;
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

  // An empty match where the last search left one is passed over, so
  // searching on moves ahead instead of finding it again.
  const bool fromCaret = !selectionOnly && !(options & srWholeScope);
  const TCodePoint passOver = fromCaret && CaretPos() == EmptyMatchAt_ ? EmptyMatchAt_ : TCodePoint{0, 0};
  EmptyMatchAt_ = {0, 0};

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
        if (!valid || (s == 0 && TCodePoint{c, line} == passOver)) continue;
        ++found;
        if (s == 0) EmptyMatchAt_ = {c, line};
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
          OnReplaceText(*this, FoundTextOf(engine, index, search), ReplacementOf(engine, index, replace), line, c,
                        action);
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
          const std::string replacement = ReplacementOf(engine, index, replace);
          const int r = static_cast<int>(replacement.size());
          TCodeSelectionMode savedMode = SelectionMode_;
          SelectionMode_ = smNormal;
          SetSelectedText(replacement);
          SelectionMode_ = savedMode;
          if (s == 0) EmptyMatchAt_ = {backward ? c : c + r, line};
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
