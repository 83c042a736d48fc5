// The program's icon in every size it was rendered in. A size is read from
// its PNG file only when something shows it: the icon is set before the
// window exists, and the first paint does not need it.
#pragma once

#include <QIcon>

namespace velmora {

// The sizes under folder (":/icons/hicolor/16x16/apps/velmora.png" and so on).
QIcon ProgramIcon(const QString& folder = QStringLiteral(":/icons/hicolor"));

}  // namespace velmora
