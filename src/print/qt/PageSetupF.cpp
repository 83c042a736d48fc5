/*
 * Builds the page setup dialog and moves settings between it and a TCodePrint. LoadFromPrint
 * copies margins, print flags and header/footer items into the controls. StoreToPrint reads them
 * back after validating the margins, and accept runs the same validation so OK cannot close over a
 * bad number. Margins pass through kMarginFields, a table of getter/setter functions indexed like
 * EdMargins, and through ParseMarginNumber and FormatMarginNumber for locale-aware text. Each
 * header or footer column is a QTextEdit whose lines become items; a line's font is kept as the
 * char format of its whole block, and the toolbar edits the caret's line in Current_, which the
 * focus watcher keeps on the last entered field.
 */
#include "print/qt/PageSetupF.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <numeric>
#include <vector>
#include <cmath>

#include "platform/qt/QtColor.h"
#include "print/CodePrint.h"

namespace velmora {

// A colour shown as a patch with a dotted border.
class TColorSwatch : public QFrame {
 public:
  // Fixed at 40 by 20 pixels so every swatch in a frame row has the same size.
  explicit TColorSwatch(QWidget* parent) : QFrame(parent) { setFixedSize(40, 20); }
  TColor Color() const { return Color_; }
  // Stores the colour and schedules a repaint; until this is called the swatch shows clBlack.
  void SetColor(TColor color) {
    Color_ = color;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The border rectangle is shrunk by one pixel on the right and bottom because a 1-pixel pen
    // drawing rect() itself would fall just outside the widget on those sides.
    painter.fillRect(rect(), ToQColor(Color_));
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  TColor Color_ = clBlack;
};

namespace {

// Plain functions rather than member pointers in the table: a member
// function pointer read from an array element trips the bounds checker.
struct TMarginField {
  const char* Name;
  const char* Label;
  double (*Get)(const TCodePrintMargins&);
  void (*Set)(TCodePrintMargins&, double);
};

// The member pointers are template arguments rather than captured values, so both lambdas are
// captureless and convert to the plain function pointers TMarginField holds.
template <double (TCodePrintMargins::*Get)() const, void (TCodePrintMargins::*Set)(double)>
constexpr TMarginField MarginField(const char* name, const char* label) {
  return {name, label, [](const TCodePrintMargins& m) { return (m.*Get)(); },
          [](TCodePrintMargins& m, double value) { (m.*Set)(value); }};
}

using M = TCodePrintMargins;
// The order must match EdMargins: ReadMargins and ShowMargins index both arrays with the same i.
// Name becomes the line edit's object name, and Label becomes the row caption and the subject of
// the parse error message.
const TMarginField kMarginFields[TFrmPageSetup::kMarginCount] = {
    MarginField<&M::Left, &M::SetLeft>("EdLeft", "Links"),
    MarginField<&M::Right, &M::SetRight>("EdRight", "Rechts"),
    MarginField<&M::Top, &M::SetTop>("EdTop", "Oben"),
    MarginField<&M::Bottom, &M::SetBottom>("EdBottom", "Unten"),
    MarginField<&M::Gutter, &M::SetGutter>("EdGutter", "Gutter-Leiste"),
    MarginField<&M::Header, &M::SetHeader>("EdHeader", "Kopfzeile"),
    MarginField<&M::Footer, &M::SetFooter>("EdFooter", "Fußzeile"),
    MarginField<&M::HFInternalMargin, &M::SetHFInternalMargin>("EdHFInternalMargin", "Kopf/Fuß Intern"),
    MarginField<&M::LeftHFTextIndent, &M::SetLeftHFTextIndent>("EdLeftHFTextIndent",
                                                                "Kopf/Fuß Textabstand links"),
    MarginField<&M::RightHFTextIndent, &M::SetRightHFTextIndent>("EdRightHFTextIndent",
                                                                  "Kopf/Fuß Textabstand rechts"),
};

// Column index to alignment for StorePart: 0 left, 1 centre, 2 right. LoadPart maps back the other
// way, sending any alignment that is neither centre nor right to column 0.
const TAlignment kFieldAlignments[3] = {TAlignment::taLeftJustify, TAlignment::taCenter,
                                        TAlignment::taRightJustify};

// Creates a named child widget. The caption is applied only when T has setText, which the requires
// expression checks at compile time, and only when caption is non-null, so QWidget, QTabWidget and
// the like just ignore it.
template <typename T>
T* Named(QWidget* parent, const QString& name, const char* caption = nullptr) {
  T* control = new T(parent);
  control->setObjectName(name);
  if constexpr (requires { control->setText(QString()); })
    if (caption) control->setText(QString::fromUtf8(caption));
  return control;
}

// Every property is set explicitly, so FontOf later finds each one present. A size of 0 or less
// becomes 10 points.
QTextCharFormat FormatOf(const TPrintFont& font) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{QString::fromStdString(font.Font.Name)});
  f.setFontPointSize(font.Font.Size > 0 ? font.Font.Size : 10);
  f.setFontWeight(font.Font.Style & fsBold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(font.Font.Style & fsItalic);
  f.setFontUnderline(font.Font.Style & fsUnderline);
  f.setFontStrikeOut(font.Font.Style & fsStrikeOut);
  f.setForeground(ToQColor(font.Color));
  return f;
}

// Starts from fallback and overrides only the properties the format actually carries. The four
// style bits are rebuilt together, and only when a weight is present; because FormatOf always sets
// a weight, formats made here keep their italic, underline and strike-out. Example: a bold italic
// format yields fsBold | fsItalic, while a weight below Bold drops fsBold.
TPrintFont FontOf(const QTextCharFormat& f, const TPrintFont& fallback) {
  TPrintFont font = fallback;
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty()) font.Font.Name = families.front().toStdString();
  if (f.hasProperty(QTextFormat::FontPointSize)) font.Font.Size = qRound(f.fontPointSize());
  if (f.hasProperty(QTextFormat::FontWeight)) {
    font.Font.Style = (f.fontWeight() >= QFont::Bold ? fsBold : 0) | (f.fontItalic() ? fsItalic : 0) |
                      (f.fontUnderline() ? fsUnderline : 0) | (f.fontStrikeOut() ? fsStrikeOut : 0);
  }
  if (f.hasProperty(QTextFormat::ForegroundBrush)) font.Color = FromQColor(f.foreground().color());
  return font;
}

// The whole line in one font: its characters, and the line itself for
// when it is empty or the caret types into it.
void ApplyLineFont(QTextEdit& field, int line, const TPrintFont& font) {
  // Lines count from 0; a line number beyond the document does nothing.
  const QTextBlock block = field.document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  const QTextCharFormat format = FormatOf(font);
  QTextCursor cursor(block);
  // Selects from the block start to its end, so setCharFormat replaces every character's format
  // instead of merging into it.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.setCharFormat(format);
  cursor.setBlockCharFormat(format);
  // When the caret is on this line, text typed next continues in the new font instead of the old
  // current format.
  if (field.textCursor().blockNumber() == line) field.setCurrentCharFormat(format);
  // A line whose formats change where the layout does not expect it can
  // keep an empty layout and show nothing: lay it out anew.
  field.document()->markContentsDirty(block.position(), block.length());
}

// Sets the document default, the first line's format and the caret's format, so an empty field
// typed into afterwards both shows and stores the part's default font.
void SetDefaultFont(QTextEdit& field, const TPrintFont& font) {
  field.document()->setDefaultFont(ToQFont(font.Font));
  ApplyLineFont(field, 0, font);
  field.setCurrentCharFormat(FormatOf(font));
}

// A page with its margins, header and footer, for the margins tab.
QPixmap Illustration() {
  // A 96 by 128 transparent pixmap: the grey rectangle, offset by 2 pixels under the white page,
  // draws as a drop shadow.
  QPixmap pixmap(96, 128);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(QRect(2, 2, 90, 122), QColor(0x80, 0x80, 0x80));
  p.fillRect(QRect(0, 0, 90, 122), Qt::white);
  p.setPen(Qt::black);
  p.drawRect(QRect(0, 0, 89, 121));
  p.setPen(QColor(0x40, 0x40, 0xC0));
  p.drawLine(14, 14, 80, 14);   // under the header
  p.drawLine(14, 108, 80, 108);  // over the footer
  p.setPen(QPen(QColor(0xC0, 0x40, 0x40), 1, Qt::DashLine));
  p.drawLine(14, 2, 14, 119);  // left and right margins
  p.drawLine(80, 2, 80, 119);
  p.setPen(QColor(0x90, 0x90, 0x90));
  // Grey strokes stand for text lines, one every 6 pixels from y=22 to y=100, 14 in all. Lengths
  // vary through (y*37)%58: y=22 gives 814%58=2, and y=28 gives 1036%58=50.
  for (int y = 22; y < 102; y += 6) p.drawLine(18, y, 18 + (y * 37) % 58, y);
  return pixmap;
}

}  // namespace

