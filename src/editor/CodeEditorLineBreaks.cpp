// Converting every line break of a document to one style.
#include "editor/CodeEditor.h"
#include "editor/CodeEditorEditScopes.h"
#include "editor/DocumentFile.h"

namespace velmora {

void TCustomCodeEditor::ConvertLineBreaks(TLineBreakStyle style) {
  if (ReadOnly_) return;
  const TCodeStringList& lines = *Lines_;
  const TDocumentLineBreaks now = DocumentLineBreaks(lines);
  if (!now.Mixed && now.Style == style && lines.LineBreakStyle() == style) return;
  // Lines without a break of their own follow the document's style; only
  // those read with another break are rewritten, to take it too.
  const TLineBreak wanted = BreakOf(style);
  int first = -1, last = -1;
  for (int i = 0, n = lines.Count(); i < n; ++i) {
    const TLineBreak brk = lines.LineBreakOf(i);
    if (brk == lbNone || brk == wanted) continue;
    if (first < 0) first = i;
    last = i;
  }
  TRepaintHold hold(*this);
  TUndoGroupScope group(*this);
  const TCodePoint caret = CaretPos(), anchor = SelAnchor_, active = SelActive_;
  const TCodeSelectionMode mode = SelectionMode_;
  UndoList_->RecordChange(ucSelection, anchor, active, "", mode);
  if (first >= 0) {
    std::size_t bytes = 0;
    for (int i = first; i <= last; ++i) bytes += lines.LineView(i).size();
    TLineBlock block;
    block.Reserve(std::size_t(last - first + 1), bytes);
    for (int i = first; i <= last; ++i) block.Append(lines.LineView(i));
    ReplaceLines(first + 1, last - first + 1, std::move(block));
  }
  UndoList_->RecordChange(ucLineBreakStyle, caret, caret, std::string(LineBreakStyleName(lines.LineBreakStyle())),
                          smNormal);
  Lines_->SetNewLineBreakStyle(style);
  // The text is the same, so every position still holds.
  SelectionMode_ = mode;
  PlaceCaretAndSelection(caret, anchor, active);
  UndoList_->RecordChange(ucSelection, anchor, active, "", mode);
  NoteStatusChange(chgAll);
}

void TCustomCodeEditor::SwapNewLineBreakStyle(const TCodeUndoItem& item, TCodeUndoList& inverse) {
  const std::optional<TLineBreakStyle> style = LineBreakStyleNamed(item.ChangeText);
  if (!style) return;
  inverse.RecordChange(ucLineBreakStyle, item.StartPos, item.EndPos,
                       std::string(LineBreakStyleName(Lines_->LineBreakStyle())), item.SelMode);
  Lines_->SetNewLineBreakStyle(*style);
  NoteStatusChange(chgAll);
}

}  // namespace velmora
