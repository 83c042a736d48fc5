// Saves and restores a window's normal rectangle and its maximized state.
#include "settings/qt/VStoreFormPos.h"

#include <QGuiApplication>
#include <QScreen>

#include "settings/ValueReads.h"

namespace velmora {

namespace {

enum : int { kShowNormal = 1, kShowMinimized = 2, kShowMaximized = 3 };
constexpr int kRestoreToMaximized = 2;  // flag: a minimized window comes back maximized
constexpr int kPlacementLength = 44;    // the size the placement record always had

struct TPlacementRecord {
  int Flags = 0;
  int Length = kPlacementLength;
  QPoint MaxPos{-1, -1};
  QPoint MinPos{-1, -1};
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int ShowCmd = kShowNormal;
};

TPlacementRecord CurrentPlacement(const QWidget& form) {
  TPlacementRecord p;
  QRect normal = form.normalGeometry().isValid() ? form.normalGeometry() : form.geometry();
  p.Left = normal.left();
  p.Top = normal.top();
  p.Right = normal.left() + normal.width();
  p.Bottom = normal.top() + normal.height();
  Qt::WindowStates state = form.windowState();
  if (state & Qt::WindowMinimized) {
    p.ShowCmd = kShowMinimized;
    if (state & Qt::WindowMaximized) p.Flags |= kRestoreToMaximized;
  } else if (state & Qt::WindowMaximized) {
    p.ShowCmd = kShowMaximized;
  }
  return p;
}

// A rectangle that lies on no screen any more (a monitor was removed) is
// moved onto the first one, so the window cannot get lost.
QRect OnSomeScreen(QRect rect) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return rect;
  for (QScreen* screen : screens)
    if (screen->availableGeometry().intersects(rect)) return rect;
  rect.moveTopLeft(screens.front()->availableGeometry().topLeft());
  return rect;
}

}  // namespace

TVStoreFormPos::TVStoreFormPos(QObject* owner) {
  for (QObject* o = owner; o; o = o->parent()) {
    auto* widget = qobject_cast<QWidget*>(o);
    if (widget && widget->isWindow()) {
      Form_ = widget;
      break;
    }
  }
  FormKeyName = Form_ ? Form_->objectName().toStdString() + "." : std::string("Form.");
}

void TVStoreFormPos::DoSave(TVPlacement& placement) {
  if (!Form_) return;
  const TPlacementRecord p = CurrentPlacement(*Form_);
  const std::string& k = FormKeyName;
  placement.WriteInteger(k + "Flags", p.Flags);
  placement.WriteInteger(k + "Length", p.Length);
  placement.WriteInteger(k + "MaxPos.X", p.MaxPos.x());
  placement.WriteInteger(k + "MaxPos.Y", p.MaxPos.y());
  placement.WriteInteger(k + "MinPos.X", p.MinPos.x());
  placement.WriteInteger(k + "MinPos.Y", p.MinPos.y());
  placement.WriteInteger(k + "NormPos.Left", p.Left);
  placement.WriteInteger(k + "NormPos.Top", p.Top);
  placement.WriteInteger(k + "NormPos.Right", p.Right);
  placement.WriteInteger(k + "NormPos.Bottom", p.Bottom);
  placement.WriteBool(k + "Visible", Form_->isVisible());
  placement.WriteInteger(k + "ShowCmd", p.ShowCmd);
}

void TVStoreFormPos::DoLoad(TVPlacement& placement) {
  if (!Form_) return;
  // Every missing value keeps what the window has now.
  TPlacementRecord p = CurrentPlacement(*Form_);
  const std::string& k = FormKeyName;
  // One bad value leaves only itself unread.
  TValueReads reads;
  auto integer = [&](const char* suffix, int def) {
    return reads.Read([&] { return placement.ReadInteger(k + suffix, def); }, def);
  };
  p.Flags = integer("Flags", p.Flags);
  p.Length = integer("Length", p.Length);
  p.MaxPos.setX(integer("MaxPos.X", p.MaxPos.x()));
  p.MaxPos.setY(integer("MaxPos.Y", p.MaxPos.y()));
  p.MinPos.setX(integer("MinPos.X", p.MinPos.x()));
  p.MinPos.setY(integer("MinPos.Y", p.MinPos.y()));
  p.Left = integer("NormPos.Left", p.Left);
  p.Top = integer("NormPos.Top", p.Top);
  p.Right = integer("NormPos.Right", p.Right);
  p.Bottom = integer("NormPos.Bottom", p.Bottom);
  p.ShowCmd = integer("ShowCmd", p.ShowCmd);

  if (p.Right > p.Left && p.Bottom > p.Top) {
    Form_->setWindowState(Form_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    Form_->setGeometry(OnSomeScreen(QRect(p.Left, p.Top, p.Right - p.Left, p.Bottom - p.Top)));
  }
  // A program that was closed while minimized starts where it would have
  // been restored to, not hidden in the task bar.
  const bool maximized =
      p.ShowCmd == kShowMaximized || (p.ShowCmd == kShowMinimized && (p.Flags & kRestoreToMaximized));
  Qt::WindowStates state = Form_->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
  Form_->setWindowState(maximized ? state | Qt::WindowMaximized : state);
  reads.RaiseFirst();
}

}  // namespace velmora