// Normalises the text to ASCII digits with at most one '.', then parses it with from_chars, which
// ignores the locale. The locale's decimal point and any comma both become '.', so "12,5" gives
// 12.5 in any locale. Only digits and points pass the loop, so signs, exponents, inner spaces and
// letters all give nothing.
std::optional<double> ParseMarginNumber(const std::string& raw) {
  QString text = QString::fromStdString(raw).trimmed();
  const QString point = QLocale().decimalPoint();
  // Replaced only when the decimal point is a single character that is not already '.'.
  if (point.size() == 1 && point != QLatin1String(".")) text.replace(point, QLatin1String("."));
  text.replace(QLatin1Char(','), QLatin1Char('.'));
  int points = 0;
  int digits = 0;
  for (QChar c : text) {
    if (c == QLatin1Char('.'))
      ++points;
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      ++digits;
    else
      return std::nullopt;
  }
  // Rejects text with no digit (empty or ".") and text with two or more points, such as "1.2.3";
  // ".5" and "5." go on to from_chars.
  if (digits == 0 || points > 1) return std::nullopt;
  const std::string ascii = text.toStdString();
  double value = 0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  // The whole string must be consumed; any parse error, trailing text or non-finite value gives
  // nothing.
  if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Format 'g' with 15 significant digits gives the short form, e.g. 12.5 becomes "12.5". When that
// form would use an exponent, as 0.00001 does ("1e-05"), fixed notation with 15 decimals is used
// instead, and trailing zeros and a bare point are stripped, giving "0.00001".
std::string FormatMarginNumber(double value) {
  QString text = QString::number(value, 'g', 15);
  if (text.contains(QLatin1Char('e'))) {
    text = QString::number(value, 'f', 15);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  // Only the decimal point is localised and no group separators are added, so a non-negative
  // result reads back through ParseMarginNumber.
  text.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return text.toStdString();
}

// The controls are built first because the focus handler and UpdateToolBar use Header, Footer and
// ToolBar. Current_ then starts at the header's left field, so the toolbar actions have a target
// before any field is entered.
TFrmPageSetup::TFrmPageSetup(TDialogService& dialogs, TPrintDevice* device, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Dialogs_(dialogs),
      Device_(device) {
  setObjectName(QStringLiteral("FrmPageSetup"));
  setWindowTitle(QStringLiteral("Seite einrichten"));
  CreateControls();
  Current_ = Header.Fields[0];
  // Watches focus across the whole application. Entering any of the six header or footer fields
  // makes that field current and records its caret, and every focus change re-evaluates the
  // toolbar. The connection is kept in FocusWatch_ for the destructor.
  FocusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    for (TPartControls* part : {&Header, &Footer})
      for (QTextEdit* field : part->Fields)
        if (now == field) EnterField(field);
    UpdateToolBar();
  });
  UpdateToolBar();
}

// The focus leaves the fields while the dialog's widgets are torn down; by
// then this is no whole dialog to update.
TFrmPageSetup::~TFrmPageSetup() { disconnect(FocusWatch_); }

// Two tabs above an OK/Cancel row that a stretch pushes to the right. A tab switch re-evaluates
// the toolbar, because focus may have left the fields.
void TFrmPageSetup::CreateControls() {
  PageControl = Named<QTabWidget>(this, QStringLiteral("PageControl"));
  PageControl->addTab(CreateMarginsTab(), QStringLiteral("Ränder"));
  PageControl->addTab(CreateHeaderFooterTab(), QStringLiteral("Kopf- und Fußzeilen"));
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { UpdateToolBar(); });
  BtOk = Named<QPushButton>(this, QStringLiteral("BtOk"), "OK");
  // As the default button, OK is triggered by Enter in the margin line edits.
  BtOk->setDefault(true);
  BtCancel = Named<QPushButton>(this, QStringLiteral("BtCancel"), "Abbruch");
  // OK goes to the overridden accept, which stays open while the margins are invalid.
  connect(BtOk, &QPushButton::clicked, this, &TFrmPageSetup::accept);
  connect(BtCancel, &QPushButton::clicked, this, &TFrmPageSetup::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BtOk);
  buttons->addWidget(BtCancel);
  auto* root = new QVBoxLayout(this);
  root->addWidget(PageControl, 1);
  root->addLayout(buttons);
}

