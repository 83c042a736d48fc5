// The editor window on Qt: feeds key, text-input, mouse, wheel, focus and
// resize events to the editor engine and paints it through the canvas.
#include "editor/qt/CodeEditorWidget.h"

#include "editor/qt/CodeEditorDragDrop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

#include "editor/qt/CodeScrollHint.h"
#include "editor/qt/QtKeyMap.h"
#include "platform/Clipboard.h"
#include "platform/qt/QPainterCanvas.h"
#include "platform/qt/QtColor.h"

namespace velmora {

namespace {

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

using TScrollRequest = TCustomCodeEditor::TScrollRequest;

}  // namespace

TCodeEditorWidget::TCodeEditorWidget(QWidget* parent)
    : QAbstractScrollArea(parent), Editor_(std::make_unique<TCodeMemo>()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  // The editor paints every pixel of the viewport itself.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  viewport()->setMouseTracking(true);  // cursor shape follows the pointer without a button held
  viewport()->setCursor(Qt::IBeamCursor);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  resize(200, 150);

  for (TCodeScrollBar which : {TCodeScrollBar::Horizontal, TCodeScrollBar::Vertical}) {
    QScrollBar* bar = Bar(which);
    bar->setSingleStep(1);
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, which](int action) { ScrollBarAction(which, action); });
    connect(bar, &QAbstractSlider::sliderReleased, this, [this, which] { ThumbReleased(which); });
  }

  AutoScrollTimer_.setInterval(100);
  connect(&AutoScrollTimer_, &QTimer::timeout, this, [this] {
    Editor().AutoScrollTick(
        MouseShiftState(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons()));
  });
  connect(&CaretBlinkTimer_, &QTimer::timeout, this, [this] { ToggleCaretBlink(); });
  BackgroundTimer_.setSingleShot(true);
  BackgroundTimer_.setInterval(0);
  connect(&BackgroundTimer_, &QTimer::timeout, this, [this] {
    // About 10 ms a slice: a few thousand lines at a time until the time is up.
    QElapsedTimer slice;
    slice.start();
    bool more = true;
    while (more && slice.elapsed() < 10) more = Editor().ScanRangesStep(4096);
    if (more) BackgroundTimer_.start();
  });

  Editor().SetHost(this);
  Editor().RecalcFontMetrics();
  // Text dragged out of the selection, and text dropped from other editors.
  DragDrop_ = TCodeEditorDragDrop::Attach(*this);
}

TCodeEditorWidget::~TCodeEditorWidget() {
  // The engine must not reach back into a half-destroyed window.
  Editor_->SetHost(nullptr);
  // ~QWidget hides the window and moves the focus, which sends events to the
  // viewport; the drag-and-drop filter would then call into a half-destroyed
  // scroll area.
  delete DragDrop_;
  DragDrop_ = nullptr;
  if (verticalScrollBar()->isSliderDown()) TCodeScrollHint::Hide();  // the shared hint was ours
}

