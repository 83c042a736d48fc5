// Encrypting and decrypting a document through the window: the password
// form, round trips through files and the clipboard, the refusals that
// leave text and undo list alone, the raw form and the menu items.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "MainFormFixture.h"
#include "app/InstanceManager.h"
#include "app/TextEncryptF.h"
#include "crypt/CipherBlowfish.h"
#include "crypt/DocumentCipher.h"
#include "editor/CodeKeys.h"

namespace velmora::test {
namespace {

using TTextEncryptTest = TMainFormTest;

// Expected prompt texts, compared character for character with what the scripted dialog service
// records, so any change in the program's wording makes these tests fail.
const std::string kEmptyPassword = "Bitte geben Sie ein Paßwort ein.";
const std::string kNotAnsi = "Das Paßwort enthält Zeichen, die nicht zum Zeichensatz Windows-1252 gehören.";
const std::string kMismatch = "Die Paßwörter stimmen nicht überein.";
// The same refusal covers a wrong password and a changed checked text, while kDamaged is a yes/no
// question rather than a refusal.
const std::string kWrong =
    "Das Paßwort ist falsch, oder der verschlüsselte Text wurde verändert. Der Text bleibt unverändert.";
const std::string kUnsupported = "Dieses Format der Verschlüsselung wird nicht unterstützt.";
const std::string kDamaged =
    "Das Paßwort ist falsch, oder der verschlüsselte Text wurde verändert. Trotzdem entschlüsseln?";

// What the user types into the form before pressing "&Ok"; the repeated
// field gets the password unless told otherwise.
struct TEntry {
  // A Repeat left as nullopt means "type the same password twice", because QueuePassword falls
  // back to Password through value_or.
  TEntry(std::string password, std::optional<std::string> repeat = std::nullopt)
      : Password(std::move(password)), Repeat(std::move(repeat)) {}
  std::string Password;
  std::optional<std::string> Repeat;
};

// Fills in the password form entry after entry while it stays open, and
// presses "&Abbrechen" when none was taken.
void QueuePassword(TScriptedDialogService& dialogs, std::vector<TEntry> entries) {
  // The lambda captures entries by value, so it keeps its own copy of the list and does not depend
  // on the caller's vector.
  dialogs.QueueForm([entries](TModalForm& modal) {
    // A reference dynamic_cast throws std::bad_cast if the queued form is not the password form,
    // which fails the test instead of typing into the wrong dialog.
    auto& form = dynamic_cast<TFrmEncryptText&>(modal);
    for (const TEntry& entry : entries) {
      form.EdPassword->setText(QString::fromStdString(entry.Password));
      form.EdPasswordRepeat->setText(QString::fromStdString(entry.Repeat.value_or(entry.Password)));
      form.BtOk->click();
      // If the form refuses an entry (empty, mismatched, outside the code page), it does not
      // close, so the next entry is typed into the same open form.
      if (form.result() == QDialog::Accepted) return TModalResult::mrOk;
    }
    // This is reached when no entry was accepted, including an empty list, so a refused run ends
    // in a cancelled form.
    form.BtCancel->click();
    return TModalResult::mrCancel;
  });
}

void QueuePassword(TScriptedDialogService& dialogs, const std::string& password) {
  // The {} gives a nullopt Repeat, so the repeat field receives the same password.
  QueuePassword(dialogs, {TEntry{password, {}}});
}

// Every byte a line may hold (all but LF and CR), umlauts in Windows-1252,
// empty lines and the line-break marker of the raw form.
std::string AwkwardLines(const std::string& lineBreak) {
  std::string text;
  // Adds 254 bytes, 0 to 255 without 10 and 13, including NUL and every byte from 128 up.
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != '\r') text += char(b);
  // Each line is preceded by the break, so the byte run becomes the first line. The list ends with
  // "", and the return adds one more break, so the text ends with an empty line and a final break.
  for (const char* line : {"", "Gr\xFC\xDF" "e aus K\xF6ln", "", "Hallo Welt$|%%|$", "  blanks at the end  ", ""})
    text += lineBreak + line;
  return text + lineBreak;
}

std::vector<std::string> Lines(TCodeMemo& editor) {
  std::vector<std::string> lines;
  // Copies every line in order, so a vector comparison also checks how many lines there are.
  for (int i = 0; i < editor.Lines().Count(); ++i) lines.push_back(editor.Lines()[i]);
  return lines;
}

TEST_F(TTextEncryptTest, TheFormShowsTheDirection) {
  Make();
  TFrmEncryptText form(Dialogs);
  EXPECT_EQ(form.Label3->text().toStdString(), "Paßwort:");
  EXPECT_EQ(form.BtOk->text().toStdString(), "&Ok");
  EXPECT_TRUE(form.BtOk->isDefault());
  EXPECT_EQ(form.BtCancel->text().toStdString(), "&Abbrechen");
  EXPECT_EQ(form.Label1->text().toStdString(), "Velmora");
  EXPECT_FALSE(form.Label1->isEnabled());
  EXPECT_EQ(form.EdPassword->echoMode(), QLineEdit::Password);
  EXPECT_EQ(form.EdPasswordRepeat->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(form.EdPassword->text().isEmpty());

  // true selects encrypting: it sets the title and instructions and shows the repeat field.
  form.SetDirection(true);
  EXPECT_EQ(form.windowTitle().toStdString(), "Text verschlüsseln");
  EXPECT_TRUE(form.LbText->text().startsWith("Bitte geben Sie das Paßwort ein, welches zum Verschlüsseln"));
  EXPECT_FALSE(form.EdPasswordRepeat->isHidden());
  EXPECT_EQ(form.LbPasswordRepeat->text().toStdString(), "Paßwort wiederholen:");

  // Decrypting needs only one entry, so the repeat field and its label are hidden.
  form.SetDirection(false);
  EXPECT_EQ(form.windowTitle().toStdString(), "Text entschlüsseln");
  EXPECT_EQ(form.LbText->text().toStdString(),
            "Bitte geben Sie das Paßwort ein, welches zum Entschlüsseln des Textes verwendet werden "
            "soll. Nur mit dem korrekten Paßwort wird der Text richtig angezeigt! Achten Sie bitte auf "
            "Groß- und Kleinschreibung!");
  EXPECT_TRUE(form.EdPasswordRepeat->isHidden());
  EXPECT_TRUE(form.LbPasswordRepeat->isHidden());
}

TEST_F(TTextEncryptTest, RoundTripThroughSavedFilesInBothLineBreakStyles) {
  // The same trip is run once with CR LF files and once with LF files. Each run gets a fresh form
  // and the file written for that style.
  for (const std::string lineBreak : {"\r\n", "\n"}) {
    SCOPED_TRACE(lineBreak.size() == 2 ? "CR LF" : "LF");
    const std::string original = Dir.Write("plain.txt", AwkwardLines(lineBreak));
    const std::string copy = Dir.File("copy.txt");
    // Passing the file as an argument opens it as the current document.
    Make({"velmora", original});

    QueuePassword(Dialogs, "Geheimnis");
    Run("AcTextEncrypt");
    const std::vector<std::string> lines = Lines(Editor());
    ASSERT_GE(lines.size(), 2u);
    // The encrypted text starts with a header naming format version 1; the "another version"
    // refusal below changes this number to 2.
    EXPECT_EQ(lines[0], "VELMORA-ENCRYPTED-TEXT 1");
    EXPECT_TRUE(Tab()->Modified());
    Run("AcSave");
    const std::string saved = TTempDir::Read(original);
    // The plaintext holds every byte, but the saved encrypted file may hold only printable ASCII
    // and line breaks; the offending code is printed on failure.
    for (char c : saved) EXPECT_TRUE((c >= 32 && c < 127) || c == '\r' || c == '\n') << int(c);
    // The saved file keeps the document's line-break style: it contains no CR exactly when the
    // original used LF.
    EXPECT_EQ(saved.find("\r") == std::string::npos, lineBreak == "\n");

    Run("AcClose");
    // Reopening reads the encrypted text back from disk, so decryption starts from the saved file
    // and not from the editor's earlier state.
    ASSERT_TRUE(Form->OpenDocument(original));
    QueuePassword(Dialogs, "Geheimnis");
    Run("AcTextDecrypt");
    // AcSaveTo asks for a file name and gets the queued copy path; the decrypted file must equal
    // the plaintext byte for byte.
    Dialogs.QueueFile(copy);
    Run("AcSaveTo");
    EXPECT_EQ(TTempDir::Read(copy), AwkwardLines(lineBreak));
  }
}

TEST_F(TTextEncryptTest, RoundTripThroughTheClipboard) {
  Make();
  Modify(AwkwardLines("\r\n"));
  // The reference is the editor's own text after Modify, so the comparison uses the editor's
  // line-break form.
  const std::string text = Editor().Lines().Text();
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextEncrypt");
  Run("AcSelectAll");
  Run("AcCopy");
  Run("AcNew");
  // A second tab exists, so the paste and the decryption happen in a new document, and the text
  // can only come through the clipboard.
  ASSERT_EQ(Edit().TabCount(), 2);
  Run("AcPaste");
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextDecrypt");
  EXPECT_EQ(Editor().Lines().Text(), text);
}

TEST_F(TTextEncryptTest, RefusalsLeaveTextAndUndoListAlone) {
  Make();
  Modify("Gr\xFC\xDF" "e\r\nzweite Zeile\r\n");
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextEncrypt");
  const std::string encrypted = Editor().Lines().Text();
  std::string changed = encrypted;
  // Flips the lowest bit of a character in the second line; find returns the header's CR, and +10
  // lands past its LF.
  changed[changed.find("\r\n") + 10] ^= 1;
  std::string version2 = encrypted;
  // Replaces the first " 1" that ends a line, which is the header's version number, giving a
  // version the program should refuse.
  version2.replace(version2.find(" 1\r\n"), 2, " 2");

  struct TCase {
    const char* Name;
    const char* Action;
    std::string Text;
    std::vector<TEntry> Entries;
    std::vector<std::string> Messages;
  } cases[] = {
      {"empty password", "AcTextEncrypt", encrypted, {{""}}, {kEmptyPassword}},
      {"empty password to decrypt", "AcTextDecrypt", encrypted, {{""}}, {kEmptyPassword}},
      {"outside Windows-1252", "AcTextEncrypt", encrypted, {{"Gr\xC4\x81n"}}, {kNotAnsi}},
      {"passwords differ", "AcTextEncrypt", encrypted, {{"Geheimnis", "geheimnis"}}, {kMismatch}},
      {"wrong password", "AcTextDecrypt", encrypted, {{"geheimnis"}}, {kWrong}},
      {"changed text", "AcTextDecrypt", changed, {{"Geheimnis"}}, {kWrong}},
      {"another version", "AcTextDecrypt", version2, {{"Geheimnis"}}, {kUnsupported}},
  };
  // Each case resets the text, the undo list, the modified flag and the dialog script, so nothing
  // from the previous case carries over.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor().Lines().SetText(c.Text);
    Editor().UndoList().Clear();
    Tab()->SetModified(false);
    Dialogs.Reset();
    // Single entries are refused here, so the form stays open, and QueuePassword cancels it after
    // the one attempt.
    QueuePassword(Dialogs, c.Entries);
    // One Ok answer is queued for each expected message box.
    for (std::size_t i = 0; i < c.Messages.size(); ++i) Dialogs.QueueMessage(TModalResult::mrOk);
    Run(c.Action);
    std::vector<std::string> messages;
    // Only message prompts are kept; the password form is recorded as a prompt too.
    for (const auto& prompt : Dialogs.Prompts())
      if (prompt.Kind == TScriptedDialogService::TKind::Message) messages.push_back(prompt.Text);
    EXPECT_EQ(messages, c.Messages);
    // A refused run must leave the text unchanged, record no undo step and leave the tab
    // unmodified.
    EXPECT_EQ(Editor().Lines().Text(), c.Text);
    EXPECT_EQ(Editor().UndoList().Count(), 0);
    EXPECT_FALSE(Tab()->Modified());
  }
}

// One damaged character: the question comes with "Nein" as its default;
// "Nein" leaves everything as it was, "Ja" takes what can be read as one
// undo step.
TEST_F(TTextEncryptTest, DamagedLinesAreDecryptedOnlyWhenTheUserAsks) {
  Make();
  std::string text;
  // 40 lines give a ciphertext long enough for one changed byte to affect only a small part of the
  // plaintext.
  for (int i = 0; i < 40; ++i) text += "Zeile " + std::to_string(i) + ": Gr\xFC\xDF" "e aus K\xF6ln.\r\n";
  Modify(text);
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextEncrypt");
  std::string damaged = Editor().Lines().Text();
  // The byte in the middle of the ciphertext is changed; the asserts make sure it is not a line
  // break, so the line structure stays the same.
  const std::size_t at = damaged.size() / 2;
  ASSERT_NE(damaged[at], '\r');
  ASSERT_NE(damaged[at], '\n');
  // Writing 'A', or 'B' when the byte already is 'A', always changes the byte.
  damaged[at] = damaged[at] == 'A' ? 'B' : 'A';
  // Both answers start from the same damaged text: first "Nein", then "Ja".
  for (TModalResult answer : {TModalResult::mrNo, TModalResult::mrYes}) {
    Editor().Lines().SetText(damaged);
    Editor().UndoList().Clear();
    Tab()->SetModified(false);
    Dialogs.Reset();
    QueuePassword(Dialogs, "Geheimnis");
    Dialogs.QueueMessage(answer);
    Run("AcTextDecrypt");
    // The two prompts are the password form and the question about the damaged text.
    ASSERT_EQ(Dialogs.Prompts().size(), 2u);
    EXPECT_EQ(Dialogs.Prompts()[1].Text, kDamaged);
    EXPECT_EQ(Dialogs.Prompts()[1].Buttons, mbYes | mbNo | mbDefaultNo);
    if (answer == TModalResult::mrNo) {
      EXPECT_EQ(Editor().Lines().Text(), damaged);
      EXPECT_FALSE(Editor().UndoAvailable());
      continue;
    }
    // All but a few bytes around the damage come back (a garbled byte may
    // break a line, so the text is compared from both ends).
    const std::string back = Editor().Lines().Text();
    // head counts equal bytes from the front and tail from the back; tail is capped at the length
    // left after head, so the two counts never overlap.
    std::size_t head = 0, tail = 0;
    while (head < std::min(back.size(), text.size()) && back[head] == text[head]) ++head;
    while (tail < std::min(back.size(), text.size()) - head && back[back.size() - 1 - tail] == text[text.size() - 1 - tail])
      ++tail;
    // The damage must show: the restored text is not identical to the original all the way
    // through.
    EXPECT_LT(head, text.size());
    // Together, the matching front and back cover all but at most 12 bytes of the plaintext's
    // length.
    EXPECT_GE(head + tail + 12, text.size());
    // A single undo brings back the damaged ciphertext, so accepting the damaged text counted as
    // one step.
    Run("AcUndo");
    EXPECT_EQ(Editor().Lines().Text(), damaged);
  }
}

TEST_F(TTextEncryptTest, TheFormStaysOpenUntilBothEntriesAgree) {
  Make();
  Modify("geheim\r\n");
  // The first entry differs in its repeat field and is refused with kMismatch; the form stays open
  // and takes the second, matching entry.
  QueuePassword(Dialogs, {TEntry{"Geheimnis", "Geheimnsi"}, TEntry{"Geheimnis", {}}});
  Dialogs.QueueMessage(TModalResult::mrOk);
  Run("AcTextEncrypt");
  // The recorded prompts are the form itself, by name, and the one mismatch message.
  EXPECT_EQ(PromptTexts(), (std::vector<std::string>{"FrmEncryptText", kMismatch}));
  EXPECT_EQ(Editor().Lines()[0], "VELMORA-ENCRYPTED-TEXT 1");
}

TEST_F(TTextEncryptTest, EachRunIsOneUndoStepAlsoForTheRawForm) {
  Make();
  // The raw form as it stood in documents: the cipher's bytes, line breaks
  // of the plaintext as markers. A password whose bytes break no line.
  const std::string plain = "Zeile 1$|%%|$Zeile 2$|%%|$";
  std::string password, raw;
  // Tries "Raw0", "Raw1", … until the cipher output has no CR, LF or NUL, so the raw text fits on
  // one editor line. The explicit length 3 puts the NUL into the search set.
  for (int seed = 0;; ++seed) {
    password = "Raw" + std::to_string(seed);
    raw = TCipher_Blowfish(SecureBytes(password)).CodeText(plain, TCipherDirection::cdEncrypt);
    if (raw.find_first_of(std::string("\r\n\0", 3)) == std::string::npos) break;
  }
  Modify(raw);
  // Clearing after Modify leaves the decryption as the only step that can be undone.
  Editor().UndoList().Clear();
  QueuePassword(Dialogs, password);
  Run("AcTextDecrypt");
  // The markers in the decrypted raw text become real line breaks.
  EXPECT_EQ(Lines(Editor()), (std::vector<std::string>{"Zeile 1", "Zeile 2"}));
  Run("AcUndo");
  // Text() ends the single raw line with CR LF.
  EXPECT_EQ(Editor().Lines().Text(), raw + "\r\n");
  // Nothing is left to undo, so the decryption was exactly one step.
  EXPECT_FALSE(Editor().UndoAvailable());

  // The checked form, in column selection mode.
  Form->Action("AcColumnMode")->trigger();
  QueuePassword(Dialogs, "Geheimnis");
  // Encrypts the raw text now in the document. The undo and redo calls below then step back and
  // forth between the raw text and its encryption, one run per step.
  Run("AcTextEncrypt");
  const std::string encrypted = Editor().Lines().Text();
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextDecrypt");
  EXPECT_EQ(Editor().Lines().Text(), raw + "\r\n");
  Run("AcUndo");
  EXPECT_EQ(Editor().Lines().Text(), encrypted);
  Run("AcUndo");
  EXPECT_EQ(Editor().Lines().Text(), raw + "\r\n");
  Run("AcRedo");
  EXPECT_EQ(Editor().Lines().Text(), encrypted);
}

TEST_F(TTextEncryptTest, AnEmptyDocumentStaysEmptyAndUnmodified) {
  Make();
  // Both directions are run on the same empty document.
  for (const char* action : {"AcTextEncrypt", "AcTextDecrypt"}) {
    QueuePassword(Dialogs, "Geheimnis");
    Run(action);
    EXPECT_EQ(Editor().Lines().Text(), "") << action;
    EXPECT_FALSE(Tab()->Modified()) << action;
    EXPECT_FALSE(Editor().UndoAvailable()) << action;
  }
}

TEST_F(TTextEncryptTest, ALongRunReportsProgressAndEndsItsHold) {
  Make();
  // With no delay, progress reporting starts right away during the long run.
  Edit().ProgressDelayMs = 0;
  std::string text;
  while (text.size() < (3u << 20) / 2) text += "Eine Zeile mit etwas Text darin, die sich wiederholt.\r\n";
  Modify(text);
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextEncrypt");
  // No hold on hand-overs remains after the run ends.
  EXPECT_FALSE(InstanceManager().HandOversHeld());
  // Once the run is over, status panel 4 no longer contains "verschlüsselt".
  EXPECT_EQ(Form->PanelText(4).find("verschlüsselt"), std::string::npos);
  QueuePassword(Dialogs, "Geheimnis");
  Run("AcTextDecrypt");
  EXPECT_EQ(Editor().Lines().Text(), text);
}

TEST_F(TTextEncryptTest, BothItemsAreInTheMenuAndTheKeysGoWhereTheyBelong) {
  Make();
  QMenu* convert = Form->MainMenu()->findChild<QMenu*>("MenuConvert");
  ASSERT_NE(convert, nullptr);
  QAction* encryptItem = nullptr;
  QAction* decryptItem = nullptr;
  for (QAction* item : convert->actions()) {
    // Each menu item carries a "Source" property naming the action it stands for; that is how both
    // items are found.
    QAction* source = item->property("Source").value<QAction*>();
    if (source == Form->Action("AcTextEncrypt")) encryptItem = item;
    if (source == Form->Action("AcTextDecrypt")) decryptItem = item;
  }
  ASSERT_TRUE(encryptItem && decryptItem);
  EXPECT_TRUE(encryptItem->isVisible() && decryptItem->isVisible());
  // Only encrypting has a key, Ctrl+Shift+E; decrypting has none.
  EXPECT_EQ(encryptItem->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  EXPECT_TRUE(decryptItem->shortcut().isEmpty());

  // Ctrl+Shift+D stays with inserting date and time.
  EXPECT_EQ(Form->ActionForShortCut(MakeShortCut('D', ssCtrl | ssShift)), Form->Action("AcInsertDateTime"));
  Modify("Text\r\n");
  QueuePassword(Dialogs, "Geheimnis");
  // ExecuteShortCut reports that it handled the key, and the queued password encrypts the text.
  EXPECT_TRUE(Form->ExecuteShortCut(MakeShortCut('E', ssCtrl | ssShift)));
  EXPECT_EQ(Editor().Lines()[0], "VELMORA-ENCRYPTED-TEXT 1");

  // The menu item decrypts.
  QueuePassword(Dialogs, "Geheimnis");
  // Action states are refreshed before the menu item is triggered.
  Form->UpdateActions();
  decryptItem->trigger();
  EXPECT_EQ(Editor().Lines().Text(), "Text\r\n");
}

}  // namespace
}  // namespace velmora::test
