// The Qt window on fake services, on the offscreen platform.

#include <QObject>

namespace velunor {

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theMenuBarFollowsTheMenuTable();
    void startUpShowsALineAndItsStatus();
    void theFirstPictureOfTheViewHoldsTheStartTip();
    void controlsCarryAccessibleNames();
    void commandKeysActWhereverTheFocusIs();
    void closingSavesTheLastFile();
    void onePressOfAZoomKeyZoomsOnce();
    void aLongReadRepaintsAndEscCancelsIt();
    void theViewShowsABoundedBeginningOfLongContent();
    void aSavedSizeComesBackToThePixel_data();
    void aSavedSizeComesBackToThePixel();
};

} // namespace velunor

#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/MainWindow.h"
#include "ui/QtServices.h"
#include "window/TipWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <QTimer>

#include <memory>

namespace velunor {

using namespace velunor::test;

namespace {

struct Window : FakeServices {
    explicit Window(const TempFolder& folder) : form(services(folder.string())), window(form)
    {
        window.load();
    }
    TipWindow form;
    MainWindow window;
};

// Shows the window and waits until the start sequence has run.
static void startUp(Window& w)
{
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_COMPARE(w.form.startPhase(), StartPhase::Idle);
}

// Gives the keyboard focus to a control of the active window.
void focus(QWidget* widget)
{
    widget->window()->activateWindow();
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
}

// Notes what the text view holds when it is first painted.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QTextEdit* view) : view_(view) { view->viewport()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            textAtFirstPaint = view_->toPlainText();
        }
        return false;
    }
    bool painted = false;
    QString textAtFirstPaint;

private:
    QTextEdit* view_;
};

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

} // namespace

void MainWindowTest::theMenuBarFollowsTheMenuTable()
{
    TempFolder folder;
    Window w(folder);
    const QList<QAction*> top = w.window.menuBar()->actions();
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->text(), QStringLiteral("&Datei"));
    QCOMPARE(top[2]->text(), QStringLiteral("&?"));
    QCOMPARE(w.window.menuAction(MenuId::mnuOeffnen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // Keys that act on release are shown, but the menu does not act on them itself.
    QAction* larger = w.window.menuAction(MenuId::mnuTextgroesser);
    QCOMPARE(larger->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(larger->shortcutContext(), Qt::WidgetShortcut);
    QCOMPARE(w.window.menuAction(MenuId::mnuWeiter)->shortcut(), QKeySequence(Qt::Key_PageDown));
    QVERIFY(!w.window.menuAction(MenuId::mnuRecent1)->isVisible());
    QVERIFY(!w.window.menuAction(MenuId::mnuHTMLText)->isEnabled());
    QVERIFY(w.window.windowTitle().startsWith(
        QStringLiteral("Velunor_LE         Heute ist Mo 02.12.2002 n.Chr.")));
    // Switches show as switches while unticked too ("Symbol in Desktop", "Fensterposition …").
    for (const MenuEntry& entry : menuTable())
        if (entry.kind == MenuKind::Item)
            QVERIFY2(w.window.menuAction(entry.id)->isCheckable() == entry.checkItem, entry.name.data());
}

void MainWindowTest::startUpShowsALineAndItsStatus()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\nR\xf6m7,24 Ich elender Mensch!");
    Window w(folder);
    startUp(w);
    QCOMPARE(w.window.textView()->toPlainText(), QStringLiteral("Röm7,24 Ich elender Mensch!"));
    QCOMPARE(w.window.statusPanel(1)->text(),
             QString::fromStdString(folder.string() + "/TIPP_DES_TAGES.TXT"));
    QCOMPARE(w.window.statusPanel(2)->text(), QStringLiteral("QuickTipp"));
    QCOMPARE(w.window.textView()->document()->defaultFont().pointSizeF(), 10.0);
}

// The start sequence runs before the window's first paint: the user never
// sees an empty window first, and no second frame has to wait for the first.
void MainWindowTest::theFirstPictureOfTheViewHoldsTheStartTip()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\nRöm7,24 Ich elender Mensch!");
    FakeServices fakes;
    TipWindow form(fakes.services(folder.string()));
    MainWindow window(form);
    FirstPaintWatch watch(window.textView());
    window.load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(watch.painted);
    QCOMPARE(watch.textAtFirstPaint, QStringLiteral("Röm7,24 Ich elender Mensch!"));
}

