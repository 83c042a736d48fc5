// The "Exportieren" menu: the active document, coloured by its highlighter,
// to an HTML or RTF file that is written like a document save.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <filesystem>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "export/CodeExportHTML.h"
#include "export/CodeExportRTF.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// One file under two names (a link, a relative path) counts as the same.
bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  // The one error code serves all three calls, so nothing throws. A plain lexical comparison of
  // the normalised absolute paths comes first and needs no file on disk. Only if that differs does
  // equivalent ask the file system, which is how a link or a second mount of one file is caught;
  // on error it returns false.
  std::error_code ec;
  if (fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal()) return true;
  return fs::equivalent(a, b, ec);
}

// The document's name with the export's extension in place of its own.
std::string ExportFileName(const std::string& documentName, const std::string& extension) {
  // An untitled document gives an empty name, and the dialog then starts without one. Otherwise
  // the document's extension is cut off and ".", then the export's extension, is appended. A name
  // without an extension keeps all of its characters.
  if (documentName.empty()) return std::string();
  return documentName.substr(0, documentName.size() - ExtractFileExt(documentName).size()) + "." +
         extension;
}

// The settings both exporters share: the dialog filter, which ExportActiveText later reads back as
// the dialog's filter, a window-coloured background and a black fixed-width font.
void ConfigureExporter(TCodeCustomExporter& exporter, const char* filter) {
  exporter.SetDefaultFilter(filter);
  exporter.SetColor(clWindow);
  // 13 pixels on a 96 dpi screen: 10 points.
  exporter.SetFont(TCanvasFont{"Courier New", 10, 0}, clBlack);
}

}  // namespace

// The exporters are created before the menu items, because each item's lambda keeps a raw pointer
// to its exporter. The pointers stay valid as long as ExportHTML_ and ExportRTF_ hold the same
// objects.
void TFrmMain::CreateExportMenu() {
  ExportHTML_ = std::make_unique<TCodeExporterHTML>();
  ConfigureExporter(*ExportHTML_, "HTML Document (*.htm,*.html)|*.htm;*.html");
  ExportHTML_->HTMLFontSize = fs03;
  ExportRTF_ = std::make_unique<TCodeExporterRTF>();
  ConfigureExporter(*ExportRTF_, "Rich Text Format (*.rtf)|*.rtf");
  ExportDialog.Title = "Exportieren";
  ExportDialog.OverwritePrompt = true;

  QMenu* exportMenu = FileMenu->addMenu(QStringLiteral("&Exportieren"));
  exportMenu->setObjectName(QStringLiteral("MenuExport"));
  const struct {
    const char* Name;
    const char* Caption;
    const char* Hint;
    TCodeCustomExporter* Exporter;
  } items[] = {
      {"MenuExportHTML", "Hypertext Markup Language (HTML)",
       "HTML-Export|Exportiert die angezeigte Datei mitsamt Syntax-Highlighting nach HTML", ExportHTML_.get()},
      {"MenuExportRTF", "Rich Text Format (RTF)",
       "RTF-Export|Exportiert die angezeigte Datei mitsamt Syntax-Highlighting in das Rich-Text-Format",
       ExportRTF_.get()},
  };
  // Each item starts disabled until ExportMenuUpdate enables it. Its command runs through
  // RunCommand, and UpdateActions then refreshes the other actions after the export.
  for (const auto& item : items) {
    QAction* action = exportMenu->addAction(QString::fromUtf8(item.Caption));
    action->setObjectName(QString::fromLatin1(item.Name));
    SetActionHint(action, item.Hint);
    action->setEnabled(false);
    connect(action, &QAction::triggered, this, [this, exporter = item.Exporter] {
      RunCommand([this, exporter] { ExportActiveText(*exporter); });
      UpdateActions();
    });
  }
}

// The items are found by their object names, so these names must match those given in
// CreateExportMenu. Without an active editor both items are disabled.
void TFrmMain::ExportMenuUpdate() {
  const bool editor = ActiveEditor() != nullptr;
  for (const char* name : {"MenuExportHTML", "MenuExportRTF"})
    if (auto* item = findChild<QAction*>(QString::fromLatin1(name))) item->setEnabled(editor);
}

void TFrmMain::ExportActiveText(TCodeCustomExporter& exporter) {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  // A copy of ExportDialog is taken, so the per-exporter filter, extension and file name do not
  // stay in the shared options for the next export.
  TFileDialogOptions options = ExportDialog;
  options.Filter = exporter.DefaultFilter();
  options.FilterIndex = 1;
  options.DefaultExt = exporter.DefaultExt();
  options.FileName = ExportFileName(tab->FileName(), exporter.DefaultExt());
  auto chosen = Dialogs_.SaveDialog(options);
  if (!chosen || chosen->FileNames.empty()) return;
  const std::string target = chosen->FileNames.front();
  // Replacing an open document's file under it would leave two versions of it.
  for (int i = 0; i < MultiEdit_->TabCount(); ++i) {
    const std::string& open = MultiEdit_->Tab(i)->FileName();
    if (!open.empty() && SameFile(open, target)) {
      Dialogs_.MessageDlg("„" + target + "“ ist in Velmora geöffnet und wird nicht überschrieben.",
                          TMsgDlgType::mtError, mbOK);
      return;
    }
  }
  exporter.SetTitle("Velmora: In Datei exportiert");
  exporter.SetHighlighter(tab->Editor().Highlighter());
  // The export uses the document's own encoding, so the written bytes match what the editor shows:
  // UTF-8 stays UTF-8, and any other encoding is passed on by its code page.
  const TTextEncoding& encoding = tab->EditorWidget().Encoding();
  exporter.SetEncoding(encoding.IsUtf8() ? TCodeExportEncoding::Utf8()
                                         : TCodeExportEncoding(encoding.Page()));
  // The destructor of restore puts the cursor back on every way out of this method, including an
  // exception from the export.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TRestoreCursor {
    ~TRestoreCursor() { QApplication::restoreOverrideCursor(); }
  } restore;
  // Nothing reaches the target before the whole text is written.
  TFileExportSink sink(target);
  exporter.ExportAll(tab->Editor().Lines(), sink);
  // Commit is reached only after ExportAll has returned. If ExportAll throws, Commit is skipped
  // and the cursor is still restored.
  sink.Commit();
}

}  // namespace velmora
