// Qt's own dialogs and standard buttons speak German once the catalogue is
// installed, whatever the locale says.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "platform/qt/QtTranslations.h"

namespace velmora {
namespace {

TEST(QtTranslations, QtsDialogsAndButtonsSpeakGermanUnderAnEnglishLocale) {
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  std::unique_ptr<QTranslator> translator(InstallQtGermanTranslations(*qApp));
  ASSERT_NE(translator, nullptr) << "qtbase_de.qm missing in " << QtTranslationsFolder().toStdString();

  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Ja");
  EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Nein");

  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
  ASSERT_NE(lookIn, nullptr);
  EXPECT_EQ(lookIn->text(), "Suchen in:");
  auto* fileName = dialog.findChild<QLabel*>("fileNameLabel");
  ASSERT_NE(fileName, nullptr);
  EXPECT_EQ(fileName->text(), "Datei&name:");

  translator.reset();  // taken out again: the other tests see Qt as it comes
  EXPECT_EQ(QMessageBox().addButton(QMessageBox::Cancel)->text(), "Cancel");
  QLocale::setDefault(previous);
}

}  // namespace
}  // namespace velmora
