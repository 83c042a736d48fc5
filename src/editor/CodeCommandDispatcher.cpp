// Turns an editor's key and character input into commands and dispatches them.
#include "editor/CodeCommandDispatcher.h"

namespace velmora {

namespace {

// Keys that may start a two-key sequence when they have no binding of their own.
constexpr bool CanStartSequence(TVirtualKey key) { return key >= 30 && key <= 145; }

}  // namespace

TCodeCommandDispatcher::TCodeCommandDispatcher(TCustomCodeEditor* sender) : Sender(sender) {
  Keystrokes.LoadDefaultBindings();
}

TEditorCommand TCodeCommandDispatcher::TranslateKey(TVirtualKey key, TShiftState shift) {
  shift &= kKeyboardShift;
  if (key == 0) {
    FPendingKey = 0;
    FPendingShift = 0;
    return ecNone;
  }
  int index = -1;
  if (FPendingKey != 0)
    index = Keystrokes.FindKeySequence(FPendingKey, FPendingShift, key, shift);
  if (index < 0) index = Keystrokes.FindKey(key, shift);
  const TEditorCommand command = index >= 0 ? Keystrokes[index].Command() : ecNone;

  // Changing or re-pressing Shift, Ctrl or Alt between the two keys of a
  // sequence must not forget the first one.
  if (command == ecNone && IsModifierKey(key)) return ecNone;

  if (command == ecNone && CanStartSequence(key)) {
    FPendingKey = key;
    FPendingShift = shift;
  } else {
    FPendingKey = 0;
    FPendingShift = 0;
  }
  return command;
}

void TCodeCommandDispatcher::KeyDown(TVirtualKey& key, TShiftState shift) {
  KbdHandler.ExecuteKeyDown(Sender, key, shift);
  const TEditorCommand command = TranslateKey(key, shift);
  if (command != ecNone) {
    key = 0;
    // The character message this key may still produce (Ctrl+C gives #3) is not text.
    FIgnoreNextChar = true;
    DispatchCommand(command, '\0', nullptr);
  } else {
    FIgnoreNextChar = false;
  }
}

void TCodeCommandDispatcher::KeyPress(char& ch) {
  if (FImeCharsToSkip > 0) {
    --FImeCharsToSkip;
    return;
  }
  if (FIgnoreNextChar) {
    FIgnoreNextChar = false;
    return;
  }
  KbdHandler.ExecuteKeyPress(Sender, ch);
  DispatchCommand(ecChar, ch, nullptr);
}

void TCodeCommandDispatcher::ImeResult(const std::string& text, bool charsFollow) {
  FImeCharsToSkip = charsFollow ? static_cast<int>(text.size()) : 0;
  // A cancelled composition delivers nothing to type.
  if (text.empty()) return;
  std::string data = text;
  DispatchCommand(ecImeStr, '\0', &data);
}

void TCodeCommandDispatcher::DispatchCommand(TEditorCommand command, char aChar, void* data) {
  if (command >= ecUserFirst) {
    if (OnProcessUserCommand) OnProcessUserCommand(Sender, command, aChar, data);
  } else if (OnProcessCommand) {
    OnProcessCommand(Sender, command, aChar, data);
  }
  if (command != ecNone && command < ecUserFirst && RunCommand) RunCommand(command, aChar, data);
  if (OnCommandProcessed) OnCommandProcessed(Sender, command, aChar, data);
}

}  // namespace velmora
