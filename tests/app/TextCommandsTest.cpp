// The text commands of "Bearbeiten" on the active editor: in-place case
// changes, block shift, fields, date, "Gehe zu..", MIME and OEM/ANSI.
#include <QAction>

#include "MainFormFixture.h"
#include "editor/CodeEditor.h"
#include "platform/TextEncoding.h"
#include "support/TempDir.h"
#include "settings/TextRecordLists.h"
#include "workspace/VMultiEditTab.h"

namespace velmora::test {
namespace {

// Lines joined by "/", so a table can show them on one line.
std::string Joined(const TCodeMemo& editor) {
  // Joins the lines with "/" so a whole document compares as one string. An empty document yields
  // "". Line breaks are not part of the result, so tests that check breaks save the file and
  // compare its bytes instead.
  std::string out;
  for (int i = 0; i < editor.Lines().Count(); ++i) {
    if (i) out += '/';
    out += editor.Lines().LineView(i);
  }
  return out;
}

// The input side of Joined: each "/" becomes "\r\n", so "a/b" loads as two lines. For that reason,
// a table text cannot hold a literal "/".
std::string Slashes(std::string text) {
  std::string out;
  for (char c : text) out += c == '/' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// One table row. Points are {column, line}, counted from 1, with the column in bytes. Anchor is
// where the selection starts and Active is where the caret ends, so a backward selection has
// Active before Anchor.
struct TCommandCase {
  const char* Name;
  const char* Action;
  TCodeSelectionMode Mode;
  bool Utf8;
  std::string Text;  // lines separated by "/"
  TCodePoint Anchor, Active;
  std::string Expected;
  TCodePoint ExpectedAnchor, ExpectedActive;
};

// Lets gtest print only the row name when it reports a failing parameter.
std::ostream& operator<<(std::ostream& os, const TCommandCase& c) { return os << c.Name; }

struct TextCommandTable : TMainFormTest, testing::WithParamInterface<TCommandCase> {};

// The undo history and the modified flag are reset after the text is loaded. Because of that, the
// single undo step and the modified flag checked below can only come from the command. After the
// command, the test checks the text, both selection ends and the unchanged mode. After one undo,
// everything must be back and nothing left to undo.
TEST_P(TextCommandTable, ChangesInPlaceAndOneUndoRestoresTextAndSelection) {
  const TCommandCase& c = GetParam();
  Make();
  TCodeMemo& editor = Editor();
  editor.ReadAsEncoding(c.Utf8 ? TTextEncoding::Utf8() : TTextEncoding::CodePage());
  editor.Lines().SetText(Slashes(c.Text));
  editor.ResetUndo();
  Tab()->SetModified(false);
  editor.SetSelectionMode(c.Mode);
  // Arguments are caret, anchor and active end; the caret is placed at the active end.
  editor.PlaceCaretAndSelection(c.Active, c.Anchor, c.Active);

  Run(c.Action);
  EXPECT_EQ(Joined(editor), c.Expected);
  EXPECT_EQ(editor.SelAnchor(), c.ExpectedAnchor);
  EXPECT_EQ(editor.SelActive(), c.ExpectedActive);
  EXPECT_EQ(editor.SelectionMode(), c.Mode);
  EXPECT_TRUE(Tab()->Modified());

  editor.Undo();
  EXPECT_EQ(Joined(editor), c.Text);
  EXPECT_EQ(editor.SelAnchor(), c.Anchor);
  EXPECT_EQ(editor.SelActive(), c.Active);
  EXPECT_FALSE(editor.UndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TextCommandTable,
    testing::Values(
        TCommandCase{"UpperKeepsSharpS", "AcUpperCase", smNormal, false, "stra\xDF" "e \xF6l", {1, 1}, {10, 1},
                     "STRA\xDF" "E \xD6L", {1, 1}, {10, 1}},
        TCommandCase{"LowerKeepsOtherAccents", "AcLowerCase", smNormal, false, "\xC4RGER \xC9", {1, 1}, {8, 1},
                     "\xE4rger \xC9", {1, 1}, {8, 1}},
        TCommandCase{"UpperOfPartOfTwoLines", "AcUpperCase", smNormal, false, "abc/def", {2, 1}, {2, 2},
                     "aBC/Def", {2, 1}, {2, 2}},
        TCommandCase{"ColumnBlockInPlace", "AcUpperCase", smColumn, false, "abcd/efgh/ijkl", {2, 1}, {4, 3},
                     "aBCd/eFGh/iJKl", {2, 1}, {4, 3}},
        TCommandCase{"ColumnBlockPastShortLineIsNotPadded", "AcUpperCase", smColumn, false, "abcd/e/ijkl",
                     {2, 1}, {4, 3}, "aBCd/e/iJKl", {2, 1}, {4, 3}},
        TCommandCase{"LineModeWholeLines", "AcLowerCase", smLine, false, "AB/CD/EF", {2, 1}, {1, 2},
                     "ab/cd/EF", {2, 1}, {1, 2}},
        TCommandCase{"NormaliseWords", "AcNormalize", smNormal, false, "hallo WELT", {1, 1}, {11, 1},
                     "Hallo Welt", {1, 1}, {11, 1}},
        TCommandCase{"NormaliseUmlautsTabsAndBreaks", "AcNormalize", smNormal, false,
                     "\xFC" "ber M\xC4RZ\tx/y  z", {1, 1}, {5, 2}, "\xDC" "ber M\xE4rz\tX/Y  Z", {1, 1}, {5, 2}},
        TCommandCase{"Utf8UpperWholeCharacters", "AcUpperCase", smNormal, true, "straße öl é", {1, 1}, {15, 1},
                     "STRAßE ÖL É", {1, 1}, {15, 1}},
        TCommandCase{"Utf8Normalise", "AcNormalize", smNormal, true, "über ÉTÉ", {1, 1}, {12, 1},
                     "Über Été", {1, 1}, {12, 1}},
        TCommandCase{"ShiftRightAlsoShiftsTheLineAfterTheLastBreak", "AcSelectionToRight", smNormal, false,
                     "a/b/c/d/e", {1, 2}, {1, 5}, "a/ b/ c/ d/ e", {1, 2}, {2, 5}},
        TCommandCase{"ShiftRightKeepsABackwardSelectionBackward", "AcSelectionToRight", smNormal, false,
                     "a/b/c", {1, 3}, {1, 2}, "a/ b/ c", {2, 3}, {1, 2}},
        TCommandCase{"ShiftRightFromInsideALine", "AcSelectionToRight", smNormal, false, "ab/cd", {2, 1},
                     {2, 2}, "a b/ cd", {2, 1}, {3, 2}},
        TCommandCase{"ShiftLeftNeverTouchesTheLineAbove", "AcSelectionToLeft", smNormal, false, "ab c/ x/ y",
                     {1, 2}, {3, 3}, "ab c/x/y", {5, 1}, {2, 3}},
        TCommandCase{"ShiftLeftLeavesTheSpaceAfterTheSelectionsEnd", "AcSelectionToLeft", smNormal, false,
                     "a/ b/ c", {1, 2}, {1, 3}, "a/b/ c", {2, 1}, {1, 3}},
        TCommandCase{"ShiftLeftOnTheFirstLineStartsAtTheTextsStart", "AcSelectionToLeft", smNormal, false,
                     " a/ b", {1, 1}, {3, 2}, "a/b", {1, 1}, {2, 2}},
        TCommandCase{"ShiftLeftStepsBackByCharacters", "AcSelectionToLeft", smNormal, true, "äx y", {4, 1},
                     {6, 1}, "äxy", {1, 1}, {5, 1}},
        TCommandCase{"ShiftLineModeOneSpacePerLine", "AcSelectionToRight", smLine, false, "a/b/c", {1, 1},
                     {1, 2}, " a/ b/c", {1, 1}, {1, 2}},
        TCommandCase{"ShiftColumnBlockRight", "AcSelectionToRight", smColumn, false, "abcd/efgh", {2, 1},
                     {3, 2}, "a bcd/e fgh", {3, 1}, {4, 2}},
        TCommandCase{"ShiftColumnBlockLeft", "AcSelectionToLeft", smColumn, false, "a bcd/e fgh", {3, 1},
                     {4, 2}, "abcd/efgh", {2, 1}, {3, 2}}),
    [](const testing::TestParamInfo<TCommandCase>& info) { return std::string(info.param.Name); });

// Lines 2 to 4 selected from the start of line 2 to the start of line 5.
TEST_F(TMainFormTest, ShiftRightThenLeftRestoresTheTextAndTakesInTheBreakBefore) {
  Make();
  TCodeMemo& editor = Editor();
  editor.Lines().SetText("one\r\ntwo\r\nthree\r\nfour\r\nfive");
  editor.PlaceCaretAndSelection({1, 5}, {1, 2}, {1, 5});
  Run("AcSelectionToRight");
  EXPECT_EQ(Joined(editor), "one/ two/ three/ four/ five");
  EXPECT_EQ(editor.SelAnchor(), (TCodePoint{1, 2}));
  EXPECT_EQ(editor.SelActive(), (TCodePoint{2, 5}));
  Run("AcSelectionToLeft");
  EXPECT_EQ(Joined(editor), "one/two/three/four/five");
  EXPECT_EQ(editor.SelAnchor(), (TCodePoint{4, 1}));
  EXPECT_EQ(editor.SelActive(), (TCodePoint{1, 5}));
}

// A column left shift removes the column just before the block in every line. In "efg" that column
// holds 'f', not a space, so the shift is refused as a whole: the text is unchanged and no undo
// step is recorded.
TEST_F(TMainFormTest, ColumnShiftLeftNeedsASpaceInEveryLine) {
  Make();
  Editor().SetSelectionMode(smColumn);
  Editor().Lines().SetText("a bc\r\nefg");
  Editor().PlaceCaretAndSelection({4, 2}, {3, 1}, {4, 2});
  Run("AcSelectionToLeft");
  EXPECT_EQ(Joined(Editor()), "a bc/efg");
  EXPECT_FALSE(Editor().UndoAvailable());
}

// Upper-casing text that is already upper case changes nothing, so the command must neither record
// an undo step nor set the modified flag.
TEST_F(TMainFormTest, CommandThatChangesNothingRecordsNothing) {
  Make();
  Editor().Lines().SetText("ABC 123");
  Tab()->SetModified(false);
  Editor().SelectAll();
  Run("AcUpperCase");
  EXPECT_FALSE(Editor().UndoAvailable());
  EXPECT_FALSE(Tab()->Modified());
}

// One undo must restore a change over 3000 lines, and nothing may be left to undo afterwards. That
// shows the command is recorded as one step no matter how many lines it touches.
TEST_F(TMainFormTest, OneUndoRestoresACommandOverMoreLinesThanTheUndoLimit) {
  Make();
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "zeile " + std::to_string(i) + "\r\n";
  Editor().Lines().SetText(text);
  const std::string before = Editor().Lines().Text();
  // Both commands start from the same text, because each pass ends with an undo back to it.
  for (const char* command : {"AcUpperCase", "AcSelectionToRight"}) {
    SCOPED_TRACE(command);
    Editor().SelectAll();
    Run(command);
    EXPECT_NE(Editor().Lines().Text(), before);
    Editor().Undo();
    EXPECT_EQ(Editor().Lines().Text(), before);
    EXPECT_FALSE(Editor().UndoAvailable());
  }
}

// Each line keeps its own break through a command and its undo, so a file
// with mixed breaks is saved back byte for byte.
TEST_F(TMainFormTest, CommandsAndUndoKeepEveryLinesBreak) {
  Make();
  TTempDir dir;
  // The lines end in CRLF, LF, CR and CRLF, and the expected files keep each break where it was.
  const std::string original = "eins\r\nzwei\nDREI\rvier\r\n";
  const std::string saved = dir.File("saved.txt");
  Editor().Lines().LoadFromFile(dir.Write("mixed.txt", original));
  for (const char* command : {"AcUpperCase", "AcSelectionToRight"}) {
    SCOPED_TRACE(command);
    Editor().SelectAll();
    Run(command);
    // Saved and read back as bytes because Joined drops the breaks.
    Editor().Lines().SaveToFile(saved);
    EXPECT_EQ(TTempDir::Read(saved), std::string(command) == "AcUpperCase"
                                         ? "EINS\r\nZWEI\nDREI\rVIER\r\n"
                                         : " eins\r\n zwei\n DREI\r vier\r\n");
    Editor().Undo();
    Editor().Lines().SaveToFile(saved);
    EXPECT_EQ(TTempDir::Read(saved), original);
  }
}

// Two commands in a row must stay separate undo steps, so one undo leaves the upper-case result.
TEST_F(TMainFormTest, TwoCommandsAreTwoUndoSteps) {
  Make();
  Editor().Lines().SetText("abc");
  Editor().SelectAll();
  Run("AcUpperCase");
  Run("AcLowerCase");
  Editor().Undo();
  EXPECT_EQ(Joined(Editor()), "ABC");
}

// --- OEM/ANSI ---

TEST_F(TMainFormTest, OemToAnsiWithoutSelectionAsksAndConvertsTheWholeText) {
  Make();
  Editor().ReadAsEncoding(TTextEncoding::CodePage());
  Editor().Lines().SetText("\x84" "a\r\n\x94");  // ä, ö in code page 850
  // Column mode with nothing selected: the command must still ask and then convert the whole text,
  // not a block.
  Editor().SetSelectionMode(smColumn);
  // Yes answers the question about converting the whole text.
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcConvertAsciiToAnsii");
  EXPECT_EQ(PromptTexts().back(), "Es ist kein Text markiert, möchten Sie den gesamten Text umwandeln?");
  EXPECT_EQ(Joined(Editor()), "\xE4" "a/\xF6");
  Editor().Undo();
  EXPECT_EQ(Joined(Editor()), "\x84" "a/\x94");
}

// Answering No must leave the text as it was and record no undo step.
TEST_F(TMainFormTest, OemAnsiAnswerNoChangesNothing) {
  Make();
  Editor().ReadAsEncoding(TTextEncoding::CodePage());
  Editor().Lines().SetText("\xE4");
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcConvertAnsiToAscii");
  EXPECT_EQ(Joined(Editor()), "\xE4");
  EXPECT_FALSE(Editor().UndoAvailable());
}

// In a UTF-8 document both OEM/ANSI conversions must be disabled.
TEST_F(TMainFormTest, OemAnsiIsDisabledInUtf8Documents) {
  Make();
  Editor().ReadAsEncoding(TTextEncoding::Utf8());
  EXPECT_FALSE(Enabled("AcConvertAsciiToAnsii"));
  EXPECT_FALSE(Enabled("AcConvertAnsiToAscii"));
}

// --- fields ---

TEST_F(TMainFormTest, FieldCaptionsShowValuesShortenedAndWithAmpersands) {
  // List index n belongs to action n+1, and index 9 belongs to action 0, so the list's first slot
  // stays empty here. An ampersand is doubled so Qt shows it instead of taking it as a mnemonic. A
  // 61-character value is cut to 60 characters plus an ellipsis.
  Make();
  Form->UserFieldList.Clear();
  SetListItem(Form->UserFieldList, 1, "Müller & Söhne");
  SetListItem(Form->UserFieldList, 9, std::string(61, 'x'));
  Form->UpdateActions();
  EXPECT_EQ(Form->Action("AcInsertField1")->text().toStdString(), "<<Nicht belegt>>");
  EXPECT_EQ(Form->Action("AcInsertField2")->text().toStdString(), "Müller && Söhne");
  EXPECT_EQ(Form->Action("AcInsertField0")->text().toStdString(), std::string(60, 'x') + "…");
}

// A "DATE:" value is formatted with the current time: the quoted text stays literal, "yyyy"
// becomes a four-digit year and "!" is kept. Only the length and the fixed parts are checked, so
// the test does not depend on the year.
TEST_F(TMainFormTest, DateFieldIsFormattedForNow) {
  Make();
  Form->UserFieldList.Clear();
  Form->UserFieldList.Add("DATE:\"Heute ist der\" yyyy!");
  const std::string value = Form->GetFieldValue(0);
  ASSERT_EQ(value.size(), std::string("Heute ist der 2026!").size());
  EXPECT_EQ(value.substr(0, 14), "Heute ist der ");
  EXPECT_EQ(value.back(), '!');
}

// The field replaces the selected "x" and leaves "y" behind it. Field 2 reads list index 1, which
// does not exist, so the command shows a message that must start with the given text and leaves
// the document alone. rfind with position 0 checks that prefix.
TEST_F(TMainFormTest, InsertFieldReplacesTheSelectionOrReportsAnEmptyField) {
  Make();
  Form->UserFieldList.Clear();
  Form->UserFieldList.Add("Sehr geehrte Damen und Herren,");
  Editor().Lines().SetText("xy");
  Editor().PlaceCaretAndSelection({2, 1}, {1, 1}, {2, 1});
  Run("AcInsertField1");
  EXPECT_EQ(Joined(Editor()), "Sehr geehrte Damen und Herren,y");

  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcInsertField2");
  EXPECT_EQ(PromptTexts().back().rfind("Für dieses frei definierbare Feld wurde noch kein Wert", 0), 0u);
  EXPECT_EQ(Joined(Editor()), "Sehr geehrte Damen und Herren,y");
}

// Overwrite mode is for typing: a field or a date goes in whole, at the caret
// or over the selection, and one undo gives back the text.
TEST_F(TMainFormTest, FieldsAndTheDateGoInWholeInOverwriteMode) {
  Make();
  Form->UserFieldList.Clear();
  SetListItem(Form->UserFieldList, 1, "Sehr geehrte Damen und Herren,");
  // Replacing the form with a lambda supplies a fixed text without opening a dialog.
  Form->InsertDateTimeForm = [] { return std::optional<std::string>("16.12.2026"); };
  const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdef";
  const struct {
    const char* Action;
    TCodePoint Anchor, Active;
    std::string Expected;
  } cases[] = {
      {"AcInsertField2", {1, 1}, {1, 1}, "Sehr geehrte Damen und Herren," + text},
      {"AcInsertField2", {3, 1}, {5, 1}, "ABSehr geehrte Damen und Herren,EFGHIJKLMNOPQRSTUVWXYZ0123456789abcdef"},
      {"AcInsertDateTime", {1, 1}, {1, 1}, "16.12.2026" + text},
      {"AcInsertDateTime", {27, 1}, {37, 1}, "ABCDEFGHIJKLMNOPQRSTUVWXYZ16.12.2026abcdef"},
  };
  // A caret without a selection inserts before the text and overwrites nothing. With a selection,
  // the selected columns are replaced: columns 3 to 4 ("CD") take the field, and columns 27 to 36,
  // the ten digits, take the ten-character date.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Action);
    Editor().Lines().SetText(text);
    Editor().ResetUndo();
    Editor().SetInsertMode(false);
    Editor().PlaceCaretAndSelection(c.Active, c.Anchor, c.Active);
    Run(c.Action);
    EXPECT_EQ(Joined(Editor()), c.Expected);
    // Insert mode must still be off after the command.
    EXPECT_FALSE(Editor().InsertMode());
    Editor().Undo();
    EXPECT_EQ(Joined(Editor()), text);
  }
}

// No keeps "alt" at index 0. AcSetField0 then targets index 9, which the prompt calls field number
// 10 with an empty old value.
TEST_F(TMainFormTest, SetFieldAsksAndStoresTheSelection) {
  Make();
  Form->UserFieldList.Clear();
  Form->UserFieldList.Add("alt");
  Editor().Lines().SetText("neu");
  Editor().SelectAll();
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcSetField1");
  EXPECT_EQ(ListItemOrEmpty(Form->UserFieldList, 0), "alt");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcSetField0");
  EXPECT_EQ(PromptTexts().back(),
            "Sie sind im Begriff, den Wert für das frei definierbare Feld Nr. 10 auf \"neu\" zu setzen. "
            "Alter Wert des Feldes: \"\"\r\nMöchten Sie fortfahren ?");
  EXPECT_EQ(ListItemOrEmpty(Form->UserFieldList, 9), "neu");
}

// A selection that spans a line break is refused with a message, and the list stays empty.
TEST_F(TMainFormTest, SetFieldRefusesSeveralLines) {
  Make();
  Form->UserFieldList.Clear();
  Editor().Lines().SetText("a\r\nb");
  Editor().SelectAll();
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcSetField1");
  EXPECT_EQ(PromptTexts().back(), "Ein frei definierbares Feld kann nur eine Zeile aufnehmen.");
  EXPECT_EQ(Form->UserFieldList.Count(), 0);
}

// Only index 1 is set. After storing and restarting, index 0 must still be empty rather than
// "zwei" moving up, so each field keeps its slot.
TEST_F(TMainFormTest, FieldsKeepTheirIndexAcrossARestart) {
  Make();
  Form->UserFieldList.Clear();
  SetListItem(Form->UserFieldList, 1, "zwei");
  Form->SaveSettings();
  Make();
  EXPECT_EQ(ListItemOrEmpty(Form->UserFieldList, 0), "");
  EXPECT_EQ(ListItemOrEmpty(Form->UserFieldList, 1), "zwei");
}

// --- date, goto ---

TEST_F(TMainFormTest, InsertDateTimeInsertsTheFormText) {
  Make();
  Form->InsertDateTimeForm = [] { return std::optional<std::string>("16.12.2026"); };
  Editor().Lines().SetText("a");
  Editor().PlaceCaretAndSelection({2, 1}, {2, 1}, {2, 1});
  Run("AcInsertDateTime");
  EXPECT_EQ(Joined(Editor()), "a16.12.2026");
  // An empty optional stands for a cancelled form, so the second run must change nothing.
  Form->InsertDateTimeForm = [] { return std::optional<std::string>(); };
  Run("AcInsertDateTime");
  EXPECT_EQ(Joined(Editor()), "a16.12.2026");
}

// The same text must go in as UTF-8 in a UTF-8 document and as one byte per character in a
// Windows-1252 document.
TEST_F(TMainFormTest, DatesAndFieldsAreWrittenInTheDocumentsEncoding) {
  Make();
  Form->InsertDateTimeForm = [] { return std::optional<std::string>("1. März"); };
  const struct {
    TTextEncoding Encoding;
    std::string Bytes;
  } cases[] = {{TTextEncoding::Utf8(), "1. März"},
               {TTextEncoding::CodePage(Windows1252()), "1. M\xE4rz"}};
  for (const auto& c : cases) {
    Editor().ReadAsEncoding(c.Encoding);
    Editor().Lines().SetText("");
    Run("AcInsertDateTime");
    EXPECT_EQ(Joined(Editor()), c.Bytes);
  }
  // A field set from an 8-bit selection is kept as UTF-8.
  Form->UserFieldList.Clear();
  // The document is still in Windows-1252 here, so the field value must be converted back to UTF-8
  // when it is stored.
  Editor().SelectAll();
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcSetField1");
  EXPECT_EQ(ListItemOrEmpty(Form->UserFieldList, 0), "1. März");
}

// The Goto column counts characters. "ä" takes two bytes in UTF-8, so character 2 starts at byte
// column 3.
TEST_F(TMainFormTest, GotoCountsColumnsInCharacters) {
  Make();
  Editor().ReadAsEncoding(TTextEncoding::Utf8());
  Editor().Lines().SetText("äöx");
  Dialogs.QueueInput("1,2");
  Run("AcGoto");
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{3, 1})) << "character 2 starts at byte 3";
}

// The input is "line,column", so "3,1" puts the caret at {1,3}. A cancelled input (nullopt) must
// leave the caret where it was.
TEST_F(TMainFormTest, GotoAsksWithTheCaretAndRunsTheGotoCommand) {
  Make();
  Editor().Lines().SetText("a\r\nbcd\r\ne");
  Editor().SetCaretPos({2, 2});
  Dialogs.QueueInput("3,1");
  Run("AcGoto");
  EXPECT_EQ(Dialogs.Prompts().back().Caption, "Gehe zu..");
  EXPECT_EQ(Dialogs.Prompts().back().Text, "Zeile, Spalte:");
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{1, 3}));
  Dialogs.QueueInput(std::nullopt);
  Run("AcGoto");
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{1, 3}));
}

