/*
 * Supplies the date and time insertion dialog. LocaleDateNames fills TDateNames from Qt's locale,
 * turning Qt's format strings into FormatTimestamp's specifiers, and DateTimeLegend lists those
 * specifiers for the legend button. TFrmInsertDateTime holds a date edit, a time edit and an
 * editable format box; each change in any of them reruns CbFormatChange, which formats the chosen
 * moment into the preview label. QtInsertDateTimeRunner wraps the dialog so a caller gets the
 * previewed text on accept and nothing on cancel.
 */
#include "app/InsertDateTimeF.h"

#include <algorithm>

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeEdit>

#include "platform/DialogService.h"

namespace velmora {

namespace {

// "Mo." becomes "Mo"; a name without a final dot is kept as it is.
std::string WithoutFinalDot(QString name) {
  if (name.endsWith('.')) name.chop(1);
  return name.toStdString();
}

// A Qt date or time format in the specifiers of FormatTimestamp.
std::string FromQtFormat(const QString& qt) {
  // Qt reads M as month and m as minute, while FormatTimestamp reads m as month and n as minute:
  // "dd.MM.yyyy" becomes "dd.mm.yyyy", "HH:mm" becomes "hh:nn".
  const std::string f = qt.toStdString();
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    // Qt's single-quoted text is rewritten in double quotes, which FormatTimestamp copies; an
    // unclosed quote takes the rest of the format and ends the loop.
    if (c == '\'') {
      const std::size_t end = f.find('\'', i + 1);
      out += '"' + f.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1) + '"';
      i = end == std::string::npos ? f.size() : end;
    } else if (c == 'M') {
      out += 'm';
    } else if (c == 'm') {
      out += 'n';
    } else if (c == 'H') {
      out += 'h';
    } else if ((c == 'A' || c == 'a') && i + 1 < f.size() && (f[i + 1] == 'P' || f[i + 1] == 'p')) {
      out += "ampm";
      ++i;
    } else if (c == 't') {
      continue;  // time zone: not a specifier here
    } else {
      out += c;
    }
  }
  // A trailing blank left by a dropped time zone.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct TLegendLine {
  const char* Specifier;
  const char* Description;
};

// Specifiers are shown in upper case, though FormatTimestamp takes any case; the last line shows
// quoted text.
constexpr TLegendLine kLegend[] = {
    {"D", "Tag als Zahl ohne führende Null (1-31)"},
    {"DD", "Tag als Zahl mit führender Null (01-31)"},
    {"DDD", "Abgekürzter Wochentag(Mon-Son)"},
    {"DDDD", "Ausgeschriebener Wochentag (Montag-Sonntag)"},
    {"M", "Monat als Zahl ohne führende Null (1-12)"},
    {"MM", "Monat als Zahl mit führender Null (01-12)"},
    {"MMM", "Abgekürzter Monatsname (Jan-Dez)"},
    {"MMMM", "Ausgeschriebener Monatsname (Januar-Dezember)"},
    {"YY", "Jahr als zweistellige Zahl (00-99)"},
    {"YYYY", "Jahr als vierstellige Zahl (0000-9999)"},
    {"H", "Stunde als Zahl ohne führende Null (0-23)"},
    {"HH", "Stunde als Zahl mit führender Null (00-23)"},
    {"N", "Minute als Zahl ohne führende Null (0-59)"},
    {"NN", "Minute als Zahl mit führender Null (00-59)"},
    {"S", "Sekunde als Zahl ohne führende Null (0-59)"},
    {"SS", "Sekunde als Zahl mit führender Null (00-59)"},
    {"Z", "Millisekunde als Zahl ohne führende Nullen (0-999)"},
    {"ZZZ", "Millisekunde als Zahl mit führenden Nullen (000-999)"},
    {"DDDDD", "System-Datumsformat kurz"},
    {"DDDDDD", "System-Datumsformat lang"},
    {"T", "System-Zeitformat kurz"},
    {"TT", "System-Zeitformat lang"},
    {"am/pm", "12-Stunden-Format: Zeigt \"am\" Vormittags und \"pm\" Nachmittags an"},
    {"a/p", "12-Stunden-Format: Zeigt \"a\" Vormittags und \"p\" Nachmittags an"},
    {"ampm", "12-Stunden-Format: System-AmPm-Format"},
    {"/", "Zeigt das per System voreingestellte Datumstrennzeichen an"},
    {":", "Zeigt das per system voreingestellte Zeittrennzeichen an"},
    {"c", "Verhält sich wie DDDDD TT"},
    {"\"Uhr\"", "Zeichenkette wird unverändert ausgegeben (hier: Uhr)"},
};

}  // namespace

