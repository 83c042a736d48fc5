// The editor window under real Qt key, text-input, mouse, wheel and resize events.
#include "editor/qt/CodeEditorWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <string>
#include <utility>
#include <vector>

#include "editor/qt/CodeScrollHint.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "platform/StringList.h"

namespace velmora {
namespace {

constexpr quint32 kScanCodeOf3 = 12;  // xkb keycode of the "3" key
// Held together with a digit key, these modifiers set a bookmark, and Ctrl alone jumps to one.
const Qt::KeyboardModifiers kShiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;

// Each test gets a shown 400 x 300 editor window plus a log of every command it processed, with
// the character that came with it and any input-method string.
class CodeEditorWidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    Widget.resize(400, 300);
    Widget.show();
    // The hook runs for each processed command. For ecImeStr the data points to the std::string
    // that was entered, which is copied here.
    Editor().Dispatcher().OnCommandProcessed = [this](TCustomCodeEditor*, TEditorCommand& command,
                                                      char& ch, void* data) {
      Commands.emplace_back(command, ch);
      if (command == ecImeStr && data) ImeTexts.push_back(*static_cast<std::string*>(data));
    };
  }

  TCodeMemo& Editor() { return Widget.Editor(); }

  // Scroll bars appearing or vanishing resize the client area after the
  // event loop has run once.
  void SetText(std::string_view text) {
    Editor().Lines().SetText(text);
    QApplication::processEvents();
  }

  // Sends a press and then a release to the widget itself, with no native modifiers, and passes
  // the scan code and keysym on unchanged.
  void Key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {},
           quint32 scanCode = 0, quint32 keysym = 0) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, scanCode, keysym, 0, text);
    QApplication::sendEvent(&Widget, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, mods, scanCode, keysym, 0, text);
    QApplication::sendEvent(&Widget, &release);
  }

  // Mouse events go to the viewport, where the text is drawn, with the global position computed
  // from the viewport.
  void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent event(type, pos, Widget.viewport()->mapToGlobal(pos), button, buttons, mods);
    QApplication::sendEvent(Widget.viewport(), &event);
  }

  void Click(QPoint pos, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, mods);
    Mouse(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton, mods);
  }

  // The delta is vertical in Qt's eighths of a degree, where 120 is one notch and a negative value
  // scrolls down.
  void Wheel(int delta) {
    const QPoint pos(Widget.viewport()->width() / 2, 10);
    QWheelEvent event(pos, Widget.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Widget.viewport(), &event);
  }

  // Middle of the cell's left edge: the nearest character boundary is the column's own.
  QPoint PixelOf(TCodePoint p) {
    const TPoint px = Editor().PosToPixels(p);
    return QPoint(px.X + 1, px.Y + Editor().LineHeight() / 2);
  }

  bool Dispatched(TEditorCommand command) const {
    for (const auto& [c, ch] : Commands)
      if (c == command) return true;
    return false;
  }

  // Only ecChar commands count as typed characters.
  std::vector<char> TypedChars() const {
    std::vector<char> chars;
    for (const auto& [c, ch] : Commands)
      if (c == ecChar) chars.push_back(ch);
    return chars;
  }

  // Every line ends with "\r\n", including the last.
  static std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
  }

  TCodeEditorWidget Widget;
  std::vector<std::pair<TEditorCommand, char>> Commands;
  std::vector<std::string> ImeTexts;
};

TEST_F(CodeEditorWidgetTest, MovementKeysMoveTheCaret) {
  SetText("abc\ndefgh\nx");
  struct TStep {
    int QtKey;
    Qt::KeyboardModifiers Mods;
    TCodePoint Caret;
  };
  // "defgh" is five characters long, so End puts the caret at column 6, and Ctrl+End goes after
  // the "x" of the last line.
  const TStep steps[] = {
      {Qt::Key_Right, Qt::NoModifier, {2, 1}},
      {Qt::Key_Down, Qt::NoModifier, {2, 2}},
      {Qt::Key_End, Qt::NoModifier, {6, 2}},
      {Qt::Key_Home, Qt::NoModifier, {1, 2}},
      {Qt::Key_End, Qt::ControlModifier, {2, 3}},
      {Qt::Key_Home, Qt::ControlModifier, {1, 1}},
  };
  for (const TStep& step : steps) {
    Key(step.QtKey, step.Mods);
    EXPECT_EQ(Editor().CaretPos(), step.Caret) << "after key " << std::hex << step.QtKey;
  }
  EXPECT_TRUE(TypedChars().empty());
}

