// Tests for key translation, the key and character flow, and command dispatch.
#include "editor/CodeCommandDispatcher.h"
#include "editor/CodeTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// One RunCommand call as recorded by the fixture; Text is filled only for ecImeStr, and the
// defaulted == lets whole vectors of runs be compared in a single EXPECT_EQ.
struct TRun {
  TEditorCommand Command;
  char Char;
  std::string Text;  // the string of an ecImeStr
  friend bool operator==(const TRun&, const TRun&) = default;
};

// Prints the character as its number, so that control characters such as '\x03' or '\0' read as #3
// or #0 in gtest's failure messages.
void PrintTo(const TRun& r, std::ostream* os) {
  *os << EditorCommandToText(r.Command) << " #" << int(static_cast<unsigned char>(r.Char))
      << " \"" << r.Text << "\"";
}

class CommandDispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the editor's command runner with a recorder; data is read as a std::string only for
    // ecImeStr and only when it is non-null, so every other run has an empty Text.
    d.RunCommand = [this](TEditorCommand command, char ch, void* data) {
      std::string text;
      if (command == ecImeStr && data) text = *static_cast<std::string*>(data);
      runs.push_back({command, ch, text});
    };
  }

  // A key down followed by the character the platform would send for it.
  void Type(TVirtualKey key, TShiftState shift, char ch) {
    // Key down first, then its character, the order the dispatcher relies on to drop the character
    // of a key it has already consumed.
    Press(key, shift);
    d.KeyPress(ch);
  }
  // Returns the key after KeyDown, which may set it to 0 through its reference parameter; 0 means
  // the dispatcher consumed the key, anything else means it stayed unbound.
  TVirtualKey Press(TVirtualKey key, TShiftState shift) {
    d.KeyDown(key, shift);
    return key;
  }

  TCodeCommandDispatcher d;
  std::vector<TRun> runs;
};

struct TTranslation {
  const char* What;
  TVirtualKey Key;
  TShiftState Shift;
  TEditorCommand Command;
};

TEST_F(CommandDispatcher, TranslatesDefaultKeys) {
  // Default bindings: the Shift, Alt and Ctrl combinations on Backspace all map differently, a
  // held mouse button (ssLeft) does not stop Ctrl+C from mapping to ecCopy, and adding Alt to
  // Ctrl+C leaves it unbound.
  const TTranslation cases[] = {
      {"Enter", VK_RETURN, 0, ecLineBreak},
      {"Ctrl+M", 'M', ssCtrl, ecLineBreak},
      {"Ctrl+N", 'N', ssCtrl, ecInsertLine},
      {"Shift+Ctrl+N", 'N', ssShift | ssCtrl, ecNormalSelect},
      {"Backspace", VK_BACK, 0, ecDeleteLastChar},
      {"Shift+Backspace", VK_BACK, ssShift, ecDeleteLastChar},
      {"Alt+Backspace", VK_BACK, ssAlt, ecUndo},
      {"Shift+Alt+Backspace", VK_BACK, ssShift | ssAlt, ecRedo},
      {"Ctrl+Backspace", VK_BACK, ssCtrl, ecDeleteLastWord},
      {"Ctrl+C with a mouse button held", 'C', ssCtrl | ssLeft, ecCopy},
      {"plain letter", 'A', 0, ecNone},
      {"Alt+Ctrl+C", 'C', ssAlt | ssCtrl, ecNone},
  };
  for (const TTranslation& c : cases) {
    SCOPED_TRACE(c.What);
    // A new dispatcher per case, so a pending first key left by an earlier case cannot change the
    // translation.
    TCodeCommandDispatcher fresh;
    EXPECT_EQ(fresh.TranslateKey(c.Key, c.Shift), c.Command);
  }
}

TEST_F(CommandDispatcher, BoundKeyIsConsumedAndRunsWithoutCharacter) {
  // Shift+Down is bound, so it is consumed and run with no character; plain 'Q' is unbound, so it
  // comes back unchanged and runs nothing.
  EXPECT_EQ(Press(VK_DOWN, ssShift), 0);
  EXPECT_EQ(Press('Q', 0), 'Q');
  EXPECT_EQ(runs, (std::vector<TRun>{{ecSelDown, '\0', ""}}));
}

TEST_F(CommandDispatcher, NoCharAfterCtrlC) {
  // Ctrl on its own runs nothing; Ctrl+C is consumed, so its '\x03' character is dropped, while
  // the next 'a' and 'A' still arrive as ecChar.
  Press(VK_CONTROL, ssCtrl);
  Type('C', ssCtrl, '\x03');
  Type('A', 0, 'a');
  Type('A', ssShift, 'A');
  EXPECT_EQ(runs, (std::vector<TRun>{{ecCopy, '\0', ""}, {ecChar, 'a', ""}, {ecChar, 'A', ""}}));
}

