#pragma once
// The Qt side of the desktop commands on the offscreen platform: the printed
// picture of the window, the clipboard's formats, the selection after a copy
// and the own clipboard viewer. The slots live in DesktopServicesTest.cpp, out of moc's sight.

#include <QObject>

namespace velunor {

class DesktopServicesTest : public QObject {
    Q_OBJECT

private slots:
    void thePictureIsTheClientAreaWithTheStatusBar();
    void printingWritesThePictureIntoAPdfFile();
    void theClipboardHoldsOneFormatOnly();
    void copyingSelectsTheWholeEntryInTheWindow();
    void theOwnViewerShowsTextAndRtf();
};

} // namespace velunor