TEST_F(CodeEditorWidgetTest, ShiftCtrlDigitNamesTheDigitKeyOnEveryLayout) {
  SetText("one\ntwo\nthree");
  struct TLayout {
    const char* Name;
    int ShiftedQtKey;
    QString ShiftedText;
  };
  const TLayout layouts[] = {
      {"US", Qt::Key_NumberSign, "#"},
      {"German", Qt::Key_section, QString::fromUtf8("§")},
  };
  for (const TLayout& layout : layouts) {
    SCOPED_TRACE(layout.Name);
    Commands.clear();
    TVirtualKey seenKey = 0;
    TShiftState seenShift = 0;
    // The handler is replaced on each pass, so seenKey and seenShift hold values from the current
    // layout only.
    Editor().Dispatcher().KbdHandler.OnKeyDown = [&](TCustomCodeEditor*, TVirtualKey& key,
                                                     TShiftState shift) {
      seenKey = key;
      seenShift = shift;
    };
    Editor().SetCaretPos({2, 2});
    Key(layout.ShiftedQtKey, kShiftCtrl, layout.ShiftedText, kScanCodeOf3);
    EXPECT_EQ(seenKey, TVirtualKey('3'));
    EXPECT_EQ(seenShift, ssShift | ssCtrl);
    EXPECT_TRUE(Dispatched(ecSetMarker3));
    EXPECT_TRUE(TypedChars().empty()) << "the shifted character must not be typed";
    ASSERT_NE(Editor().Bookmark(3), nullptr);

    Editor().SetCaretPos({1, 1});
    Key(Qt::Key_3, Qt::ControlModifier, "3", kScanCodeOf3);
    EXPECT_EQ(seenKey, TVirtualKey('3'));
    EXPECT_EQ(seenShift, ssCtrl);
    EXPECT_TRUE(Dispatched(ecGotoMarker3));
    EXPECT_EQ(Editor().CaretLine(), 2);

    Editor().SetCaretPos({2, 2});
    Key(layout.ShiftedQtKey, kShiftCtrl, layout.ShiftedText, kScanCodeOf3);  // toggles it off
    EXPECT_EQ(Editor().Bookmark(3), nullptr);
  }
}

TEST_F(CodeEditorWidgetTest, CtrlDigitWithoutNativeDataStillJumps) {
  SetText("one\ntwo");
  Editor().SetCaretPos({1, 2});
  Key(Qt::Key_NumberSign, kShiftCtrl, "#", kScanCodeOf3);
  Editor().SetCaretPos({1, 1});
  Key(Qt::Key_3, Qt::ControlModifier, "3");
  EXPECT_EQ(Editor().CaretLine(), 2);
}

TEST_F(CodeEditorWidgetTest, TypedTextIsEncodedThroughTheCodePage) {
  struct TCase {
    int QtKey;
    const char* Utf8;
    std::string Bytes;
  };
  // The expected bytes are those of the Windows-1252 code page, and a character it lacks becomes
  // "?".
  const TCase cases[] = {
      {Qt::Key_A, "a", "a"},
      {Qt::Key_Adiaeresis, "ä", "\xE4"},
      {0x20AC, "€", "\x80"},
      {0x014B, "ŋ", "?"},  // not in Windows-1252
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Utf8);
    SetText("");
    Commands.clear();
    Key(c.QtKey, Qt::NoModifier, QString::fromUtf8(c.Utf8));
    EXPECT_EQ(TypedChars(), std::vector<char>(c.Bytes.begin(), c.Bytes.end()));
    EXPECT_EQ(Editor().Lines()[0], c.Bytes);
  }
}

