// The text commands of "Bearbeiten": case, normalising, OEM/ANSI, block
// shift, date and user fields, "Gehe zu..", MIME and the selection mode.
#include <cctype>
#include <optional>

#include <QAction>
#include <QDateTime>

#include "app/FormatTimestamp.h"
#include "app/InsertDateTimeF.h"
#include "app/MainF.h"
#include "app/SelectionEdits.h"
#include "app/TextTransforms.h"
#include "editor/CodeEditText.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/OemAnsi.h"
#include "settings/TextRecordLists.h"
#include "workspace/VMultiEdit.h"
#include "workspace/VMultiEditTab.h"

namespace velmora {

namespace {

// Ten user fields; the two action tables are indexed 0..9, and index 9 is the action whose name
// ends in 0.
constexpr int kFieldCount = 10;
constexpr std::size_t kShownFieldChars = 60;
// Upper bound on the format text passed on after the "date:" prefix; substr silently cuts anything
// longer.
constexpr std::size_t kDateFormatChars = 2555;

// Entry i is the action for field index i, so keys 1..9 map to indexes 0..8 and key 0 to index 9.
const char* const kInsertFieldActions[kFieldCount] = {
    "AcInsertField1", "AcInsertField2", "AcInsertField3", "AcInsertField4", "AcInsertField5",
    "AcInsertField6", "AcInsertField7", "AcInsertField8", "AcInsertField9", "AcInsertField0"};
const char* const kSetFieldActions[kFieldCount] = {
    "AcSetField1", "AcSetField2", "AcSetField3", "AcSetField4", "AcSetField5",
    "AcSetField6", "AcSetField7", "AcSetField8", "AcSetField9", "AcSetField0"};

// At most 60 characters (not bytes), then "…".
std::string Shortened(const std::string& text) {
  // Counts characters by skipping UTF-8 continuation bytes (10xxxxxx), so a multi-byte character
  // counts once.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // The cut falls at the lead byte of character 61: 61 ASCII letters give the first 60 plus "…",
    // while exactly 60 come back unchanged.
    if (++chars > kShownFieldChars) return text.substr(0, i) + "…";
  }
  return text;
}

// A menu caption showing "&" as itself.
QString LiteralCaption(const std::string& text) {
  // Doubling keeps the menu from reading "&" as a mnemonic marker: "a&b" becomes "a&&b" and shows
  // as "a&b".
  return QString::fromStdString(text).replace('&', QStringLiteral("&&"));
}

// The brace list fills TTimestamp in its member order; dayOfWeek runs from 1 (Monday) to 7
// (Sunday).
TTimestamp Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), d.dayOfWeek(), t.hour(), t.minute(), t.second(), t.msec()};
}

// A document holding one empty line counts as empty, the same as one with no lines.
bool IsEmptyText(const TCodeMemo& editor) {
  return editor.Lines().Count() == 0 || (editor.Lines().Count() == 1 && editor.Lines().LineView(0).empty());
}

// The whole text as one string, every line followed by CR LF.
std::string WholeText(const TCodeMemo& editor) { return editor.Lines().Text(); }

const char* kNoSelectionQuestion = "Es ist kein Text markiert, möchten Sie den gesamten Text umwandeln?";
const char* kEmptyFieldMessage =
    "Für dieses frei definierbare Feld wurde noch kein Wert festgesetzt! Um einen Wert festzulegen, der in den "
    "Text eingefügt wird, wenn Sie diese Tastenkombination drücken, wählen Sie \"Ansicht -> Einstellungen -> "
    "Definierbare Felder\" oder markieren Sie den zu übernehmenden Text und drücken Alt+Umschalt+1..0 für das "
    "jeweilige, zu setzende, Feld.";

}  // namespace

// A stored value whose first five characters are "date:" in any case is a format rendered against
// the current time, so "Date:dd.mm" passes "dd.mm". Other values come back as stored. An unset
// index yields an empty string.
std::string TFrmMain::GetFieldValue(int index) const {
  std::string value = ListItemOrEmpty(UserFieldList, index);
  // substr tolerates values shorter than five bytes; the head is then shorter and never equals
  // "date:".
  std::string head = value.substr(0, 5);
  for (char& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (head == "date:") value = FormatTimestamp(value.substr(5, kDateFormatChars), Now(), DateNames());
  return value;
}

const TDateNames& TFrmMain::DateNames() const {
  // Built once on first use and kept; later calls return the same names without asking the locale
  // again.
  if (!DateNames_) DateNames_ = std::make_unique<TDateNames>(LocaleDateNames());
  return *DateNames_;
}

void TFrmMain::InsertAtSelection(const std::string& text) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  // Dates and fields are UTF-8; the document takes them in its own encoding.
  // Inserted at the caret or over the selection, in overwrite mode too.
  editor->TakeInput(text, [&] {
    editor->SetSelectedText(editor->Lines().Encoding().FromUtf8(text));
  });
}