void MainWindowTest::controlsCarryAccessibleNames()
{
    TempFolder folder;
    Window w(folder);
    startUp(w);
    for (ControlId id : {ControlId::cmdOK, ControlId::cmdNextTip, ControlId::CommandVor,
                         ControlId::CommandZurueck, ControlId::chkLoadTipsAtStartup, ControlId::Text1}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.window.controlWidget(id));
        QVERIFY(accessible);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 qPrintable(w.window.controlWidget(id)->objectName()));
    }
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(w.window.statusPanel(2));
    QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("?"));
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(w.window.textView());
    QVERIFY(view->textInterface());
    QVERIFY(view->textInterface()
                ->text(0, view->textInterface()->characterCount())
                .startsWith(QStringLiteral("Nicht gefunden:")));
}

void MainWindowTest::commandKeysActWhereverTheFocusIs()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei");
    Window w(folder);
    startUp(w);
    focus(w.window.textView());

    const int reseeds = w.random.reseeds;
    QTest::keyClick(w.window.textView(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(w.random.reseeds, reseeds + 1); // Ctrl+A reloads, it does not select all

    w.form.model().timerRunning = true;
    w.window.render();
    QWidget* button = w.window.controlWidget(ControlId::cmdNextTip);
    focus(button);
    QTest::keyClick(button, Qt::Key_Escape);
    QVERIFY(!w.form.model().timerRunning);
}

void MainWindowTest::closingSavesTheLastFile()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins");
    Window w(folder);
    startUp(w);
    qobject_cast<QPushButton*>(w.window.controlWidget(ControlId::cmdOK))->click();
    QVERIFY(!w.window.isVisible());
    QCOMPARE(w.settings.get("Optionen", "letzte Datei", ""), folder.string() + "/TIPP_DES_TAGES.TXT");
}

void MainWindowTest::onePressOfAZoomKeyZoomsOnce()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins");
    Window w(folder);
    startUp(w);
    focus(w.window.textView());
    QTest::keyClick(w.window.textView(), Qt::Key_F11);
    QCOMPARE(w.settings.get("Optionen", "Nur-Text Schriftgröße", ""), std::string("9"));
    QTest::keyClick(w.window.textView(), Qt::Key_Up);
    QCOMPARE(w.settings.get("Optionen", "Nur-Text Schriftgröße", ""), std::string("10"));
}

