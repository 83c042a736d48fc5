// Editing a UTF-8 document: the caret, deletion, typing and column blocks
// work in whole characters and screen cells; the bytes stay UTF-8.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditingFixture.h"
#include "support/TempDir.h"

namespace velmora {
namespace {

constexpr TCodePoint kNone{0, 0};

// Runs the base setup first, then switches the document to UTF-8 for each test of this fixture.
struct TUtf8Fixture : TEditingFixture {
  void SetUp() override {
    TEditingFixture::SetUp();
    Editor.Lines().SetEncoding(TTextEncoding::Utf8());
  }
};

// Byte columns of "aüb€c😀d": a 1, ü 2, b 4, € 5, c 8, 😀 9, d 13, end 14.
constexpr const char* kMixed = "a\xC3\xBC" "b\xE2\x82\xAC" "c\xF0\x9F\x98\x80" "d";
// "x", "e" with a combining acute, "y": x 1, e 2 (its mark 3..4), y 5.
constexpr const char* kCombining = "xe\xCC\x81y";

// Describes one edit: the starting text and caret, one command with its optional ecImeStr text,
// and the expected text and caret afterwards. Overwrite turns insert mode off.
struct TUtf8Case {
  const char* Name;
  const char* Before;
  TCodePoint Caret;
  TEditorCommand Command;
  const char* Arg;  // the text of ecImeStr
  const char* After;
  TCodePoint CaretAfter;
  bool Overwrite = false;
};

// This makes gtest print a case by its Name instead of its bytes.
void PrintTo(const TUtf8Case& c, std::ostream* os) { *os << c.Name; }

class TUtf8EditTest : public TUtf8Fixture, public testing::WithParamInterface<TUtf8Case> {};

TEST_P(TUtf8EditTest, WorksInWholeCharactersAndUndoRestoresTheBytes) {
  const TUtf8Case& c = GetParam();
  Editor.SetInsertMode(!c.Overwrite);
  Given(c.Before, c.Caret);
  // The command gets a text only for ecImeStr, and every other case passes nullptr.
  std::string data = c.Arg ? c.Arg : "";
  Run(c.Command, '\0', c.Command == ecImeStr ? &data : nullptr);
  EXPECT_EQ(Text(), c.After);
  EXPECT_EQ(Editor.CaretPos(), c.CaretAfter);
  // UndoAll must give back the exact starting bytes, and RedoAll the exact result.
  UndoAll();
  EXPECT_EQ(Text(), c.Before) << "undo";
  RedoAll();
  EXPECT_EQ(Text(), c.After) << "redo";
}

// In kMixed, ecRight from 9 jumps the four emoji bytes to 13, and backspace from 4 removes bytes
// 2..3 and lands at 2. In kCombining, Delete at 2 removes the letter and its mark, bytes 2..4, as
// one character. Overwriting "a" with the three-byte euro sign leaves the caret at 4.
const TUtf8Case kUtf8Cases[] = {
    {"RightOverAnUmlaut", kMixed, {2, 1}, ecRight, nullptr, kMixed, {4, 1}},
    {"LeftOverAnUmlaut", kMixed, {4, 1}, ecLeft, nullptr, kMixed, {2, 1}},
    {"RightOverAnEmoji", kMixed, {9, 1}, ecRight, nullptr, kMixed, {13, 1}},
    {"LeftOverTheEuroSign", kMixed, {8, 1}, ecLeft, nullptr, kMixed, {5, 1}},
    {"RightOverACombiningSequence", kCombining, {2, 1}, ecRight, nullptr, kCombining, {5, 1}},
    {"LeftOverACombiningSequence", kCombining, {5, 1}, ecLeft, nullptr, kCombining, {2, 1}},
    {"BackspaceAnUmlaut", kMixed, {4, 1}, ecDeleteLastChar, nullptr,
     "ab\xE2\x82\xAC" "c\xF0\x9F\x98\x80" "d", {2, 1}},
    {"DeleteTheEuroSign", kMixed, {5, 1}, ecDeleteChar, nullptr,
     "a\xC3\xBC" "bc\xF0\x9F\x98\x80" "d", {5, 1}},
    {"BackspaceAnEmoji", kMixed, {13, 1}, ecDeleteLastChar, nullptr,
     "a\xC3\xBC" "b\xE2\x82\xAC" "cd", {9, 1}},
    {"DeleteACombiningSequence", kCombining, {2, 1}, ecDeleteChar, nullptr, "xy", {2, 1}},
    {"BackspaceACombiningSequence", kCombining, {5, 1}, ecDeleteLastChar, nullptr, "xy", {2, 1}},
    {"DeleteAnInvalidByte", "a\xFF" "b", {2, 1}, ecDeleteChar, nullptr, "ab", {2, 1}},
    {"TypeAnUmlaut", "ab", {2, 1}, ecImeStr, "\xC3\xBC", "a\xC3\xBC" "b", {4, 1}},
    {"OverwriteAnUmlautWithAnAsciiLetter", "a\xC3\xBC" "b", {2, 1}, ecImeStr, "x", "axb", {3, 1}, true},
    {"OverwriteALetterWithTheEuroSign", "a\xC3\xBC" "b", {1, 1}, ecImeStr, "\xE2\x82\xAC",
     "\xE2\x82\xAC\xC3\xBC" "b", {4, 1}, true},
};

// The last argument names each instantiated test after its case.
INSTANTIATE_TEST_SUITE_P(Utf8, TUtf8EditTest, testing::ValuesIn(kUtf8Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TUtf8Fixture, TheCaretNeverRestsInsideACharacter) {
  // Column 3 is inside the umlaut (bytes 2..3), so the caret moves back to 2. Column 11 inside the
  // emoji goes to 9, and anchor 6 inside the euro sign goes to 5.
  Given(kMixed, {3, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1}));
  Editor.SetCaretPos({11, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{9, 1}));
  Editor.SetSelAnchor({6, 1});
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{5, 1}));
  // Column 3 is on the combining mark, so the caret goes back to 2.
  Given(kCombining, {3, 1});
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{2, 1})) << "not between a letter and its mark";
}

