// The page setup dialog: loading and storing the engine, the unit list,
// bad numbers, and the header and footer toolbar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include "editor/CodeTextBuffer.h"
#include "platform/RecordingPrintJob.h"
#include "platform/ScriptedDialogService.h"
#include "print/CodePrint.h"
#include "print/qt/PageSetupF.h"

namespace velmora {
namespace {

// A snapshot of one header or footer item whose defaulted comparison covers all four fields, so
// whole item lists can be compared with one EXPECT_EQ.
struct TItem {
  std::string Text;
  TPrintFont Font;
  int Line;
  TAlignment Alignment;
  friend bool operator==(const TItem&, const TItem&) = default;
};

std::vector<TItem> ItemsOf(const THeaderFooter& part) {
  std::vector<TItem> items;
  for (int i = 0; i < part.ItemCount(); ++i) {
    const THeaderFooterItem& item = part.Items(i);
    items.push_back({item.Text, item.Font, item.LineNumber, item.Alignment});
  }
  return items;
}

// Found by gtest through argument-dependent lookup, so a failed comparison of items prints
// readable values.
void PrintTo(const TItem& item, std::ostream* os) {
  *os << item.Text << " (" << item.Font.Font.Name << " " << item.Font.Font.Size << " style "
      << item.Font.Font.Style << " colour " << item.Font.Color << ", line " << item.Line
      << ", alignment " << int(item.Alignment) << ")";
}

struct PageSetupFormTest : testing::Test {
  TScriptedDialogService dialogs;
  TRecordingPrintJob device;
  TCodeStringList lines;
  TCodePrint print;
  std::unique_ptr<TFrmPageSetup> form;