// --- MIME ---

TEST_F(TMainFormTest, MimeEncodeAndDecodeRoundTripAsUndoableSteps) {
  // With nothing selected, both commands work on the whole text. Each is its own undo step: the
  // first undo returns the encoded text and the second returns the original.
  Make();
  Editor().Lines().SetText("abc");
  Run("AcMIMEEncode");
  EXPECT_EQ(Joined(Editor()), "YWJjDQo=");
  EXPECT_TRUE(Tab()->Modified());
  Run("AcMIMEDecode");
  EXPECT_EQ(Joined(Editor()), "abc");
  Editor().Undo();
  EXPECT_EQ(Joined(Editor()), "YWJjDQo=");
  Editor().Undo();
  EXPECT_EQ(Joined(Editor()), "abc");
}

// "*" cannot occur in MIME text, so decoding asks first. With No the text stays unchanged; with
// Yes the foreign character is left out and the rest decodes to "abc".
TEST_F(TMainFormTest, MimeDecodeOfForeignCharactersAsksFirst) {
  Make();
  Editor().Lines().SetText("YW*Jj");
  Dialogs.QueueMessage(TModalResult::mrNo);
  Run("AcMIMEDecode");
  EXPECT_EQ(PromptTexts().back(),
            "Der Text enthält Zeichen, die in MIME-kodiertem Text nicht vorkommen. Trotzdem dekodieren?");
  EXPECT_EQ(Joined(Editor()), "YW*Jj");
  Dialogs.QueueMessage(TModalResult::mrYes);
  Run("AcMIMEDecode");
  EXPECT_EQ(Joined(Editor()), "abc");
}