QWidget* TFrmPageSetup::CreateMarginsTab() {
  auto* tab = Named<QWidget>(PageControl, QStringLiteral("TabMargins"));
  auto* fields = new QFormLayout;
  CbUnits = Named<QComboBox>(tab, QStringLiteral("CbUnits"));
  // The combo index doubles as the TUnitSystem value: UnitChanged and ValidMargins cast the index
  // directly, and LoadFromPrint casts the unit back. The items must therefore stay in that enum's
  // order.
  CbUnits->addItems({QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("Zoll"),
                     QStringLiteral("Tausendstel Zoll")});
  fields->addRow(QStringLiteral("Einheit:"), CbUnits);
  for (int i = 0; i < kMarginCount; ++i) {
    EdMargins[i] = Named<QLineEdit>(tab, QLatin1String(kMarginFields[i].Name));
    fields->addRow(QString::fromUtf8(kMarginFields[i].Label) + QLatin1Char(':'), EdMargins[i]);
  }
  // Connected after addItems, so filling the list, which selects the first entry, does not call
  // UnitChanged.
  connect(CbUnits, &QComboBox::currentIndexChanged, this, &TFrmPageSetup::UnitChanged);
  auto* picture = Named<QLabel>(tab, QStringLiteral("ImgMargins"));
  picture->setPixmap(Illustration());
  picture->setAlignment(Qt::AlignCenter);
  CbHighlight = Named<QCheckBox>(tab, QStringLiteral("CbHighlight"), "Syntax drucken");
  CbColors = Named<QCheckBox>(tab, QStringLiteral("CbColors"), "Farben verwenden");
  CbWrap = Named<QCheckBox>(tab, QStringLiteral("CbWrap"), "Zeilen umbrechen");
  CbMirrorMargins = Named<QCheckBox>(tab, QStringLiteral("CbMirrorMargins"), "Ränder spiegeln");
  CbLineNumbers = Named<QCheckBox>(tab, QStringLiteral("CbLineNumbers"), "Zeilennummern");
  CbLineNumbersInMargin = Named<QCheckBox>(tab, QStringLiteral("CbLineNumbersInMargin"),
                                           "Zeilennummern innerhalb der Ränder drucken");
  auto* right = new QVBoxLayout;
  right->addWidget(picture);
  for (QCheckBox* box :
       {CbHighlight, CbColors, CbWrap, CbMirrorMargins, CbLineNumbers, CbLineNumbersInMargin})
    right->addWidget(box);
  right->addStretch(1);
  auto* layout = new QHBoxLayout(tab);
  layout->addLayout(fields, 1);
  layout->addSpacing(12);
  layout->addLayout(right);
  return tab;
}

