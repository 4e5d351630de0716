// The window without a mouse, and as a screen reader sees it.

#include <QObject>

namespace velunor {

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void keysOnAFocusedControlActLikeAClick();
    void enterElsewherePressesBeenden_data();
    void enterElsewherePressesBeenden();
    void clipboardWindowClosesByKey_data();
    void clipboardWindowClosesByKey();
    void tabFollowsTheScreen();
    void flatLabelsAnswerTheirAccessKeysAndShowTheirFocus();
    void screenReadersFindNamesAndAPressAction();
    void f10OpensTheMenuBar();
    void theDrawSwitchesAreCheckItemsAndMerkenHasItsKey();
    void theGreetingScheduleIsAChoiceMadeByKeys();
};

} // namespace velunor

#include "core/Options.h"
#include "core/StatusTexts.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/ClickableLabel.h"
#include "ui/ClipboardViewerWindow.h"
#include "ui/MainWindow.h"
#include "window/TipWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace velunor {

using namespace velunor::test;

namespace {

// A started window on three entries, the whole file read and entry 2 shown,
// so that every one of the four commands changes what is shown.
struct Window : FakeServices {
    explicit Window(std::string_view design)
    {
        folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei\r\ndrei");
        presetOption(settings, option::kSchalterDesign, design);
        window.load();
        if (!QTest::qWaitForWindowExposed(&window) ||
            !QTest::qWaitFor([this] { return form.startPhase() == StartPhase::Idle; }))
            return;
        random.queue = {0.4}; // the full read draws entry 2
        form.controlClicked(ControlId::CommandVor);
        random.queue = {0.6}; // the random command then draws entry 3 of the four lines
        window.render();
        window.activateWindow();
        started = QTest::qWaitForWindowActive(&window) && form.entryIndex() == 2;
    }
    QWidget* control(ControlId id) const { return window.controlWidget(id); }
    // What the commands change: the entry shown, and whether the window closes.
    std::pair<std::int64_t, bool> outcome() const { return {form.entryIndex(), form.model().closeRequested}; }

    TempFolder folder;
    TipWindow form{services(folder.string())};
    MainWindow window{form};
    bool started = false;
};

bool focus(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    return QTest::qWaitFor([widget] { return widget->hasFocus(); });
}

const std::pair<ControlId, ControlId> kCommands[] = {
    {ControlId::cmdNextTip, ControlId::LabelVers},
    {ControlId::CommandVor, ControlId::Labelvor},
    {ControlId::CommandZurueck, ControlId::Labelzurueck},
    {ControlId::cmdOK, ControlId::LabelBeenden},
};

} // namespace

void KeyboardTest::keysOnAFocusedControlActLikeAClick()
{
    for (const bool flat : {false, true}) {
        for (const auto& [button, label] : kCommands) {
            const ControlId id = flat ? label : button;
            Window clicked(flat ? "2" : "1");
            QVERIFY(clicked.started);
            const auto before = clicked.outcome();
            if (flat)
                qobject_cast<ClickableLabel*>(clicked.control(id))->click();
            else
                qobject_cast<QPushButton*>(clicked.control(id))->click();
            const auto expected = clicked.outcome();
            QVERIFY(expected != before);

            for (const auto& [key, modifier] :
                 {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier},
                  std::pair{Qt::Key_Space, Qt::NoModifier}}) {
                Window w(flat ? "2" : "1");
                QVERIFY(w.started);
                QWidget* target = w.control(id);
                QVERIFY2(target->isVisible() && focus(target), qPrintable(target->objectName()));
                QTest::keyClick(target, key, modifier);
                QVERIFY2(
                    w.outcome() == expected,
                    qPrintable(target->objectName() + QStringLiteral(" key ") + QString::number(key, 16)));
            }
        }
    }
}

