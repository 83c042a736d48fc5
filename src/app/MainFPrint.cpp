// Printing from the main window: the engine's defaults, "Drucken..",
// "Alle Drucken..", "Drucker einrichten..", and print commands given at start-up.
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QProgressDialog>
#include <QTime>

#include "app/InstanceManager.h"
#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "platform/qt/QPrinterJob.h"
#include "print/CodePrint.h"
#include "workspace/VMultiEdit.h"
#include "workspace/VMultiEditTab.h"

namespace velmora {

namespace {

// The locale's long time format without the time zone Qt adds to it.
QString LongTimeFormatWithoutZone(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Every 't' in the format is removed, and trimmed() then drops the space left before it:
  // "HH:mm:ss t" becomes "HH:mm:ss".
  format.remove(QLatin1Char('t'));
  return format.trimmed();
}

std::string LowerAscii(std::string s) {
  // Only A to Z are changed; every other byte, including UTF-8 sequences, is kept as it is.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return s;
}

// The command name as ExecuteCommand reads it: lower-cased only before a colon.
std::string CommandName(const std::string& raw) {
  std::string command;
  // Quotes are dropped wherever they appear, not only at the ends.
  for (char c : raw)
    if (c != '"') command.push_back(c);
  const std::size_t colon = command.find(':');
  // For example, "\"Print:a.txt\"" becomes "print", while a name without a colon keeps its case
  // and is returned whole.
  return colon == std::string::npos ? command : LowerAscii(command.substr(0, colon));
}

// While a print dialog or job runs, the window neither takes a later start's
// command line nor closes: both would act on documents being printed.
class TPrintBusy {
 public:
  // The previous value is kept so that nested guards, such as a print started while another guard
  // is active, restore the outer state and do not clear it.
  explicit TPrintBusy(bool& busy) : Busy_(busy), Was_(busy) {
    Busy_ = true;
    InstanceManager().HoldHandOvers(true);
  }
  ~TPrintBusy() {
    Busy_ = Was_;
    // Only the outermost guard releases the held hand-overs.
    if (!Was_) InstanceManager().HoldHandOvers(false);
  }
  // Copying is deleted because the guard holds a reference to the flag and undoes its effect
  // exactly once.
  TPrintBusy(const TPrintBusy&) = delete;
  TPrintBusy& operator=(const TPrintBusy&) = delete;