TEST_F(TUtf8Fixture, UpAndDownKeepTheScreenColumnAndTheStatusCountsCharacters) {
  // 日本x: 日 1..3, 本 4..6, x 7; cells 1, 3 and 5.
  Given("\xE6\x97\xA5\xE6\x9C\xAC" "x\nabcdef", {7, 1});
  // The caret at byte 7 is in screen cell 5 and is the third character.
  EXPECT_EQ(Editor.TextToScreenCol(Editor.CaretPos()), 5);
  EXPECT_EQ(Editor.CaretCharCol(), 3);
  Run(ecDown);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{5, 2}));
  Run(ecUp);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{7, 1}));
  // A screen column in the middle of a wide character goes to its nearer edge.
  EXPECT_EQ(Editor.ScreenToTextCol(1, 2), 4);
  // At the end of kMixed, byte 14 is character column 8 after the seven characters. Character 3
  // ("b") is byte 4, and character 10, two past the end, is byte 16. On screen the emoji fills
  // cells 6..7, so the end is cell 9.
  Given(kMixed, {14, 1});
  EXPECT_EQ(Editor.CaretCharCol(), 8);
  EXPECT_EQ(Editor.CharColToTextCol(1, 8), 14);
  EXPECT_EQ(Editor.CharColToTextCol(1, 3), 4);
  EXPECT_EQ(Editor.CharColToTextCol(1, 10), 16) << "past the end: virtual columns";
  EXPECT_EQ(Editor.TextToScreenCol(Editor.CaretPos()), 9) << "the emoji takes two cells";
}

