// The Qt dialog service run for real: an open dialog that may create a file,
// the filters of the file dialogs, and the font dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <ostream>

#include "platform/qt/QtColor.h"
#include "platform/qt/QtDialogService.h"
#include "support/TempDir.h"

namespace velmora {

// Fonts in failure messages by name, size and style.
void PrintTo(const TCanvasFont& font, std::ostream* out) {
  *out << font.Name << " " << font.Size << " style " << font.Style;
}

namespace {

// Acts on the modal dialog on top once the event loop shows it.
void WhenShown(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

// Types a name into the file dialog, accepts it and answers the question
// about creating it.
std::optional<TFileDialogResult> OpenTyped(const TFileDialogOptions& options, const QString& name,
                                           const char* answer, bool* asked) {
  WhenShown([name, answer, asked](QWidget* top) {
    auto* dialog = qobject_cast<QFileDialog*>(top);
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
    WhenShown([answer, asked, dialog](QWidget* box) {
      auto* question = qobject_cast<QMessageBox*>(box);
      *asked = question != nullptr;
      if (!question) return;
      QPushButton* clicked = nullptr;
      for (QAbstractButton* button : question->buttons())
        if (button->text() == QString::fromUtf8(answer)) clicked = qobject_cast<QPushButton*>(button);
      ASSERT_NE(clicked, nullptr);
      const bool refused = question->buttonRole(clicked) == QMessageBox::NoRole;
      clicked->click();
      // Refused: the file dialog stays open until it is cancelled.
      if (refused) WhenShown([dialog](QWidget* top) { if (top == dialog) dialog->reject(); });
    });
    QMetaObject::invokeMethod(dialog, "accept");
  });
  TQtDialogService service;
  return service.OpenDialog(options);
}

TEST(QtDialogService, AnOpenDialogAsksBeforeTakingANewFile) {
  test::TTempDir dir;
  TFileDialogOptions options;
  options.Title = "Öffnen";
  options.InitialDir = dir.Path();
  options.MultiSelect = true;  // as the program's open command
  options.CreatePrompt = true;
  bool asked = false;
  auto result = OpenTyped(options, "neu.txt", "&Ja", &asked);
  EXPECT_TRUE(asked);
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(result->FileNames.size(), 1u);
  EXPECT_EQ(result->FileNames[0], dir.File("neu.txt"));

  asked = false;
  result = OpenTyped(options, "anders.txt", "&Nein", &asked);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(result.has_value());
}

TEST(QtDialogService, AnExistingFileOpensWithoutAQuestion) {
  test::TTempDir dir;
  dir.Write("da.txt", "x");
  TFileDialogOptions options;
  options.InitialDir = dir.Path();
  options.CreatePrompt = true;
  bool asked = false;
  auto result = OpenTyped(options, "da.txt", "&Ja", &asked);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->FileNames[0], dir.File("da.txt"));
  EXPECT_FALSE(asked);
}

// Both filters are offered, worded as the program words them, and "*.*"
// still shows files without an extension.
TEST(QtDialogService, TheFileDialogsOfferTheFiltersAsWorded) {
  test::TTempDir dir;
  dir.Write("README", "x");
  for (const bool save : {false, true}) {
    TFileDialogOptions options;
    options.InitialDir = dir.Path();
    options.Filter = "Alle Dateien (*.*)|*.*|Textdateien (*.txt)|*.txt";
    QStringList offered;
    WhenShown([&offered](QWidget* top) {
      auto* dialog = qobject_cast<QFileDialog*>(top);
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      ASSERT_NE(types, nullptr);
      for (int i = 0; i < types->count(); ++i) offered << types->itemText(i);
      dialog->selectFile(QStringLiteral("README"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    TQtDialogService service;
    const auto result = save ? service.SaveDialog(options) : service.OpenDialog(options);
    EXPECT_EQ(offered, (QStringList{"Alle Dateien (*.*)", "Textdateien (*.txt)"})) << save;
    ASSERT_TRUE(result.has_value()) << save;
    EXPECT_EQ(result->FileNames, std::vector<std::string>{dir.File("README")}) << save;
    EXPECT_EQ(result->FilterIndex, 1) << save;
  }
}

// The font dialog opens on the face the editor draws with, also when the
// stored family is not installed, and keeps what the user did not change.
TEST(QtDialogService, TheFontDialogShowsTheFaceTheEditorDrawsWith) {
  const TCanvasFont stored{"Courier New", 10, 0};
  const QString drawn = QFontInfo(ToQFont(stored)).family();
  QFont shown;
  WhenShown([&shown](QWidget* top) {
    auto* dialog = qobject_cast<QFontDialog*>(top);
    ASSERT_NE(dialog, nullptr);
    shown = dialog->currentFont();
    dialog->accept();
  });
  auto result = TQtDialogService().FontDialog(stored);
  EXPECT_EQ(shown.family(), drawn);
  EXPECT_FALSE(shown.italic());
  EXPECT_FALSE(shown.bold());
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, stored);
}

struct TFontChoice {
  const char* Name;
  std::function<QFont()> Choose;  // what the user picks in the dialog
  TCanvasFont Stored;
};

TEST(QtDialogService, TheFontDialogStoresWhatTheUserChose) {
  const TCanvasFont stored{"Courier New", 10, 0};
  const QString drawn = QFontInfo(ToQFont(stored)).family();
  const TFontChoice choices[] = {
      // DejaVu names its plain face "Book": the plain face it stays.
      {"another family", [] { return QFont(QStringLiteral("DejaVu Sans Mono"), 12); },
       {"DejaVu Sans Mono", 12, 0}},
      {"a bold face", [drawn] { return QFontDatabase::font(drawn, QStringLiteral("Bold"), 10); },
       {"Courier New", 10, fsBold}},
  };
  for (const TFontChoice& choice : choices) {
    WhenShown([&choice](QWidget* top) {
      auto* dialog = qobject_cast<QFontDialog*>(top);
      ASSERT_NE(dialog, nullptr);
      dialog->setCurrentFont(choice.Choose());
      dialog->accept();
    });
    auto result = TQtDialogService().FontDialog(stored);
    ASSERT_TRUE(result.has_value()) << choice.Name;
    EXPECT_EQ(*result, choice.Stored) << choice.Name;
  }
}

}  // namespace
}  // namespace velmora