// A typed character or an input-method result the code page lacks: with
// the owner's yes the document becomes UTF-8 and the character goes in whole.
TEST_F(CodeEditorWidgetTest, TypingWhatTheCodePageLacksMayMakeTheDocumentUtf8) {
  // The handler answers yes, so the line is converted: the existing 0xE4 is re-encoded as two
  // UTF-8 bytes, and the new character follows in UTF-8. The input-method result is offered to the
  // handler once, as a whole string.
  std::vector<std::string> asked;
  Editor().OnUnencodableInput = [&](TCustomCodeEditor&, const std::string& chars) {
    asked.push_back(chars);
    return true;
  };
  Editor().Lines().SetEncoding(TTextEncoding::CodePage());
  SetText("\xE4");
  Editor().SetCaretPos({2, 1});
  Key(0x014B, Qt::NoModifier, QString::fromUtf8("ŋ"));
  EXPECT_EQ(Editor().Lines()[0], "\xC3\xA4\xC5\x8B");
  EXPECT_TRUE(Editor().Lines().Encoding().IsUtf8());
  Editor().Lines().SetEncoding(TTextEncoding::CodePage());
  SetText("");
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8("日本"));
  QApplication::sendEvent(&Widget, &event);
  EXPECT_EQ(Editor().Lines()[0], "\xE6\x97\xA5\xE6\x9C\xAC");
  EXPECT_EQ(asked, (std::vector<std::string>{"ŋ", "日本"}));
  Editor().OnUnencodableInput = nullptr;
}

TEST_F(CodeEditorWidgetTest, ControlAndMenuKeysTypeNothing) {
  SetText("abc");
  // None of these three keys may insert text or move the caret from column 1.
  Key(Qt::Key_Q, Qt::ControlModifier, QString(QChar(0x11)));  // unbound, gives a control character
  Key(Qt::Key_A, Qt::AltModifier, "a");                        // menu accelerator
  Key(Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1B)));
  EXPECT_EQ(Editor().Lines()[0], "abc");
  // Control characters reach the owner's key-press handler; nothing printable is typed.
  for (char ch : TypedChars()) EXPECT_LT(static_cast<unsigned char>(ch), 32);
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{1, 1}));
}