QScrollBar* TCodeEditorWidget::Bar(TCodeScrollBar bar) const {
  return bar == TCodeScrollBar::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

// --- host services ---

TRect TCodeEditorWidget::ClientRect() const {
  const QRect r = viewport()->rect();
  return TRect{0, 0, r.width(), r.height()};
}

TFontMetrics TCodeEditorWidget::MeasureFont(const TCanvasFont& font) const {
  const QFont f = ToQFont(font);
  const QFontMetrics fm(f);
  TFontMetrics m;
  m.CharWidth = fm.horizontalAdvance(QLatin1Char('M'));
  m.LineHeight = fm.height();
  m.Ascent = fm.ascent();
  m.FixedPitch = QFontInfo(f).fixedPitch() ||
                 fm.horizontalAdvance(QLatin1Char('i')) == m.CharWidth;
  return m;
}

void TCodeEditorWidget::Invalidate(const TRect& rect) {
  const QRect r = ToQRect(rect).intersected(viewport()->rect());
  if (r.isEmpty()) return;
  PendingPaint_ += r;
  viewport()->update(r);
}

void TCodeEditorWidget::ScrollContent(int dy) {
  if (dy == 0) return;
  QWidget* vp = viewport();
  vp->scroll(0, dy);
  // Areas waiting for paint moved with the pixels; the caret drawn into the
  // moved pixels must not stay behind as a ghost.
  PendingPaint_.translate(0, dy);
  const QRect exposed = dy > 0 ? QRect(0, 0, vp->width(), dy)
                               : QRect(0, vp->height() + dy, vp->width(), -dy);
  PendingPaint_ += exposed;
  if (CaretVisible_) PendingPaint_ += CaretRect_.translated(0, dy);
  PendingPaint_ &= QRegion(vp->rect());
  vp->update(PendingPaint_);
}

void TCodeEditorWidget::UpdateNow() {
  if (PendingPaint_.isEmpty()) return;
  const QRegion region = PendingPaint_;
  PendingPaint_ = QRegion();
  viewport()->repaint(region);
}

void TCodeEditorWidget::SetScrollInfo(TCodeScrollBar which, const TCodeScrollInfo& info) {
  const int index = which == TCodeScrollBar::Vertical ? 1 : 0;
  ScrollInfo_[index] = info;
  ScrollInfoKnown_[index] = true;
  QScrollBar* bar = Bar(which);
  // Qt counts thumb positions; the engine gives the whole range and the page.
  const int page = std::max(info.Page, 1);
  const int maximum = std::max(info.Min, info.Max - page + 1);
  {
    // Setting the range must not come back as a user action.
    const QSignalBlocker blocker(bar);
    bar->setRange(info.Min, maximum);
    bar->setPageStep(page);
    // A thumb the user is dragging stays under the pointer; it snaps to the
    // editor's position when released.
    if (!bar->isSliderDown()) bar->setValue(std::clamp(info.Pos, info.Min, maximum));
  }
  const Qt::ScrollBarPolicy policy = info.Visible ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
  // Showing or hiding a bar resizes the viewport at once, while the editor is
  // still in the middle of its scroll-bar update (see resizeEvent).
  ++InScrollInfo_;
  if (which == TCodeScrollBar::Vertical) {
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
  } else if (horizontalScrollBarPolicy() != policy) {
    setHorizontalScrollBarPolicy(policy);
  }
  --InScrollInfo_;
}

void TCodeEditorWidget::PlaceCaret(const TRect& caret, bool visible) {
  const QRect rect = ToQRect(caret);
  if (CaretVisible_) viewport()->update(CaretRect_);
  CaretRect_ = rect;
  CaretVisible_ = visible && !rect.isEmpty();
  if (CaretVisible_) viewport()->update(CaretRect_);
  RestartCaretBlink();
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

bool TCodeEditorWidget::Focused() const { return hasFocus(); }

void TCodeEditorWidget::SetFocus() {
  if (!hasFocus()) setFocus(Qt::OtherFocusReason);
}

void TCodeEditorWidget::SetAutoScrollTimer(bool running) {
  if (!running)
    AutoScrollTimer_.stop();
  else if (!AutoScrollTimer_.isActive())
    AutoScrollTimer_.start();
}

void TCodeEditorWidget::RequestBackgroundWork() {
  if (!BackgroundTimer_.isActive()) BackgroundTimer_.start();
}

int TCodeEditorWidget::DragDistance() const { return QApplication::startDragDistance(); }

int TCodeEditorWidget::WheelScrollLines() const { return QApplication::wheelScrollLines(); }

// --- painting and caret ---

void TCodeEditorWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  {
    TQPainterCanvas canvas(painter);
    const QRect r = event->rect();
    Editor().Paint(canvas, TRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1});
  }
  PendingPaint_ -= event->region();
  if (CaretVisible_ && CaretBlinkOn_ && hasFocus() && !(Editor().Options() & eoNoCaret)) {
    painter.setClipRegion(event->region());
    // Inverting keeps the caret visible on any background, selections included.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(CaretRect_, Qt::white);
  }
}

bool TCodeEditorWidget::CaretMayBlink() const {
  return hasFocus() && CaretVisible_ && isActiveWindow() && !window()->isMinimized();
}

