// Tests for the editor command names, short-cut packing and the key binding collection.
#include "editor/CodeKeyCmds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Pairs a command's name with its number for the table below.
struct TNamedValue {
  const char* Name;
  int Value;
};

// Every command name with its documented value.
const TNamedValue kDocumentedCommands[] = {
    {"ecNone", 0},           {"ecLeft", 1},           {"ecRight", 2},
    {"ecUp", 3},             {"ecDown", 4},           {"ecWordLeft", 5},
    {"ecWordRight", 6},      {"ecLineStart", 7},      {"ecLineEnd", 8},
    {"ecPageUp", 9},         {"ecPageDown", 10},      {"ecPageLeft", 11},
    {"ecPageRight", 12},     {"ecPageTop", 13},       {"ecPageBottom", 14},
    {"ecEditorTop", 15},     {"ecEditorBottom", 16},  {"ecGotoXY", 17},
    {"ecSelLeft", 101},      {"ecSelRight", 102},     {"ecSelUp", 103},
    {"ecSelDown", 104},      {"ecSelWordLeft", 105},  {"ecSelWordRight", 106},
    {"ecSelLineStart", 107}, {"ecSelLineEnd", 108},   {"ecSelPageUp", 109},
    {"ecSelPageDown", 110},  {"ecSelPageLeft", 111},  {"ecSelPageRight", 112},
    {"ecSelPageTop", 113},   {"ecSelPageBottom", 114}, {"ecSelEditorTop", 115},
    {"ecSelEditorBottom", 116}, {"ecSelGotoXY", 117}, {"ecSelectAll", 199},
    {"ecCopy", 201},         {"ecScrollUp", 211},     {"ecScrollDown", 212},
    {"ecScrollLeft", 213},   {"ecScrollRight", 214},  {"ecInsertMode", 221},
    {"ecOverwriteMode", 222}, {"ecToggleMode", 223},  {"ecNormalSelect", 231},
    {"ecColumnSelect", 232}, {"ecLineSelect", 233},   {"ecMatchBracket", 250},
    {"ecGotoMarker0", 301},  {"ecGotoMarker1", 302},  {"ecGotoMarker2", 303},
    {"ecGotoMarker3", 304},  {"ecGotoMarker4", 305},  {"ecGotoMarker5", 306},
    {"ecGotoMarker6", 307},  {"ecGotoMarker7", 308},  {"ecGotoMarker8", 309},
    {"ecGotoMarker9", 310},  {"ecSetMarker0", 351},   {"ecSetMarker1", 352},
    {"ecSetMarker2", 353},   {"ecSetMarker3", 354},   {"ecSetMarker4", 355},
    {"ecSetMarker5", 356},   {"ecSetMarker6", 357},   {"ecSetMarker7", 358},
    {"ecSetMarker8", 359},   {"ecSetMarker9", 360},   {"ecDeleteLastChar", 501},
    {"ecDeleteChar", 502},   {"ecDeleteWord", 503},   {"ecDeleteLastWord", 504},
    {"ecDeleteBOL", 505},    {"ecDeleteEOL", 506},    {"ecDeleteLine", 507},
    {"ecClearAll", 508},     {"ecLineBreak", 509},    {"ecInsertLine", 510},
    {"ecChar", 511},         {"ecImeStr", 550},       {"ecUndo", 601},
    {"ecRedo", 602},         {"ecCut", 603},          {"ecPaste", 604},
    {"ecBlockIndent", 610},  {"ecBlockUnindent", 611}, {"ecTab", 612},
    {"ecShiftTab", 613},     {"ecAutoCompletion", 650}, {"ecContextHelp", 900},
    {"ecString", 900},       {"ecUserFirst", 1001},
};