 private:
  bool& Busy_;
  bool Was_;
};

}  // namespace

void TFrmMain::CreatePrintComponents() {
  CodePrint_ = std::make_unique<TCodePrint>();
  TCodePrint& print = *CodePrint_;
  print.Copies = 1;
  const TPrintFont arial{{"Arial", 10, 0}, clBlack};
  print.Header.SetDefaultFont(arial);
  print.Footer.SetDefaultFont(arial);
  TCodePrintMargins& m = print.Margins;
  // The margin values that follow are in millimetres.
  m.SetUnitSystem(TUnitSystem::usMM);
  m.SetLeft(20);
  m.SetRight(15);
  m.SetTop(25);
  m.SetBottom(25);
  m.SetHeader(20);
  m.SetFooter(25);
  m.SetHFInternalMargin(4);
  m.MirrorMargins = false;
  print.LineNumbersInMargin = true;
  print.SetTabWidth(8);
  print.Color = clWhite;
  // Printed in the highlighter's colours: colour printers and PDF files are the rule now.
  print.Colors = true;
  for (THeaderFooter* part : {static_cast<THeaderFooter*>(&print.Header),
                              static_cast<THeaderFooter*>(&print.Footer)}) {
    // The lambdas read the clock each time they are called, not once at setup, so every print
    // shows the date and time of that print.
    part->DateText = [] {
      return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    };
    part->TimeText = [] {
      const QLocale locale;
      return locale.toString(QTime::currentTime(), LongTimeFormatWithoutZone(locale)).toStdString();
    };
  }
  print.Header.ClearItems();
  print.Header.AddItem("$TITLE$", nullptr, TAlignment::taLeftJustify, 1);
  print.Header.AddItem("$DATE$, $TIME$", nullptr, TAlignment::taRightJustify, 1);
  print.Footer.ClearItems();
  // VELMORA_WEB_ADDRESS is joined into the footer text at compile time.
  print.Footer.AddItem(std::string("Gedruckt mit Velmora (") + VELMORA_WEB_ADDRESS + ")", nullptr,
                       TAlignment::taLeftJustify, 1);
  print.Footer.AddItem("Seite $PAGENUM$ von $PAGECOUNT$", nullptr, TAlignment::taRightJustify, 1);
  m.SetLeftHFTextIndent(0);
  m.SetRightHFTextIndent(0);
}

TCodePrint& TFrmMain::CodePrint() const { return *CodePrint_; }

void TFrmMain::PreparePrinting(TVMultiEditTab& tab) {
  // The tab's own editor, whichever of its pages shows: never the text of
  // the tab printed before.
  TCodeMemo& editor = tab.Editor();
  const TTextEncoding& encoding = tab.EditorWidget().Encoding();
  // The decoder is kept in a member because CodePrint_ only receives a raw pointer to it and uses
  // it after this function returns.
  if (encoding.IsUtf8())
    PrintDecoder_ = std::make_unique<TUtf8Decoder>();
  else
    PrintDecoder_ = std::make_unique<TCodePageDecoder>(encoding.Page());
  CodePrint_->SetLines(&editor.Lines(), PrintDecoder_.get());
  CodePrint_->SetFont(MultiEdit_->EditorFont(), ColorToRGB(MultiEdit_->EditorFontColor()));
  CodePrint_->SetHighlighter(editor.Highlighter());
  CodePrint_->SetTabWidth(editor.TabWidth());
  CodePrint_->Title = tab.FileName();
  // A line-number choice made in the page setup, if any, overrides whether the editor shows line
  // numbers.
  CodePrint_->LineNumbers = PageSetupLineNumbers_.value_or(MultiEdit_->ShowLineNumbers());
}

void TFrmMain::PrintUpdate() {
  const int tabs = MultiEdit_->TabCount();
  Action("AcPrint")->setEnabled(tabs > 0 && !PrintBusy_);
  // "Alle Drucken" needs at least two tabs; with a single tab, AcPrint covers it.
  Action("AcPrintAll")->setEnabled(tabs > 1 && !PrintBusy_);
  Action("AcPrinterSetup")->setEnabled(!PrintBusy_);
}

void TFrmMain::AcPrintExecute() {
  if (TVMultiEditTab* tab = ActiveTab()) PrintTabs({tab}, true);
  // The job may have used another printer or paper, and has let go of the text.
  if (PrintPreviewShown()) RefreshPrintPreview();
}

void TFrmMain::AcPrintAllExecute() {
  std::vector<TVMultiEditTab*> tabs;
  for (int i = 0; i < MultiEdit_->TabCount(); ++i) tabs.push_back(MultiEdit_->Tab(i));
  if (!tabs.empty()) PrintTabs(tabs, false);
  if (PrintPreviewShown()) RefreshPrintPreview();
}

void TFrmMain::AcPrinterSetupExecute() {
  {
    // The guard sits in its own block so the busy flag is restored before the preview refresh
    // below.
    TPrintBusy busy(PrintBusy_);
    Dialogs_.PrinterSetupDialog();
  }
  if (PrintPreviewShown()) RefreshPrintPreview();
}

// tabs must not be empty: front() is read without a check, and both callers make sure there is at
// least one.
void TFrmMain::PrintTabs(const std::vector<TVMultiEditTab*>& tabs, bool allowRange) {
  TPrintBusy busy(PrintBusy_);
  TPrintDialogOptions options;
  options.DocumentName = tabs.front()->FileName();
  options.AllowPageRange = allowRange;
  // Only one document's selection can be printed on its own.
  options.AllowSelection = tabs.size() == 1 && tabs.front()->Editor().HasSelection();
  const std::optional<TPrintSettings> settings = Dialogs_.PrintDialog(options);
  if (!settings) return;
  std::unique_ptr<TPrintJob> job = PrintJobFactory
                                       ? PrintJobFactory(*settings)
                                       : std::make_unique<TQPrinterJob>(ProgramPrinter(), *settings);
  TCodePrint& print = *CodePrint_;
  // A reported copy count of 0 or less still prints one copy.
  print.Copies = std::max(1, settings->Copies);
  print.LastPageFirst = settings->LastPageFirst;
  const int first = allowRange && settings->FromPage > 0 ? settings->FromPage : 1;
  // Without a page range, printing starts at page 1 and last is -1; a range of 0 to 0 also gives 1
  // and -1.
  const int last = allowRange && settings->ToPage > 0 ? settings->ToPage : -1;

  // "Drucke Seite N von M", with a way out, once printing takes a second.
  QProgressDialog progress(QStringLiteral("Drucke …"), QStringLiteral("Abbrechen"), 0, 0, this);
  progress.setWindowTitle(QStringLiteral("Drucken"));
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setMinimumDuration(1000);
  progress.setMinimumWidth(360);
  progress.setAutoReset(false);
  progress.setAutoClose(false);
  progress.setValue(0);
  int sheets = 0;
  // The callback captures progress and sheets by reference; TDetach below clears it before either
  // of them goes out of scope.
  print.OnPrintStatus = [&](TCodePrint& sender, TCodePrintStatus status, int page, bool& abort) {
    if (status != TCodePrintStatus::psNewPage) return;
    progress.setMaximum(sender.PageCount() * sender.Copies);
    progress.setLabelText(QStringLiteral("Drucke Seite %1 von %2").arg(page).arg(sender.PageCount()));
    // The value wraps past the maximum: with 3 pages and 2 copies the maximum is 6, so sheets 1 to
    // 6 show 1 to 6 and a seventh shows 0.
    progress.setValue(++sheets % (progress.maximum() + 1));
    // Until the dialog shows, the window only repaints; typing into a text
    // being printed must wait.
    if (!progress.isVisible()) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    abort = progress.wasCanceled();
  };
  // Declared after progress and sheets, so it is destroyed first and unhooks the engine from them
  // and from the documents on every return path.
  struct TDetach {
    TCodePrint& Print;
    ~TDetach() {
      Print.OnPrintStatus = nullptr;
      Print.SelectedOnly = false;
      Print.SetSelection({});
      Print.SetLines(nullptr);
      Print.SetHighlighter(nullptr);
    }
  } detach{print};

  bool begun = false;
  bool printedAny = false;
  for (TVMultiEditTab* tab : tabs) {
    PreparePrinting(*tab);
    // A selection is printed only if the dialog offered it, which needs a single tab with a
    // selection.
    if (settings->SelectionOnly && options.AllowSelection) SelectPrintedText(tab->Editor());
    // The count restarts for each document, so the progress reflects the current document only.
    sheets = 0;
    print.PreparePages(job->MeasureCanvas(), job->Geometry());
    if (!print.RoomForText()) {
      // An already begun job is aborted, so the documents printed before it are not sent
      // half-finished.
      if (begun) job->Abort();
      Dialogs_.MessageDlg("Die Ränder lassen keinen Platz für den Text.", TMsgDlgType::mtError, mbOK);
      return;
    }
    if (first > print.PageCount()) {
      Dialogs_.MessageDlg("Der gewählte Seitenbereich beginnt hinter der letzten Seite: das Dokument hat " +
                              std::to_string(print.PageCount()) +
                              (print.PageCount() == 1 ? " Seite." : " Seiten."),
                          TMsgDlgType::mtInformation, mbOK);
      // The document is skipped with a message, and the others still print.
      continue;
    }
    if (!begun) {
      // The job begins only once, at the first document that has pages in range, so all documents
      // go into one job.
      if (!job->Begin(print.DocTitle.empty() ? print.Title : print.DocTitle)) {
        Dialogs_.MessageDlg(job->ErrorText(), TMsgDlgType::mtError, mbOK);
        return;
      }
      begun = true;
    }
    // On cancel, the function returns without End(); TDetach still cleans up.
    if (print.PrintInto(*job, first, last, printedAny) == TCodePrintResult::prAborted) return;
    printedAny = true;
  }
  if (begun && !job->End()) Dialogs_.MessageDlg(job->ErrorText(), TMsgDlgType::mtError, mbOK);
}

void TFrmMain::SelectPrintedText(const TCodeMemo& editor) {
  TCodePrint::TSelection selection;
  const TCodePoint first = editor.SelFirst(), last = editor.SelLast();
  selection.FirstLine = first.Y - 1;
  // The editor counts lines from 1, the print engine from 0.
  selection.LastLine = last.Y - 1;
  // A selection that ends at the start of a line does not print that line.
  if (editor.SelectionMode() == smNormal && last.X == 1 && last.Y > first.Y) --selection.LastLine;
  // The lambda holds the editor by reference and turns the engine's line index back into the
  // editor's numbering; TDetach clears the selection after printing.
  selection.Span = [&editor](int line) { return editor.SelectionBytes(line + 1); };
  CodePrint_->SelectedOnly = true;
  CodePrint_->SetSelection(std::move(selection));
}

bool TFrmMain::DeferStartupCommand(const std::string& rawCommand) {
  if (!Starting_) return false;
  const std::string name = CommandName(rawCommand);
  // Only print and printall start the queue; once anything is queued, every later command is
  // queued too, so the commands keep their order.
  if (DeferredCommands_.empty() && name != "print" && name != "printall") return false;
  DeferredCommands_.push_back(rawCommand);
  return true;
}

void TFrmMain::RunDeferredCommands() {
  // Cleared first, so that commands run from here are carried out at once and not queued again.
  Starting_ = false;
  std::vector<std::string> commands;
  // The member is emptied before any command runs, so a command that reaches DeferStartupCommand
  // sees an empty queue.
  commands.swap(DeferredCommands_);
  for (const std::string& command : commands) RunCommand([&] { ExecuteCommand(command); });
}

}  // namespace velmora
