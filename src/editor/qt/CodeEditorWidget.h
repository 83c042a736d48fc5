// The editor window on Qt: feeds key, text-input, mouse, wheel, focus and
// resize events to the editor engine and paints it through the canvas.
#pragma once

#include <QAbstractScrollArea>
#include <QRect>
#include <QRegion>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "editor/CodeEditor.h"
#include "editor/CodeEditorHost.h"
#include "platform/TextEncoding.h"

class QScrollBar;

namespace velmora {

class TCodeEditorWidget : public QAbstractScrollArea, public TCodeEditorHost {
  Q_OBJECT

 public:
  explicit TCodeEditorWidget(QWidget* parent = nullptr);
  ~TCodeEditorWidget() override;

  TCodeMemo& Editor() { return *Editor_; }
  const TCodeMemo& Editor() const { return *Editor_; }

  // The document's encoding: typed and composed text is encoded in it (an
  // 8-bit document's code page follows the font's character set).
  const TTextEncoding& Encoding() const;

  // Last caret rectangle placed by the editor, in viewport pixels; empty when hidden.
  QRect CaretRect() const { return CaretVisible_ ? CaretRect_ : QRect(); }

  // --- TCodeEditorHost ---
  TRect ClientRect() const override;
  TFontMetrics MeasureFont(const TCanvasFont& font) const override;
  void Invalidate(const TRect& rect) override;
  void ScrollContent(int dy) override;
  void UpdateNow() override;
  void SetScrollInfo(TCodeScrollBar bar, const TCodeScrollInfo& info) override;
  void PlaceCaret(const TRect& caret, bool visible) override;
  bool Focused() const override;
  void SetFocus() override;
  void SetMouseCapture(bool capture) override { MouseCaptured_ = capture; }
  void SetAutoScrollTimer(bool running) override;
  int DragDistance() const override;
  int WheelScrollLines() const override;
  void RequestBackgroundWork() override;
  void StatusChanged(std::uint16_t changes) override;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The editor moves the pixels itself; the scroll bars only report requests.
  void scrollContentsBy(int dx, int dy) override;

 private:
  bool WantsTabKey(const QKeyEvent& event) const;
  void TypeText(const QString& text);
  void ScrollBarAction(TCodeScrollBar bar, int action);
  void ThumbReleased(TCodeScrollBar bar);
  void ShowScrollHint();
  void UpdateCursorShape(QPoint pos);
  // The caret blinks only where the user can see it and type: in the
  // focused editor of the active, not minimised window.
  bool CaretMayBlink() const;
  void RestartCaretBlink();
  void ToggleCaretBlink();
  QScrollBar* Bar(TCodeScrollBar bar) const;

  std::unique_ptr<TCodeMemo> Editor_;
  QTimer AutoScrollTimer_;
  QTimer CaretBlinkTimer_;
  // The window whose minimising stops the blink.
  QPointer<QWidget> BlinkWindow_;
  // Runs the editor's background work in short slices while nothing else
  // waits, so typing and painting always come first.
  QTimer BackgroundTimer_;
  // Owned as a child; deleted first on destruction so it never sees a dying window.
  QObject* DragDrop_ = nullptr;
  QRect CaretRect_;
  bool CaretVisible_ = false;
  bool CaretBlinkOn_ = true;
  bool MouseCaptured_ = false;
  QRegion PendingPaint_;
  int InScrollInfo_ = 0;
  bool ResizePending_ = false;
  // The selection is offered as the primary selection once the events of
  // this turn (a key repeat, a drag) are through.
  bool SelectionOfferPending_ = false;
  void OfferPrimarySelection();
  TCodeScrollInfo ScrollInfo_[2];
  bool ScrollInfoKnown_[2] = {false, false};
};

}  // namespace velmora