// Any non-German system locale falls back to German in Germany, while a German locale of another
// country keeps its own names and formats.
TDateNames LocaleDateNames() {
  QLocale locale = QLocale::system();
  if (locale.language() != QLocale::German) locale = QLocale(QLocale::German, QLocale::Germany);
  TDateNames n;
  // Qt numbers days 1 Monday to 7 Sunday, matching the Monday-first arrays: index i holds day i +
  // 1.
  for (int i = 0; i < 7; ++i) {
    n.ShortDayNames[std::size_t(i)] = WithoutFinalDot(locale.dayName(i + 1, QLocale::ShortFormat));
    n.LongDayNames[std::size_t(i)] = locale.dayName(i + 1, QLocale::LongFormat).toStdString();
  }
  for (int i = 0; i < 12; ++i) {
    n.ShortMonthNames[std::size_t(i)] = WithoutFinalDot(locale.monthName(i + 1, QLocale::ShortFormat));
    n.LongMonthNames[std::size_t(i)] = locale.monthName(i + 1, QLocale::LongFormat).toStdString();
  }
  n.ShortDateFormat = FromQtFormat(locale.dateFormat(QLocale::ShortFormat));
  n.LongDateFormat = FromQtFormat(locale.dateFormat(QLocale::LongFormat));
  n.ShortTimeFormat = FromQtFormat(locale.timeFormat(QLocale::ShortFormat));
  n.LongTimeFormat = FromQtFormat(locale.timeFormat(QLocale::LongFormat));
  n.AmText = locale.amText().toStdString();
  n.PmText = locale.pmText().toStdString();
  return n;
}

std::string DateTimeLegend() {
  std::string text;
  for (const TLegendLine& line : kLegend) {
    if (!text.empty()) text += "\r\n";
    std::string specifier = line.Specifier;
    // Pads short specifiers with "_" to 12 characters so the descriptions start in one column:
    // "DD" becomes "DD__________".
    specifier.resize(std::max<std::size_t>(specifier.size(), 12), '_');
    text += specifier + line.Description;
  }
  return text;
}

