// The window caption and the status bars: caret position, modified state,
// insert mode, text size and the hint of what the pointer is over.
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/MainF.h"
#include "print/CodePrint.h"
#include "app/InstanceManager.h"
#include "editor/CodeEditor.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// value with at most `decimals` digits after the separator, rounded half
// away from zero; trailing zeros and a bare separator are left out.
std::string FormatDecimal(double value, int decimals, const std::string& separator) {
  const double scale = std::pow(10.0, decimals);
  const long long scaled = static_cast<long long>(std::floor(value * scale + 0.5));
  const long long whole = scaled / static_cast<long long>(scale);
  long long fraction = scaled % static_cast<long long>(scale);
  std::string text = std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  digits.insert(0, std::size_t(decimals) - digits.size(), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + separator + digits;
}

// The width a panel needs to show a text whole in its font.
int NeededWidth(const QLabel& panel, const QString& text) {
  const QMargins margins = panel.contentsMargins();
  return panel.fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() +
         2 * panel.margin() + 6;
}

// A panel keeps its designed width unless its text needs more; a large line
// number or a long file size must not be cut.
void SetPanelText(QLabel* panel, const QString& text) {
  const int designed = panel->property("DesignedWidth").toInt();
  if (designed > 0) {
    const int width = std::max(designed, NeededWidth(*panel, text));
    if (panel->width() != width || panel->minimumWidth() != width) panel->setFixedWidth(width);
  }
  panel->setText(text);
}

}  // namespace

std::string FormatFileSize(long long bytes, const QLocale& locale) {
  const std::string separator = locale.decimalPoint().toStdString();
  if (bytes <= 1024) return std::to_string(bytes) + " Bytes";
  if (bytes <= 1048576) return FormatDecimal(double(bytes) / 1024.0, 1, separator) + " K";
  if (bytes <= 1073741824) return FormatDecimal(double(bytes) / 1048576.0, 2, separator) + " MB";
  return FormatDecimal(double(bytes) / 1073741824.0, 3, separator) + " GB";
}

std::string FormatFileSize(long long bytes) { return FormatFileSize(bytes, QLocale()); }

void TFrmMain::UpdateMainCaption() {
  TVMultiEditTab* tab = ActiveTab();
  std::string name = tab ? tab->FileName() : std::string();
  if (name.empty()) name = "Unbenannt";
  if (!ShowCompleteFilePathInCaption) name = name.substr(name.rfind('/') + 1);
  Caption_ = name + " - Velmora";
  // "[*]" in a title is Qt's modified marker; doubled it shows as itself.
  setWindowTitle(QString::fromStdString(Caption_).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void TFrmMain::MemoStatusChange() {
  TCodeMemo* editor = ActiveEditor();
  if (!editor) return;
  char position[48];
  std::snprintf(position, sizeof position, "Ze %d;  Sp %d", editor->CaretLine(), editor->CaretCharCol());
  SetPanelText(Panels_[0], QString::fromLatin1(position));
  SetPanelText(Panels_[1], ActiveTab()->Modified() ? QStringLiteral("Geändert") : QString());
  SetPanelText(Panels_[2], editor->InsertMode() ? QStringLiteral("Einfügen") : QStringLiteral("Überschreiben"));
  ShowTextSize(*editor);
  SetPanelText(Panels_[5], QString::fromStdString(editor->Lines().Encoding().DisplayName()));
  // The current-line background follows the caret.
  if (editor->CaretLine() != LastCaretLine_ && editor->OnSpecialLineColors) {
    editor->InvalidateLine(LastCaretLine_);
    LastCaretLine_ = editor->CaretLine();
    editor->InvalidateLine(LastCaretLine_);
  }
}

void TFrmMain::ShowTextSize(TCodeMemo& editor) {
  constexpr int kLargeText = 200000;  // lines
  constexpr int kInterval = 250;      // ms between counts of a large text
  if (!SizeTimer_) {
    SizeTimer_ = new QTimer(this);
    SizeTimer_->setSingleShot(true);
    connect(SizeTimer_, &QTimer::timeout, this, [this] {
      if (TCodeMemo* active = ActiveEditor()) {
        SizeEditor_ = nullptr;
        ShowTextSize(*active);
      }
    });
  }
  const int lines = editor.Lines().Count();
  // A text that was just counted and still has as many lines waits a little.
  const bool recent = SizeEditor_ == &editor && SizeLineCount_ == lines && SizeClock_.isValid() &&
                      SizeClock_.elapsed() < kInterval;
  if (recent && lines > kLargeText) {
    if (!SizeTimer_->isActive()) SizeTimer_->start(int(kInterval - SizeClock_.elapsed()));
    return;
  }
  SizeTimer_->stop();
  SizeEditor_ = &editor;
  SizeLineCount_ = lines;
  SizeClock_.start();
  const TCodeStringList& text = editor.Lines();
  // A UTF-16 file's bytes are not the text's: count what a save writes.
  const std::int64_t size = text.Encoding().IsUtf16() ? text.FileSize() : text.TextLength();
  SetPanelText(Panels_[3], QString::fromStdString(FormatFileSize(size)));
}

void TFrmMain::ShowApplicationHint(const std::string& hint) {
  Hint_ = hint;
  std::string text = LongHint(hint);
  if (text.empty()) text = VersionText;
  // The resting text, the version, always shows whole; a longer hint shows
  // what fits rather than widening the window under the pointer.
  for (QLabel* rest : {Panels_[4], PreviewPanels_[1]})
    rest->setMinimumWidth(std::max(-rest->property("DesignedWidth").toInt(),
                                   NeededWidth(*rest, QString::fromStdString(VersionText))));
  QLabel* panel = Notebook_->currentIndex() == 1 ? PreviewPanels_[1] : Panels_[4];
  SetPanelText(panel, QString::fromStdString(text));
}

void TFrmMain::ShowMomentaryHint(const std::string& text) {
  QLabel* panel = Notebook_->currentIndex() == 1 ? PreviewPanels_[1] : Panels_[4];
  SetPanelText(panel, QString::fromStdString(text));
  if (!MomentaryHintTimer_) {
    MomentaryHintTimer_ = new QTimer(this);
    MomentaryHintTimer_->setSingleShot(true);
    connect(MomentaryHintTimer_, &QTimer::timeout, this, [this] { ShowApplicationHint(Hint_); });
  }
  MomentaryHintTimer_->start(1500);
}

void TFrmMain::ShowLoadProgress(int percent) { ShowProgress("Datei wird geladen", percent); }

void TFrmMain::ShowProgress(const char* activity, int percent) {
  InstanceManager().HoldHandOvers(percent >= 0);
  if (percent < 0) {
    ShowApplicationHint(Hint_);
    return;
  }
  SetPanelText(Panels_[4], QStringLiteral("%1 … %2 %").arg(QString::fromUtf8(activity)).arg(percent));
}

std::string TFrmMain::PanelText(int panel) const { return Panels_[panel]->text().toStdString(); }

void TFrmMain::PreviewPageChange(int page) {
  SetPanelText(PreviewPanels_[0],
               QStringLiteral("Seite %1 von %2").arg(page).arg(CodePrint().PageCount()));
}

std::string TFrmMain::PreviewPanelText(int panel) const {
  return PreviewPanels_[panel]->text().toStdString();
}

}  // namespace velmora