void MainWindowTest::aLongReadRepaintsAndEscCancelsIt()
{
    TempFolder folder;
    MemorySettingsStore settings;
    std::string text;
    for (int i = 1; i <= 400'000; ++i)
        text += "Zeile " + std::to_string(i) + "\r\n";
    folder.write("TIPP_DES_TAGES.TXT", text);

    FakeClock clock;
    QueuedRandom random;
    GermanLocale locale;
    FakeDialogs dialogs;
    RecordingShell shell;
    ThrottledEventLoop events({}, 1);
    TipWindow form(
        {settings, clock, random, events, locale, dialogs, shell, localFileSystem(), folder.string()});
    MainWindow window(form);
    events.setBeforeEvents([&window] { window.render(); });
    window.load();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(form.startPhase(), StartPhase::Idle);
    focus(window.textView());

    PaintCounter counter;
    window.statusPanel(2)->installEventFilter(&counter);
    QStringList progress;
    QTimer probe;
    connect(&probe, &QTimer::timeout, [&] {
        progress << window.statusPanel(2)->text();
        if (progress.size() == 3)
            QTest::keyClick(window.textView(), Qt::Key_Escape);
    });
    probe.start(2);
    qobject_cast<QPushButton*>(window.controlWidget(ControlId::CommandVor))->click();
    probe.stop();

    QCOMPARE(form.model().panel1.text, std::string("Abgebrochen..."));
    QCOMPARE(window.statusPanel(1)->text(), QStringLiteral("Abgebrochen..."));
    QVERIFY(form.lines().size() > 0);
    QVERIFY(form.lines().size() < 400'000);
    QVERIFY(counter.paints > 0);
    bool counting = false;
    for (const QString& shown : progress)
        counting = counting || shown.toInt() > 0;
    QVERIFY2(counting, qPrintable(progress.join(QLatin1Char(','))));
}

// Laying out all of it would freeze the window for seconds; the entry itself
// stays whole in the model, where copy and mail take it from.
void MainWindowTest::theViewShowsABoundedBeginningOfLongContent()
{
    TempFolder folder;
    const std::string unbreakable(1 << 20, '7');
    folder.write("TIPP_DES_TAGES.TXT", "\r\n" + unbreakable);
    Window w(folder);
    startUp(w);
    const QTextDocument* shown = w.window.textView()->document();
    QCOMPARE(shown->toPlainText(), QString(kMaximumShownCharacters, u'7') + QStringLiteral("…"));
    QCOMPARE(shown->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(w.form.model().Text1.text(), unbreakable);

    std::string rest;
    for (int i = 1; i <= 300'000; ++i)
        rest += "Absatz " + std::to_string(i) + "\r\n";
    w.form.model().Text1.setText(rest);
    w.window.render();
    QCOMPARE(shown->blockCount(), int(kMaximumShownParagraphs + 1));
    QCOMPARE(shown->lastBlock().text(), QStringLiteral("…"));
    QCOMPARE(shown->findBlockByNumber(int(kMaximumShownParagraphs - 1)).text(),
             QStringLiteral("Absatz %1").arg(kMaximumShownParagraphs));
}

// "Fensterposition" saves the outer place and size, frame included; a new
// window must not add its frame to them once more on each start.
void MainWindowTest::aSavedSizeComesBackToThePixel_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::newRow("600x420") << QRect(130, 90, 600, 420);
    QTest::newRow("733x517") << QRect(7, 5, 733, 517); // within the 800x600 test screen
}

void MainWindowTest::aSavedSizeComesBackToThePixel()
{
    QFETCH(QRect, saved);
    TempFolder folder;
    FakeServices fakes; // its settings outlive each window
    {
        TipWindow form(fakes.services(folder.string()));
        MainWindow window(form);
        window.load();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(form.startPhase(), StartPhase::Idle);
        QVERIFY(window.frameGeometry().size() != window.size()); // a frame to count twice
        window.resize(saved.size() - (window.frameGeometry().size() - window.size()));
        window.move(saved.topLeft()); // a window moves by its frame
        QTRY_COMPARE(window.frameGeometry(), saved);
        form.menuClicked(MenuId::mnuFensterposition);
        QVERIFY(form.model().menu(MenuId::mnuFensterposition).checked);
    }
    for (int cycle = 1; cycle <= 10; ++cycle) {
        TipWindow form(fakes.services(folder.string()));
        MainWindow window(form);
        window.load();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(form.startPhase(), StartPhase::Idle);
        const QRect outer = window.frameGeometry();
        QVERIFY2(outer == saved,
                 qPrintable(QStringLiteral("Start %1: %2x%3 at %4,%5")
                                .arg(cycle)
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(outer.x())
                                .arg(outer.y())));
        // Saved again as it stands: off, then on.
        form.menuClicked(MenuId::mnuFensterposition);
        form.menuClicked(MenuId::mnuFensterposition);
        QVERIFY(form.model().menu(MenuId::mnuFensterposition).checked);
    }
}

} // namespace velunor

QTEST_MAIN(velunor::MainWindowTest)

#include "MainWindowTest.moc"
