// The window's looks on the offscreen platform: designs, colours, hover
// feedback and pictures.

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

#include "core/Options.h"
#include "support/Fakes.h"
#include "support/TempFolder.h"
#include "ui/MainWindow.h"
#include "window/TipWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace velunor {

using namespace velunor::test;

namespace {

const QColor kBlue(0, 0, 255);

// The colour drawn near the top right corner, inside any border and clear of captions.
QColor background(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() - 3, 2);
}

// The window on fake services in the given design and colour scheme.
struct Window : FakeServices {
    Window(std::string_view design, std::string_view scheme)
    {
        folder.write("TIPP_DES_TAGES.TXT", "\r\neins\r\nzwei");
        presetOption(settings, option::kSchalterDesign, design);
        presetOption(settings, option::kFensterDesign, scheme);
        window.load();
    }
    // True once the window is shown and its start sequence has run.
    bool started()
    {
        return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([this] { return form.state().Start == StartPhase::Idle; });
    }
    QWidget* control(ControlId id) const { return window.controlWidget(id); }

    TempFolder folder;
    TipWindow form{services(folder.string())};
    MainWindow window{form};
};

} // namespace

void WindowLookTest::flatLabelsLightUpUnderTheMouse()
{
    Window w("2", "3");
    QVERIFY(w.started());
    QWidget* tipp = w.control(ControlId::LabelVers);
    QWidget* quit = w.control(ControlId::LabelBeenden);
    QWidget* next = w.control(ControlId::Labelvor);
    QVERIFY(tipp->isVisible());
    QTextDocument shown;
    shown.setHtml(qobject_cast<QLabel*>(quit)->text());
    QCOMPARE(shown.toPlainText(), QStringLiteral("Beenden")); // the access key underlined, not shown

    QTest::mouseMove(tipp, tipp->rect().center());
    QTRY_COMPARE(background(tipp), QColor(Qt::white));
    QTest::mouseMove(quit, quit->rect().center());
    QTRY_COMPARE(background(quit), QColor(Qt::white));
    QCOMPARE(background(tipp), kBlue);

    QTest::mouseMove(next, next->rect().center());
    QTRY_COMPARE(next->toolTip(), QStringLiteral("Ganze Datei einlesen...?"));

    // The free area left of the frame resets them all.
    QWidget* client = w.window.centralWidget();
    QTest::mouseMove(client, QPoint(1, client->height() / 2));
    QTRY_COMPARE(background(next), kBlue);
    QCOMPARE(background(quit), kBlue);
}

void WindowLookTest::aSchemeColoursTheWindowAndTheBoxButNotTheFrameOrTheButtons()
{
    Window w("1", "3");
    QVERIFY(w.started());
    QCOMPARE(background(w.window.centralWidget()), kBlue);
    QCOMPARE(background(w.control(ControlId::chkLoadTipsAtStartup)), kBlue);
    QCOMPARE(background(w.control(ControlId::Picture1)), QColor(Qt::white));
    QWidget* button = w.control(ControlId::cmdOK);
    QCOMPARE(button->palette().color(QPalette::Button), QApplication::palette(button).color(QPalette::Button));

    QTest::mouseMove(w.control(ControlId::CommandVor));
    QTRY_COMPARE(w.control(ControlId::CommandVor)->toolTip(), QStringLiteral("Ganze Datei einlesen...?"));
}

void WindowLookTest::theArrowButtonsAndTheWindowShowPictures()
{
    Window w("1", "0");
    QVERIFY(w.started());
    QVERIFY(!w.window.windowIcon().isNull());
    for (ControlId id : {ControlId::CommandVor, ControlId::CommandZurueck}) {
        auto* button = qobject_cast<QPushButton*>(w.control(id));
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->icon().pixmap(64, 64).isNull());
        QVERIFY(button->text().isEmpty());
    }
}

void WindowLookTest::aNarrowWindowRunsTheRowPastItsEdge()
{
    Window w("1", "0");
    QVERIFY(w.started());
    QWidget* client = w.window.centralWidget();
    QWidget* box = w.control(ControlId::chkLoadTipsAtStartup);
    QWidget* quit = w.control(ControlId::cmdOK);
    w.window.resize(client->width() / 2, w.window.height());
    QTRY_VERIFY(quit->geometry().right() > client->width());
    QCOMPARE(quit->y(), box->y());
    QVERIFY(box->x() < w.control(ControlId::CommandZurueck)->x());
}

} // namespace velunor

QTEST_MAIN(velunor::WindowLookTest)

#include "WindowLookTest.moc"
