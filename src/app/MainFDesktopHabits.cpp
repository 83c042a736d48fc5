// What users of other Linux editors reach for without thinking, where it
// takes nothing from the program's own keys: Ctrl+W and Ctrl+Q beside the
// program's keys for closing and ending, zooming the editor font with
// Ctrl+Plus and Ctrl+Minus, and files dropped onto the tab bar.
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTabBar>
#include <algorithm>

#include "app/MainF.h"
#include "app/MenuProxy.h"
#include "editor/CodeKeys.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

constexpr int kSmallestFont = 6;
constexpr int kLargestFont = 72;

struct TExtraKey {
  const char* Action;
  char Letter;  // with Ctrl
  int QtKey;
};
// Keys no command of the program uses.
constexpr TExtraKey kExtraKeys[] = {{"AcClose", 'W', Qt::CTRL | Qt::Key_W}, {"AcExit", 'Q', Qt::CTRL | Qt::Key_Q}};

}  // namespace

void TFrmMain::AddDesktopKeys() {
  for (const TExtraKey& extra : kExtraKeys) {
    QAction* action = Action(extra.Action);
    const QKeySequence key(extra.QtKey);
    action->setProperty("ExtraShortCut", int(MakeShortCut(TVirtualKey(extra.Letter), ssCtrl)));
    // Menus show one key per item; the item in the menu names both.
    const QString keys = action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(", ") +
                         key.toString(QKeySequence::NativeText);
    for (QMenu* menu : {FileMenu}) {
      const QList<QAction*> items = menu->actions();
      const auto at = std::find(items.begin(), items.end(), action);
      if (at == items.end()) continue;
      QAction* item = AddProxy(menu, action, action->text() + QLatin1Char('\t') + keys);
      item->setShortcut(QKeySequence());
      menu->removeAction(item);
      menu->insertAction(action, item);
      menu->removeAction(action);
    }
  }

  FontNormalSize = new QAction(QStringLiteral("Normale Schriftgröße"), this);
  FontNormalSize->setObjectName(QStringLiteral("ItemFontNormalSize"));
  FontNormalSize->setStatusTip(QStringLiteral("Stellt die Schriftgröße der Einstellungen wieder her"));
  connect(FontNormalSize, &QAction::triggered, this, [this] { ZoomEditorFont(0); });
  if (QMenu* view = findChild<QMenu*>(QStringLiteral("MenuView"))) {
    const QList<QAction*> items = view->actions();
    QAction* before = Action("AcShowTextStats");
    view->insertAction(items.contains(before) ? before : nullptr, FontNormalSize);
    view->insertSeparator(items.contains(before) ? before : nullptr);
  }

  // Files dropped onto the tab bar open as they do on an editor.
  if (QTabBar* bar = MultiEdit_->tabBar()) {
    bar->setAcceptDrops(true);
    bar->installEventFilter(this);
    DropTabBar_ = bar;
  }
}

bool TFrmMain::TabBarDropEvent(QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDropEvent*>(event);
    for (const QUrl& url : drag->mimeData()->urls())
      if (url.isLocalFile()) {
        drag->acceptProposedAction();
        return true;
      }
    return false;
  }
  if (event->type() == QEvent::Drop) {
    dropEvent(static_cast<QDropEvent*>(event));
    return true;
  }
  return false;
}

bool TFrmMain::ZoomKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::ControlModifier || !MultiEdit_->ActiveEditor()) return false;
  switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // "+" without Shift on keyboards that put it there
      ZoomEditorFont(+1);
      return true;
    case Qt::Key_Minus:
      ZoomEditorFont(-1);
      return true;
    default:
      return false;
  }
}

void TFrmMain::ZoomEditorFont(int step) {
  TVMultiEdit& edit = *MultiEdit_;
  const int base = edit.EditorFont().Size;
  const int shown = std::clamp(edit.DisplayFont().Size + step, kSmallestFont, kLargestFont);
  edit.SetFontZoom(step == 0 ? 0 : shown - base);
  ShowMomentaryHint("Schriftgröße: " + std::to_string(edit.DisplayFont().Size) + " pt");
}

}  // namespace velmora