void TCodeEditorWidget::RestartCaretBlink() {
  CaretBlinkOn_ = true;
  // A flash time of 0 or less means the platform wants a steady caret.
  const int flash = QApplication::cursorFlashTime();
  if (flash > 0 && CaretMayBlink())
    CaretBlinkTimer_.start(flash / 2);
  else
    CaretBlinkTimer_.stop();
}

void TCodeEditorWidget::ToggleCaretBlink() {
  // The one timer of an idle window: it stops as soon as nobody can see it.
  if (!CaretMayBlink()) {
    CaretBlinkTimer_.stop();
    if (CaretBlinkOn_) return;
    CaretBlinkOn_ = true;
  } else {
    CaretBlinkOn_ = !CaretBlinkOn_;
  }
  if (CaretVisible_) viewport()->update(CaretRect_);
}

// --- keyboard and input method ---

bool TCodeEditorWidget::WantsTabKey(const QKeyEvent& event) const {
  return Editor().WantTabs() && !(event.modifiers() & Qt::ControlModifier);
}

bool TCodeEditorWidget::event(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) RestartCaretBlink();
  if (event->type() == QEvent::Show && BlinkWindow_ != window()) {
    if (BlinkWindow_) BlinkWindow_->removeEventFilter(this);
    BlinkWindow_ = window();
    BlinkWindow_->installEventFilter(this);
  }
  // Tab normally moves the focus before the key handler sees it.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && WantsTabKey(*key)) {
      if (event->type() == QEvent::KeyPress)
        keyPressEvent(key);
      else
        event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

bool TCodeEditorWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BlinkWindow_ && event->type() == QEvent::WindowStateChange) RestartCaretBlink();
  return QAbstractScrollArea::eventFilter(watched, event);
}

void TCodeEditorWidget::keyPressEvent(QKeyEvent* event) {
  // A Tab the editor does not ask for (Ctrl+Tab, or no WantTabs) belongs to
  // the window around it: focus moves, a tab control switches pages.
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !WantsTabKey(*event)) {
    event->ignore();
    return;
  }
  const TVirtualKey original = VirtualKeyOf(*event);
  TVirtualKey key = original;
  // Every key goes down, mapped or not: an unknown key ends a pending sequence
  // and clears the editor's note to skip the next character.
  Editor().Dispatcher().KeyDown(key, KeyShiftState(event->key(), event->modifiers()));
  if (original != 0 && key == 0) {
    event->accept();
    return;
  }
  // A key held with Ctrl or with Alt that no command took types nothing:
  // Ctrl+Plus is no "+", Alt with a letter belongs to the menus. Both held
  // are AltGr on some keyboards, which does type.
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  const bool alt = mods & Qt::AltModifier;
  const QString text = event->text();
  const bool printable = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
  if (text.isEmpty() || (alt && !ctrl) || (ctrl && !alt && printable)) {
    event->ignore();
    return;
  }
  // Control characters go through too (the owner's key-press handler may want
  // Escape); the editor types only printable ones, so only those are taken.
  TypeText(text);
  event->setAccepted(printable);
}

const TTextEncoding& TCodeEditorWidget::Encoding() const { return Editor_->Lines().Encoding(); }

void TCodeEditorWidget::TypeText(const QString& text) {
  const std::string utf8 = text.toStdString();
  Editor().TakeInput(utf8, [&] {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    for (std::size_t i = 0; i < utf8.size();) {
      char32_t c = 0;
      const int len = std::max(1, DecodeUtf8(p + i, utf8.size() - i, c));
      const std::string bytes = Encoding().FromUtf8(std::string_view(utf8).substr(i, std::size_t(len)));
      i += std::size_t(len);
      if (bytes.size() == 1) {
        char ch = bytes[0];
        Editor().Dispatcher().KeyPress(ch);
      } else {
        // A character of several bytes (UTF-8) is typed whole.
        Editor().Dispatcher().ImeResult(bytes, false);
      }
    }
  });
}

void TCodeEditorWidget::inputMethodEvent(QInputMethodEvent* event) {
  const std::string committed = event->commitString().toStdString();
  if (!committed.empty())
    Editor().TakeInput(committed, [&] { Editor().Dispatcher().ImeResult(Encoding().FromUtf8(committed), false); });
  event->accept();
}