void KeyboardTest::enterElsewherePressesBeenden_data()
{
    QTest::addColumn<ControlId>("focused");
    QTest::addColumn<bool>("quits");
    // Focus starts in the view: the first Enter there must not end the program.
    QTest::newRow("Textansicht") << ControlId::Text1 << false;
    QTest::newRow("Kontrollkästchen") << ControlId::chkLoadTipsAtStartup << true;
}

void KeyboardTest::enterElsewherePressesBeenden()
{
    QFETCH(ControlId, focused);
    QFETCH(bool, quits);
    for (const auto& [key, modifier] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        Window w("1");
        QVERIFY(w.started);
        QVERIFY(focus(w.control(focused)));
        const auto before = w.form.entryIndex();
        QTest::keyClick(w.control(focused), key, modifier);
        QCOMPARE(w.form.model().closeRequested, quits);
        QCOMPARE(w.window.isVisible(), !quits);
        QCOMPARE(w.form.entryIndex(), before);
    }
}

void KeyboardTest::clipboardWindowClosesByKey_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Strg+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

void KeyboardTest::clipboardWindowClosesByKey()
{
    QFETCH(QKeyCombination, key);
    ClipboardViewerWindow viewer;
    viewer.show();
    viewer.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    // The key reaches the window through its text, where focus is.
    viewer.content()->setFocus();
    QTest::keyClick(viewer.content(), key.key(), key.keyboardModifiers());
    QTRY_VERIFY(!viewer.isVisible());
}

void KeyboardTest::tabFollowsTheScreen()
{
    using enum ControlId;
    const struct {
        const char* design;
        std::vector<ControlId> order;
    } cases[] = {
        {"1", {Text1, chkLoadTipsAtStartup, CommandZurueck, CommandVor, cmdNextTip, cmdOK}},
        {"2", {Text1, chkLoadTipsAtStartup, Labelzurueck, Labelvor, LabelVers, LabelBeenden}},
    };
    for (const auto& c : cases) {
        Window w(c.design);
        QVERIFY(w.started);
        QVERIFY(focus(w.control(c.order.front())));
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), w.control(c.order[i]));
        }
    }
}