// Keys with Ctrl or Alt that no command uses: the character on the key is
// no text then. AltGr (Ctrl and Alt together) still types.
TEST_F(CodeEditorWidgetTest, UnboundKeysWithCtrlOrAltTypeNothing) {
  struct TCase {
    const char* Name;
    int QtKey;
    Qt::KeyboardModifiers Mods;
    const char* Text;
    quint32 ScanCode;
    const char* Typed;
  };
  // The caret is at the start of "abc", so the expected line is the typed text followed by "abc".
  // The keypad minus without modifiers and Ctrl+Alt both type; Ctrl or Alt alone does not.
  const TCase cases[] = {
      {"Ctrl+Plus", Qt::Key_Plus, Qt::ControlModifier, "+", 35, ""},
      {"Ctrl+Minus", Qt::Key_Minus, Qt::ControlModifier, "-", 61, ""},
      {"Ctrl+Period", Qt::Key_Period, Qt::ControlModifier, ".", 60, ""},
      {"Ctrl+Comma", Qt::Key_Comma, Qt::ControlModifier, ",", 59, ""},
      {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-", 82, ""},
      {"Alt+Minus", Qt::Key_Minus, Qt::AltModifier, "-", 61, ""},
      {"keypad minus", Qt::Key_Minus, Qt::KeypadModifier, "-", 82, "-"},
      {"AltGr+Q", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", 24, "@"},
  };
  for (const TCase& c : cases) {
    SetText("abc");
    Key(c.QtKey, c.Mods, QString::fromUtf8(c.Text), c.ScanCode);
    EXPECT_EQ(Editor().Lines()[0], std::string(c.Typed) + "abc") << c.Name;
  }
}

// The committed string arrives as one ecImeStr already in code-page bytes, with no ecChar for each
// character.
TEST_F(CodeEditorWidgetTest, InputMethodResultIsTypedOnce) {
  SetText("");
  QInputMethodEvent event;
  event.setCommitString(QString::fromUtf8("üß"));
  QApplication::sendEvent(&Widget, &event);
  ASSERT_EQ(ImeTexts.size(), 1u);
  EXPECT_EQ(ImeTexts[0], "\xFC\xDF");
  EXPECT_TRUE(TypedChars().empty()) << "no character echo follows the result";
  EXPECT_EQ(Editor().Lines()[0], "\xFC\xDF");
  EXPECT_TRUE(Widget.inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(CodeEditorWidgetTest, TabReachesTheEditorOnlyWhenItAsksForIt) {
  struct TCase {
    bool WantTabs;
    int QtKey;
    Qt::KeyboardModifiers Mods;
    TEditorCommand Expected;  // ecNone: the editor must not see the key
  };
  // Ctrl+Tab never reaches the editor, and plain Tab or Backtab reaches it only while WantTabs is
  // set.
  const TCase cases[] = {
      {true, Qt::Key_Tab, Qt::NoModifier, ecTab},
      {true, Qt::Key_Backtab, Qt::ShiftModifier, ecShiftTab},
      {true, Qt::Key_Tab, Qt::ControlModifier, ecNone},
      {false, Qt::Key_Tab, Qt::NoModifier, ecNone},
      {false, Qt::Key_Backtab, Qt::ShiftModifier, ecNone},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "WantTabs " << c.WantTabs << " key " << c.QtKey
                                    << " mods " << c.Mods.toInt());
    Commands.clear();
    Editor().SetWantTabs(c.WantTabs);
    Key(c.QtKey, c.Mods, "\t");
    if (c.Expected == ecNone)
      EXPECT_TRUE(Commands.empty());
    else
      EXPECT_TRUE(Dispatched(c.Expected));
  }
}

// The press is sent straight to the editor. With WantTabs off it moves the focus to the next
// widget in the layout.
TEST_F(CodeEditorWidgetTest, TabMovesTheFocusUnlessTheEditorWantsIt) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* editor = new TCodeEditorWidget;
  auto* next = new QLineEdit;
  layout->addWidget(editor);
  layout->addWidget(next);
  window.show();
  window.activateWindow();
  editor->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(editor->hasFocus());

  editor->Editor().SetWantTabs(true);
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
  QApplication::sendEvent(editor, &tab);
  EXPECT_TRUE(editor->hasFocus());

  editor->Editor().SetWantTabs(false);
  QApplication::sendEvent(editor, &tab);
  EXPECT_TRUE(next->hasFocus());
}

TEST_F(CodeEditorWidgetTest, ClicksPlaceTheCaretAndExtendOrSelectWords) {
  SetText("abc\ndefgh ij\nx");
  Click(PixelOf({3, 2}));
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{3, 2}));
  EXPECT_FALSE(Editor().HasSelection());

  // Shift extends from the previous caret at column 3, so the selection covers columns 3 to 5.
  Click(PixelOf({5, 2}), Qt::ShiftModifier);
  EXPECT_EQ(Editor().SelFirst(), (TCodePoint{3, 2}));
  EXPECT_EQ(Editor().SelLast(), (TCodePoint{5, 2}));

  // Press, release, double click, release: the word stays selected.
  const QPoint word = PixelOf({2, 2});
  // The double click falls inside "defgh", which is selected as the whole word, columns 1 to 6.
  // The following release must not collapse it.
  Click(word);
  Mouse(QEvent::MouseButtonDblClick, word, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, word, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Editor().SelFirst(), (TCodePoint{1, 2}));
  EXPECT_EQ(Editor().SelLast(), (TCodePoint{6, 2}));

  // A right click inside the selection keeps it for the context menu.
  Mouse(QEvent::MouseButtonPress, PixelOf({3, 2}), Qt::RightButton, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, PixelOf({3, 2}), Qt::RightButton, Qt::NoButton);
  EXPECT_TRUE(Editor().HasSelection());
}

