// Program entry. Until the editor window arrives, the named files are shown
// read-only, one tab each.
#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "editor/CodeTextBuffer.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/qt/QtDialogService.h"

using namespace velmora;

namespace {

QWidget* MakeView(const TCodeStringList& lines) {
  auto* view = new QPlainTextEdit;
  view->setReadOnly(true);
  view->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("Liberation Mono"), 10);
  font.setStyleHint(QFont::TypeWriter);
  view->setFont(font);
  std::string utf8;
  for (int i = 0; i < lines.Count(); ++i) {
    if (i) utf8 += '\n';
    utf8 += Windows1252().ToUtf8(lines.LineView(i));
  }
  view->setPlainText(QString::fromStdString(utf8));
  return view;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral(VELMORA_PRODUCT_NAME));
  QApplication::setApplicationDisplayName(QStringLiteral(VELMORA_PRODUCT_NAME));
  QApplication::setApplicationVersion(QStringLiteral(VELMORA_FILE_VERSION));

  QMainWindow window;
  window.setObjectName(QStringLiteral("FrmMain"));
  auto* tabs = new QTabWidget(&window);
  window.setCentralWidget(tabs);
  window.resize(900, 650);
  TQtDialogService dialogs(&window);

  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    TCodeStringList lines;
    try {
      lines.LoadFromFile(name);
    } catch (const EFileError& e) {
      dialogs.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
      continue;
    }
    tabs->addTab(MakeView(lines), QString::fromStdString(name.substr(name.rfind('/') + 1)));
  }
  window.setWindowTitle(tabs->count() ? QStringLiteral("Velmora - [%1]").arg(tabs->tabText(0))
                                      : QStringLiteral("Velmora"));
  window.show();
  return app.exec();
}