QWidget* TFrmPageSetup::CreateHeaderFooterTab() {
  auto* tab = Named<QWidget>(PageControl, QStringLiteral("TabHeaderFooter"));
  ToolBar = Named<QToolBar>(tab, QStringLiteral("ToolBar"));
  ToolBar->setIconSize(QSize(16, 16));
  ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Each action shows its text. When the icon theme has the named icon, the icon replaces the
  // text; the macro actions pass no icon and always show text.
  auto add = [this](const char* name, const char* text, const char* hint, const char* icon) {
    QAction* action = ToolBar->addAction(QString::fromUtf8(text));
    action->setObjectName(QLatin1String(name));
    action->setToolTip(QString::fromUtf8(hint));
    action->setStatusTip(QString::fromUtf8(hint));
    if (icon && QIcon::hasThemeIcon(QLatin1String(icon))) {
      action->setIcon(QIcon::fromTheme(QLatin1String(icon)));
      action->setText(QString());
    }
    return action;
  };
  AcPageNum = add("AcPageNum", "#", "Seitennummern", nullptr);
  AcPageCount = add("AcPageCount", "##", "Seitenanzahl", nullptr);
  AcTime = add("AcTime", "Zeit", "Zeit", nullptr);
  AcDate = add("AcDate", "Datum", "Datum", nullptr);
  AcTitle = add("AcTitle", "Titel", "Titel / Dateiname", nullptr);
  ToolBar->addSeparator();
  AcFont = add("AcFont", "Schrift", "Schriftart", "preferences-desktop-font");
  ToolBar->addSeparator();
  AcBold = add("AcBold", "F", "Fett", "format-text-bold");
  AcItalic = add("AcItalic", "K", "Kursiv", "format-text-italic");
  AcUnderline = add("AcUnderline", "U", "Unterstrichen", "format-text-underline");
  const std::pair<QAction*, const char*> macros[] = {{AcPageNum, "$PAGENUM$"},
                                                     {AcPageCount, "$PAGECOUNT$"},
                                                     {AcTime, "$TIME$"},
                                                     {AcDate, "$DATE$"},
                                                     {AcTitle, "$TITLE$"}};
  // Each macro action inserts its placeholder at the caret of the current field. m copies a
  // pointer to a string literal, which outlives the lambda.
  for (const auto& [action, macro] : macros)
    connect(action, &QAction::triggered, this, [this, m = macro] { InsertMacro(m); });
  connect(AcFont, &QAction::triggered, this, &TFrmPageSetup::ChooseFont);
  connect(AcBold, &QAction::triggered, this, [this] { ToggleStyle(fsBold); });
  connect(AcItalic, &QAction::triggered, this, [this] { ToggleStyle(fsItalic); });
  connect(AcUnderline, &QAction::triggered, this, [this] { ToggleStyle(fsUnderline); });
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(ToolBar);
  // Both groups fill the Header and Footer members, which the focus watcher, LoadPart and
  // StorePart then use.
  layout->addWidget(CreatePartGroup("Kopfzeile", "Header", true, Header));
  layout->addWidget(CreatePartGroup("Fußzeile", "Footer", false, Footer));
  return tab;
}