TEST_F(CommandDispatcher, UnboundCtrlLetterStartsASequence) {
  TCodeKeyStroke& seq = d.Keystrokes.Add();
  seq.SetCommand(ecUserFirst + 4);
  seq.SetShortCut(MakeShortCut('K', ssCtrl));
  seq.SetShortCut2(MakeShortCut('B', ssCtrl));

  // Ctrl+B only completes the sequence, so on its own it is passed through unchanged.
  EXPECT_EQ(Press('B', ssCtrl), 'B') << "the second key alone is unbound";
  // Ctrl+K is unbound by itself but opens a sequence: it is returned unchanged and remembered
  // together with its shift state.
  EXPECT_EQ(Press('K', ssCtrl), 'K');
  EXPECT_EQ(d.PendingKey(), 'K');
  EXPECT_EQ(d.PendingShift(), ssCtrl);
  // The second key completes the sequence, so it is consumed and the pending key is cleared.
  EXPECT_EQ(Press('B', ssCtrl), 0);
  EXPECT_EQ(d.PendingKey(), 0);

  std::vector<TEditorCommand> user;
  // Installed only now, so the command completed just above is not in user.
  d.OnProcessUserCommand = [&](TCustomCodeEditor*, TEditorCommand& c, char&, void*) {
    user.push_back(c);
  };
  // Pressing Ctrl again between the two keys keeps the first.
  Press('K', ssCtrl);
  // A lone modifier between the two keys leaves the pending key in place.
  Press(VK_CONTROL, ssCtrl);
  Press('B', ssCtrl);
  EXPECT_EQ(user, std::vector<TEditorCommand>{ecUserFirst + 4});
  // Commands from ecUserFirst up reach OnProcessUserCommand and never RunCommand.
  EXPECT_TRUE(runs.empty()) << "user commands never run";
}

TEST_F(CommandDispatcher, PendingKeyIsReplacedOrCleared) {
  TCodeKeyStroke& seq = d.Keystrokes.Add();
  seq.SetCommand(ecClearAll);
  seq.SetShortCut(MakeShortCut('K', ssCtrl));
  seq.SetShortCut2(MakeShortCut('B', 0));

  Press('K', ssCtrl);
  // Ctrl+J replaces Ctrl+K as the pending key, so the following 'B' matches nothing.
  Press('J', ssCtrl);  // another unbound key becomes the pending one
  EXPECT_EQ(d.PendingKey(), 'J');
  Press('B', 0);
  EXPECT_TRUE(runs.empty());

  Press('K', ssCtrl);
  // Escape clears the pending key rather than replacing it.
  Press(VK_ESCAPE, 0);  // outside the range of sequence keys
  EXPECT_EQ(d.PendingKey(), 0);
  Press('B', 0);
  EXPECT_TRUE(runs.empty());

  Press('K', ssCtrl);
  // Up runs its own command and ends the sequence, so the following 'B' runs nothing more.
  Press(VK_UP, 0);  // a bound key runs and ends the sequence
  Press('B', 0);
  EXPECT_EQ(runs, (std::vector<TRun>{{ecUp, '\0', ""}}));
}

TEST_F(CommandDispatcher, OwnerKeyDownSeesTheKeyFirstAndMayConsumeIt) {
  // The owner's handler gets the key before translation; setting it to 0 consumes it, so Up runs
  // nothing while Down still runs.
  d.KbdHandler.OnKeyDown = [](TCustomCodeEditor*, TVirtualKey& key, TShiftState) {
    if (key == VK_UP) key = 0;
  };
  EXPECT_EQ(Press(VK_UP, 0), 0);
  Press(VK_DOWN, 0);
  EXPECT_EQ(runs, (std::vector<TRun>{{ecDown, '\0', ""}}));
}

TEST_F(CommandDispatcher, OwnerKeyPressMayChangeTheTypedCharacter) {
  // The owner may rewrite the character before it becomes ecChar: 'a' runs as 'b' and 'c' passes
  // unchanged.
  d.KbdHandler.OnKeyPress = [](TCustomCodeEditor*, char& key) {
    if (key == 'a') key = 'b';
  };
  Type('A', 0, 'a');
  Type('C', 0, 'c');
  EXPECT_EQ(runs, (std::vector<TRun>{{ecChar, 'b', ""}, {ecChar, 'c', ""}}));
}

