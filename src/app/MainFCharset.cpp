// The "Zeichensatz" menu: the editor font's character set, which picks the
// code page 8-bit documents are read, typed and copied in. UTF-8 documents
// keep their encoding; the sets are for 8-bit ones.
#include <QAction>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "platform/FontCharset.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

const char* const kCharsetActions[] = {
    "AcCharsetAnsi",   "AcCharsetFontDefault", "AcCharsetSymbol", "AcCharsetOEM",   "AcCharsetArabic",
    "AcCharsetChina",  "AcCharsetChina2",      "AcCharsetDiakrit", "AcCharsetGreek", "AcCharsetHebrew",
    "AcCharsetJapan",  "AcCharsetKorea",       "AcCharsetKorea2", "AcCharsetMac",   "AcCharsetRussky",
    "AcCharsetThai",   "AcCharsetTurkey",      "AcCharsetVietnam", "AcCharsetBaltic"};

}  // namespace

void TFrmMain::AcCharsetAnsiExecute(int charset) {
  // New and newly opened 8-bit documents take the page as well.
  SetEightBitPage(CharsetCodePage(charset));
  TCanvasFont font = MultiEdit_->EditorFont();
  font.Charset = charset;
  MultiEdit_->SetEditorFont(font, MultiEdit_->EditorFontColor());
  MemoStatusChange();
}

void TFrmMain::AcCharsetAnsiUpdate() {
  TCodeMemo* editor = ActiveEditor();
  const bool eightBit = editor && !editor->Lines().Encoding().IsUtf8();
  const int charset = MultiEdit_->EditorFont().Charset;
  for (const char* name : kCharsetActions) {
    QAction* action = Action(name);
    action->setEnabled(eightBit);
    action->setChecked(action->property("Tag").toInt() == charset);
  }
  // The "Kodierung" commands name the page they read in or convert to.
  const std::string page = CodePageCaption(CharsetCodePage(charset));
  if (Action("AcReadAsAnsi")->property("Page").toString().toStdString() == page) return;
  for (const char* name : {"AcReadAsAnsi", "AcConvertToAnsi"}) Action(name)->setProperty("Page", QString::fromStdString(page));
  Action("AcReadAsAnsi")->setText(QString::fromStdString("Als " + page + " lesen"));
  SetActionHint(Action("AcReadAsAnsi"), "Als " + page + " lesen|Zeigt dieselben Bytes als " + page + "-Text");
  Action("AcConvertToAnsi")->setText(QString::fromStdString("In " + page + " umwandeln"));
  SetActionHint(Action("AcConvertToAnsi"), "In " + page + " umwandeln|Speichert den Text künftig als " + page);
}

std::map<std::string, std::function<void()>> TFrmMain::CharsetHandlers() {
  std::map<std::string, std::function<void()>> handlers;
  for (const char* name : kCharsetActions) {
    QAction* action = Action(name);
    action->setCheckable(true);
    const int charset = action->property("Tag").toInt();
    handlers[name] = [this, charset] { AcCharsetAnsiExecute(charset); };
  }
  return handlers;
}

}  // namespace velmora
