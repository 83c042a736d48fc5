// Gives the keyboard back to the document when a menu of the menu bar
// closes by Escape or by a click outside it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace velmora {

// The toolkit leaves the menu bar in its keyboard mode once a menu closes
// by Escape: the bar holds the focus without showing it, and typed letters
// open menus. This hands the focus back to where it was before the menu
// opened (or to fallback()), so the next key reaches the editor. Alt alone
// and the keys that move from menu to menu keep their meaning.
class TMenuFocusReturn : public QObject {
 public:
  TMenuFocusReturn(QMenuBar* bar, std::function<void()> fallback);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QMenu* menu);
  void ReturnFocus();

  QMenuBar* Bar_;
  std::function<void()> Fallback_;
  QPointer<QWidget> Before_;
};

}  // namespace velmora
