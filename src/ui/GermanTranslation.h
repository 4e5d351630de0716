#pragma once
// Qt's own texts (standard buttons, file and print dialogs, context menus)
// in German, whatever the user's locale: the whole interface is German.

class QCoreApplication;

namespace velunor {

// Loads Qt's German translation; false when it is not installed.
bool installGermanTranslation(QCoreApplication& application);

} // namespace velunor
