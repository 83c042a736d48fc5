// Cut, copy and paste with the private format that keeps the selection
// mode, and dropping dragged text into an editor.
#include <algorithm>

#include "editor/CodeEditText.h"
#include "editor/CodeEditorEditScopes.h"
#include "editor/CodeError.h"
#include "platform/Clipboard.h"
#include "platform/UnicodeText.h"

namespace velmora {

namespace {

// The registered name of the private format: the mode byte, the text, a NUL.
constexpr std::string_view kBlockTypeFormat = "Velmora Control Block Type";
constexpr std::string_view kCrLf = "\r\n";

}  // namespace

void TCustomCodeEditor::ClipboardCopy() {
  if (!HasSelection()) return;
  // The clipboard carries Unicode, so text moves between documents of any encoding.
  const std::string text = Lines_->Encoding().ToUtf8(SelectedText());
  std::string block(1, static_cast<char>(SelectionMode_));
  block += text;
  block.push_back('\0');
  if (!Clipboard().SetText(text, {{std::string(kBlockTypeFormat), std::move(block)}}))
    throw ECodeError("Clipboard copy operation failed");
}

void TCustomCodeEditor::ClipboardCut() {
  if (ReadOnly_ || !HasSelection()) return;
  ClipboardCopy();  // a failure leaves the text as it was
  TRepaintHold hold(*this);
  DeleteSelectionRecorded(false);
}

bool TCustomCodeEditor::PasteAvailable() const {
  if (ReadOnly_) return false;
  const TClipboard& clipboard = Clipboard();
  return clipboard.HasText() || clipboard.HasFormat(kBlockTypeFormat);
}

void TCustomCodeEditor::ClipboardPaste() {
  if (ReadOnly_) return;
  TClipboard& clipboard = Clipboard();
  // Everything is read before the document changes.
  TCodeSelectionMode mode = smNormal;
  std::string text;
  if (clipboard.HasFormat(kBlockTypeFormat)) {
    const std::optional<std::string> block = clipboard.GetFormat(kBlockTypeFormat);
    if (!block || block->empty() || static_cast<unsigned char>((*block)[0]) > smColumn)
      throw ECodeError("Clipboard paste operation failed.");
    mode = static_cast<TCodeSelectionMode>((*block)[0]);
    // The block ends at its terminating NUL, the last byte; NULs before it
    // are text.
    const std::size_t end = block->rfind('\0');
    text = block->substr(1, end == std::string::npos || end == 0 ? std::string::npos : end - 1);
  } else if (clipboard.HasText()) {
    const std::optional<std::string> plain = clipboard.GetText();
    if (!plain) throw ECodeError("Clipboard paste operation failed.");
    text = *plain;
  } else {
    return;
  }
  TakeInput(text, [&] { PasteText(mode, Lines_->Encoding().FromUtf8(text)); });
}

void TCustomCodeEditor::PasteAtPixel(int x, int y, std::string_view utf8) {
  if (ReadOnly_) return;
  const TCodePoint p = PointToPos(x, y);
  PlaceCaretAndSelection(p, p, p);
  TakeInput(utf8, [&] { PasteText(smNormal, Lines_->Encoding().FromUtf8(utf8)); });
}

void TCustomCodeEditor::PasteText(TCodeSelectionMode mode, std::string text) {
  TRepaintHold hold(*this);
  {
    TUndoGroupScope group(*this);
    if (HasSelection()) DeleteSelectionRecorded(false);
    if (!text.empty()) {
      if (mode == smColumn) {
        // A block is a rectangle: pieces padded to one width, shorter lines
        // padded up to the caret column first (recorded, so undo removes it).
        std::vector<std::string_view> views = SplitTextLines(text);
        if (views.size() > 1 && views.back().empty()) views.pop_back();
        const TTextEncoding& encoding = Lines_->Encoding();
        auto cellsOf = [&encoding](std::string_view v) {
          return encoding.IsUtf8() ? std::size_t(TextCells(encoding.ToUtf8(v))) : v.size();
        };
        std::size_t width = 0;
        for (std::string_view v : views) width = std::max(width, cellsOf(v));
        std::vector<std::string> pieces;
        std::string block;
        for (std::size_t i = 0; i < views.size(); ++i) {
          pieces.emplace_back(views[i]);
          pieces.back().append(width - cellsOf(views[i]), ' ');
          if (i > 0) block += kCrLf;
          block += pieces.back();
        }
        const TCodePoint start = CaretPos();
        PrepareColumnArea(start, pieces);
        ReplaceSelection(smColumn, block);
        const TCodePoint end = CaretPos();
        UndoList_->RecordChange(ucPaste, start, end, "", smColumn);
        MoveCaret({std::min(start.X, end.X), std::max(start.Y, end.Y) + 1});
      } else {
        // Line mode inserts whole lines before the caret line; the record
        // names the inserted range as text, which undoes cleanly also when
        // the text does not end with a line break.
        const TCodePoint start = mode == smLine ? TCodePoint{1, CaretY_} : InsertionStart();
        // Lines copied from the end of the buffer lack the last break. They
        // are whole lines all the same: only an empty last line (where
        // they were cut from) takes the last one in place.
        if (mode == smLine && text.back() != '\n' && text.back() != '\r' &&
            !(CaretY_ >= Lines_->Count() && LineLength(CaretY_) == 0))
          text += kCrLf;
        ReplaceSelection(mode, text);
        UndoList_->RecordChange(ucPaste, start, CaretPos(), "", smNormal);
      }
    }
  }
  EnsureCaretVisible();
  NoteStatusChange(chgSelection);
}

void TCustomCodeEditor::PrepareColumnArea(TCodePoint at, const std::vector<std::string>& pieces) {
  TEditBatch batch(*this);
  if (Lines_->Count() == 0) Lines_->Add("");
  const int count = Lines_->Count();
  const int lastY = at.Y + static_cast<int>(pieces.size()) - 1;
  if (lastY > count) {
    const int lastLength = LineLength(count);
    Lines_->InsertEmptyLines(count, lastY - count);
    batch.Touch(count - 1, lastY - 1);
    UndoList_->RecordChange(ucInsert, {lastLength + 1, count}, {1, lastY}, "", smNormal);
  }
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    if (pieces[i].empty()) continue;
    const int y = at.Y + i;
    std::string line = Lines_->Get(y - 1);
    const int length = static_cast<int>(line.size());
    if (length >= at.X - 1) continue;
    line.resize(at.X - 1, ' ');
    Lines_->Put(y - 1, line);
    batch.Touch(y - 1);
    UndoList_->RecordChange(ucInsert, {length + 1, y}, {at.X, y}, "", smNormal);
  }
}