// Each name parses to its listed value and, except for ecString, converts back to the same name.
// ecString shares 900 with ecContextHelp, so its value prints as the other name. The final size
// check makes the name list hold exactly the table's entries, no more and no fewer.
TEST(EditorCommandText, EveryNameConvertsToItsValueAndBack) {
  for (const TNamedValue& c : kDocumentedCommands) {
    SCOPED_TRACE(c.Name);
    auto value = TextToEditorCommand(c.Name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.Value);
    if (std::string(c.Name) != "ecString") {
      EXPECT_EQ(EditorCommandToText(*value), c.Name);
    }
  }
  EXPECT_EQ(EditorCommandNames().size(), std::size(kDocumentedCommands));
}

// Where two names share a value, conversion to text gives the name that comes first, here
// ecContextHelp for 900.
TEST(EditorCommandText, SharedValueUsesTheFirstName) {
  EXPECT_EQ(EditorCommandToText(900), "ecContextHelp");
  EXPECT_EQ(ecString, ecContextHelp);
}

// 18 falls in the gap after ecGotoXY (17), 1002 lies past ecUserFirst and 65535 is the top of the
// range. Each has no name, so it prints as decimal digits, and those digits parse back to the same
// value.
TEST(EditorCommandText, UnnamedValuesUseDecimalTextAndConvertBack) {
  for (TEditorCommand value : {TEditorCommand{18}, TEditorCommand{1002}, TEditorCommand{65535}}) {
    const std::string text = EditorCommandToText(value);
    EXPECT_EQ(text, std::to_string(value));
    EXPECT_EQ(TextToEditorCommand(text), value);
  }
}

// Parsing is exact: names must match in case, no surrounding space, no sign and no trailing
// characters are allowed, and 65536 is already out of range.
TEST(EditorCommandText, UnknownTextFails) {
  for (const char* text : {"", "ecNothing", "ecchar", "ecChar ", " 5", "+5", "-1", "65536", "5x"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TextToEditorCommand(text).has_value());
  }
}

// The key fills the low byte and each modifier adds a high bit. 'C' (0x43) with Ctrl (0x4000)
// gives 0x4043, VK_BACK (0x08) with Shift and Alt gives 0xA008, and VK_F1 (0x70) with Shift, Ctrl
// and Alt gives 0xE070. ssLeft has no bit, so it is dropped. A key above 0xFF gives scNone.
TEST(ShortCutValue, PacksKeyAndModifiers) {
  EXPECT_EQ(MakeShortCut('C', ssCtrl), 0x4043);
  EXPECT_EQ(MakeShortCut(VK_BACK, ssShift | ssAlt), 0xA008);
  EXPECT_EQ(MakeShortCut(VK_F1, ssShift | ssCtrl | ssAlt | ssLeft), 0xE070);
  EXPECT_EQ(MakeShortCut(0x100, ssCtrl), scNone);  // would collide with the modifier bits

  // Unpacking 0xE070 gives VK_F1 and Shift, Ctrl and Alt only; ssLeft was never stored, so it does
  // not come back.
  TVirtualKey key = 0;
  TShiftState shift = 0;
  ShortCutToKey(0xE070, key, shift);
  EXPECT_EQ(key, VK_F1);
  EXPECT_EQ(shift, ssShift | ssCtrl | ssAlt);
}

// One expected row of the built-in table: first key, its modifiers and the bound command.
struct TDefaultBinding {
  TVirtualKey Key;
  TShiftState Shift;
  TEditorCommand Command;
};

// Short names that keep the binding table's rows aligned.
constexpr TShiftState kNone = 0;
constexpr TShiftState kShiftCtrl = ssShift | ssCtrl;

