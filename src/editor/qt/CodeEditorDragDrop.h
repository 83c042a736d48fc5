// Text drag and drop for editor windows: a drag of the selection starts when
// the editor asks for it, and text dragged from an editor drops into another
// (or the same) editor with the engine's move and copy rules.
#pragma once

#include <QMimeData>
#include <QObject>
#include <QPointer>

#include "editor/qt/CodeEditorWidget.h"

namespace velmora {

// What an editor drags: the text for other programs, and the window it came
// from for the editors of this program.
class TCodeEditorMimeData : public QMimeData {
  Q_OBJECT

 public:
  TCodeEditorMimeData(TCodeEditorWidget& source, const QString& text);
  // Null once the window is gone.
  TCodeEditorWidget* Source() const { return Source_; }
  // An editor of this program took the drop (and did any move itself).
  bool Dropped() const { return Dropped_; }
  void SetDropped() { Dropped_ = true; }

 private:
  QPointer<TCodeEditorWidget> Source_;
  bool Dropped_ = false;
};

class TCodeEditorDragDrop : public QObject {
  Q_OBJECT

 public:
  // Gives the window text drag and drop. The helper is the window's child
  // and watches its viewport; other drops (such as files) pass on untouched.
  static TCodeEditorDragDrop* Attach(TCodeEditorWidget& widget);

  // The action a drop would take (Qt::IgnoreAction when it is not accepted).
  Qt::DropAction ActionFor(const QMimeData* data, Qt::KeyboardModifiers modifiers) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit TCodeEditorDragDrop(TCodeEditorWidget& widget);
  void StartDrag();
  TCustomCodeEditor* SourceEditor(const QMimeData* data) const;

  TCodeEditorWidget& Widget_;
  bool Tracking_ = false;
};

}  // namespace velmora