// Builds one group: three text fields in row 1 under captions in row 0, the mirror box in row 2,
// and the frame options spanning all three columns in row 3. Object names come from the prefix,
// e.g. "REHeaderLeft" or "CbFooterBox".
QWidget* TFrmPageSetup::CreatePartGroup(const char* title, const char* prefix, bool header,
                                        TPartControls& part) {
  const QString p = QLatin1String(prefix);
  auto* group = Named<QGroupBox>(this, QStringLiteral("Gb") + p);
  group->setTitle(QString::fromUtf8(title));
  auto* grid = new QGridLayout(group);
  const char* captions[3] = {"Linker Teil", "Mittlerer Teil", "Rechter Teil"};
  const char* names[3] = {"Left", "Center", "Right"};
  const Qt::Alignment aligns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (int i = 0; i < 3; ++i) {
    QTextEdit* field = Named<QTextEdit>(group, QStringLiteral("RE") + p + QLatin1String(names[i]));
    // Plain text only, one line per item: a pasted line takes the line's font.
    field->setAcceptRichText(false);
    field->setLineWrapMode(QTextEdit::NoWrap);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    field->setTabChangesFocus(true);
    // The alignment goes into the document's default text option, so every line, including lines
    // added later, is aligned as its column prints.
    QTextOption option = field->document()->defaultTextOption();
    option.setAlignment(aligns[i]);
    field->document()->setDefaultTextOption(option);
    field->setFixedHeight(72);
    // The dialog filters each field's key presses so that Shift+Enter cannot put a line break
    // inside a block.
    field->installEventFilter(this);
    connect(field, &QTextEdit::cursorPositionChanged, this, [this, field] {
      // Only the current field records its caret, so cursor moves in the other fields, during
      // loading for instance, leave CaretLine_ and CaretColumn_ alone.
      if (field != Current_) return;
      const QTextCursor cursor = field->textCursor();
      CaretLine_ = cursor.blockNumber();
      CaretColumn_ = cursor.positionInBlock();
    });
    part.Fields[i] = field;
    grid->addWidget(new QLabel(QString::fromUtf8(captions[i]), group), 0, i);
    grid->addWidget(field, 1, i);
  }
  part.CbMirror = Named<QCheckBox>(group, QStringLiteral("Cb") + p + QStringLiteral("Mirror"),
                                   "Position spiegeln");
  grid->addWidget(part.CbMirror, 2, 0);
  auto* frame = Named<QGroupBox>(group, QStringLiteral("Gb") + p + QStringLiteral("Layout"));
  frame->setTitle(QStringLiteral("Layout"));
  part.CbLine = Named<QCheckBox>(frame, QStringLiteral("Cb") + p + QStringLiteral("Line"),
                                 header ? "Linie unterhalb" : "Linie oberhalb");
  part.CbBox = Named<QCheckBox>(frame, QStringLiteral("Cb") + p + QStringLiteral("Box"), "Kasten");
  part.CbShaded = Named<QCheckBox>(frame, QStringLiteral("Cb") + p + QStringLiteral("Shaded"), "Schatten");
  part.LineColor = new TColorSwatch(frame);
  part.LineColor->setObjectName(QStringLiteral("Pnl") + p + QStringLiteral("LineColor"));
  part.ShadedColor = new TColorSwatch(frame);
  part.ShadedColor->setObjectName(QStringLiteral("Pnl") + p + QStringLiteral("ShadedColor"));
  part.BtLineColor = Named<QPushButton>(frame, QStringLiteral("Bt") + p + QStringLiteral("LineColor"),
                                        "Linienfarbe");
  part.BtShadedColor = Named<QPushButton>(
      frame, QStringLiteral("Bt") + p + QStringLiteral("ShadedColor"), "Schattenfarbe");
  for (auto [button, swatch] : {std::pair{part.BtLineColor, part.LineColor},
                                std::pair{part.BtShadedColor, part.ShadedColor}})
    connect(button, &QPushButton::clicked, this, [this, s = swatch] {
      if (const std::optional<TColor> color = Dialogs_.ColorDialog(s->Color())) s->SetColor(*color);
    });
  auto* row = new QHBoxLayout(frame);
  for (QWidget* w : std::initializer_list<QWidget*>{part.CbLine, part.CbBox, part.CbShaded,
                                                    part.LineColor, part.BtLineColor,
                                                    part.ShadedColor, part.BtShadedColor})
    row->addWidget(w);
  row->addStretch(1);
  grid->addWidget(frame, 3, 0, 1, 3);
  return group;
}

