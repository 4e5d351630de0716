#pragma once
// The window's looks on the offscreen platform: designs, colours, hover
// feedback and pictures. The slots live in WindowLookTest.cpp, out of moc's sight.

#include <QObject>

namespace velunor {

class WindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void flatLabelsLightUpUnderTheMouse();
    void aSchemeColoursTheWindowAndTheBoxButNotTheFrameOrTheButtons();
    void theArrowButtonsAndTheWindowShowPictures();
    void aNarrowWindowRunsTheRowPastItsEdge();
};

} // namespace velunor
