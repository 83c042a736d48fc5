/*
 * Builds a small tool window that shows the five counts of a TTextStats on one tab, with a greyed
 * brand label and a default close button. The counts are read once in the constructor, so the
 * window does not follow later edits to the document. Each number label gets its own object name,
 * so it can be found by name.
 */
#include "extras/qt/FrmTextStats.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

TFrmTextStats::TFrmTextStats(const TTextStats& stats, QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName(QStringLiteral("FrmTextStats"));
  setWindowTitle(QStringLiteral("Textstatistik"));
  resize(260, 210);

  auto* pages = new QTabWidget(this);
  auto* page = new QWidget;
  pages->addTab(page, QStringLiteral("Zeichen"));
  auto* grid = new QGridLayout(page);
  // Each entry becomes one grid row, with the caption in column 0 and the number in column 1.
  // Adding a count only needs one more entry here.
  const struct {
    const char* Name;
    const char* Caption;
    std::int64_t Value;
  } rows[] = {
      {"LbChars", "Zeichen insgesamt", stats.Chars},
      {"LbTextChars", "Textzeichen", stats.TextChars},
      {"LbLinebreaks", "Zeilenumbrüche", stats.Linebreaks},
      {"LbTabs", "Tabs", stats.Tabs},
      {"LbSpaces", "Leerzeichen", stats.Spaces},
  };
  int row = 0;
  for (const auto& r : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(r.Caption) + QLatin1Char(':')), row, 0);
    auto* number = new QLabel(QString::number(r.Value));
    number->setObjectName(QLatin1String(r.Name));
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(number, row++, 1);
  }
  // After the loop, row is 5. Row 5 takes the spare height, which pushes the brand label in row 6
  // to the bottom right.
  grid->setRowStretch(row, 1);
  auto* brand = new QLabel(QStringLiteral("Velmora"));
  brand->setEnabled(false);
  grid->addWidget(brand, row + 1, 1, Qt::AlignRight);

  auto* close = new QPushButton(QStringLiteral("&Schließen"));
  close->setObjectName(QStringLiteral("BtClose"));
  // Being the default button, Enter also closes the window, through accept, just as the reject
  // override does for Escape.
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pages);
  layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace velmora