// --- drag and drop ---

bool TCustomCodeEditor::CanAcceptDrag(const TCustomCodeEditor* source) const {
  return source != nullptr && !ReadOnly_;
}

void TCustomCodeEditor::DragOverAt(int x, int y) {
  TEditOptionScope options(*this);
  MoveCaret(PointToPos(x, y));
}

void TCustomCodeEditor::DragLeft() { MoveCaret(PointToPos(MouseDownPoint_.X, MouseDownPoint_.Y)); }

void TCustomCodeEditor::DragDrop(TCustomCodeEditor& source, TCodePoint p, TShiftState shift) {
  if (ReadOnly_ || !source.HasSelection()) return;
  TRepaintHold hold(*this);
  TEditOptionScope options(*this);
  MoveCaret(p);
  p = CaretPos();
  const bool same = &source == this;
  // A read-only source is never changed: its text is copied.
  const bool move = same ? !(shift & ssCtrl) : (shift & ssShift) && !source.ReadOnly();
  const TCodePoint first = ClampToLineEnd(*Lines_, SelFirst()), last = ClampToLineEnd(*Lines_, SelLast());
  if (same && !PointBefore(p, first) && !PointBefore(last, p)) return;
  const std::string text = source.SelectedText();
  if (text.empty()) return;
  auto drop = [&](std::string_view piece, TCodePoint at) {
    TUndoGroupScope group(*this);
    if (same && move) {
      DeleteSelectionRecorded(false);
      // The drop point moves with the text behind the removed selection.
      if (PointBefore(last, at)) {
        if (at.Y == last.Y)
          at = {first.X + (at.X - last.X), first.Y};
        else
          at.Y -= last.Y - first.Y;
      }
    } else if (move) {
      source.SetSelectedText("");
    }
    MoveCaret(at);
    SetSelAnchor(at);
    const TCodePoint start = InsertionStart();
    PutSelectedText(piece);
    const TCodePoint end = CaretPos();
    UndoList_->RecordChange(same ? ucDrop : ucInsert, start, end, "", smNormal);
    // The record includes padding up to a drop point past the line end; the
    // selection shows only the dropped text.
    PlaceCaretAndSelection(at, at, end);
  };
  if (source.Lines().Encoding() == Lines_->Encoding()) {
    drop(text, p);
    return;
  }
  // Text dragged from a document of another encoding keeps its characters;
  // a conversion of this document keeps the drop point at its character.
  const std::string utf8 = source.Lines().Encoding().ToUtf8(text);
  TakeInput(utf8, [&] { drop(Lines_->Encoding().FromUtf8(utf8), CaretPos()); });
}

}  // namespace velmora
