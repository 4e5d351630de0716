// The find bar by keyboard: Ctrl+F opens it, Enter and Shift+Enter step
// through the hits, Esc closes it and gives the focus back.

#include <QObject>

namespace velunor {

class FindBarTest : public QObject {
    Q_OBJECT

private slots:
    void enterStepsShiftEnterStepsBackEscCloses();
};

} // namespace velunor

#include "core/Options.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/FindBar.h"
#include "ui/MainWindow.h"
#include "window/TipWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

namespace velunor {

using namespace velunor::test;

void FindBarTest::enterStepsShiftEnterStepsBackEscCloses()
{
    FakeServices services;
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei\r\ndrei");
    presetOption(services.settings, option::kSekunden, "600"); // the auto-advance runs
    TipWindow form(services.services(folder.string()));
    MainWindow window(form);
    window.load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(QTest::qWaitFor([&] { return form.startPhase() == StartPhase::Idle; }));
    services.random.queue = {0.4}; // the full read shows entry 2, "eins"
    form.controlClicked(ControlId::CommandVor);
    window.render();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(form.entryIndex(), 2);

    const QString panelBefore = window.statusPanel(1)->text();
    QVERIFY(!window.findBar()); // nothing of the bar is built before it is asked for
    QTest::keyClick(window.textView(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(window.findBar());
    QLineEdit* text = window.findBar()->textField();
    QVERIFY(QTest::qWaitFor([&] { return text->isVisible() && text->hasFocus(); }));
    QCOMPARE(text->accessibleName(), QStringLiteral("Suchtext"));
    QTest::keyClicks(text, QStringLiteral("EI"));

    const struct {
        Qt::KeyboardModifiers modifiers;
        std::int64_t shown;
        const char* panel;
    } steps[] = {
        {Qt::NoModifier, 3, "Treffer 2 von 3"},
        {Qt::ShiftModifier, 2, "Treffer 1 von 3"},
        {Qt::ShiftModifier, 4, "Treffer 3 von 3"},
        {Qt::NoModifier, 2, "Treffer 1 von 3"},
    };
    for (const auto& step : steps) {
        QTest::keyClick(text, Qt::Key_Return, step.modifiers);
        QCOMPARE(form.entryIndex(), step.shown);
        QCOMPARE(window.statusPanel(1)->text(), QString::fromUtf8(step.panel));
        QVERIFY(!form.model().closeRequested); // Enter in the bar is no "Beenden"
        // The hit is marked where it stands in the entry, whatever its case.
        const QList<QTextEdit::ExtraSelection> marks = window.textView()->extraSelections();
        QCOMPARE(marks.size(), 1);
        QCOMPARE(marks.front().cursor.selectedText(), QStringLiteral("ei"));
    }
    // Typing arrows moves in the text; they do not zoom the view.
    const double size = form.model().Text1.fontSize();
    QTest::keyClick(text, Qt::Key_Left);
    QCOMPARE(form.model().Text1.fontSize(), size);

    QVERIFY(form.model().timerRunning);
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !text->isVisible() && window.textView()->hasFocus(); }));
    QVERIFY(window.textView()->extraSelections().isEmpty()); // a closed bar marks nothing
    QCOMPARE(window.statusPanel(1)->text(), panelBefore);    // no "Treffer 1 von 3" left behind
    QVERIFY(form.model().timerRunning); // the Esc that closed the bar leaves the auto-advance alone

    QTest::keyClick(window.textView(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&] { return text->hasFocus(); }));
    QCOMPARE(text->selectedText(), QStringLiteral("EI")); // typing replaces the last text
}

} // namespace velunor

QTEST_MAIN(velunor::FindBarTest)
#include "FindBarTest.moc"