TEST_F(TUtf8Fixture, WordsAreMadeOfUnicodeLetters) {
  // "ein " takes bytes 1..4, the word starts at 5 and ends at byte 11, with two two-byte letters
  // at 7..10. The hyphen at 12 ends the word that SelectWord picks from byte 7.
  Given("ein Gr\xC3\xB6\xC3\x9F" "e-Test", {1, 1});
  Editor.SelectWord({7, 1});
  EXPECT_EQ(Editor.SelectedText(), "Gr\xC3\xB6\xC3\x9F" "e");
  Given("ein Gr\xC3\xB6\xC3\x9F" "e und", {5, 1});
  // From 5, ecWordRight skips the word and the space at 12 to the next word at 13, and ecWordLeft
  // returns to 5.
  Run(ecWordRight);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{13, 1}));
  Run(ecWordLeft);
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{5, 1}));
}

TEST_F(TUtf8Fixture, AColumnBlockAcrossWideCharactersTakesWholeCells) {
  Editor.SetSelectionMode(smColumn);
  // Cells 1 to 4 of each line: 日本 on the first, abcd on the second.
  Given("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\nabcdef", {7, 1}, {1, 2});
  EXPECT_EQ(Editor.SelectedText(), "\xE6\x97\xA5\xE6\x9C\xAC\r\nabcd");
  Run(ecDeleteChar);
  // ecDeleteChar removes the block from both lines, and one undo history restores it.
  EXPECT_EQ(Text(), "\xE8\xAA\x9E\nef");
  UndoAll();
  EXPECT_EQ(Text(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\nabcdef");
}

TEST_F(TUtf8Fixture, PastedAndTypedTextIsSavedAsUtf8) {
  Given("", {1, 1});
  Clip.SetText("gr\xC3\xBC\xC3\x9F ");
  Run(ecPaste);
  std::string umlaut = "\xC3\xBC", euro = "\xE2\x82\xAC";
  Run(ecImeStr, '\0', &umlaut);
  Run(ecChar, ' ');
  Run(ecImeStr, '\0', &euro);
  test::TTempDir dir;
  const std::string path = dir.File("out.txt");
  Editor.Lines().SaveToFile(path);
  // SaveToFile writes the typed and pasted characters as the same UTF-8 bytes and ends the line
  // with CRLF.
  EXPECT_EQ(test::TTempDir::Read(path), "gr\xC3\xBC\xC3\x9F \xC3\xBC \xE2\x82\xAC\r\n");
}

// In a code-page document, pasted UTF-8 becomes single bytes, and the wide character the code page
// lacks becomes "?".
TEST_F(TEditingFixture, PastedUnicodeTextTakesTheCodePageOfAnAnsiDocument) {
  Editor.Lines().SetEncoding(TTextEncoding::CodePage());
  Given("", {1, 1});
  Clip.SetText("gr\xC3\xBC\xC3\x9F \xE6\x97\xA5");
  Run(ecPaste);
  EXPECT_EQ(Text(), "gr\xFC\xDF ?");
  // Bytes 1..4 hold "gr" and two one-byte letters, and Copy puts them on the clipboard as UTF-8
  // again.
  Editor.PlaceCaretAndSelection({5, 1}, {1, 1}, {5, 1});
  Run(ecCopy);
  EXPECT_EQ(Clip.GetText(), "gr\xC3\xBC\xC3\x9F");
}

TEST_F(TEditingFixture, ReadingAsAnotherEncodingKeepsEveryByte) {
  Editor.Lines().SetEncoding(TTextEncoding::CodePage());
  Given("Gr\xC3\xBC\xC3\x9F" "e", {4, 1});
  // ReadAsEncoding reinterprets the bytes without changing them. The caret at 4 was inside the
  // two-byte character at 3..4, and the document is not marked modified.
  Editor.ReadAsEncoding(TTextEncoding::Utf8());
  EXPECT_TRUE(Editor.Lines().Encoding().IsUtf8());
  EXPECT_EQ(Text(), "Gr\xC3\xBC\xC3\x9F" "e");
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{3, 1})) << "the caret goes to the start of its character";
  EXPECT_FALSE(Editor.Modified());
  // A byte-order mark is the encoding's as UTF-8 and text again as Windows-1252.
  Editor.Lines().SetEncoding(TTextEncoding::CodePage());
  Given("\xEF\xBB\xBFx", {1, 1});
  Editor.ReadAsEncoding(TTextEncoding::Utf8());
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-8 BOM");
  EXPECT_EQ(Text(), "x");
  Editor.ReadAsEncoding(TTextEncoding::CodePage());
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI");
  EXPECT_EQ(Text(), "\xEF\xBB\xBFx");
}