// On an empty document, neither command may set the modified flag or record an undo step.
TEST_F(TMainFormTest, MimeOfAnEmptyDocumentLeavesItUnmodified) {
  Make();
  Tab()->SetModified(false);
  Run("AcMIMEEncode");
  Run("AcMIMEDecode");
  EXPECT_EQ(Joined(Editor()), "");
  EXPECT_FALSE(Tab()->Modified());
  EXPECT_FALSE(Editor().UndoAvailable());
}

// --- selection mode ---

TEST_F(TMainFormTest, SelectionModeActionsAreCheckedByTheEditorsMode) {
  // The checked states are read after UpdateActions, which sets them from the editor's current
  // mode.
  Make();
  Run("AcColumnMode");
  Form->UpdateActions();
  EXPECT_EQ(Editor().SelectionMode(), smColumn);
  EXPECT_TRUE(Form->Action("AcColumnMode")->isChecked());
  EXPECT_FALSE(Form->Action("AcNormalMode")->isChecked());
  Run("AcNormalMode");
  Form->UpdateActions();
  EXPECT_TRUE(Form->Action("AcNormalMode")->isChecked());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// With the limit at 10, the break goes in after "aaaa bbbb ", and the space stays at the end of
// the first line. One undo gives back the single line.
TEST_F(TMainFormTest, BreakLinesIsOneUndoStep) {
  Make();
  Edit().EditorBreakLinesBefore = 10;
  Editor().Lines().SetText("aaaa bbbb cccc");
  Tab()->SetModified(false);
  Run("AcBreakLinesBefore");
  EXPECT_EQ(Joined(Editor()), "aaaa bbbb /cccc");
  EXPECT_TRUE(Tab()->Modified());
  Editor().Undo();
  EXPECT_EQ(Joined(Editor()), "aaaa bbbb cccc");
}

}  // namespace
}  // namespace velmora::test
