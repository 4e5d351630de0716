#pragma once
// Qt's own file dialog with the program's filter patterns, on the offscreen
// platform. The slots live in PatternFileDialogTest.cpp.

#include <QObject>

namespace velunor {

class PatternFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void aBlankIsPartOfThePattern();
    void theDialogReturnsThePickedPath();
};

} // namespace velunor