TEST_F(CommandDispatcher, ImeResultIsTypedOnce) {
  // The whole result runs once as ecImeStr, the two echoed character messages are swallowed, and
  // the 'a' typed after them runs normally.
  const std::string composed = "\xE4x";  // two bytes in the document's code page
  d.ImeResult(composed);
  // The platform echoes the result as character messages.
  for (char ch : composed) d.KeyPress(ch);
  Type('A', 0, 'a');
  EXPECT_EQ(runs, (std::vector<TRun>{{ecImeStr, '\0', composed}, {ecChar, 'a', ""}}));
}

TEST_F(CommandDispatcher, ImeResultWithoutEchoedCharactersSkipsNothing) {
  // false says no echo will follow, so the next 'a' is not swallowed; an empty result runs nothing
  // and does not swallow the 'b' either.
  d.ImeResult("xy", false);
  Type('A', 0, 'a');
  d.ImeResult("");  // a cancelled composition
  Type('B', 0, 'b');
  EXPECT_EQ(runs, (std::vector<TRun>{{ecImeStr, '\0', "xy"}, {ecChar, 'a', ""}, {ecChar, 'b', ""}}));
}

// --- DispatchCommand ---

class Dispatch : public CommandDispatcher {
 protected:
  // Every hook appends to log so call order can be checked; OnProcessCommand cancels ecDeleteLine,
  // turns ecCopy into ecCut and turns 'x' into 'y'.
  void SetUp() override {
    CommandDispatcher::SetUp();
    d.OnProcessCommand = [this](TCustomCodeEditor* s, TEditorCommand& c, char& ch, void*) {
      EXPECT_EQ(s, sender);
      log.push_back("process " + std::to_string(c));
      if (c == ecDeleteLine) c = ecNone;  // cancel
      if (c == ecCopy) c = ecCut;         // change
      if (ch == 'x') ch = 'y';
    };
    d.OnProcessUserCommand = [this](TCustomCodeEditor*, TEditorCommand& c, char&, void*) {
      log.push_back("user " + std::to_string(c));
    };
    d.OnCommandProcessed = [this](TCustomCodeEditor*, TEditorCommand& c, char& ch, void*) {
      // A NUL character is logged as '0' so the entry stays printable.
      log.push_back("processed " + std::to_string(c) + " " + std::string(1, ch ? ch : '0'));
    };
    d.Sender = sender;
  }
  // Never dereferenced, only compared with what the hooks receive.
  TCustomCodeEditor* sender = reinterpret_cast<TCustomCodeEditor*>(0x1234);
  std::vector<std::string> log;
};

// OnCommandProcessed still runs after a cancel and reports the command as 0, while RunCommand is
// skipped.
TEST_F(Dispatch, CancelledCommandStillReportsZero) {
  d.DispatchCommand(ecDeleteLine, '\0', nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"process 507", "processed 0 0"}));
  EXPECT_TRUE(runs.empty());
}

// Changes made in OnProcessCommand are what RunCommand and OnCommandProcessed receive: ecCopy runs
// as ecCut and 'x' runs as 'y'.
TEST_F(Dispatch, ChangedCommandAndCharacterAreRun) {
  d.DispatchCommand(ecCopy, '\0', nullptr);
  d.DispatchCommand(ecChar, 'x', nullptr);
  EXPECT_EQ(runs, (std::vector<TRun>{{ecCut, '\0', ""}, {ecChar, 'y', ""}}));
  EXPECT_EQ(log, (std::vector<std::string>{"process 201", "processed 603 0", "process 511",
                                           "processed 511 y"}));
}

// 1000 lies below ecUserFirst (logged as 1001), so it runs normally; ecUserFirst and 65535 reach
// only the user hook, and all three still reach OnCommandProcessed.
TEST_F(Dispatch, UserCommandsGoToTheOwnerOnly) {
  d.DispatchCommand(1000, '\0', nullptr);
  d.DispatchCommand(ecUserFirst, '\0', nullptr);
  d.DispatchCommand(65535, '\0', nullptr);
  EXPECT_EQ(runs, (std::vector<TRun>{{1000, '\0', ""}}));
  EXPECT_EQ(log, (std::vector<std::string>{"process 1000", "processed 1000 0", "user 1001",
                                           "processed 1001 0", "user 65535",
                                           "processed 65535 0"}));
}

// The data pointer reaches RunCommand unchanged; here it carries the target point of ecGotoXY.
TEST_F(Dispatch, PassesTheDataPointerThrough) {
  TCodePoint target{3, 4};
  void* seen = nullptr;
  d.RunCommand = [&](TEditorCommand, char, void* data) { seen = data; };
  d.DispatchCommand(ecGotoXY, '\0', &target);
  EXPECT_EQ(seen, &target);
}

}  // namespace
}  // namespace velmora