bool TFrmPageSetup::eventFilter(QObject* watched, QEvent* event) {
  // A line break inside a line would print as a strange character: the
  // shifted Enter starts a new line as Enter does.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        (key->modifiers() & Qt::ShiftModifier))
      if (auto* field = qobject_cast<QTextEdit*>(watched)) {
        // insertBlock starts a new line at the caret as plain Enter does; returning true consumes
        // the event so the field never sees the shifted key.
        field->textCursor().insertBlock();
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

// Records the caret at once, so CaretLine and CaretColumn describe the newly entered field before
// its cursor moves at all.
void TFrmPageSetup::EnterField(QTextEdit* field) {
  Current_ = field;
  const QTextCursor cursor = field->textCursor();
  CaretLine_ = cursor.blockNumber();
  CaretColumn_ = cursor.positionInBlock();
}

// Every action is enabled only while focus sits in one of the six header or footer fields, and
// disabled while any other control, including one on the margins tab, has focus.
void TFrmPageSetup::UpdateToolBar() {
  bool inField = false;
  QWidget* focus = QApplication::focusWidget();
  for (TPartControls* part : {&Header, &Footer})
    for (QTextEdit* field : part->Fields) inField = inField || focus == field;
  for (QAction* action : ToolBar->actions()) action->setEnabled(inField);
}

void TFrmPageSetup::InsertMacro(const char* macro) {
  if (!Current_) return;
  // insertText replaces any selection; focus then returns to the field so typing continues there.
  Current_->textCursor().insertText(QString::fromLatin1(macro));
  Current_->setFocus(Qt::OtherFocusReason);
}

void TFrmPageSetup::ChangeCaretLine(const std::function<bool(TPrintFont&)>& change) {
  QTextEdit* field = Current_;
  if (!field) return;
  const int position = field->textCursor().position();
  const int line = field->textCursor().blockNumber();
  TPrintFont font = LineFont(*field, line);
  if (change(font)) ApplyLineFont(*field, line, font);
  QTextCursor cursor = field->textCursor();
  cursor.setPosition(position);
  field->setTextCursor(cursor);
  field->setCurrentCharFormat(FormatOf(LineFont(*field, line)));
  field->setFocus(Qt::OtherFocusReason);
}

void TFrmPageSetup::ToggleStyle(TFontStyles style) {
  ChangeCaretLine([style](TPrintFont& font) {
    // XOR flips only the given bit: bold on a bold line clears it, on any other line sets it. The
    // change is always applied.
    font.Font.Style ^= style;
    return true;
  });
}

void TFrmPageSetup::ChooseFont() {
  ChangeCaretLine([this](TPrintFont& font) {
    // The font dialog opens at the line's font. Cancelling returns false, so the line keeps its
    // font; only the face is replaced and the colour stays.
    const std::optional<TCanvasFont> chosen = Dialogs_.FontDialog(font.Font);
    if (!chosen) return false;
    font.Font = *chosen;
    return true;
  });
}

// A line takes the font of its first valid fragment, and an empty line that of its block char
// format, which ApplyLineFont also sets. Properties missing from either come from the document's
// default font, with the default TPrintFont colour.
TPrintFont TFrmPageSetup::LineFont(const QTextEdit& field, int line) {
  const QTextBlock block = field.document()->findBlockByNumber(line);
  TPrintFont fallback;
  fallback.Font = FromQFont(field.document()->defaultFont());
  if (!block.isValid()) return fallback;
  for (auto it = block.begin(); !it.atEnd(); ++it)
    if (it.fragment().isValid()) return FontOf(it.fragment().charFormat(), fallback);
  return FontOf(block.charFormat(), fallback);
}

void TFrmPageSetup::FocusField(QWidget* field) {
  // Switches to the tab that holds the field before focusing it, since a widget on a hidden tab
  // cannot take focus. A line edit also gets its text selected, ready to be typed over.
  for (int i = 0; i < PageControl->count(); ++i)
    if (PageControl->widget(i)->isAncestorOf(field)) PageControl->setCurrentIndex(i);
  field->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
}

void TFrmPageSetup::Refuse(const std::string& message, QWidget* field) {
  Dialogs_.MessageDlg(message, TMsgDlgType::mtError, mbOK);
  FocusField(field);
}

// The unit is set first, so each value is stored as written in that unit. Reading stops at the
// first field that fails to parse, after the fields before it were already written into margins.
bool TFrmPageSetup::ReadMargins(TCodePrintMargins& margins, TUnitSystem unit) {
  margins.SetUnitSystem(unit);
  for (int i = 0; i < kMarginCount; ++i) {
    const std::string text = EdMargins[i]->text().toStdString();
    const std::optional<double> value = ParseMarginNumber(text);
    if (!value) {
      Refuse("„" + text + "“ ist keine gültige Zahl für „" + kMarginFields[i].Label + "“.",
             EdMargins[i]);
      return false;
    }
    kMarginFields[i].Set(margins, *value);
  }
  return true;
}

// Shows each margin in whatever unit margins currently holds, through FormatMarginNumber.
void TFrmPageSetup::ShowMargins(const TCodePrintMargins& margins) {
  for (int i = 0; i < kMarginCount; ++i)
    EdMargins[i]->setText(QString::fromStdString(FormatMarginNumber(kMarginFields[i].Get(margins))));
}

void TFrmPageSetup::UnitChanged(int index) {
  // Set while the combo is changed from code, so the signal that setCurrentIndex emits does not
  // re-enter the read and convert step.
  if (ChangingUnit_) return;
  // The fields are read in the old unit Unit_. Only when they all parse does Margins_ switch to
  // the new unit and the numbers get shown again.
  if (!ReadMargins(Margins_, TUnitSystem(Unit_))) {
    // The numbers stay in the unit they were written in.
    ChangingUnit_ = true;
    CbUnits->setCurrentIndex(Unit_);
    ChangingUnit_ = false;
    return;
  }
  Unit_ = index;
  Margins_.SetUnitSystem(TUnitSystem(index));
  ShowMargins(Margins_);
}

void TFrmPageSetup::LoadPart(const THeaderFooter& source, TPartControls& part) {
  // Every field first gets the part's default font, so a column with no items still types in it.
  for (QTextEdit* field : part.Fields) SetDefaultFont(*field, source.DefaultFont());
  part.CbLine->setChecked(source.FrameTypes & ftLine);
  part.CbBox->setChecked(source.FrameTypes & ftBox);
  part.CbShaded->setChecked(source.FrameTypes & ftShaded);
  part.LineColor->SetColor(source.LineColor);
  part.ShadedColor->SetColor(source.ShadedColor);
  part.CbMirror->setChecked(source.MirrorPosition);
  // Items by line as printing orders them, each as the next line of its
  // column: the lines close ranks, as printing closes them.
  std::vector<int> order(std::size_t(source.ItemCount()));
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps items with equal line numbers in their stored order, and so in that order
  // within their column.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return source.Items(a).LineNumber < source.Items(b).LineNumber;
  });
  QStringList texts[3];
  std::vector<TPrintFont> fonts[3];
  for (const int i : order) {
    const THeaderFooterItem& item = source.Items(i);
    const int column = item.Alignment == TAlignment::taCenter         ? 1
                       : item.Alignment == TAlignment::taRightJustify ? 2
                                                                      : 0;
    texts[column].push_back(QString::fromStdString(item.Text));
    fonts[column].push_back(item.Font);
  }
  for (int column = 0; column < 3; ++column) {
    // An empty column keeps the single empty line left by clear, together with the default font.
    if (texts[column].isEmpty()) continue;
    QTextEdit& field = *part.Fields[column];
    field.setPlainText(texts[column].join(QLatin1Char('\n')));
    // Line k of the field gets the font of the k-th item placed in that column.
    for (std::size_t line = 0; line < fonts[column].size(); ++line)
      ApplyLineFont(field, int(line), fonts[column][line]);
  }
  // The caret goes to the start, so each field opens showing its first line.
  for (QTextEdit* field : part.Fields) field->moveCursor(QTextCursor::Start);
}