QVariant TCodeEditorWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      // Composition windows open at the caret; the query is in this widget's coordinates.
      return CaretRect_.translated(viewport()->pos());
    case Qt::ImFont:
      return ToQFont(Editor().Font());
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

// --- primary selection ---

void TCodeEditorWidget::StatusChanged(std::uint16_t changes) {
  if (!(changes & (chgSelection | chgAll)) || SelectionOfferPending_ || !Editor().HasSelection()) return;
  SelectionOfferPending_ = true;
  QTimer::singleShot(0, this, [this] {
    SelectionOfferPending_ = false;
    OfferPrimarySelection();
  });
}

void TCodeEditorWidget::OfferPrimarySelection() {
  TCodeMemo& editor = Editor();
  if (!editor.HasSelection()) return;
  // A selection of moderate size is taken now, so it can still be pasted
  // after it has been cleared; a huge one is read only when asked for.
  constexpr int kCopyNowLines = 10000;
  if (editor.SelLast().Y - editor.SelFirst().Y < kCopyNowLines) {
    std::string text = editor.Lines().Encoding().ToUtf8(editor.SelectedText());
    Clipboard().OfferSelection([text = std::move(text)] { return text; });
    return;
  }
  QPointer<TCodeEditorWidget> self(this);
  Clipboard().OfferSelection([self] {
    if (!self || !self->Editor().HasSelection()) return std::string();
    return self->Editor().Lines().Encoding().ToUtf8(self->Editor().SelectedText());
  });
}

// --- mouse and wheel ---

void TCodeEditorWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::MiddleButton) {
    // X11's paste of the primary selection at the pointer.
    if (std::optional<std::string> text = Clipboard().SelectionText()) {
      if (!Editor().ReadOnly() && !text->empty()) Editor().PasteAtPixel(pos.x(), pos.y(), *text);
      event->accept();
      return;
    }
  }
  const TShiftState shift = MouseShiftState(event->modifiers(), event->buttons());
  switch (event->button()) {
    case Qt::LeftButton: Editor().MouseDown(TMouseButton::mbLeft, shift, pos.x(), pos.y(), false); break;
    case Qt::RightButton: Editor().MouseDown(TMouseButton::mbRight, shift, pos.x(), pos.y(), false); break;
    case Qt::MiddleButton: Editor().MouseDown(TMouseButton::mbMiddle, shift, pos.x(), pos.y(), false); break;
    default: event->ignore(); return;
  }
  UpdateCursorShape(pos);
  event->accept();
}

void TCodeEditorWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    mousePressEvent(event);
    return;
  }
  const QPoint pos = event->position().toPoint();
  // The double click stands in for the second press: the word is selected
  // first, then the press is reported as part of the double click.
  Editor().DoubleClick(pos.x(), pos.y());
  Editor().MouseDown(TMouseButton::mbLeft,
                     MouseShiftState(event->modifiers(), event->buttons()) | ssDouble, pos.x(),
                     pos.y(), true);
  event->accept();
}

void TCodeEditorWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  Editor().MouseMove(MouseShiftState(event->modifiers(), event->buttons()), pos.x(), pos.y());
  UpdateCursorShape(pos);
  event->accept();
}

void TCodeEditorWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const TShiftState shift = MouseShiftState(event->modifiers(), event->buttons());
  switch (event->button()) {
    case Qt::LeftButton: Editor().MouseUp(TMouseButton::mbLeft, shift, pos.x(), pos.y()); break;
    case Qt::RightButton: Editor().MouseUp(TMouseButton::mbRight, shift, pos.x(), pos.y()); break;
    case Qt::MiddleButton: Editor().MouseUp(TMouseButton::mbMiddle, shift, pos.x(), pos.y()); break;
    default: event->ignore(); return;
  }
  UpdateCursorShape(pos);
  event->accept();
}

void TCodeEditorWidget::UpdateCursorShape(QPoint pos) {
  const bool arrow = Editor().MouseOverGutter(pos.x()) ||
                     ((Editor().Options() & eoDragDropEditing) &&
                      Editor().MouseOverSelection(pos.x(), pos.y()));
  const Qt::CursorShape shape = arrow ? Qt::ArrowCursor : Qt::IBeamCursor;
  if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

void TCodeEditorWidget::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) {
    event->ignore();
    return;
  }
  Editor().MouseWheel(delta, MouseShiftState(event->modifiers(), event->buttons()));
  event->accept();
}