TEST_F(CodeEditorWidgetTest, DraggingSelectsAndScrollsBelowTheWindow) {
  SetText(Lines(200));
  const QPoint start = PixelOf({1, 1});
  Mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  // Three lines below the bottom edge, with the left button still held, so the editor keeps
  // scrolling down.
  const QPoint below(start.x(), Widget.viewport()->height() + 3 * Editor().LineHeight());
  Mouse(QEvent::MouseMove, below, Qt::NoButton, Qt::LeftButton);
  const int topBefore = Editor().TopRow();
  QApplication::processEvents();
  // The 100 ms timer keeps scrolling while the pointer stays outside.
  QEventLoop loop;
  QTimer::singleShot(350, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_GT(Editor().TopRow(), topBefore);
  EXPECT_TRUE(Editor().HasSelection());
  Mouse(QEvent::MouseButtonRelease, below, Qt::LeftButton, Qt::NoButton);
  const int topAfterRelease = Editor().TopRow();
  QTimer::singleShot(250, &loop, &QEventLoop::quit);
  loop.exec();
  // After the button is released the top row must not move any further.
  EXPECT_EQ(Editor().TopRow(), topAfterRelease) << "the timer stops with the button";
}

TEST_F(CodeEditorWidgetTest, CursorIsAnArrowOverGutterAndSelection) {
  SetText("abcdef");
  ASSERT_GT(Editor().GutterWidth(), 0);
  const QPoint text = PixelOf({2, 1});
  // x = 1 lies in the gutter.
  Mouse(QEvent::MouseMove, QPoint(1, text.y()), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Widget.viewport()->cursor().shape(), Qt::ArrowCursor);
  Mouse(QEvent::MouseMove, text, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Widget.viewport()->cursor().shape(), Qt::IBeamCursor);
  Editor().PlaceCaretAndSelection({4, 1}, {1, 1}, {4, 1});
  Mouse(QEvent::MouseMove, text, Qt::NoButton, Qt::NoButton);
  // Over a selection the pointer is an arrow while drag-and-drop editing is on, and an I-beam once
  // that option is cleared.
  EXPECT_EQ(Widget.viewport()->cursor().shape(), Qt::ArrowCursor);
  Editor().SetOptions(Editor().Options() & ~eoDragDropEditing);
  Mouse(QEvent::MouseMove, text, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(Widget.viewport()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(CodeEditorWidgetTest, WheelScrollsBySystemLinesPerNotchWithoutMovingTheCaret) {
  SetText(Lines(100));
  // One notch scrolls the system's wheel lines, but never more than a page.
  const int step = std::min(Widget.WheelScrollLines(), Editor().VisibleRows());
  Wheel(-120);
  EXPECT_EQ(Editor().TopRow(), 1 + step);
  Wheel(-60);
  // A half notch changes nothing on its own; the second half completes a full notch.
  EXPECT_EQ(Editor().TopRow(), 1 + step) << "half a notch waits for the other half";
  Wheel(-60);
  EXPECT_EQ(Editor().TopRow(), 1 + 2 * step);
  // Two notches up go past the top and stop at row 1.
  Wheel(240);
  EXPECT_EQ(Editor().TopRow(), 1);
  EXPECT_EQ(Editor().CaretPos(), (TCodePoint{1, 1}));
}

TEST_F(CodeEditorWidgetTest, ResizingRecomputesTheVisibleArea) {
  SetText(Lines(100));
  for (QSize size : {QSize(400, 300), QSize(400, 520), QSize(250, 160)}) {
    Widget.resize(size);
    const QSize client = Widget.viewport()->size();
    // Visible rows and columns are whole cells, rounded down. The 2 pixels are the gap between
    // gutter and text.
    EXPECT_EQ(Editor().VisibleRows(), client.height() / Editor().LineHeight()) << size.height();
    EXPECT_EQ(Editor().VisibleCols(),
              (client.width() - Editor().GutterWidth() - 2) / Editor().CharWidth())
        << size.width();
    const TRect rect = Widget.ClientRect();
    EXPECT_EQ(rect.Width(), client.width());
    EXPECT_EQ(rect.Height(), client.height());
  }
}

TEST_F(CodeEditorWidgetTest, ScrollBarsShowOnlyWhenTheTextDoesNotFit) {
  SetText("short");
  EXPECT_FALSE(Widget.verticalScrollBar()->isVisible());
  EXPECT_FALSE(Widget.horizontalScrollBar()->isVisible());
  SetText(Lines(100) + std::string(300, 'w'));
  EXPECT_TRUE(Widget.verticalScrollBar()->isVisible());
  EXPECT_TRUE(Widget.horizontalScrollBar()->isVisible());
  // The bars took room from the client area; the view and both pages know it.
  const QSize client = Widget.viewport()->size();
  EXPECT_EQ(Editor().VisibleRows(), client.height() / Editor().LineHeight());
  // Both bar pages equal the visible rows and columns.
  EXPECT_EQ(Widget.verticalScrollBar()->pageStep(), Editor().VisibleRows());
  EXPECT_EQ(Widget.horizontalScrollBar()->pageStep(), Editor().VisibleCols());
  // With this option the vertical bar stays even when the text fits.
  Editor().SetOptions(Editor().Options() | eoAlwaysShowScrollbars);
  SetText("short");
  EXPECT_TRUE(Widget.verticalScrollBar()->isVisible());
}

TEST_F(CodeEditorWidgetTest, ScrollBarReachesTheLastOfFortyThousandLines) {
  constexpr int kCount = 40000;
  SetText(Lines(kCount));
  QScrollBar* bar = Widget.verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  // 40000 lines exceed this maximum, so the bar position is a scaled form of the top row.
  EXPECT_LE(bar->maximum(), 32767);
  const int rows = Editor().VisibleRows();

  // A line step must not let the thumb run ahead of the scaled position.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // A single step still moves exactly one line and the bar one unit, so neither runs ahead of the
  // other.
  EXPECT_EQ(Editor().TopRow(), 2);
  EXPECT_EQ(bar->value(), 1);

  bar->triggerAction(QAbstractSlider::SliderToMaximum);
  // At the maximum the last line sits on the bottom visible row.
  EXPECT_EQ(Editor().TopRow() + rows - 1, kCount);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(Editor().TopRow(), 1);

  // Dragging the thumb shows the range of lines on screen in a hint; at the
  // end of the track the last lines are shown.
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->maximum() / 2);
  ASSERT_NE(TCodeScrollHint::Window(), nullptr);
  EXPECT_TRUE(TCodeScrollHint::Window()->isVisible());
  const int middle = Editor().TopRow();
  EXPECT_NEAR(middle, kCount / 2, rows);
  // The hint reads "first - last" for the lines on screen.
  EXPECT_EQ(TCodeScrollHint::Window()->text(), QString("%1 - %2").arg(middle).arg(middle + rows - 1));
  bar->setSliderPosition(bar->maximum());
  EXPECT_EQ(Editor().TopRow() + rows - 1, kCount);
  EXPECT_EQ(TCodeScrollHint::Window()->text(),
            QString("%1 - %2").arg(Editor().TopRow()).arg(kCount));
  bar->setSliderDown(false);
  EXPECT_FALSE(TCodeScrollHint::Window()->isVisible());
  // Released, the thumb shows the editor's scaled position: the end, give or
  // take one scaled step.
  EXPECT_GE(bar->value(), bar->maximum() - 1);
}

TEST_F(CodeEditorWidgetTest, ScrollHintStaysAtTheTopOrFollowsTheThumb) {
  SetText(Lines(1000));
  QScrollBar* bar = Widget.verticalScrollBar();
  auto hintTopAt = [&](int position) {
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    const QLabel* hint = TCodeScrollHint::Window();
    EXPECT_TRUE(hint && hint->isVisible());
    const QRect geometry = hint ? hint->geometry() : QRect();
    bar->setSliderDown(false);
    return geometry;
  };
  // The hint is placed relative to the viewport's top-right corner in screen coordinates.
  const QPoint clientTopRight = Widget.viewport()->mapToGlobal(QPoint(Widget.viewport()->width(), 0));

  const QRect fixed = hintTopAt(bar->maximum() / 2);
  // Fixed mode puts the hint's top 10 pixels below the viewport and its right edge 4 pixels inside
  // the viewport's right edge.
  EXPECT_EQ(fixed.top(), clientTopRight.y() + 10);
  EXPECT_EQ(fixed.right() + 1, clientTopRight.x() - 4);

  Editor().SetOptions(Editor().Options() | eoScrollHintFollows);
  const QRect high = hintTopAt(bar->maximum() / 4);
  const QRect low = hintTopAt(bar->maximum() * 3 / 4);
  // In follow mode the hint moves down with the thumb and keeps the same right edge.
  EXPECT_LT(high.top(), low.top());
  EXPECT_EQ(low.right(), fixed.right());

  Editor().SetOptions(Editor().Options() & ~eoShowScrollHint);
  bar->setSliderDown(true);
  bar->setSliderPosition(bar->maximum() / 2);
  EXPECT_FALSE(TCodeScrollHint::Window()->isVisible());
  bar->setSliderDown(false);
}

TEST_F(CodeEditorWidgetTest, ScrollBarStepsAndThumbOnAShortText) {
  SetText(Lines(100));
  QScrollBar* bar = Widget.verticalScrollBar();
  const int rows = Editor().VisibleRows();
  // With rows visible lines, the maximum top row is 100 - rows + 1; with 20 rows that is 81.
  EXPECT_EQ(bar->maximum(), 100 - rows + 1);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A page step adds one page of rows, and the bar value equals the top row because no scaling is
  // needed at this length.
  EXPECT_EQ(Editor().TopRow(), 1 + rows);
  EXPECT_EQ(bar->value(), 1 + rows);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Editor().TopRow(), rows);
  bar->setSliderPosition(40);
  EXPECT_EQ(Editor().TopRow(), 40);
  // The editor moving on its own moves the thumb, without scrolling back.
  Editor().SetTopRow(7);
  EXPECT_EQ(bar->value(), 7);
  EXPECT_EQ(Editor().TopRow(), 7);
}

TEST_F(CodeEditorWidgetTest, CaretFollowsTheEditorWhileFocused) {
  SetText("abc\ndef");
  Widget.activateWindow();
  Widget.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(Widget.hasFocus());
  QRect caret = Widget.CaretRect();
  ASSERT_FALSE(caret.isEmpty());
  const TPoint origin = Editor().PosToPixels({1, 1});
  // The insert caret starts one pixel left of the character's origin.
  EXPECT_EQ(caret.left(), origin.X - 1);
  EXPECT_EQ(caret.top(), origin.Y);
  Key(Qt::Key_Right);
  EXPECT_EQ(Widget.CaretRect().left(), caret.left() + Editor().CharWidth());
  // The input method gets the caret rectangle in widget coordinates, offset by the viewport's
  // position.
  EXPECT_EQ(Widget.inputMethodQuery(Qt::ImCursorRectangle).toRect(),
            Widget.CaretRect().translated(Widget.viewport()->pos()));
  Editor().SetInsertMode(false);
  EXPECT_EQ(Widget.CaretRect().width(), Editor().CharWidth()) << "overwrite mode shows a block";
  Widget.clearFocus();
  QApplication::processEvents();
  // Without the focus the widget has no caret rectangle.
  EXPECT_TRUE(Widget.CaretRect().isEmpty());
}

TEST_F(CodeEditorWidgetTest, CaretIsDrawnInvertedOverTheTextOnlyWithFocus) {
  SetText("");
  Widget.activateWindow();
  Widget.setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(Widget.hasFocus());
  const QRect caret = Widget.CaretRect();
  ASSERT_FALSE(caret.isEmpty());
  auto lightness = [&](QPoint at) {
    return Widget.viewport()->grab().toImage().pixelColor(at).lightness();
  };
  const QPoint inside = caret.center();
  const QPoint beside = inside + QPoint(2 * Editor().CharWidth(), 0);
  // Drawn over the light background, the caret is dark inside, while two cells to the right stays
  // light.
  EXPECT_LT(lightness(inside), 64) << "the caret inverts the window colour";
  EXPECT_GT(lightness(beside), 192);
  Widget.clearFocus();
  QApplication::processEvents();
  // Once the focus is gone, the same pixel shows the light background.
  EXPECT_GT(lightness(inside), 192);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The states of lines nobody has looked at yet are worked out while the
// window is idle, a slice at a time, without any call from outside.
TEST_F(CodeEditorWidgetTest, HighlighterStatesAreFinishedWhileIdle) {
  TCppHighlighter cpp;
  std::string text;
  for (int i = 0; i < 200000; ++i) text += i == 10 ? "/*\n" : "int a;\n";
  SetText(text);
  Editor().SetHighlighter(&cpp);
  EXPECT_TRUE(Editor().RangesPending());
  QElapsedTimer clock;
  clock.start();
  while (Editor().RangesPending() && clock.elapsed() < 20000) QApplication::processEvents();
  EXPECT_FALSE(Editor().RangesPending());
  // The comment opened in line 11 is never closed.
  EXPECT_NE(Editor().Lines().LineRange(199999), Editor().Lines().LineRange(5));
  Editor().SetHighlighter(nullptr);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// An underlined attribute draws its line on screen, where the editor sits
// inside a window (its painter is translated): the pixel rows between the
// baseline and the cell's bottom under a keyword hold a solid run of ink.
TEST_F(CodeEditorWidgetTest, UnderlinedTokensShowTheirLine) {
  TGeneralHighlighter general;
  TStringList keywords;
  keywords.Add("doof");
  general.SetKeyWords(keywords);
  // The 60-pixel label pushes the editor down by more than 40 pixels, so a drawing that ignores
  // the painter's offset would miss the rows checked below.
  QWidget window;
  QVBoxLayout layout(&window);
  QLabel above(QStringLiteral("oben"));
  above.setMinimumHeight(60);
  layout.addWidget(&above);
  layout.addWidget(&Widget);
  window.resize(400, 360);
  window.show();
  for (TFontStyles style : {TFontStyles(fsUnderline), TFontStyles(fsUnderline | fsBold)}) {
    SCOPED_TRACE(style);
    general.KeyAttri()->SetStyle(style);
    SetText("doof\r\ndoof\r\n");
    Editor().SetHighlighter(&general);
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    const QPoint corner = Widget.viewport()->mapTo(&window, QPoint(0, 0));
    ASSERT_GT(corner.y(), 40);
    const TPoint origin = Editor().PosToPixels({1, 1});
    const int width = 4 * Editor().CharWidth();
    int longest = 0;
    // Scans from mid-line to the bottom of the cell across the four characters of "doof". The
    // longest dark run must span the word, less 2 pixels.
    for (int y = origin.Y + Editor().LineHeight() / 2; y < origin.Y + Editor().LineHeight(); ++y) {
      int run = 0;
      for (int x = origin.X; x < origin.X + width; ++x) {
        run = image.pixelColor(corner + QPoint(x, y)).lightness() < 128 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
    }
    EXPECT_GE(longest, width - 2) << "no line under the keyword";
    Editor().SetHighlighter(nullptr);
  }
  layout.removeWidget(&Widget);
  // Qt deletes a widget's children with it, so the fixture's Widget is taken out of the local
  // window before that window is destroyed.
  Widget.setParent(nullptr);
}

}  // namespace
}  // namespace velmora
