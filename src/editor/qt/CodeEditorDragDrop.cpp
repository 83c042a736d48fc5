// Starting text drags from an editor window and dropping them into one.
#include "editor/qt/CodeEditorDragDrop.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <exception>

namespace velmora {

namespace {

// Maps Qt modifiers onto the engine's shift bits, so Ctrl+Shift gives ssShift | ssCtrl; no other
// modifier is carried over.
TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  return shift;
}

// Drops the CR of each CR LF pair, so "a\r\nb" becomes "a\nb" while a lone CR stays, then converts
// from the document's encoding to UTF-8 for other programs.
QString ToQString(const TTextEncoding& encoding, const std::string& text) {
  std::string lf;
  lf.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf.push_back(text[i]);
  return QString::fromStdString(encoding.ToUtf8(lf));
}

}  // namespace

TCodeEditorMimeData::TCodeEditorMimeData(TCodeEditorWidget& source, const QString& text) : Source_(&source) {
  setText(text);
}

// The helper's parent is the widget, so Qt deletes it with the window and the caller owns nothing.
TCodeEditorDragDrop* TCodeEditorDragDrop::Attach(TCodeEditorWidget& widget) {
  return new TCodeEditorDragDrop(widget);
}

TCodeEditorDragDrop::TCodeEditorDragDrop(TCodeEditorWidget& widget) : QObject(&widget), Widget_(widget) {
  widget.viewport()->setAcceptDrops(true);
  widget.viewport()->installEventFilter(this);
  widget.Editor().OnStartDrag = [this](TCustomCodeEditor&) { StartDrag(); };
}

// Only drags built as TCodeEditorMimeData carry a source; foreign data, or data whose window is
// gone, gives null.
TCustomCodeEditor* TCodeEditorDragDrop::SourceEditor(const QMimeData* data) const {
  const auto* ours = qobject_cast<const TCodeEditorMimeData*>(data);
  return ours && ours->Source() ? &ours->Source()->Editor() : nullptr;
}

// Within one editor a plain drag moves and Ctrl copies; from another editor Shift moves, but only
// when the source editor is writable.
Qt::DropAction TCodeEditorDragDrop::ActionFor(const QMimeData* data, Qt::KeyboardModifiers modifiers) const {
  TCustomCodeEditor* source = SourceEditor(data);
  if (!Widget_.Editor().CanAcceptDrag(source)) return Qt::IgnoreAction;
  const bool same = source == &Widget_.Editor();
  const bool move = same ? !(modifiers & Qt::ControlModifier)
                         : (modifiers & Qt::ShiftModifier) && !source->ReadOnly();
  return move ? Qt::MoveAction : Qt::CopyAction;
}

bool TCodeEditorDragDrop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Widget_.viewport()) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // DragEnterEvent derives from QDragMoveEvent, so this cast fits both event types.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const Qt::DropAction action = ActionFor(drag->mimeData(), drag->modifiers());
      if (action == Qt::IgnoreAction) return false;  // not ours: files and the like pass on
      // Records that the drag was accepted, so a later DragLeave reaches the engine only for drags
      // it was shown.
      Tracking_ = true;
      const QPoint pos = drag->position().toPoint();
      Widget_.Editor().DragOverAt(pos.x(), pos.y());
      drag->setDropAction(action);
      drag->accept();
      return true;
    }
    case QEvent::DragLeave:
      if (!Tracking_) return false;
      Tracking_ = false;
      Widget_.Editor().DragLeft();
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const Qt::DropAction action = ActionFor(drop->mimeData(), drop->modifiers());
      if (action == Qt::IgnoreAction) return false;
      Tracking_ = false;
      TCustomCodeEditor& editor = Widget_.Editor();
      const QPoint pos = drop->position().toPoint();
      try {
        // The drop point becomes a text position, and the modifiers go along so the engine applies
        // its own move or copy rule.
        editor.DragDrop(*SourceEditor(drop->mimeData()), editor.PointToPos(pos.x(), pos.y()),
                        ShiftOf(drop->modifiers()));
      } catch (const std::exception& e) {
        // Nothing may unwind through the toolkit's event dispatch.
        qWarning("Drop failed: %s", e.what());
      }
      // Tells the starting editor that an editor here did the drop and any move, so it must not
      // delete the selection a second time.
      if (auto* ours = qobject_cast<TCodeEditorMimeData*>(const_cast<QMimeData*>(drop->mimeData())))
        ours->SetDropped();
      drop->setDropAction(action);
      drop->accept();
      Widget_.setFocus(Qt::OtherFocusReason);
      return true;
    }
    default:
      return false;
  }
}

void TCodeEditorDragDrop::StartDrag() {
  TCodeMemo& editor = Widget_.Editor();
  if (!editor.HasSelection()) return;
  const QString text = ToQString(editor.Lines().Encoding(), editor.SelectedText());
  // The drag owns the mime data and may delete it after exec; the QPointer then reads null and the
  // removal below is skipped.
  QPointer<TCodeEditorMimeData> data = new TCodeEditorMimeData(Widget_, text);
  QDrag drag(&Widget_);
  drag.setMimeData(data);
  // Blocks in a nested event loop until the drop or cancel; a move is offered by default.
  const Qt::DropAction result = drag.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // Another program that moved the text took it away from here.
  if (result == Qt::MoveAction && data && !data->Dropped() && !editor.ReadOnly()) {
    try {
      // Deletes the dragged text from this editor.
      editor.SetSelectedText("");
    } catch (const std::exception& e) {
      qWarning("Removing dragged text failed: %s", e.what());
    }
  }
}

}  // namespace velmora
