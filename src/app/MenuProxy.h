// A menu item standing in for an action under another caption.
#pragma once

#include <QAction>
#include <QWidget>

namespace velmora {

// A menu item that shows an action under another caption, or hidden: it
// follows the action's state and runs it.
inline QAction* AddProxy(QWidget* menu, QAction* source, const QString& caption, bool visible = true) {
  auto* item = new QAction(caption, menu);
  item->setProperty("Source", QVariant::fromValue(source));
  item->setIcon(source->icon());
  item->setShortcut(source->shortcut());
  item->setShortcutContext(Qt::WidgetShortcut);
  item->setStatusTip(source->statusTip());
  item->setToolTip(source->toolTip());
  item->setVisible(visible);
  auto follow = [item, source] {
    item->setEnabled(source->isEnabled());
    item->setCheckable(source->isCheckable());
    item->setChecked(source->isChecked());
  };
  follow();
  QObject::connect(source, &QAction::changed, item, follow);
  QObject::connect(item, &QAction::triggered, source, [source] { source->trigger(); });
  menu->addAction(item);
  return item;
}

}  // namespace velmora