// --- focus and size ---

void TCodeEditorWidget::focusInEvent(QFocusEvent*) {
  Editor().FocusChanged(true);
  RestartCaretBlink();
  if (CaretVisible_) viewport()->update(CaretRect_);
}

void TCodeEditorWidget::focusOutEvent(QFocusEvent*) {
  Editor().FocusChanged(false);
  CaretBlinkTimer_.stop();
  if (CaretVisible_) viewport()->update(CaretRect_);
}

void TCodeEditorWidget::resizeEvent(QResizeEvent*) {
  if (InScrollInfo_ == 0) {
    Editor().SizeOrFontChanged(false);
    return;
  }
  // A resize caused by a bar appearing is taken up once the editor's update
  // has finished; handled inside it, the rest of that update would be stale.
  if (ResizePending_) return;
  ResizePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        ResizePending_ = false;
        Editor().SizeOrFontChanged(false);
      },
      Qt::QueuedConnection);
}

void TCodeEditorWidget::scrollContentsBy(int, int) {}

// --- scroll bars ---

void TCodeEditorWidget::ScrollBarAction(TCodeScrollBar which, int action) {
  QScrollBar* bar = Bar(which);
  TScrollRequest request;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: request = TScrollRequest::LineDown; break;
    case QAbstractSlider::SliderSingleStepSub: request = TScrollRequest::LineUp; break;
    case QAbstractSlider::SliderPageStepAdd: request = TScrollRequest::PageDown; break;
    case QAbstractSlider::SliderPageStepSub: request = TScrollRequest::PageUp; break;
    case QAbstractSlider::SliderToMinimum: request = TScrollRequest::Top; break;
    case QAbstractSlider::SliderToMaximum: request = TScrollRequest::Bottom; break;
    case QAbstractSlider::SliderMove: request = TScrollRequest::Thumb; break;
    default: return;
  }
  Editor().ScrollRequest(which, request, bar->sliderPosition());
  if (request == TScrollRequest::Thumb) {
    if (which == TCodeScrollBar::Vertical && (Editor().Options() & eoShowScrollHint)) ShowScrollHint();
  } else {
    // The bar proposed its own new position; the editor's one wins, also when
    // the editor did not move (at an end, or within one scaled step).
    const int index = which == TCodeScrollBar::Vertical ? 1 : 0;
    if (ScrollInfoKnown_[index])
      bar->setSliderPosition(std::clamp(ScrollInfo_[index].Pos, bar->minimum(), bar->maximum()));
  }
  UpdateNow();
}

void TCodeEditorWidget::ThumbReleased(TCodeScrollBar which) {
  if (which == TCodeScrollBar::Vertical) TCodeScrollHint::Hide();
  const int index = which == TCodeScrollBar::Vertical ? 1 : 0;
  if (!ScrollInfoKnown_[index]) return;
  QScrollBar* bar = Bar(which);
  const QSignalBlocker blocker(bar);
  bar->setValue(std::clamp(ScrollInfo_[index].Pos, bar->minimum(), bar->maximum()));
}

void TCodeEditorWidget::ShowScrollHint() {
  // First and last line on screen; the last never beyond the text.
  const int top = Editor().TopRow();
  const int last = std::max(top, std::min(top + Editor().VisibleRows() - 1, Editor().Lines().Count()));
  const QString text = QStringLiteral("%1 - %2").arg(top).arg(last);
  QPoint topRight = viewport()->mapToGlobal(QPoint(viewport()->width() - 4, 10));
  if (Editor().Options() & eoScrollHintFollows) {
    // Level with the thumb.
    QScrollBar* bar = verticalScrollBar();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb =
        bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const int hintHeight = QFontMetrics(QApplication::font()).height() + 6;
    // The bar sits in its own container, not under the viewport: go through the screen.
    topRight.setY(bar->mapToGlobal(thumb.center()).y() - hintHeight / 2);
  }
  TCodeScrollHint::Show(text, topRight, Editor().Gutter().Color());
}

}  // namespace velmora
