// Turns an editor's key and character input into commands and dispatches them.
#pragma once

#include <functional>
#include <string>

#include "editor/CodeKbdHandler.h"
#include "editor/CodeKeyCmds.h"
#include "editor/CodeKeys.h"

namespace velmora {

class TCustomCodeEditor;

// Lets the owner inspect a command before it runs: setting Command to 0
// cancels it; AChar may be changed too. Data is the command's data or null.
using TProcessCommandEvent = std::function<void(TCustomCodeEditor* sender,
                                                TEditorCommand& command, char& aChar,
                                                void* data)>;

// Carries out one command (set by the editor).
using TRunCommandProc = std::function<void(TEditorCommand command, char aChar, void* data)>;

// Owned by an editor, which forwards its key events here. Characters are
// bytes in the document's code page.
class TCodeCommandDispatcher {
 public:
  explicit TCodeCommandDispatcher(TCustomCodeEditor* sender = nullptr);

  TCustomCodeEditor* Sender;
  TCodeKeyStrokes Keystrokes;  // starts with the default bindings
  TCodeKbdHandler KbdHandler;  // holds the owner's OnKeyDown and OnKeyPress

  TProcessCommandEvent OnProcessCommand;      // commands up to 1000
  TProcessCommandEvent OnProcessUserCommand;  // commands from ecUserFirst up
  TProcessCommandEvent OnCommandProcessed;    // every command, after the others
  TRunCommandProc RunCommand;

  // A key went down. The owner's handlers see it first; a key that becomes a
  // command is consumed (key set to 0) and its character is not typed.
  void KeyDown(TVirtualKey& key, TShiftState shift);
  // A character arrived; unless it belongs to a consumed key or to an
  // input-method result, the owner may change it and ecChar is dispatched.
  void KeyPress(char& ch);
  // An input method delivered its result, dispatched as ecImeStr with a
  // std::string* as data. When the platform also echoes the result as
  // character messages, that many following characters are skipped; a
  // platform that does not echo it passes charsFollow = false.
  void ImeResult(const std::string& text, bool charsFollow = true);

  // The owner's events around RunCommand; commands above 1000 are never run.
  void DispatchCommand(TEditorCommand command, char aChar, void* data);

  // The command bound to the key, given the pending key of a sequence; 0 if none.
  TEditorCommand TranslateKey(TVirtualKey key, TShiftState shift);

  TVirtualKey PendingKey() const { return FPendingKey; }
  TShiftState PendingShift() const { return FPendingShift; }
  bool IgnoreNextChar() const { return FIgnoreNextChar; }
  int ImeCharsToSkip() const { return FImeCharsToSkip; }

 private:
  TVirtualKey FPendingKey = 0;
  TShiftState FPendingShift = 0;
  bool FIgnoreNextChar = false;
  int FImeCharsToSkip = 0;
};

}  // namespace velmora
