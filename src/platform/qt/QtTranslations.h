// Qt's own dialogs (open, save, font, colour, print) and standard buttons
// speak German like the rest of the program, under any system locale.
#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace velmora {

// Installs Qt's German catalogue from Qt's translations folder and returns
// it (owned by the application; deleting it takes it out again); null, and
// Qt's English texts, when it is not there.
QTranslator* InstallQtGermanTranslations(QCoreApplication& app);

// The folder the catalogue is read from.
QString QtTranslationsFolder();

}  // namespace velmora
