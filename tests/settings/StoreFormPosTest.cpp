// The main window's position, size and state through the store.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "settings/SettingsTestSupport.h"
#include "settings/qt/VStoreFormPos.h"

namespace velmora {
namespace {

using test::TMemoryPlacement;

TEST(StoreFormPosTest, FindsItsFormUpTheOwnersAndNamesValuesAfterIt) {
  QWidget form;
  form.setObjectName("FrmMain");
  QWidget child(&form);
  QObject holder(&child);
  // The form is found by walking up the parents, from holder through child to form. The key prefix
  // is the form's object name plus a dot.
  TVStoreFormPos pos(&holder);
  EXPECT_EQ(pos.Form(), &form);
  EXPECT_EQ(pos.FormKeyName, "FrmMain.");

  QObject loose;
  TVStoreFormPos none(&loose);
  EXPECT_EQ(none.Form(), nullptr);
  // Without a form, the prefix falls back to "Form.".
  EXPECT_EQ(none.FormKeyName, "Form.");
}

TEST(StoreFormPosTest, WithoutAFormNothingIsReadOrWritten) {
  QObject loose;
  TVStoreFormPos pos(&loose);
  TMemoryPlacement store;
  store.Values["Form.NormPos.Left"] = 5;
  pos.SaveTo(store);
  pos.LoadFrom(store);
  EXPECT_TRUE(store.Written.empty());
  // Without a form, nothing is even read, although a matching value is stored.
  EXPECT_TRUE(store.Read.empty());
}

TEST(StoreFormPosTest, SavesThePlacementValuesInTheirOrder) {
  QWidget form;
  form.setGeometry(100, 120, 640, 480);
  TVStoreFormPos pos(&form);
  pos.FormKeyName = "MainForm";
  TMemoryPlacement store;
  pos.SaveTo(store);
  // Twelve values, always written in this order.
  EXPECT_EQ(store.Written,
            (std::vector<std::string>{"MainFormFlags", "MainFormLength", "MainFormMaxPos.X", "MainFormMaxPos.Y",
                                      "MainFormMinPos.X", "MainFormMinPos.Y", "MainFormNormPos.Left",
                                      "MainFormNormPos.Top", "MainFormNormPos.Right", "MainFormNormPos.Bottom",
                                      "MainFormVisible", "MainFormShowCmd"}));
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MainFormNormPos.Left"]), 100);
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MainFormNormPos.Top"]), 120);
  // Right and bottom are stored as edges, not sizes: 100 + 640 = 740 and 120 + 480 = 600.
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MainFormNormPos.Right"]), 740);
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MainFormNormPos.Bottom"]), 600);
  EXPECT_EQ(std::get<std::int32_t>(store.Values["MainFormShowCmd"]), 1);
  // The form was never shown, so it is stored as not visible, with ShowCmd 1 for its normal state.
  EXPECT_FALSE(std::get<bool>(store.Values["MainFormVisible"]));
}

class StoreFormPosFileTest : public test::TSettingsHomeTest {};

TEST_F(StoreFormPosFileTest, AWindowComesBackWhereItWasThroughTheFile) {
  TVRegistryPlacement store;
  ConfigureMainStore(store);
  {
    QWidget form;
    form.setGeometry(30, 40, 300, 200);
    form.setWindowState(Qt::WindowMaximized);
    TVStoreFormPos pos(&form);
    pos.FormKeyName = "MainForm";
    // The registry placement commits its values without an explicit close, so the file can be read
    // right after SaveTo.
    pos.SaveTo(store);
  }
  // The left edge 30 is stored as dword 0000001e, and the maximized form as ShowCmd 3.
  EXPECT_NE(ReadUserHive().find("\"MainFormNormPos.Left\"=dword:0000001e\n"), std::string::npos);
  EXPECT_NE(ReadUserHive().find("\"MainFormShowCmd\"=dword:00000003\n"), std::string::npos);

  QWidget form;
  form.setGeometry(0, 0, 100, 100);
  TVStoreFormPos pos(&form);
  pos.FormKeyName = "MainForm";
  pos.LoadFrom(store);
  // The normal rectangle comes back even though the window comes back maximized.
  EXPECT_EQ(form.normalGeometry(), QRect(30, 40, 300, 200));
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

TEST(StoreFormPosTest, MissingValuesKeepTheWindowAndALostRectangleComesOnScreen) {
  QWidget form;
  form.setGeometry(10, 20, 200, 100);
  TVStoreFormPos pos(&form);
  pos.FormKeyName = "MainForm";
  TMemoryPlacement store;
  store.Values["MainFormNormPos.Left"] = 50;  // only the left edge: the width follows from the old right
  pos.LoadFrom(store);
  // The old right edge is 10 + 200 = 210. With the new left edge at 50 the width becomes 210 - 50
  // = 160, while top and height keep their old values.
  EXPECT_EQ(form.geometry(), QRect(50, 20, 160, 100));
  EXPECT_FALSE(form.windowState() & Qt::WindowMaximized);

  // Minimized from maximized: back maximized rather than hidden in the task bar.
  store.Values["MainFormShowCmd"] = 2;
  // ShowCmd 2 together with Flags 2 is what the test treats as minimized from maximized.
  store.Values["MainFormFlags"] = 2;
  pos.LoadFrom(store);
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);

  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  store.Values = {{"MainFormNormPos.Left", 100000}, {"MainFormNormPos.Top", 100000},
                  {"MainFormNormPos.Right", 100300}, {"MainFormNormPos.Bottom", 100200}};
  pos.LoadFrom(store);
  // A rectangle far off every screen is moved to the top left of the primary screen's available
  // area, keeping its 300 by 200 size.
  EXPECT_EQ(form.normalGeometry(), QRect(screen->availableGeometry().topLeft(), QSize(300, 200)));
}

}  // namespace
}  // namespace velmora