TEST_F(TUtf8Fixture, ConvertingIsOneUndoStepAndCountsWhatIsLost) {
  Given("gr\xC3\xBC\xC3\x9F\nplain\n\xE6\x97\xA5 \xE2\x82\xAC", {1, 1});
  EXPECT_EQ(Editor.CountUnencodable(TTextEncoding::CodePage()), 1u);
  Editor.ConvertToEncoding(TTextEncoding::CodePage());
  EXPECT_EQ(Text(), "gr\xFC\xDF\nplain\n? \x80");
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI");
  EXPECT_TRUE(Editor.Modified());
  // The conversion is one undo step that restores both the bytes and the UTF-8 encoding.
  Editor.Undo();
  EXPECT_EQ(Text(), "gr\xC3\xBC\xC3\x9F\nplain\n\xE6\x97\xA5 \xE2\x82\xAC");
  EXPECT_TRUE(Editor.Lines().Encoding().IsUtf8());
  EXPECT_FALSE(Editor.UndoAvailable());
  Editor.Redo();
  EXPECT_EQ(Text(), "gr\xFC\xDF\nplain\n? \x80");
  EXPECT_FALSE(Editor.Lines().Encoding().IsUtf8());
  // Converting back to UTF-8 cannot restore what was lost, so the "?" stays.
  Editor.ConvertToEncoding(TTextEncoding::Utf8());
  EXPECT_EQ(Text(), "gr\xC3\xBC\xC3\x9F\nplain\n? \xE2\x82\xAC");
}


// "Grüße x" in Windows-1252, the caret before the x.
constexpr const char* kAnsiGreeting = "Gr\xFC\xDF" "e x";
// The same greeting in UTF-8, where the two letters each take two bytes and the x moves from
// column 7 to 9.
constexpr const char* kUtf8Greeting = "Gr\xC3\xBC\xC3\x9F" "e x";
constexpr const char* kNippon = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本

// Starts each test as an ANSI document with the caret before the x. The handler for unencodable
// input logs the characters it is asked about and answers with Answer.
struct TUnencodableFixture : TEditingFixture {
  std::vector<std::string> Asked;
  bool Answer = true;
  void SetUp() override {
    TEditingFixture::SetUp();
    Editor.Lines().SetEncoding(TTextEncoding::CodePage());
    Editor.OnUnencodableInput = [this](TCustomCodeEditor&, const std::string& chars) {
      Asked.push_back(chars);
      return Answer;
    };
    Given(kAnsiGreeting, {7, 1});
  }
};

