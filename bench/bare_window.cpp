// The yardstick of the start-up benchmark: a bare Qt window with the widgets
// of the program's window (menu bar, frame with heading and text view, four
// buttons, a check box, a status bar with two panels) that shows its text at
// once, and reports its first paint of that text as the program does.
//
// With --program-fonts the widgets ask for the fonts the program's window
// uses ("MS Sans Serif" 13.5 for the heading, 9.75 for the buttons, an "Arial"
// text), so that the benchmark can tell what those fonts cost from what the
// program adds.

#include "ui/FirstTipProbe.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

int main(int argc, char* argv[])
{
    const bool programFonts = argc > 1 && QByteArray(argv[1]) == "--program-fonts";
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&Datei", "&Bearbeiten", "&?"})
        window.menuBar()->addMenu(QString::fromUtf8(menu))->addAction(QStringLiteral("Eintrag"));

    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* frame = new QFrame(central);
    frame->setGeometry(7, 2, 423, 240);
    auto* heading = new QLabel(QStringLiteral("Wußten Sie schon.."), frame);
    heading->move(36, 12);
    if (programFonts) {
        QFont headingFont(QStringLiteral("MS Sans Serif"));
        headingFont.setPointSizeF(13.5);
        heading->setFont(headingFont);
    }
    auto* text = new QTextEdit(frame);
    text->setReadOnly(true);
    text->setGeometry(36, 48, 382, 180);
    if (programFonts)
        text->document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    text->setPlainText(QStringLiteral("Röm7,24 Ich elender Mensch! Wer wird mich erlösen?"));
    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(9.75);
    int left = 7;
    for (const char* caption : {"RTF-Fenster", "<", ">", "&Tipp", "Be&enden"}) {
        QWidget* control = caption[0] == 'R'
            ? static_cast<QWidget*>(new QCheckBox(QString::fromUtf8(caption), central))
            : new QPushButton(QString::fromUtf8(caption), central);
        if (programFonts && caption[0] != 'R')
            control->setFont(buttonFont);
        control->setGeometry(left, 250, 80, 31);
        left += 84;
    }
    window.statusBar()->addWidget(new QLabel(QStringLiteral("/home/TIPP_DES_TAGES.TXT")), 1);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("QuickTipp")));
    window.resize(433, 364);

    velunor::FirstTipProbe probe;
    probe.watch(text);
    window.show();
    return QApplication::exec();
}
