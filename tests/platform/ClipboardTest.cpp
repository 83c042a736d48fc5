// The clipboard service: the in-process clipboard, the process-wide
// instance, and the system clipboard through Qt with its code-page and MIME
// conversions.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string>

#include "platform/Clipboard.h"
#include "platform/qt/QtClipboard.h"

namespace velmora {
namespace {

// Each SetText replaces the whole content, formats included. The format bytes carry an embedded
// NUL, built with an explicit length so they are not cut at it. With FailWrites set, SetText
// returns false and the earlier text stays.
TEST(MemoryClipboard, SettingReplacesTextAndFormatsTogether) {
  TMemoryClipboard clip;
  EXPECT_FALSE(clip.HasText());
  EXPECT_EQ(clip.GetText(), std::nullopt);
  ASSERT_TRUE(clip.SetText("one", {{"Private", std::string("\x01x\0", 3)}}));
  EXPECT_TRUE(clip.HasFormat("Private"));
  EXPECT_EQ(clip.GetFormat("Private"), std::string("\x01x\0", 3));
  ASSERT_TRUE(clip.SetText("two"));
  EXPECT_EQ(clip.GetText(), "two");
  EXPECT_FALSE(clip.HasFormat("Private")) << "another program's text replaces everything";
  clip.FailWrites = true;
  EXPECT_FALSE(clip.SetText("three"));
  EXPECT_EQ(clip.GetText(), "two");
}

// SetClipboard redirects the process-wide Clipboard() to the given object. Passing nullptr
// switches back to a built-in clipboard, which must differ from the object just unset.
TEST(ProcessClipboard, IsSettableAndFallsBackToTheBuiltInOne) {
  TMemoryClipboard mine;
  SetClipboard(&mine);
  Clipboard().SetText("x");
  EXPECT_EQ(mine.GetText(), "x");
  SetClipboard(nullptr);
  EXPECT_NE(&Clipboard(), &mine);
}

TEST(ClipboardMimeType, DerivesFromTheFormatName) {
  // The expected name is lowercased, each run of spaces or dashes becomes one dash, edge
  // separators are dropped, and application/x- is prefixed: "  Odd--Name 2 " gives odd-name-2.
  EXPECT_EQ(ClipboardMimeType("Velmora Control Block Type"), "application/x-velmora-control-block-type");
  EXPECT_EQ(ClipboardMimeType("  Odd--Name 2 "), "application/x-odd-name-2");
}

// The system clipboard needs a GUI application; the offscreen platform keeps
// it inside the process.
class TQtClipboardTest : public testing::Test {
 protected:
  // Runs once before the suite and reuses an application another suite already created. It sets
  // QT_QPA_PLATFORM to offscreen only when the variable is empty, so a platform chosen in the
  // environment is kept.
  static void SetUpTestSuite() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because QGuiApplication needs them valid for its whole lifetime.
    static int argc = 1;
    static char name[] = "velmora_platform_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);  // lives until the process ends
  }
  TQtClipboard Clip;
};

TEST_F(TQtClipboardTest, PlainTextGoesOutAsUnicodeWithLineFeeds) {
  // CRLF goes out as LF, and non-ASCII text round-trips through the system clipboard's Unicode
  // text as UTF-8.
  ASSERT_TRUE(Clip.SetText("grüß\r\nx€"));
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  EXPECT_EQ(data->text(), QString::fromUtf8("grüß\nx€"));
  EXPECT_TRUE(Clip.HasText());
  EXPECT_EQ(Clip.GetText(), "grüß\nx€");
}

TEST_F(TQtClipboardTest, PrivateFormatsKeepTheirBytes) {
  // The literal is split after \x02 so that "ab" is not read as further hex digits of the escape;
  // the length of 7 keeps the trailing NUL.
  const std::string block("\x02" "ab\r\ncd\0", 7);
  ASSERT_TRUE(Clip.SetText("ab\r\ncd", {{"Velmora Control Block Type", block}}));
  EXPECT_TRUE(Clip.HasFormat("Velmora Control Block Type"));
  EXPECT_EQ(Clip.GetFormat("Velmora Control Block Type"), block);
  // The private format reaches the system clipboard under the MIME type ClipboardMimeType derives
  // from its name.
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("application/x-velmora-control-block-type"));
}

TEST_F(TQtClipboardTest, TextFromAnotherProgramHasNoPrivateFormat) {
  // Writing through QClipboard directly stands for another program, which offers plain text only.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("caf\u00e9 \u4e2d"));
  EXPECT_FALSE(Clip.HasFormat("Velmora Control Block Type"));
  EXPECT_EQ(Clip.GetText(), "caf\u00e9 \u4e2d") << "the editor, not the clipboard, encodes text";
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Clip.HasText());
  EXPECT_EQ(Clip.GetText(), std::nullopt);
}

// What the clipboard offers is learnt once per change, and a change made
// by another program is told to the listener and seen at the next look.
TEST_F(TQtClipboardTest, AChangeOfTheContentIsToldAndSeen) {
  int told = 0;
  // EXPECT_GE rather than EXPECT_EQ, since one write may notify more than once.
  SetClipboardChangeListener([&told] { ++told; });
  QGuiApplication::clipboard()->setText(QStringLiteral("eins"));
  EXPECT_GE(told, 1);
  EXPECT_TRUE(Clip.HasText());
  EXPECT_FALSE(Clip.HasFormat("Velmora Control Block Type"));
  told = 0;
  ASSERT_TRUE(Clip.SetText("zwei", {{"Velmora Control Block Type", std::string("\0zwei", 5)}}));
  EXPECT_GE(told, 1);
  EXPECT_TRUE(Clip.HasFormat("Velmora Control Block Type"));
  QGuiApplication::clipboard()->clear();
  EXPECT_FALSE(Clip.HasText());
  EXPECT_FALSE(Clip.HasFormat("Velmora Control Block Type"));
  // Clearing the listener stops the lambda, which refers to the local told, from being called
  // after the test returns.
  SetClipboardChangeListener(nullptr);
}

}  // namespace
}  // namespace velmora