void TFrmMain::TransformActiveSelection(std::string (*bytes)(std::string_view, const TCodePage&),
                                        std::string (*utf8)(std::string_view)) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  const TTextEncoding& encoding = editor->Lines().Encoding();
  // UTF-8 documents take the Unicode-aware variant; all others take the byte variant bound to
  // their code page.
  if (encoding.IsUtf8()) {
    TransformSelection(*editor, utf8);
    return;
  }
  const TCodePage& page = encoding.Page();
  TransformSelection(*editor, [&](std::string_view text) { return bytes(text, page); });
}

void TFrmMain::ConvertOemAnsi(bool toAnsi) {
  TCodeMemo* editor = ActiveEditor();
  // OEM/ANSI conversion only applies to 8-bit encodings, so a UTF-8 document returns without
  // asking anything.
  if (!editor || editor->Lines().Encoding().IsUtf8()) return;
  if (!editor->HasSelection()) {
    if (Dialogs_.MessageDlg(kNoSelectionQuestion, TMsgDlgType::mtConfirmation, mbYes | mbNo) !=
        TModalResult::mrYes)
      return;
    // The whole text, whatever the selection mode.
    editor->SetSelectionMode(smNormal);
    // Selecting everything lets the shared selection transform cover the whole text as a single
    // undo step.
    editor->SelectAll();
  }
  // toAnsi true maps OEM to ANSI, false maps ANSI to OEM.
  TransformSelection(*editor, toAnsi ? OemTextToAnsi : AnsiTextToOem);
}

void TFrmMain::AcInsertDateTimeExecute() {
  if (!ActiveEditor()) return;
  // The dialog runner is created on first use and kept; an empty optional (a cancelled dialog)
  // inserts nothing.
  if (!InsertDateTimeForm) InsertDateTimeForm = QtInsertDateTimeRunner(this, Dialogs_);
  if (std::optional<std::string> text = InsertDateTimeForm()) InsertAtSelection(*text);
}

void TFrmMain::AcGotoExecute() {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  const std::string preset = std::to_string(editor->CaretLine()) + "," + std::to_string(editor->CaretCharCol());
  std::optional<std::string> answer = Dialogs_.InputQuery("Gehe zu..", "Zeile, Spalte:", preset);
  if (answer) ExecuteCommand("goto:" + *answer);
  // The editor gets the focus back whether the dialog was confirmed or cancelled.
  if (TVMultiEditTab* tab = ActiveTab()) tab->EditorWidget().setFocus();
}

// The value is taken rendered, so a date field inserts the current date. An empty value shows the
// help text instead of inserting nothing silently.
void TFrmMain::AcInsertField1Execute(int index) {
  if (!ActiveEditor()) return;
  const std::string value = GetFieldValue(index);
  if (value.empty()) {
    Dialogs_.MessageDlg(kEmptyFieldMessage, TMsgDlgType::mtCustom, mbOK);
    return;
  }
  InsertAtSelection(value);
}

void TFrmMain::AcSetField1Execute(int index) {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  // Fields are kept as UTF-8, whatever the document's encoding.
  const std::string selected = editor->Lines().Encoding().ToUtf8(editor->SelectedText());
  // A CR or LF anywhere in the selection refuses it, because a field holds one line.
  if (selected.find_first_of("\r\n") != std::string::npos) {
    Dialogs_.MessageDlg("Ein frei definierbares Feld kann nur eine Zeile aufnehmen.", TMsgDlgType::mtError, mbOK);
    return;
  }
  // The field number shown is index + 1. Both values are cut to 60 characters, and the old value
  // is shown as stored, not rendered.
  const std::string question = "Sie sind im Begriff, den Wert für das frei definierbare Feld Nr. " +
                               std::to_string(index + 1) + " auf \"" + Shortened(selected) +
                               "\" zu setzen. Alter Wert des Feldes: \"" +
                               Shortened(ListItemOrEmpty(UserFieldList, index)) +
                               "\"\r\nMöchten Sie fortfahren ?";
  // Only Yes writes the list; any other answer leaves the field unchanged.
  if (Dialogs_.MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo) == TModalResult::mrYes)
    SetListItem(UserFieldList, index, selected);
}

void TFrmMain::AcMIMEEncodeExecute() {
  TCodeMemo* editor = ActiveEditor();
  // Works on the whole text, not the selection; read-only and empty documents are left alone.
  if (!editor || editor->ReadOnly() || IsEmptyText(*editor)) return;
  std::string encoded = Base64Encode(WholeText(*editor));  // the plain copy goes before the swap
  editor->ReplaceAllText(std::move(encoded));
}

