#include "app/ProgramIdentity.h"

#include <QGuiApplication>

#include "platform/ProgramVersion.h"

namespace velmora {

void SetProgramIdentity() {
  QGuiApplication::setApplicationName(QString::fromStdString(ProgramProductName()));
  QGuiApplication::setApplicationVersion(QString::fromStdString(ProgramVersion()));
  // The desktop matches the window to velmora.desktop by this name (Wayland)
  // or by the window class (X11), and shows the same icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
}

}  // namespace velmora
