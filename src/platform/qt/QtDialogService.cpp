#include "platform/qt/QtDialogService.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QFontInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/CustomColors.h"
#include "platform/ProgramVersion.h"
#include "platform/qt/QPrinterJob.h"
#include <climits>
#include <cstdlib>

#include "platform/qt/QtColor.h"

namespace velmora {

TModalResult TQtDialogService::MessageDlg(const std::string& text, TMsgDlgType type,
                                          TMsgDlgButtons buttons) {
  QMessageBox box(Parent_);
  box.setWindowTitle(QString::fromStdString(ProgramProductName()));
  box.setText(QString::fromStdString(text));
  switch (type) {
    case TMsgDlgType::mtInformation: box.setIcon(QMessageBox::Information); break;
    case TMsgDlgType::mtConfirmation: box.setIcon(QMessageBox::Question); break;
    case TMsgDlgType::mtWarning: box.setIcon(QMessageBox::Warning); break;
    case TMsgDlgType::mtError: box.setIcon(QMessageBox::Critical); break;
    case TMsgDlgType::mtCustom: box.setIcon(QMessageBox::NoIcon); break;
  }
  struct TButton {
    TMsgDlgBtn Flag;
    const char* Caption;
    QMessageBox::ButtonRole Role;
    TModalResult Result;
  };
  static const TButton kButtons[] = {
      {mbYes, "&Ja", QMessageBox::YesRole, TModalResult::mrYes},
      {mbNo, "&Nein", QMessageBox::NoRole, TModalResult::mrNo},
      {mbOK, "OK", QMessageBox::AcceptRole, TModalResult::mrOk},
      {mbCancel, "Abbrechen", QMessageBox::RejectRole, TModalResult::mrCancel},
      {mbAll, "&Alle", QMessageBox::YesRole, TModalResult::mrAll},
      {mbLater, "&Später", QMessageBox::RejectRole, TModalResult::mrLater},
  };
  std::vector<std::pair<QAbstractButton*, TModalResult>> made;
  for (const auto& b : kButtons) {
    if (!(buttons & b.Flag)) continue;
    QPushButton* button = box.addButton(QString::fromUtf8(b.Caption), b.Role);
    made.emplace_back(button, b.Result);
    if (made.size() == 1 || (b.Flag == mbNo && (buttons & mbDefaultNo))) box.setDefaultButton(button);
  }
  box.exec();
  for (const auto& [button, result] : made)
    if (box.clickedButton() == button) return result;
  return (buttons & mbCancel) ? TModalResult::mrCancel : TModalResult::mrNone;
}

std::optional<std::string> TQtDialogService::InputQuery(const std::string& caption,
                                                        const std::string& prompt,
                                                        const std::string& preset) {
  bool ok = false;
  QString text = QInputDialog::getText(Parent_, QString::fromStdString(caption),
                                       QString::fromStdString(prompt), QLineEdit::Normal,
                                       QString::fromStdString(preset), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

QStringList ToQtFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString masks = parts[i + 1];
    masks.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (masks == QLatin1String("*.*")) masks = QStringLiteral("*");
    out << parts[i] + QStringLiteral(" (") + masks + QLatin1Char(')');
  }
  return out;
}

namespace {

// An open dialog that takes a typed name of a file that does not exist
// after asking, instead of refusing it.
class TCreatePromptFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;
  bool CreatePrompt = false;

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (CreatePrompt && files.size() == 1 && !QFileInfo::exists(files[0])) {
      const QString text = QStringLiteral("Die Datei \"%1\" existiert nicht.\nSoll sie erstellt werden?")
                               .arg(QFileInfo(files[0]).fileName());
      QMessageBox box(QMessageBox::Question, windowTitle(), text, QMessageBox::NoButton, this);
      box.setObjectName(QStringLiteral("CreatePrompt"));
      QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
      box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
      box.setDefaultButton(yes);
      box.exec();
      if (box.clickedButton() == yes) QDialog::accept();
      return;
    }
    QFileDialog::accept();
  }
};

std::optional<TFileDialogResult> RunFileDialog(QWidget* parent, const TFileDialogOptions& o,
                                               bool save) {
  TCreatePromptFileDialog dialog(parent, QString::fromStdString(o.Title));
  if (!save && o.CreatePrompt) {
    dialog.CreatePrompt = true;
    // The question needs the dialog's own accept step.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
  }
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile
                          : (o.MultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
  QStringList filters = ToQtFilters(o.Filter);
  // The list shows each description as the program words it ("Alle Dateien
  // (*.*)"); the masks Qt filters by, appended to it, stay out of sight.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (o.FilterIndex >= 1 && o.FilterIndex <= filters.size())
      dialog.selectNameFilter(filters[o.FilterIndex - 1]);
  }
  if (!o.DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(o.DefaultExt));
  if (!o.InitialDir.empty()) dialog.setDirectory(QString::fromStdString(o.InitialDir));
  if (!o.FileName.empty()) dialog.selectFile(QString::fromStdString(o.FileName));
  if (!o.OverwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  TFileDialogResult result;
  for (const QString& f : dialog.selectedFiles()) result.FileNames.push_back(f.toStdString());
  result.FilterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (result.FilterIndex < 1) result.FilterIndex = 1;
  return result;
}
}  // namespace

std::optional<TFileDialogResult> TQtDialogService::OpenDialog(const TFileDialogOptions& o) {
  return RunFileDialog(Parent_, o, false);
}