void TFrmMain::AcMIMEDecodeExecute() {
  TCodeMemo* editor = ActiveEditor();
  if (!editor || editor->ReadOnly() || IsEmptyText(*editor)) return;
  const std::string text = WholeText(*editor);
  // Short-circuit: the question appears only when the text fails the Base64 check, and only Yes
  // goes on.
  if (!LooksLikeBase64(text) &&
      Dialogs_.MessageDlg("Der Text enthält Zeichen, die in MIME-kodiertem Text nicht vorkommen. Trotzdem dekodieren?",
                          TMsgDlgType::mtConfirmation, mbYes | mbNo) != TModalResult::mrYes)
    return;
  // The decoded text loses a single trailing line break before it replaces the document.
  editor->ReplaceAllText(WithoutFinalBreak(Base64Decode(text)));
}

// Maps action names to closures that all capture this, so the map must not outlive the form.
std::map<std::string, std::function<void()>> TFrmMain::TextCommandHandlers() {
  std::map<std::string, std::function<void()>> handlers = {
      {"AcUpperCase", [this] { TransformActiveSelection(GermanUpperCase, Utf8UpperCase); }},
      {"AcLowerCase", [this] { TransformActiveSelection(GermanLowerCase, Utf8LowerCase); }},
      {"AcNormalize", [this] { TransformActiveSelection(NormalizeWords, Utf8NormalizeWords); }},
      {"AcConvertAsciiToAnsii", [this] { ConvertOemAnsi(true); }},
      {"AcConvertAnsiToAscii", [this] { ConvertOemAnsi(false); }},
      {"AcSelectionToRight", [this] { if (TCodeMemo* e = ActiveEditor()) ShiftSelection(*e, true); }},
      {"AcSelectionToLeft", [this] { if (TCodeMemo* e = ActiveEditor()) ShiftSelection(*e, false); }},
      {"AcInsertDateTime", [this] { AcInsertDateTimeExecute(); }},
      {"AcGoto", [this] { AcGotoExecute(); }},
      {"AcMIMEEncode", [this] { AcMIMEEncodeExecute(); }},
      {"AcMIMEDecode", [this] { AcMIMEDecodeExecute(); }},
      {"AcNormalMode", [this] { if (TCodeMemo* e = ActiveEditor()) e->SetSelectionMode(smNormal); }},
      {"AcColumnMode", [this] { if (TCodeMemo* e = ActiveEditor()) e->SetSelectionMode(smColumn); }},
      {"AcBreakLinesBefore", [this] { if (ActiveEditor()) MultiEdit_->BreakActiveLines(); }},
  };
  // Adds twenty entries, two per field; i is captured by value so each closure keeps its own
  // index.
  for (int i = 0; i < kFieldCount; ++i) {
    handlers[kInsertFieldActions[i]] = [this, i] { AcInsertField1Execute(i); };
    handlers[kSetFieldActions[i]] = [this, i] { AcSetField1Execute(i); };
  }
  return handlers;
}

void TFrmMain::TextCommandsUpdate() {
  for (int i = 0; i < kFieldCount; ++i) {
    // Captions show the rendered value, so a date field shows the date as of this update.
    const std::string value = GetFieldValue(i);
    Action(kInsertFieldActions[i])->setText(value.empty() ? QStringLiteral("<<Nicht belegt>>")
                                                          : LiteralCaption(Shortened(value)));
  }
  TCodeMemo* editor = ActiveEditor();
  // Every later flag builds on editable, so without an editor or in a read-only one they are all
  // false.
  const bool editable = editor && !editor->ReadOnly();
  const bool selection = editable && editor->HasSelection();
  const bool eightBit = editable && !editor->Lines().Encoding().IsUtf8();
  for (const char* name : {"AcSelectionToRight", "AcSelectionToLeft"}) Action(name)->setEnabled(selection);
  for (const char* name : {"AcConvertAsciiToAnsii", "AcConvertAnsiToAscii"}) Action(name)->setEnabled(eightBit);
  for (const char* name : {"AcUpperCase", "AcLowerCase", "AcNormalize", "AcInsertDateTime", "AcMIMEEncode",
                           "AcMIMEDecode", "AcBreakLinesBefore"})
    Action(name)->setEnabled(editable);
  for (int i = 0; i < kFieldCount; ++i) {
    Action(kInsertFieldActions[i])->setEnabled(editable);
    // Setting a field only reads the selection, so any editor, read-only too, enables it.
    Action(kSetFieldActions[i])->setEnabled(editor != nullptr);
  }
  Action("AcGoto")->setEnabled(editor != nullptr);
  TVMultiEditTab* tab = ActiveTab();
  // Selection-mode checks show only while the tab's notebook page 0 is current; the actions stay
  // enabled with any editor.
  const bool editorPage = editor && tab && tab->NotebookIndex() == 0;
  for (const char* name : {"AcNormalMode", "AcColumnMode"}) {
    QAction* action = Action(name);
    action->setEnabled(editor != nullptr);
    // Each mode action must carry its mode's numeric value in its "Tag" property for the check to
    // match.
    action->setChecked(editorPage && int(editor->SelectionMode()) == action->property("Tag").toInt());
  }
}

}  // namespace velmora