// The built-in bindings in their documented order.
const TDefaultBinding kDefaultBindings[] = {
    {VK_UP, kNone, ecUp}, {VK_UP, ssShift, ecSelUp}, {VK_UP, ssCtrl, ecScrollUp},
    {VK_DOWN, kNone, ecDown}, {VK_DOWN, ssShift, ecSelDown}, {VK_DOWN, ssCtrl, ecScrollDown},
    {VK_LEFT, kNone, ecLeft}, {VK_LEFT, ssShift, ecSelLeft},
    {VK_LEFT, ssCtrl, ecWordLeft}, {VK_LEFT, kShiftCtrl, ecSelWordLeft},
    {VK_RIGHT, kNone, ecRight}, {VK_RIGHT, ssShift, ecSelRight},
    {VK_RIGHT, ssCtrl, ecWordRight}, {VK_RIGHT, kShiftCtrl, ecSelWordRight},
    {VK_NEXT, kNone, ecPageDown}, {VK_NEXT, ssShift, ecSelPageDown},
    {VK_NEXT, ssCtrl, ecPageBottom}, {VK_NEXT, kShiftCtrl, ecSelPageBottom},
    {VK_PRIOR, kNone, ecPageUp}, {VK_PRIOR, ssShift, ecSelPageUp},
    {VK_PRIOR, ssCtrl, ecPageTop}, {VK_PRIOR, kShiftCtrl, ecSelPageTop},
    {VK_HOME, kNone, ecLineStart}, {VK_HOME, ssShift, ecSelLineStart},
    {VK_HOME, ssCtrl, ecEditorTop}, {VK_HOME, kShiftCtrl, ecSelEditorTop},
    {VK_END, kNone, ecLineEnd}, {VK_END, ssShift, ecSelLineEnd},
    {VK_END, ssCtrl, ecEditorBottom}, {VK_END, kShiftCtrl, ecSelEditorBottom},
    {VK_INSERT, kNone, ecToggleMode}, {VK_INSERT, ssCtrl, ecCopy}, {VK_INSERT, ssShift, ecPaste},
    {VK_DELETE, kNone, ecDeleteChar}, {VK_DELETE, ssShift, ecCut},
    {VK_BACK, kNone, ecDeleteLastChar}, {VK_BACK, ssShift, ecDeleteLastChar},
    {VK_BACK, ssCtrl, ecDeleteLastWord}, {VK_BACK, ssAlt, ecUndo},
    {VK_BACK, ssShift | ssAlt, ecRedo},
    {VK_RETURN, kNone, ecLineBreak},
    {VK_TAB, kNone, ecTab}, {VK_TAB, ssShift, ecShiftTab},
    {VK_F1, ssCtrl, ecContextHelp},
    {'A', ssCtrl, ecSelectAll},
    {'C', ssCtrl, ecCopy},
    {'I', kShiftCtrl, ecBlockIndent},
    {'M', ssCtrl, ecLineBreak},
    {'N', ssCtrl, ecInsertLine},
    {'T', ssCtrl, ecDeleteWord},
    {'U', kShiftCtrl, ecBlockUnindent},
    {'V', ssCtrl, ecPaste},
    {'X', ssCtrl, ecCut},
    {'Y', ssCtrl, ecDeleteLine}, {'Y', kShiftCtrl, ecDeleteEOL},
    {'Z', ssCtrl, ecUndo}, {'Z', kShiftCtrl, ecRedo},
    {'0', ssCtrl, ecGotoMarker0}, {'1', ssCtrl, ecGotoMarker1}, {'2', ssCtrl, ecGotoMarker2},
    {'3', ssCtrl, ecGotoMarker3}, {'4', ssCtrl, ecGotoMarker4}, {'5', ssCtrl, ecGotoMarker5},
    {'6', ssCtrl, ecGotoMarker6}, {'7', ssCtrl, ecGotoMarker7}, {'8', ssCtrl, ecGotoMarker8},
    {'9', ssCtrl, ecGotoMarker9},
    {'0', kShiftCtrl, ecSetMarker0}, {'1', kShiftCtrl, ecSetMarker1},
    {'2', kShiftCtrl, ecSetMarker2}, {'3', kShiftCtrl, ecSetMarker3},
    {'4', kShiftCtrl, ecSetMarker4}, {'5', kShiftCtrl, ecSetMarker5},
    {'6', kShiftCtrl, ecSetMarker6}, {'7', kShiftCtrl, ecSetMarker7},
    {'8', kShiftCtrl, ecSetMarker8}, {'9', kShiftCtrl, ecSetMarker9},
    {'N', kShiftCtrl, ecNormalSelect},
    {'C', kShiftCtrl, ecColumnSelect},
    {'L', kShiftCtrl, ecLineSelect},
    {'B', kShiftCtrl, ecMatchBracket},
};

