// Seeing a document's bytes in another encoding, and converting its text
// into one.
#include "editor/CodeEditor.h"
#include "editor/CodeEditorEditScopes.h"
#include "platform/FontCharset.h"
#include "platform/UnicodeText.h"

namespace velmora {

TTextEncoding TCustomCodeEditor::EncodingNamed(const std::string& name) const {
  if (name == "UTF-8") return TTextEncoding::Utf8();
  if (name == "UTF-8 BOM") return TTextEncoding::Utf8(true);
  return TTextEncoding::CodePage(CharsetCodePage(Font_.Charset));
}

void TCustomCodeEditor::SwitchEncoding(const TTextEncoding& encoding) {
  TRepaintHold hold(*this);
  Lines_->SetEncoding(encoding);
  // Positions in bytes stay; they move to the start of their characters.
  const TCodePoint anchor = SelAnchor_, active = SelActive_;
  MoveCaret(CaretPos());
  SelAnchor_ = {CharStartCol(anchor.Y, anchor.X), anchor.Y};
  SelActive_ = {CharStartCol(active.Y, active.X), active.Y};
  CaretX_ = CharStartCol(CaretY_, CaretX_);
  InvalidateAll();
  ScrollBarsNeedUpdate_ = true;
  CaretNeedsPlacing_ = true;
  NoteStatusChange(chgAll);
}

void TCustomCodeEditor::ReadAsEncoding(const TTextEncoding& encoding) {
  const TTextEncoding& old = Lines_->Encoding();
  if (encoding.IsUtf8() == old.IsUtf8() && (old.IsUtf8() || &encoding.Page() == &old.Page())) return;
  TRepaintHold hold(*this);
  TTextEncoding next = encoding;
  const std::string first(Lines_->LineView(0));  // a copy: Put replaces the line's storage
  if (old.HasBom()) {
    // Seen as 8-bit text, the mark is three characters at the start again.
    std::string line = std::string(kUtf8Bom) + first;
    if (Lines_->Count() == 0)
      Lines_->Add(line);
    else
      Lines_->Put(0, line);
  } else if (next.IsUtf8() && std::string_view(first).substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    Lines_->Put(0, std::string_view(first).substr(kUtf8Bom.size()));
    next = TTextEncoding::Utf8(true);
  }
  SwitchEncoding(next);
}

std::size_t TCustomCodeEditor::CountUnencodable(const TTextEncoding& encoding) const {
  const TTextEncoding& current = Lines_->Encoding();
  std::size_t count = 0;
  for (int i = 0; i < Lines_->Count(); ++i) {
    std::string_view line = Lines_->LineView(i);
    if (IsAscii(line)) continue;
    count += encoding.CountUnencodable(current.ToUtf8(line));
  }
  return count;
}

void TCustomCodeEditor::ConvertToEncoding(const TTextEncoding& encoding) {
  const TTextEncoding old = Lines_->Encoding();
  if (ReadOnly_ || (old.IsUtf8() == encoding.IsUtf8() && old.HasBom() == encoding.HasBom() &&
                    (old.IsUtf8() || &old.Page() == &encoding.Page())))
    return;
  TRepaintHold hold(*this);
  const TCodePoint caret = CaretPos();
  TUndoGroupScope group(*this);
  // Only lines with characters beyond ASCII change.
  for (int i = 0; i < Lines_->Count(); ++i) {
    std::string_view line = Lines_->LineView(i);
    if (IsAscii(line)) continue;
    const std::string converted = encoding.FromUtf8(old.ToUtf8(line));
    const TCodeSelectionMode mode = SelectionMode_;
    SelectionMode_ = smNormal;
    PlaceCaretAndSelection({1, i + 1}, {1, i + 1}, {static_cast<int>(line.size()) + 1, i + 1});
    SetSelectedText(converted);
    SelectionMode_ = mode;
  }
  UndoList_->RecordChange(ucEncoding, caret, caret, old.DisplayName(), smNormal);
  SwitchEncoding(encoding);
  MoveCaret({1, caret.Y});
  SetSelAnchor(CaretPos());
  SetModified(true);
}

}  // namespace velmora