void TFrmPageSetup::LoadFromPrint(TCodePrint& print) {
  Print_ = &print;
  for (TPartControls* part : {&Header, &Footer})
    for (QTextEdit* field : part->Fields) field->clear();
  Margins_ = print.Margins;
  Unit_ = int(print.Margins.UnitSystem());
  // Guarded so that setting the print's unit does not run UnitChanged on the old field contents.
  ChangingUnit_ = true;
  CbUnits->setCurrentIndex(Unit_);
  ChangingUnit_ = false;
  ShowMargins(Margins_);
  CbMirrorMargins->setChecked(print.Margins.MirrorMargins);
  CbLineNumbers->setChecked(print.LineNumbers);
  CbLineNumbersInMargin->setChecked(print.LineNumbersInMargin);
  CbHighlight->setChecked(print.Highlight);
  CbColors->setChecked(print.Colors);
  CbWrap->setChecked(print.Wrap);
  HeaderDefault_ = print.Header.DefaultFont();
  FooterDefault_ = print.Footer.DefaultFont();
  LoadPart(print.Header, Header);
  LoadPart(print.Footer, Footer);
  // Resets the toolbar target to the header's left field, as the constructor does.
  Current_ = Header.Fields[0];
}

// Works on a copy of print.Margins, so a failed read or room check leaves the print untouched.
// With a device, RoomWith checks the margins and line-number options against its canvas and
// geometry; without one only the numbers themselves are checked.
std::optional<TCodePrintMargins> TFrmPageSetup::ValidMargins(const TCodePrint& print) {
  TCodePrintMargins margins = print.Margins;
  if (!ReadMargins(margins, TUnitSystem(CbUnits->currentIndex()))) return std::nullopt;
  margins.MirrorMargins = CbMirrorMargins->isChecked();
  if (Device_ && !print.RoomWith(margins, CbLineNumbers->isChecked(),
                                 CbLineNumbersInMargin->isChecked(), Device_->MeasureCanvas(),
                                 Device_->Geometry())) {
    Refuse("Die Ränder lassen keinen Platz für den Text.", EdMargins[0]);
    return std::nullopt;
  }
  return margins;
}

