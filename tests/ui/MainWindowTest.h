#pragma once
// The Qt window on fake services, on the offscreen platform. The slots live in
// MainWindowTest.cpp: moc reads this header only, since it cannot read the
// window model's German identifiers.

#include <QObject>

namespace velunor {

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuBarFollowsTheMenuTable();
    void startUpShowsALineAndItsStatus();
    void controlsCarryAccessibleNames();
    void commandKeysActWhereverTheFocusIs();
    void closingSavesTheLastFile();
    void onePressOfAZoomKeyZoomsOnce();
    void aLongReadRepaintsAndEscCancelsIt();
};

} // namespace velunor