TFrmInsertDateTime::TFrmInsertDateTime(TDialogService& dialogs, TDateNames names, QWidget* owner)
    : QDialog(owner, Qt::Tool), Dialogs_(dialogs), Names_(std::move(names)) {
  setObjectName("FrmInsertDateTime");
  setWindowTitle(QString::fromUtf8("Datum/Uhrzeit einfügen"));
  auto* grid = new QGridLayout(this);
  DTPDate = new QDateEdit(QDate::currentDate(), this);
  DTPDate->setObjectName("DTPDate");
  DTPDate->setCalendarPopup(true);
  // The date edit shows the German short date whatever the locale in Names_, and the time edit
  // always shows hours, minutes and seconds.
  DTPDate->setDisplayFormat(QLocale(QLocale::German).dateFormat(QLocale::ShortFormat));
  DTPTime = new QTimeEdit(QTime::currentTime(), this);
  DTPTime->setObjectName("DTPTime");
  DTPTime->setDisplayFormat("HH:mm:ss");
  CbFormat = new QComboBox(this);
  CbFormat->setObjectName("CbFormat");
  CbFormat->setEditable(true);
  // The preset formats go in first; the edit text is set afterwards so the dialog opens on the
  // long date.
  for (const char* item : {"DD.MM.YYYY", "DD.MM.YY", "DDDD, D. MMMM YYYY", "D.MM.YY", "C", "DDDDD", "DDDDDD", "T", "TT"})
    CbFormat->addItem(item);
  CbFormat->setEditText("DDDD, D. MMMM YYYY");
  LbPreview = new QLabel(this);
  LbPreview->setObjectName("LbPreview");
  auto label = [this](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label("&Datum:", DTPDate), 0, 0);
  grid->addWidget(DTPDate, 0, 1);
  grid->addWidget(label("Uhr&zeit:", DTPTime), 1, 0);
  grid->addWidget(DTPTime, 1, 1);
  grid->addWidget(label("&Format:", CbFormat), 2, 0);
  grid->addWidget(CbFormat, 2, 1);
  grid->addWidget(LbPreview, 3, 0, 1, 2);
  auto* buttons = new QDialogButtonBox(this);
  // Being the default button, Einfügen is taken by Enter.
  QPushButton* insert = buttons->addButton(QString::fromUtf8("&Einfügen"), QDialogButtonBox::AcceptRole);
  insert->setObjectName("BtInsert");
  insert->setDefault(true);
  buttons->addButton(QString::fromUtf8("&Abbrechen"), QDialogButtonBox::RejectRole)->setObjectName("BtCancel");
  // A HelpRole button neither accepts nor rejects; its click only shows the legend.
  QPushButton* legend = buttons->addButton(QString::fromUtf8("&Legende"), QDialogButtonBox::HelpRole);
  legend->setObjectName("BtLegend");
  grid->addWidget(buttons, 4, 0, 1, 2);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(legend, &QPushButton::clicked, this, [this] { BtLegendClick(); });
  // Every value the preview depends on is connected to CbFormatChange, so the label follows each
  // edit.
  connect(DTPDate, &QDateEdit::dateChanged, this, [this] { CbFormatChange(); });
  connect(DTPTime, &QTimeEdit::timeChanged, this, [this] { CbFormatChange(); });
  connect(CbFormat, &QComboBox::editTextChanged, this, [this] { CbFormatChange(); });
  // Fills the preview before the dialog is first shown.
  CbFormatChange();
  // Wide enough that a window manager shows the whole title, and a long
  // preview has room.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);
}

// The inserted text is the label's text, exactly what the user last saw.
std::string TFrmInsertDateTime::Preview() const { return LbPreview->text().toStdString(); }

void TFrmInsertDateTime::CbFormatChange() {
  const QDate date = DTPDate->date();
  const QTime time = DTPTime->time();
  // QDate::dayOfWeek also runs 1 Monday to 7 Sunday, as TTimestamp expects.
  TTimestamp moment{date.year(), date.month(), date.day(), date.dayOfWeek(),
                    time.hour(), time.minute(), time.second(), time.msec()};
  LbPreview->setText(QString::fromStdString(FormatTimestamp(CbFormat->currentText().toStdString(), moment, Names_)));
}

void TFrmInsertDateTime::BtLegendClick() { Dialogs_.MessageDlg(DateTimeLegend(), TMsgDlgType::mtCustom, mbOK); }

// dialogs is captured by reference and must outlive the runner. Each call builds a fresh dialog
// with the locale read again, starting at the current date and time.
TInsertDateTimeRunner QtInsertDateTimeRunner(QWidget* owner, TDialogService& dialogs) {
  return [owner, &dialogs]() -> std::optional<std::string> {
    TFrmInsertDateTime form(dialogs, LocaleDateNames(), owner);
    if (form.exec() != QDialog::Accepted) return std::nullopt;
    return form.Preview();
  };
}

}  // namespace velmora