  void SetUp() override {
    // German locale: numbers are written with a decimal comma, as the number tests expect;
    // TearDown restores the C locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    lines.Add("text");
    print.SetLines(&lines);
    const TPrintFont arial{{"Arial", 10, 0}, clBlack};
    print.Header.SetDefaultFont(arial);
    print.Footer.SetDefaultFont(arial);
    TCodePrintMargins& m = print.Margins;
    m.SetLeft(20);
    m.SetRight(15);
    m.SetHeader(20);
    m.SetFooter(25);
    m.SetHFInternalMargin(4);
    m.SetLeftHFTextIndent(0);
    m.SetRightHFTextIndent(0);
    print.Header.AddItem("$TITLE$", nullptr, TAlignment::taLeftJustify, 1);
    print.Header.AddItem("$DATE$, $TIME$", nullptr, TAlignment::taRightJustify, 1);
    const TPrintFont bold{{"DejaVu Sans", 12, fsBold | fsItalic}, clNavy};
    print.Footer.AddItem("Gedruckt mit Velmora", &bold, TAlignment::taLeftJustify, 1);
    print.Footer.AddItem("Seite $PAGENUM$ von $PAGECOUNT$", nullptr, TAlignment::taRightJustify, 1);
    // An empty second line in the right footer column; the round trip must keep it too.
    print.Footer.AddItem("", nullptr, TAlignment::taRightJustify, 2);
    print.Footer.FrameTypes = ftBox | ftShaded;
    print.Footer.ShadedColor = clYellow;
    print.Header.MirrorPosition = true;
    // The form only reads the engine when a test calls LoadFromPrint.
    form = std::make_unique<TFrmPageSetup>(dialogs, &device);
  }
  void TearDown() override {
    // The form is destroyed before the check, so any dialog it raises while closing also counts
    // against the queued answers.
    form.reset();
    // Each test must queue exactly as many dialog answers as the form asks for.
    EXPECT_TRUE(dialogs.AllAnswersUsed());
    QLocale::setDefault(QLocale::c());
  }
  // Going by the error messages, index 0 is the left margin, 3 the bottom margin and 9 the right
  // header and footer text indent; index 7 shows the internal margin, set to 4.
  QLineEdit* Field(int index) { return form->EdMargins[index]; }
  // Puts the focus where a click would.
  void Focus(QWidget* widget) {
    // Showing and activating the form first lets setFocus really move the focus.
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
    // The grandparent of a field is taken as its tab page; when it is not one of the tabs, tab 1
    // is shown.
    form->PageControl->setCurrentIndex(form->PageControl->indexOf(widget->parentWidget()->parentWidget()) >= 0
                                           ? form->PageControl->indexOf(widget->parentWidget()->parentWidget())
                                           : 1);
    widget->setFocus(Qt::OtherFocusReason);
    // Delivers the focus events, so the toolbar actions update their enabled state before the test
    // checks them.
    QApplication::processEvents();
  }
};

TEST_F(PageSetupFormTest, LoadThenStoreLeavesTheEngineAsItWas) {
  const auto header = ItemsOf(print.Header);
  const auto footer = ItemsOf(print.Footer);
  const TCodePrintMargins margins = print.Margins;
  form->LoadFromPrint(print);
  EXPECT_EQ(Field(0)->text(), "20");
  // Every loaded line shows.
  for (const auto* part : {&form->Header, &form->Footer})
    for (QTextEdit* field : part->Fields)
      for (QTextBlock b = field->document()->firstBlock(); b.isValid(); b = b.next()) {
        // Laying out the block first makes lineCount valid; each loaded line must fit on one line
        // of its field, with no soft wrap.
        field->document()->documentLayout()->blockBoundingRect(b);
        EXPECT_EQ(b.layout()->lineCount(), 1) << field->objectName().toStdString();
      }
  EXPECT_EQ(Field(7)->text(), "4");
  ASSERT_TRUE(form->StoreToPrint(print));
  EXPECT_EQ(ItemsOf(print.Header), header);
  EXPECT_EQ(ItemsOf(print.Footer), footer);
  // Pointers to member getters, so one loop compares all ten margins.
  for (auto get : {&TCodePrintMargins::Left, &TCodePrintMargins::Right, &TCodePrintMargins::Top,
                   &TCodePrintMargins::Bottom, &TCodePrintMargins::Header, &TCodePrintMargins::Footer,
                   &TCodePrintMargins::Gutter, &TCodePrintMargins::HFInternalMargin,
                   &TCodePrintMargins::LeftHFTextIndent, &TCodePrintMargins::RightHFTextIndent})
    EXPECT_DOUBLE_EQ((print.Margins.*get)(), (margins.*get)());
  EXPECT_EQ(print.Footer.FrameTypes, ftBox | ftShaded);
  EXPECT_EQ(print.Footer.ShadedColor, clYellow);
  // The header's frame types were never set, so this checks that the default survives the round
  // trip.
  EXPECT_EQ(print.Header.FrameTypes, ftLine);
  EXPECT_TRUE(print.Header.MirrorPosition);
  EXPECT_TRUE(print.Wrap);
  EXPECT_FALSE(print.LineNumbers);
}

TEST_F(PageSetupFormTest, ItemsCloseRanksWithinTheirColumn) {
  print.Header.ClearItems();
  print.Header.AddItem("rechts", nullptr, TAlignment::taRightJustify, 2);
  print.Footer.ClearItems();
  form->LoadFromPrint(print);
  ASSERT_TRUE(form->StoreToPrint(print));
  ASSERT_EQ(print.Header.ItemCount(), 1);
  EXPECT_EQ(print.Header.Items(0).LineNumber, 1);
  EXPECT_EQ(print.Header.Items(0).Alignment, TAlignment::taRightJustify);
  // An empty field gives no items, not an empty one.
  EXPECT_EQ(print.Footer.ItemCount(), 0);
}

TEST_F(PageSetupFormTest, NumbersInTheLocale) {
  struct TCase {
    const char* Text;
    std::optional<double> Value;
  };
  // Accepted are a comma or a point as decimal separator, surrounding blanks and a leading comma;
  // rejected are group separators, empty text, negatives, exponents, infinity and a lone point.
  for (const TCase c : {TCase{"2,5", 2.5}, TCase{"2.5", 2.5}, TCase{" 10 ", 10.0}, TCase{",5", 0.5},
                        TCase{"0", 0.0}, TCase{"1.000,5", std::nullopt}, TCase{"", std::nullopt},
                        TCase{"abc", std::nullopt}, TCase{"-1", std::nullopt},
                        TCase{"1e3", std::nullopt}, TCase{"inf", std::nullopt},
                        TCase{".", std::nullopt}})
    EXPECT_EQ(ParseMarginNumber(c.Text), c.Value) << c.Text;
  // Output uses the locale's comma, no group separator for 1250 and no exponent for very small
  // values.
  EXPECT_EQ(FormatMarginNumber(2.5), "2,5");
  EXPECT_EQ(FormatMarginNumber(1250), "1250");
  EXPECT_EQ(FormatMarginNumber(0.00001), "0,00001");
}

TEST_F(PageSetupFormTest, UnitChangeConvertsTheFields) {
  print.Margins.SetUnitSystem(TUnitSystem::usCM);
  print.Margins.SetLeft(2.5);
  form->LoadFromPrint(print);
  EXPECT_EQ(Field(0)->text(), "2,5");
  // Changing the unit converts the field contents: 2.5 cm is 0.984… inches.
  form->CbUnits->setCurrentIndex(int(TUnitSystem::usInch));
  EXPECT_TRUE(Field(0)->text().startsWith("0,98")) << Field(0)->text().toStdString();
  ASSERT_TRUE(form->StoreToPrint(print));
  EXPECT_EQ(print.Margins.UnitSystem(), TUnitSystem::usInch);
  // Stored in inches, the left margin still equals 25 mm.
  EXPECT_NEAR(print.Margins.Left() * 25.4, 25.0, 1e-9);
  // A bad field keeps the unit its numbers are written in.
  Field(3)->setText("zwei");
  dialogs.QueueMessage(TModalResult::mrOk);
  form->CbUnits->setCurrentIndex(int(TUnitSystem::usMM));
  // The change is refused after the error message, and the list goes back to inches.
  EXPECT_EQ(form->CbUnits->currentIndex(), int(TUnitSystem::usInch));
  EXPECT_EQ(dialogs.Prompts().back().Text, "„zwei“ ist keine gültige Zahl für „Unten“.");
}

TEST_F(PageSetupFormTest, BadMarginsKeepTheDialogOpenAndChangeNothing) {
  struct TCase {
    int Field;
    const char* Text;
    std::string Message;
  };
  // 200 in the left field and 280 in field 2 are valid numbers, but they leave no room for the
  // text.
  const TCase cases[] = {
      {0, "abc", "„abc“ ist keine gültige Zahl für „Links“."},
      {0, "", "„“ ist keine gültige Zahl für „Links“."},
      {9, "-2", "„-2“ ist keine gültige Zahl für „Kopf/Fuß Textabstand rechts“."},
      {0, "200", "Die Ränder lassen keinen Platz für den Text."},
      {2, "280", "Die Ränder lassen keinen Platz für den Text."},
  };
  for (const TCase& c : cases) {
    form->LoadFromPrint(print);
    // Other edits in the dialog as well, to show that a refused accept stores none of them.
    form->CbLineNumbers->setChecked(true);
    form->Header.Fields[0]->setPlainText("neu");
    Field(c.Field)->setText(QString::fromUtf8(c.Text));
    dialogs.QueueMessage(TModalResult::mrOk);
    // The result is reset first, so it stays 0 only if accept refuses to close the dialog.
    form->setResult(0);
    form->accept();
    EXPECT_EQ(form->result(), 0) << c.Text;
    EXPECT_EQ(dialogs.Prompts().back().Text, c.Message);
    EXPECT_EQ(dialogs.Prompts().back().Type, TMsgDlgType::mtError);
    // The dialog switches back to the margins tab, where the bad field is.
    EXPECT_EQ(form->PageControl->currentIndex(), 0);
    // StoreToPrint checks the fields again and shows the message again, so a second answer is
    // queued.
    dialogs.QueueMessage(TModalResult::mrOk);
    EXPECT_FALSE(form->StoreToPrint(print));
    // The engine keeps its loaded values: left margin 20, no line numbers, first header item
    // unchanged.
    EXPECT_EQ(print.Margins.Left(), 20);
    EXPECT_FALSE(print.LineNumbers);
    EXPECT_EQ(print.Header.Items(0).Text, "$TITLE$");
  }
}

TEST_F(PageSetupFormTest, ToolbarWorksOnTheCaretLineOfTheFieldWithFocus) {
  form->LoadFromPrint(print);
  QTextEdit* right = form->Footer.Fields[2];
  // With the focus in a margin field there is no text line to format, so the bold action is
  // disabled.
  Focus(form->EdMargins[0]);
  EXPECT_FALSE(form->AcBold->isEnabled());
  Focus(right);
  ASSERT_EQ(QApplication::focusWidget(), right);
  EXPECT_TRUE(form->AcBold->isEnabled());
  EXPECT_EQ(form->CurrentField(), right);
  // The caret in line 1 after "Seite ".
  QTextCursor cursor = right->textCursor();
  // Position 6 is just after "Seite " on the field's first line; the page-count placeholder is
  // inserted there.
  cursor.setPosition(6);
  right->setTextCursor(cursor);
  form->AcPageCount->trigger();
  EXPECT_EQ(right->toPlainText().toStdString(), "Seite $PAGECOUNT$$PAGENUM$ von $PAGECOUNT$\n");
  const int caret = right->textCursor().position();
  form->AcBold->trigger();
  EXPECT_EQ(TFrmPageSetup::LineFont(*right, 0).Font.Style, fsBold);
  // Lays out the block so lineCount reflects the bold font.
  right->document()->documentLayout()->blockBoundingRect(right->document()->firstBlock());
  EXPECT_EQ(right->document()->firstBlock().layout()->lineCount(), 1);  // still shows
  EXPECT_EQ(TFrmPageSetup::LineFont(*right, 1).Font.Style, 0);
  EXPECT_EQ(right->textCursor().position(), caret);
  EXPECT_FALSE(right->textCursor().hasSelection());
  form->AcBold->trigger();
  EXPECT_EQ(TFrmPageSetup::LineFont(*right, 0).Font.Style, 0);
  // The font dialog's answer replaces the font of the caret line, including the bold just toggled
  // off.
  dialogs.QueueFont(TCanvasFont{"Liberation Mono", 14, fsItalic});
  form->AcFont->trigger();
  EXPECT_EQ(dialogs.Prompts().back().Kind, TScriptedDialogService::TKind::Font);
  // A cancelled font dialog leaves the previous font in place.
  dialogs.QueueFont(std::nullopt);  // cancelled: stays
  form->AcFont->trigger();
  dialogs.QueueColor(clRed);
  form->Footer.BtLineColor->click();
  ASSERT_TRUE(form->StoreToPrint(print));
  // Three footer items: the left one and both lines of the right column; index 1 is the right
  // column's first line.
  ASSERT_EQ(print.Footer.ItemCount(), 3);
  const THeaderFooterItem& item = print.Footer.Items(1);
  EXPECT_EQ(item.Text, "Seite $PAGECOUNT$$PAGENUM$ von $PAGECOUNT$");
  EXPECT_EQ(item.Font.Font, (TCanvasFont{"Liberation Mono", 14, fsItalic}));
  EXPECT_EQ(item.Alignment, TAlignment::taRightJustify);
  EXPECT_EQ(print.Footer.LineColor, clRed);
}

}  // namespace
}  // namespace velmora