void KeyboardTest::flatLabelsAnswerTheirAccessKeysAndShowTheirFocus()
{
    Window w("2");
    QVERIFY(w.started);
    QVERIFY(focus(w.window.textView()));
    QTest::keyClick(w.window.textView(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(w.form.entryIndex(), 3); // "&Tipp" drew entry 3

    auto* label = qobject_cast<ClickableLabel*>(w.control(ControlId::LabelVers));
    const QImage unfocused = label->grab().toImage();
    QVERIFY(focus(label));
    QVERIFY(label->grab().toImage() != unfocused);

    QTest::keyClick(w.window.textView(), Qt::Key_E, Qt::AltModifier);
    QVERIFY(w.form.model().closeRequested); // "Be&enden"
}

void KeyboardTest::screenReadersFindNamesAndAPressAction()
{
    Window w("2");
    QVERIFY(w.started);
    QAccessibleInterface* heading = QAccessible::queryAccessibleInterface(w.control(ControlId::Label1));
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Wußten Sie schon.."));

    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(w.control(ControlId::Labelvor));
    QCOMPARE(label->role(), QAccessible::Button);
    QVERIFY(label->state().focusable);
    QAccessibleActionInterface* actions = label->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.form.entryIndex(), 3);

    // Menu items carry their key as the shortcut, never inside the name.
    QMenu* edit = w.window.menuAction(MenuId::mnuBearbeiten)->menu();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(edit);
    bool foundLarger = false;
    for (int i = 0; i < menu->childCount(); ++i) {
        const QString name = menu->child(i)->text(QAccessible::Name);
        QVERIFY2(!name.contains(QLatin1Char('\t')), qPrintable(name));
        if (name.startsWith(QStringLiteral("Text größer"))) {
            foundLarger = true;
            QCOMPARE(menu->child(i)->text(QAccessible::Accelerator), QStringLiteral("F12"));
        }
    }
    QVERIFY(foundLarger);

    // The view shows no caret, but the keyboard still selects for copying.
    QTextEdit* view = w.window.textView();
    QCOMPARE(view->cursorWidth(), 0);
    QVERIFY(focus(view));
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(view->textCursor().selectedText(), QStringLiteral("zwei"));
}

void KeyboardTest::f10OpensTheMenuBar()
{
    Window w("1");
    QVERIFY(w.started);
    QVERIFY(focus(w.window.textView()));
    QTest::keyClick(w.window.textView(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(w.window.menuBar()->activeAction(), w.window.menuAction(MenuId::mnuDatei));
    QApplication::activePopupWidget()->close();
}

void KeyboardTest::theDrawSwitchesAreCheckItemsAndMerkenHasItsKey()
{
    Window w("1");
    QVERIFY(w.started);
    // A screen reader tells an unticked switch as one that can be ticked.
    QMenu* edit = w.window.menuAction(MenuId::mnuBearbeiten)->menu();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(edit);
    int switches = 0;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        const QString name = item->text(QAccessible::Name);
        if (name == QStringLiteral("Ein Wort pro Tag") || name == QStringLiteral("Ohne Wiederholung")) {
            ++switches;
            QVERIFY(item->state().checkable);
            QVERIFY(!item->state().checked);
        }
        if (name.startsWith(QStringLiteral("Merken")))
            QCOMPARE(item->text(QAccessible::Accelerator), QStringLiteral("Ctrl+D"));
    }
    QCOMPARE(switches, 2);

    QVERIFY(focus(w.window.textView()));
    QTest::keyClick(w.window.textView(), Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(readFile(w.folder.path() / "Favoriten.txt"), std::string("eins\n%\n"));
}

void KeyboardTest::theGreetingScheduleIsAChoiceMadeByKeys()
{
    // A system with user units, but without systemctl: a choice only says so.
    struct WithUserUnits : FakeServices {
        WithUserUnits() { folders.userUnits = "/nirgends/systemd/user"; }
    };
    struct Scheduled : WithUserUnits {
        TempFolder folder;
        TipWindow form{services(folder.string())};
        MainWindow window{form};
    } w;
    w.folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei");
    w.window.load();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    QAction* submenu = w.window.menuAction(MenuId::mnuMitteilungAuch);
    QVERIFY(submenu->isVisible());
    QCOMPARE(submenu->text(), QStringLiteral("Mitteilung &auch ..."));
    QAccessibleInterface* choices = QAccessible::queryAccessibleInterface(submenu->menu());
    const std::pair<QString, QString> expected[] = {
        {QStringLiteral("aus"), QStringLiteral("Alt+a")},
        {QStringLiteral("stündlich"), QStringLiteral("Alt+s")},
        {QStringLiteral("alle 3 Stunden"), QStringLiteral("Alt+3")},
        {QStringLiteral("täglich um 9 Uhr"), QStringLiteral("Alt+9")},
    };
    QCOMPARE(choices->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* item = choices->child(i);
        QCOMPARE(item->text(QAccessible::Name), expected[i].first);
        QCOMPARE(item->text(QAccessible::Accelerator), expected[i].second);
        QVERIFY(item->state().checkable);
        QCOMPARE(bool(item->state().checked), i == 0); // off until chosen
    }

    submenu->menu()->popup(w.window.geometry().center());
    QTRY_VERIFY(QApplication::activePopupWidget() == submenu->menu());
    QTest::keyClick(submenu->menu(), Qt::Key_S);
    QTRY_COMPARE(w.form.model().panel1.text, std::string(status::kNoSystemd));
    QVERIFY(w.window.menuAction(MenuId::mnuMitteilungAuchAus)->isChecked());
    QVERIFY(!w.window.menuAction(MenuId::mnuMitteilungStuendlich)->isChecked());
}

} // namespace velunor

QTEST_MAIN(velunor::KeyboardTest)

#include "KeyboardTest.moc"
