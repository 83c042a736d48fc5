// Seeing a document's bytes in another encoding, converting its text into
// one, and making room for characters an 8-bit document cannot hold.
#include <algorithm>
#include <utility>
#include <vector>

#include "editor/CodeEditor.h"
#include "editor/CodeEditorEditScopes.h"
#include "platform/FontCharset.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {

// The characters of utf8 the encoding cannot hold, each once, in order.
std::string UnencodableChars(const TTextEncoding& encoding, std::string_view utf8) {
  constexpr std::size_t kShown = 20;
  std::string out;
  std::vector<char32_t> seen;
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    const int len = DecodeUtf8(p + i, utf8.size() - i, c);
    const std::string_view one = utf8.substr(i, std::size_t(len ? len : 1));
    i += one.size();
    if (len == 0 || encoding.CountUnencodable(one) == 0) continue;
    if (std::find(seen.begin(), seen.end(), c) != seen.end()) continue;
    if (seen.size() == kShown) return out + "…";
    seen.push_back(c);
    out += one;
  }
  return out;
}

}  // namespace

TTextEncoding TCustomCodeEditor::EncodingNamed(const std::string& name) const {
  if (name == "UTF-8") return TTextEncoding::Utf8();
  if (name == "UTF-8 BOM") return TTextEncoding::Utf8(true);
  if (name == "UTF-16 LE") return TTextEncoding::Utf16(false);
  if (name == "UTF-16 BE") return TTextEncoding::Utf16(true);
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
  // A UTF-16 document holds its text, not the file's bytes: it is converted, never read anew.
  if (old.IsUtf16() || encoding.IsUtf16()) return;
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
  if (ReadOnly_ || old == encoding) return;
  TRepaintHold hold(*this);
  auto convert = [&](std::string_view bytes) { return encoding.FromUtf8(old.ToUtf8(bytes)); };
  // Only lines with characters beyond ASCII can change; the run from the
  // first to the last changed line is swapped in one go.
  std::vector<std::pair<int, std::string>> changed;
  for (int i = 0; i < Lines_->Count(); ++i) {
    std::string_view line = Lines_->LineView(i);
    if (IsAscii(line)) continue;
    std::string converted = convert(line);
    if (converted != line) changed.emplace_back(i, std::move(converted));
  }
  // Caret and selection stay at their characters: a column moves with the
  // bytes before it (beyond the line end it keeps its distance).
  auto moved = [&](TCodePoint p) {
    if (p.Y < 1 || p.Y > Lines_->Count()) return p;
    const std::string_view line = Lines_->LineView(p.Y - 1);
    if (IsAscii(line)) return p;
    const std::size_t before = std::min(line.size(), std::size_t(std::max(0, p.X - 1)));
    return TCodePoint{static_cast<int>(convert(line.substr(0, before)).size()) + 1 + (p.X - 1 - int(before)), p.Y};
  };
  const TCodeSelectionMode mode = SelectionMode_;
  const TCodePoint anchor = SelAnchor_, active = SelActive_;
  const TCodePoint newAnchor = moved(anchor), newActive = moved(active), newCaret = moved(CaretPos());
  TUndoGroupScope group(*this);
  UndoList_->RecordChange(ucSelection, anchor, active, "", mode);
  if (!changed.empty()) {
    const int first = changed.front().first, last = changed.back().first;
    TLineBlock block;
    std::size_t next = 0;
    for (int i = first; i <= last; ++i) {
      if (next < changed.size() && changed[next].first == i)
        block.Append(changed[next++].second, Lines_->LineBreakOf(i));
      else
        block.Append(Lines_->LineView(i), Lines_->LineBreakOf(i));
    }
    ReplaceLines(first + 1, last - first + 1, std::move(block));
  }
  UndoList_->RecordChange(ucEncoding, newCaret, newCaret, old.DisplayName(), smNormal);
  SwitchEncoding(encoding);
  SelectionMode_ = mode;
  PlaceCaretAndSelection(newCaret, newAnchor, newActive);
  UndoList_->RecordChange(ucSelection, newAnchor, newActive, "", mode);
  SetModified(true);
}

void TCustomCodeEditor::TakeInput(std::string_view utf8, const std::function<void()>& put) {
  const TTextEncoding& encoding = Lines_->Encoding();
  if (ReadOnly_ || encoding.IsUtf8() || !OnUnencodableInput || encoding.CountUnencodable(utf8) == 0 ||
      !OnUnencodableInput(*this, UnencodableChars(encoding, utf8))) {
    put();
    return;
  }
  TRepaintHold hold(*this);
  TUndoGroupScope group(*this);
  ConvertToEncoding(TTextEncoding::Utf8());
  const TCodeUndoItem* converted = UndoList_->Top();
  put();
  if (UndoList_->Top() == converted) group.Discard();
}

}  // namespace velmora