void TFrmPageSetup::StorePart(THeaderFooter& target, const TPartControls& part) const {
  TFrameTypes frames = 0;
  if (part.CbLine->isChecked()) frames |= ftLine;
  if (part.CbBox->isChecked()) frames |= ftBox;
  if (part.CbShaded->isChecked()) frames |= ftShaded;
  target.FrameTypes = frames;
  target.LineColor = part.LineColor->Color();
  target.ShadedColor = part.ShadedColor->Color();
  target.MirrorPosition = part.CbMirror->isChecked();
  target.ClearItems();
  for (int column = 0; column < 3; ++column) {
    const QTextEdit& field = *part.Fields[column];
    const QTextDocument& doc = *field.document();
    // A cleared field still holds one empty line: it has no items.
    if (doc.blockCount() == 1 && doc.firstBlock().text().isEmpty()) continue;
    for (QTextBlock block = doc.firstBlock(); block.isValid(); block = block.next()) {
      const TPrintFont font = LineFont(field, block.blockNumber());
      target.AddItem(block.text().toStdString(), &font, kFieldAlignments[column],
                     block.blockNumber() + 1);
    }
  }
}

bool TFrmPageSetup::StoreToPrint(TCodePrint& print) {
  // Margins are validated before anything is written, so a refusal leaves print unchanged; after
  // that every option and both parts are copied.
  const std::optional<TCodePrintMargins> margins = ValidMargins(print);
  if (!margins) return false;
  print.Margins = *margins;
  print.LineNumbers = CbLineNumbers->isChecked();
  print.LineNumbersInMargin = CbLineNumbersInMargin->isChecked();
  print.Highlight = CbHighlight->isChecked();
  print.Colors = CbColors->isChecked();
  print.Wrap = CbWrap->isChecked();
  StorePart(print.Header, Header);
  StorePart(print.Footer, Footer);
  return true;
}

void TFrmPageSetup::accept() {
  // Only validates, without storing anything; with no print loaded, OK closes at once.
  if (Print_ && !ValidMargins(*Print_)) return;
  QDialog::accept();
}

TModalResult TFrmPageSetup::ShowModal() {
  // Any result other than Accepted, closing the window included, counts as cancel.
  return exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
}

}  // namespace velmora