// An item added before loading must be gone afterwards, so the count equals the table length
// exactly. Each binding then matches its row in order, and none has a second key or second
// modifiers.
TEST(CodeKeyStrokes, DefaultBindingsInDocumentedOrder) {
  TCodeKeyStrokes keys;
  keys.Add().SetCommand(ecClearAll);  // replaced, not kept
  keys.LoadDefaultBindings();
  ASSERT_EQ(keys.Count(), static_cast<int>(std::size(kDefaultBindings)));
  for (int i = 0; i < keys.Count(); ++i) {
    SCOPED_TRACE("binding " + std::to_string(i));
    const TDefaultBinding& expected = kDefaultBindings[i];
    EXPECT_EQ(keys[i].FirstKey(), expected.Key);
    EXPECT_EQ(keys[i].FirstShift(), expected.Shift);
    EXPECT_EQ(keys[i].Command(), expected.Command);
    EXPECT_EQ(keys[i].SecondKey(), 0);
    EXPECT_EQ(keys[i].SecondShift(), 0);
  }
}

// A small collection: a sequence Ctrl+K B listed before the single Ctrl+K.
class CodeKeyStrokesFind : public ::testing::Test {
 protected:
  // Item 0 is the sequence Ctrl+K then B (command 1001), item 1 the single Ctrl+K (command 1002).
  // They share a first shortcut but differ in the second, so both are accepted.
  void SetUp() override {
    TCodeKeyStroke& seq = keys.Add();
    seq.SetCommand(1001);
    seq.SetShortCut(MakeShortCut('K', ssCtrl));
    seq.SetShortCut2(MakeShortCut('B', 0));
    TCodeKeyStroke& single = keys.Add();
    single.SetCommand(1002);
    single.SetShortCut(MakeShortCut('K', ssCtrl));
  }
  TCodeKeyStrokes keys;
};

// FindKey looks only at items without a second key. Ctrl+K therefore finds item 1 and not the
// sequence at index 0. Plain K finds nothing, and B occurs only as a second key, so it finds
// nothing too.
TEST_F(CodeKeyStrokesFind, FindKeySkipsSequences) {
  EXPECT_EQ(keys.FindKey('K', ssCtrl), 1);
  EXPECT_EQ(keys.FindKey('K', 0), -1);
  EXPECT_EQ(keys.FindKey('B', 0), -1);
}

// A sequence is found only when both keys and both modifier sets match; a Ctrl on the B or a
// missing Ctrl on the K gives -1.
TEST_F(CodeKeyStrokesFind, FindKeySequenceMatchesAllFour) {
  EXPECT_EQ(keys.FindKeySequence('K', ssCtrl, 'B', 0), 0);
  EXPECT_EQ(keys.FindKeySequence('K', ssCtrl, 'B', ssCtrl), -1);
  EXPECT_EQ(keys.FindKeySequence('K', 0, 'B', 0), -1);
}

// 0x404B is 'K' (0x4B) plus Ctrl (0x4000). A second value of 0x42, which is plain 'B', picks the
// sequence, 0 picks the single item, and any other second value finds nothing.
TEST_F(CodeKeyStrokesFind, FindShortcutsMatchesBothValues) {
  EXPECT_EQ(keys.FindShortcuts(0x404B, 'B'), 0);
  EXPECT_EQ(keys.FindShortcuts(0x404B, 0), 1);
  EXPECT_EQ(keys.FindShortcuts(0x404B, 'C'), -1);
}

// The new item already has second value 0, so setting Ctrl+K would repeat item 1's pair (Ctrl+K,
// 0). SetShortCut raises ECodeKeyError with this message, and the item keeps Ctrl+J.
TEST_F(CodeKeyStrokesFind, DuplicateShortCutRaisesAndLeavesItemUnchanged) {
  TCodeKeyStroke& item = keys.Add();
  item.SetShortCut(MakeShortCut('J', ssCtrl));
  try {
    item.SetShortCut(MakeShortCut('K', ssCtrl));  // same pair as item 1
    FAIL() << "no error";
  } catch (const ECodeKeyError& e) {
    EXPECT_STREQ(e.what(), "Shortcut already exists");
  }
  EXPECT_EQ(item.FirstKey(), 'J');
  EXPECT_EQ(item.FirstShift(), ssCtrl);
}

