// Editor commands with their names, and the key bindings that map keys to them.
#include "editor/CodeKeyCmds.h"

#include <array>
#include <charconv>

namespace velmora {

namespace {

// Each command's value paired with its exact spelling. Both lookups below walk this table from the
// front, so the first entry with a matching value or name wins.
constexpr TEditorCommandName kCommandNames[] = {
    {ecNone, "ecNone"},
    {ecLeft, "ecLeft"},
    {ecRight, "ecRight"},
    {ecUp, "ecUp"},
    {ecDown, "ecDown"},
    {ecWordLeft, "ecWordLeft"},
    {ecWordRight, "ecWordRight"},
    {ecLineStart, "ecLineStart"},
    {ecLineEnd, "ecLineEnd"},
    {ecPageUp, "ecPageUp"},
    {ecPageDown, "ecPageDown"},
    {ecPageLeft, "ecPageLeft"},
    {ecPageRight, "ecPageRight"},
    {ecPageTop, "ecPageTop"},
    {ecPageBottom, "ecPageBottom"},
    {ecEditorTop, "ecEditorTop"},
    {ecEditorBottom, "ecEditorBottom"},
    {ecGotoXY, "ecGotoXY"},
    {ecSelLeft, "ecSelLeft"},
    {ecSelRight, "ecSelRight"},
    {ecSelUp, "ecSelUp"},
    {ecSelDown, "ecSelDown"},
    {ecSelWordLeft, "ecSelWordLeft"},
    {ecSelWordRight, "ecSelWordRight"},
    {ecSelLineStart, "ecSelLineStart"},
    {ecSelLineEnd, "ecSelLineEnd"},
    {ecSelPageUp, "ecSelPageUp"},
    {ecSelPageDown, "ecSelPageDown"},
    {ecSelPageLeft, "ecSelPageLeft"},
    {ecSelPageRight, "ecSelPageRight"},
    {ecSelPageTop, "ecSelPageTop"},
    {ecSelPageBottom, "ecSelPageBottom"},
    {ecSelEditorTop, "ecSelEditorTop"},
    {ecSelEditorBottom, "ecSelEditorBottom"},
    {ecSelGotoXY, "ecSelGotoXY"},
    {ecSelectAll, "ecSelectAll"},
    {ecCopy, "ecCopy"},
    {ecScrollUp, "ecScrollUp"},
    {ecScrollDown, "ecScrollDown"},
    {ecScrollLeft, "ecScrollLeft"},
    {ecScrollRight, "ecScrollRight"},
    {ecInsertMode, "ecInsertMode"},
    {ecOverwriteMode, "ecOverwriteMode"},
    {ecToggleMode, "ecToggleMode"},
    {ecNormalSelect, "ecNormalSelect"},
    {ecColumnSelect, "ecColumnSelect"},
    {ecLineSelect, "ecLineSelect"},
    {ecMatchBracket, "ecMatchBracket"},
    {ecGotoMarker0, "ecGotoMarker0"},
    {ecGotoMarker1, "ecGotoMarker1"},
    {ecGotoMarker2, "ecGotoMarker2"},
    {ecGotoMarker3, "ecGotoMarker3"},
    {ecGotoMarker4, "ecGotoMarker4"},
    {ecGotoMarker5, "ecGotoMarker5"},
    {ecGotoMarker6, "ecGotoMarker6"},
    {ecGotoMarker7, "ecGotoMarker7"},
    {ecGotoMarker8, "ecGotoMarker8"},
    {ecGotoMarker9, "ecGotoMarker9"},
    {ecSetMarker0, "ecSetMarker0"},
    {ecSetMarker1, "ecSetMarker1"},
    {ecSetMarker2, "ecSetMarker2"},
    {ecSetMarker3, "ecSetMarker3"},
    {ecSetMarker4, "ecSetMarker4"},
    {ecSetMarker5, "ecSetMarker5"},
    {ecSetMarker6, "ecSetMarker6"},
    {ecSetMarker7, "ecSetMarker7"},
    {ecSetMarker8, "ecSetMarker8"},
    {ecSetMarker9, "ecSetMarker9"},
    {ecDeleteLastChar, "ecDeleteLastChar"},
    {ecDeleteChar, "ecDeleteChar"},
    {ecDeleteWord, "ecDeleteWord"},
    {ecDeleteLastWord, "ecDeleteLastWord"},
    {ecDeleteBOL, "ecDeleteBOL"},
    {ecDeleteEOL, "ecDeleteEOL"},
    {ecDeleteLine, "ecDeleteLine"},
    {ecClearAll, "ecClearAll"},
    {ecLineBreak, "ecLineBreak"},
    {ecInsertLine, "ecInsertLine"},
    {ecChar, "ecChar"},
    {ecImeStr, "ecImeStr"},
    {ecUndo, "ecUndo"},
    {ecRedo, "ecRedo"},
    {ecCut, "ecCut"},
    {ecPaste, "ecPaste"},
    {ecBlockIndent, "ecBlockIndent"},
    {ecBlockUnindent, "ecBlockUnindent"},
    {ecTab, "ecTab"},
    {ecShiftTab, "ecShiftTab"},
    {ecAutoCompletion, "ecAutoCompletion"},
    {ecContextHelp, "ecContextHelp"},
    {ecString, "ecString"},
    {ecUserFirst, "ecUserFirst"},
};

}  // namespace

// A read-only view of the whole table, in table order.
std::span<const TEditorCommandName> EditorCommandNames() { return kCommandNames; }

// Gives the table name of a command. A value with no entry, such as a user command past
// ecUserFirst, comes back as its plain decimal number, which TextToEditorCommand reads back to the
// same value.
std::string EditorCommandToText(TEditorCommand command) {
  for (const TEditorCommandName& entry : kCommandNames)
    if (entry.Value == command) return entry.Name;
  return std::to_string(command);
}

// The reverse of EditorCommandToText. It tries an exact, case-sensitive table name first, then
// plain decimal digits.
std::optional<TEditorCommand> TextToEditorCommand(std::string_view text) {
  for (const TEditorCommandName& entry : kCommandNames)
    if (text == entry.Name) return entry.Value;
  // Only plain digits: no sign, no spaces, nothing after the number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // from_chars reports result_out_of_range when the digits overflow TEditorCommand, and that case
  // also yields nullopt.
  TEditorCommand value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // ptr != end rejects trailing characters. For example, "42" gives 42, "007" gives 7, and "42 "
  // and "4x" give nullopt; "+5" and " 5" already failed the first-character check.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// --- TCodeKeyStroke ---

void TCodeKeyStroke::Assign(const TCodeKeyStroke& source) {
  // Copies the command and both key and shift pairs but not FCollection, so the copy stays in its
  // own collection. No uniqueness check runs here.
  FCommand = source.FCommand;
  FFirstKey = source.FFirstKey;
  FFirstShift = source.FFirstShift;
  FSecondKey = source.FSecondKey;
  FSecondShift = source.FSecondShift;
}

// Throws when another stroke of the same collection has both the same first and the same second
// shortcut. The stroke skips itself, so setting its own current value again passes. A stroke
// outside any collection accepts anything.
void TCodeKeyStroke::CheckUnique(TShortCut shortCut, TShortCut shortCut2) const {
  if (FCollection == nullptr) return;
  for (int i = 0; i < FCollection->Count(); ++i) {
    const TCodeKeyStroke& other = FCollection->Items(i);
    if (&other != this && other.ShortCut() == shortCut && other.ShortCut2() == shortCut2)
      throw ECodeKeyError("Shortcut already exists");
  }
}

// scNone is never checked, so any number of strokes may clear their shortcut. The check pairs the
// new first shortcut with the current second one, and the fields change only after it passes, so a
// throw leaves the stroke as it was.
void TCodeKeyStroke::SetShortCut(TShortCut value) {
  if (value != scNone) CheckUnique(value, ShortCut2());
  ShortCutToKey(value, FFirstKey, FFirstShift);
}

// The same as SetShortCut, pairing the current first shortcut with the new second one.
void TCodeKeyStroke::SetShortCut2(TShortCut value) {
  if (value != scNone) CheckUnique(ShortCut(), value);
  ShortCutToKey(value, FSecondKey, FSecondShift);
}

// --- TCodeKeyStrokes ---

TCodeKeyStroke& TCodeKeyStrokes::Add() {
  // Each stroke lives on the heap, so the reference Add returns stays valid when the vector grows.
  // The back-pointer set here is what CheckUnique searches through.
  FItems.push_back(std::make_unique<TCodeKeyStroke>());
  FItems.back()->FCollection = this;
  return *FItems.back();
}

void TCodeKeyStrokes::Assign(const TCodeKeyStrokes& source) {
  // Without this guard, Clear would destroy the very items about to be copied.
  if (&source == this) return;
  Clear();
  // Copies through TCodeKeyStroke::Assign, which skips CheckUnique, so strokes that clash in the
  // source are kept as they are.
  for (const auto& item : source.FItems) Add().Assign(*item);
}

void TCodeKeyStrokes::Delete(int index) {
  // Erasing destroys that stroke and shifts the index of every later item down by one.
  if (index < 0 || index >= Count()) throw std::out_of_range("TCodeKeyStrokes::Delete");
  FItems.erase(FItems.begin() + index);
}

// Returns the first stroke that is exactly this key and shift with no second key, so a two-key
// sequence starting with the same key does not match. Returns -1 when nothing matches.
int TCodeKeyStrokes::FindKey(TVirtualKey key, TShiftState shift) const {
  for (int i = 0; i < Count(); ++i) {
    const TCodeKeyStroke& item = *FItems[static_cast<std::size_t>(i)];
    if (item.FFirstKey == key && item.FFirstShift == shift && item.FSecondKey == 0) return i;
  }
  return -1;
}

// All four fields must match. With key2 equal to 0 it acts like FindKey, except that shift2 must
// also match.
int TCodeKeyStrokes::FindKeySequence(TVirtualKey key1, TShiftState shift1, TVirtualKey key2,
                                     TShiftState shift2) const {
  for (int i = 0; i < Count(); ++i) {
    const TCodeKeyStroke& item = *FItems[static_cast<std::size_t>(i)];
    if (item.FFirstKey == key1 && item.FFirstShift == shift1 && item.FSecondKey == key2 &&
        item.FSecondShift == shift2)
      return i;
  }
  return -1;
}

// Compares through the ShortCut accessors rather than the raw key fields. Returns the first match
// or -1.
int TCodeKeyStrokes::FindShortcuts(TShortCut shortCut, TShortCut shortCut2) const {
  for (int i = 0; i < Count(); ++i) {
    const TCodeKeyStroke& item = *FItems[static_cast<std::size_t>(i)];
    if (item.ShortCut() == shortCut && item.ShortCut2() == shortCut2) return i;
  }
  return -1;
}

// Bypasses CheckUnique and leaves the second key as a fresh stroke has it, making a single-key
// binding.
void TCodeKeyStrokes::AddBinding(TEditorCommand command, TVirtualKey key, TShiftState shift) {
  TCodeKeyStroke& item = Add();
  item.FCommand = command;
  item.FFirstKey = key;
  item.FFirstShift = shift;
}

void TCodeKeyStrokes::LoadDefaultBindings() {
  // Clearing first means a second call does not duplicate the defaults. Order matters, because the
  // Find methods return the first match.
  Clear();
  constexpr TShiftState none = 0;
  constexpr TShiftState shiftCtrl = ssShift | ssCtrl;

  // Cursor keys: plain moves, Shift selects, Ctrl jumps further, both select the jump.
  AddBinding(ecUp, VK_UP, none);
  AddBinding(ecSelUp, VK_UP, ssShift);
  AddBinding(ecScrollUp, VK_UP, ssCtrl);
  AddBinding(ecDown, VK_DOWN, none);
  AddBinding(ecSelDown, VK_DOWN, ssShift);
  AddBinding(ecScrollDown, VK_DOWN, ssCtrl);
  struct TMoveRow {
    TVirtualKey Key;
    TEditorCommand Plain, Far;
  };
  constexpr std::array<TMoveRow, 6> moves = {{
      {VK_LEFT, ecLeft, ecWordLeft},
      {VK_RIGHT, ecRight, ecWordRight},
      {VK_NEXT, ecPageDown, ecPageBottom},
      {VK_PRIOR, ecPageUp, ecPageTop},
      {VK_HOME, ecLineStart, ecEditorTop},
      {VK_END, ecLineEnd, ecEditorBottom},
  }};
  // Relies on every selecting command lying at the same distance from its moving counterpart. For
  // example, ecPageBottom + selOffset is meant to land on ecSelPageBottom.
  constexpr TEditorCommand selOffset = ecSelLeft - ecLeft;
  // Each row yields four bindings. For example, VK_HOME gives ecLineStart, ecSelLineStart (Shift),
  // ecEditorTop (Ctrl) and ecSelEditorTop (Shift+Ctrl).
  for (const TMoveRow& row : moves) {
    AddBinding(row.Plain, row.Key, none);
    AddBinding(static_cast<TEditorCommand>(row.Plain + selOffset), row.Key, ssShift);
    AddBinding(row.Far, row.Key, ssCtrl);
    AddBinding(static_cast<TEditorCommand>(row.Far + selOffset), row.Key, shiftCtrl);
  }

  AddBinding(ecToggleMode, VK_INSERT, none);
  AddBinding(ecCopy, VK_INSERT, ssCtrl);
  AddBinding(ecPaste, VK_INSERT, ssShift);
  AddBinding(ecDeleteChar, VK_DELETE, none);
  AddBinding(ecCut, VK_DELETE, ssShift);
  AddBinding(ecDeleteLastChar, VK_BACK, none);
  // Shift+Backspace deletes the same way as Backspace, so a held Shift does not block deleting.
  AddBinding(ecDeleteLastChar, VK_BACK, ssShift);
  AddBinding(ecDeleteLastWord, VK_BACK, ssCtrl);
  AddBinding(ecUndo, VK_BACK, ssAlt);
  AddBinding(ecRedo, VK_BACK, ssShift | ssAlt);
  AddBinding(ecLineBreak, VK_RETURN, none);
  AddBinding(ecTab, VK_TAB, none);
  AddBinding(ecShiftTab, VK_TAB, ssShift);
  AddBinding(ecContextHelp, VK_F1, ssCtrl);

  // Letter keys are given by their uppercase character, which is the virtual key code of that
  // letter.
  AddBinding(ecSelectAll, 'A', ssCtrl);
  AddBinding(ecCopy, 'C', ssCtrl);
  AddBinding(ecBlockIndent, 'I', shiftCtrl);
  AddBinding(ecLineBreak, 'M', ssCtrl);
  AddBinding(ecInsertLine, 'N', ssCtrl);
  AddBinding(ecDeleteWord, 'T', ssCtrl);
  AddBinding(ecBlockUnindent, 'U', shiftCtrl);
  AddBinding(ecPaste, 'V', ssCtrl);
  AddBinding(ecCut, 'X', ssCtrl);
  AddBinding(ecDeleteLine, 'Y', ssCtrl);
  AddBinding(ecDeleteEOL, 'Y', shiftCtrl);
  AddBinding(ecUndo, 'Z', ssCtrl);
  AddBinding(ecRedo, 'Z', shiftCtrl);
  // Ctrl plus a digit jumps to a marker. For example, n = 3 binds Ctrl+3 to ecGotoMarker0 + 3,
  // which assumes the ten marker commands are consecutive.
  for (int n = 0; n <= 9; ++n)
    AddBinding(static_cast<TEditorCommand>(ecGotoMarker0 + n),
               static_cast<TVirtualKey>('0' + n), ssCtrl);
  // Shift+Ctrl plus the same digit sets the marker that Ctrl plus the digit jumps to.
  for (int n = 0; n <= 9; ++n)
    AddBinding(static_cast<TEditorCommand>(ecSetMarker0 + n),
               static_cast<TVirtualKey>('0' + n), shiftCtrl);
  // Ctrl+N and Ctrl+C are already ecInsertLine and ecCopy. These use Shift+Ctrl, a different shift
  // state, so FindKey tells them apart.
  AddBinding(ecNormalSelect, 'N', shiftCtrl);
  AddBinding(ecColumnSelect, 'C', shiftCtrl);
  AddBinding(ecLineSelect, 'L', shiftCtrl);
  AddBinding(ecMatchBracket, 'B', shiftCtrl);
}

}  // namespace velmora