// Pasting, dropping or typing what the code page lacks asks first; a yes
// makes the document UTF-8 and the text goes in whole, one undo step with
// the conversion; a no gives "?" as before.
TEST_F(TUnencodableFixture, InputTheCodePageLacksMayMakeTheDocumentUtf8) {
  // Each case pairs a name and the handler's answer with the input action to run.
  struct Case {
    const char* Name;
    bool Answer;
    std::function<void(TUnencodableFixture&)> Input;
  };
  // The two-byte character between the two copies of kNippon exists in the code page, so the
  // question lists only kNippon's characters, once, although they occur twice.
  const Case cases[] = {
      {"paste, yes", true, [](TUnencodableFixture& f) { f.Clip.SetText(std::string(kNippon) + "\xC3\xA4" + kNippon); f.Run(ecPaste); }},
      {"paste, no", false, [](TUnencodableFixture& f) { f.Clip.SetText(std::string(kNippon) + "\xC3\xA4" + kNippon); f.Run(ecPaste); }},
      {"drop from a UTF-8 document, yes", true,
       [](TUnencodableFixture& f) {
         TCodeMemo source;
         source.SetHost(&f.Host);
         source.Lines().SetEncoding(TTextEncoding::Utf8());
         SetTextOf(source, std::string(kNippon) + "\xC3\xA4" + kNippon);
         source.SelectAll();
         f.Editor.DragDrop(source, {7, 1}, 0);
       }},
  };
  for (const Case& c : cases) {
    Asked.clear();
    Answer = c.Answer;
    // Resetting the encoding for every case is needed because a "yes" case leaves the document in
    // UTF-8.
    Editor.Lines().SetEncoding(TTextEncoding::CodePage());
    Given(kAnsiGreeting, {7, 1});
    c.Input(*this);
    ASSERT_EQ(Asked, std::vector<std::string>{kNippon}) << c.Name << ": the characters, each once";
    if (c.Answer) {
      EXPECT_EQ(Text(), std::string("Gr\xC3\xBC\xC3\x9F" "e ") + kNippon + "\xC3\xA4" + kNippon + "x") << c.Name;
      EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-8") << c.Name;
    } else {
      // With "no", each of the four wide characters becomes "?" and the middle character becomes a
      // single byte.
      EXPECT_EQ(Text(), "Gr\xFC\xDF" "e ??\xE4??x") << c.Name;
      EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI") << c.Name;
    }
    // One Undo takes back both the inserted text and any conversion to UTF-8.
    Editor.Undo();
    EXPECT_EQ(Text(), kAnsiGreeting) << c.Name << ": one undo step";
    EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI") << c.Name;
    EXPECT_FALSE(Editor.UndoAvailable()) << c.Name;
  }
}

TEST_F(TUnencodableFixture, TheConversionKeepsTheCaretAtItsCharacterAndNeedsInput) {
  // Text the code page holds asks nothing.
  Editor.TakeInput("\xC3\xA4", [] {});
  EXPECT_TRUE(Asked.empty());
  // A yes with nothing going in after it changes nothing.
  Editor.TakeInput(kNippon, [] {});
  EXPECT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Text(), kAnsiGreeting);
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI");
  EXPECT_FALSE(Editor.UndoAvailable());
  // Converting keeps caret and selection on their characters.
  Editor.PlaceCaretAndSelection({7, 1}, {3, 1}, {7, 1});
  Editor.ConvertToEncoding(TTextEncoding::Utf8());
  EXPECT_EQ(Text(), kUtf8Greeting);
  EXPECT_EQ(Editor.SelAnchor(), (TCodePoint{3, 1}));
  // The two letters before the x each gain a byte, so the caret moves from 7 to 9 while the anchor
  // stays at 3.
  EXPECT_EQ(Editor.CaretPos(), (TCodePoint{9, 1}));
  EXPECT_EQ(Editor.SelectedText(), "\xC3\xBC\xC3\x9F" "e ");
}

TEST_F(TEditingFixture, ConvertingToAndFromUtf16ChangesTheEncodingOnly) {
  Editor.Lines().SetEncoding(TTextEncoding::CodePage());
  Given(kAnsiGreeting, {7, 1});
  Editor.ConvertToEncoding(TTextEncoding::Utf16(false));
  // Text() reports the same UTF-8 bytes for the UTF-16 encodings, so only the encoding name
  // changes between them.
  EXPECT_EQ(Text(), kUtf8Greeting);
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-16 LE");
  Editor.ConvertToEncoding(TTextEncoding::Utf16(true));
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-16 BE");
  Editor.ConvertToEncoding(TTextEncoding::Utf8());
  EXPECT_EQ(Text(), kUtf8Greeting);
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-8");
  // UndoAll goes back past every conversion to the ANSI bytes, and RedoAll ends at UTF-8.
  UndoAll();
  EXPECT_EQ(Text(), kAnsiGreeting);
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "ANSI");
  RedoAll();
  EXPECT_EQ(Editor.Lines().Encoding().DisplayName(), "UTF-8");
}

}  // namespace
}  // namespace velmora