// Setting C as the second key first keeps Ctrl+K unique as (Ctrl+K, C). Changing the second key to
// B would then copy item 0's pair, so it raises, and C stays.
TEST_F(CodeKeyStrokesFind, DuplicateSecondShortCutRaises) {
  TCodeKeyStroke& item = keys.Add();
  item.SetShortCut2(MakeShortCut('C', 0));
  item.SetShortCut(MakeShortCut('K', ssCtrl));
  EXPECT_THROW(item.SetShortCut2(MakeShortCut('B', 0)), ECodeKeyError);
  EXPECT_EQ(item.SecondKey(), 'C');
}

// Uniqueness is judged on the pair of both shortcuts. An item is not compared with itself, and a
// first shortcut of scNone is not checked against others.
TEST_F(CodeKeyStrokesFind, ShortCutsThatStayUniqueAreAccepted) {
  TCodeKeyStroke& item = keys.Add();
  item.SetShortCut2(MakeShortCut('X', 0));
  // Same first key as others, but a second key nobody else has.
  EXPECT_NO_THROW(item.SetShortCut(MakeShortCut('K', ssCtrl)));
  // Re-setting an item's own value is no duplicate.
  EXPECT_NO_THROW(keys[1].SetShortCut(MakeShortCut('K', ssCtrl)));
  // 0 is never a duplicate, even where another item has 0 too.
  TCodeKeyStroke& blank = keys.Add();
  EXPECT_NO_THROW(blank.SetShortCut(scNone));
  // Item 1 becomes (0, 0), the same pair the blank item holds, and is still accepted; afterwards
  // its first key reads 0.
  EXPECT_NO_THROW(keys[1].SetShortCut(scNone));
  EXPECT_EQ(keys[1].FirstKey(), 0);
}

// Assign on a collection throws away the defaults loaded before it and copies the two items in
// order.
TEST_F(CodeKeyStrokesFind, AssignCopiesInOrderIntoAnIndependentCollection) {
  TCodeKeyStrokes copy;
  copy.LoadDefaultBindings();
  copy.Assign(keys);
  ASSERT_EQ(copy.Count(), 2);
  EXPECT_EQ(copy[0].Command(), 1001);
  // MakeShortCut('B', 0) is just the key code, so the stored second shortcut compares equal to
  // 'B'.
  EXPECT_EQ(copy[0].ShortCut2(), 'B');
  EXPECT_EQ(copy[1].Command(), 1002);

  // The copies belong to the new collection: the duplicate check sees them.
  EXPECT_EQ(copy[0].Collection(), &copy);
  // copy[1] is (Ctrl+K, 0); giving it second key B would equal copy[0], and the check sees this
  // because the copies point to the new collection.
  EXPECT_THROW(copy[1].SetShortCut2(MakeShortCut('B', 0)), ECodeKeyError);
}

// Item Assign copies the command and both shortcuts but not the owning collection, so an item
// standing alone reports nullptr.
TEST(CodeKeyStroke, AssignCopiesCommandKeysAndShifts) {
  TCodeKeyStrokes keys;
  TCodeKeyStroke& source = keys.Add();
  source.SetCommand(ecRedo);
  source.SetShortCut(MakeShortCut('Q', ssAlt));
  source.SetShortCut2(MakeShortCut('W', ssShift));
  TCodeKeyStroke target;
  target.Assign(source);
  EXPECT_EQ(target.Command(), ecRedo);
  EXPECT_EQ(target.ShortCut(), source.ShortCut());
  EXPECT_EQ(target.ShortCut2(), source.ShortCut2());
  EXPECT_EQ(target.Collection(), nullptr);
}

}  // namespace
}  // namespace velmora
