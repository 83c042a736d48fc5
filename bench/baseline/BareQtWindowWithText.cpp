// The second yardstick of the start-up benchmark: the bare window with one
// line of text in a status bar, so it pays what any window that shows text
// pays first (the font database, a font's glyphs).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(696, 480);
  window.statusBar()->addWidget(new QLabel(QStringLiteral("Ze 1;  Sp 1")));
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return QApplication::exec();
}