std::optional<TFileDialogResult> TQtDialogService::SaveDialog(const TFileDialogOptions& o) {
  return RunFileDialog(Parent_, o, true);
}

namespace {

// The face of a family with the given boldness and slant, the one nearest to
// a plain or bold weight; empty when the family has none.
QString StyleLike(const QString& family, bool bold, bool italic) {
  QString best;
  int bestDistance = INT_MAX;
  const int wanted = bold ? QFont::Bold : QFont::Normal;
  for (const QString& style : QFontDatabase::styles(family)) {
    // An oblique face is as slanted as an italic one (the database's own
    // italic test only knows italic ones).
    const QFont face = QFontDatabase::font(family, style, 10);
    if (face.bold() != bold || face.italic() != italic) continue;
    const int distance = std::abs(QFontDatabase::weight(family, style) - wanted);
    if (distance < bestDistance) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

std::optional<TCanvasFont> TQtDialogService::FontDialog(const TCanvasFont& current) {
  // The dialog lists installed families only: a stored one that is not
  // installed ("Courier New") is shown as the face the editor really draws
  // with, or the dialog would settle on some other family and style.
  const QFont wanted = ToQFont(current);
  const QFontInfo drawn(wanted);
  QFont shown = wanted;
  shown.setFamilies({drawn.family()});
  shown.setStyleName(drawn.styleName());
  QFontDialog dialog(shown, Parent_);
  dialog.setWindowTitle(QStringLiteral("Schriftart"));
  dialog.setOption(QFontDialog::MonospacedFonts);
  dialog.setCurrentFont(shown);
  // Choosing another family keeps the boldness and slant: where the new
  // family names its plain face differently ("Book" for "Regular"), the
  // dialog itself would fall back to the family's first face, often an
  // oblique one.
  QString family = dialog.currentFont().family();
  bool bold = drawn.bold();
  bool italic = drawn.italic();
  QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&](const QFont& font) {
    if (font.family() == family) {
      bold = font.bold();
      italic = font.italic();
      return;
    }
    family = font.family();
    if (font.bold() == bold && font.italic() == italic) return;
    const QString style = StyleLike(family, bold, italic);
    if (style.isEmpty()) return;
    QFont kept = QFontDatabase::font(family, style, font.pointSize());
    kept.setUnderline(font.underline());
    kept.setStrikeOut(font.strikeOut());
    dialog.setCurrentFont(kept);
  });
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QFont chosen = dialog.selectedFont();
  TCanvasFont result = FromQFont(chosen);
  // An unchanged family keeps the name it is stored under.
  if (chosen.family() == drawn.family()) result.Name = current.Name;
  result.Charset = current.Charset;  // the dialog offers no character set
  return result;
}

std::optional<TColor> TQtDialogService::ColorDialog(TColor current, std::string& customColors) {
  const TCustomColors before = ParseCustomColors(customColors);
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    QColorDialog::setCustomColor(i, ToQColor(before[std::size_t(i)]));
  QColor c = QColorDialog::getColor(ToQColor(current), Parent_, QStringLiteral("Farbe"));
  TCustomColors after = before;
  for (int i = 0; i < QColorDialog::customCount(); ++i)
    after[std::size_t(i)] = FromQColor(QColorDialog::customColor(i));
  customColors = FormatCustomColors(after);
  if (!c.isValid()) return std::nullopt;
  return FromQColor(c);
}

std::optional<TPrintSettings> TQtDialogService::PrintDialog(const TPrintDialogOptions& options) {
  QPrinter& printer = ProgramPrinter();
  const QString pdfName = options.DocumentName.empty()
                              ? QString()
                              : QString::fromStdString(options.DocumentName) + QStringLiteral(".pdf");
  // Without a CUPS printer the file is the only choice, so it comes preset;
  // otherwise the printer stays chosen and the file field still offers the name.
  const bool printers = !QPrinterInfo::availablePrinterNames().isEmpty();
  if (!printers || printer.outputFormat() == QPrinter::PdfFormat) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (!pdfName.isEmpty()) printer.setOutputFileName(pdfName);
  }
  printer.setFromTo(0, 0);
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, Parent_);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  // Copies always come collated, so there is nothing to choose about it.
  QAbstractPrintDialog::PrintDialogOptions flags =
      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
  if (options.AllowPageRange) flags |= QAbstractPrintDialog::PrintPageRange;
  if (options.AllowSelection) flags |= QAbstractPrintDialog::PrintSelection;
  dialog.setOptions(flags);
  if (printers && !pdfName.isEmpty())
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
      if (file->text().isEmpty() || printer.outputFileName().isEmpty()) file->setText(pdfName);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  TPrintSettings settings;
  if (printer.outputFormat() == QPrinter::PdfFormat)
    settings.FileName = printer.outputFileName().toStdString();
  else
    settings.Printer = printer.printerName().toStdString();
  settings.Copies = std::max(1, printer.copyCount());
  settings.LastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
  settings.SelectionOnly = options.AllowSelection && printer.printRange() == QPrinter::Selection;
  if (printer.printRange() == QPrinter::PageRange) {
    settings.FromPage = printer.fromPage();
    settings.ToPage = printer.toPage();
  }
  KeepMinimumMargins(printer);
  return settings;
}

bool TQtDialogService::PrinterSetupDialog() {
  QPrinter& printer = ProgramPrinter();
  QPageSetupDialog dialog(&printer, Parent_);
  dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
  const bool confirmed = dialog.exec() == QDialog::Accepted;
  KeepMinimumMargins(printer);
  return confirmed;
}

}  // namespace velmora
