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
    void everyThemeAndSchemeKeepsTheTextReadable();
    void faintRtfColoursAreShownDarker();
    void captionsFitAtLargerFonts();
    void theHeadingIsTheLargestTextAboveTheEntry();
    void everyStatusTextCanBeReadWhole_data();
    void everyStatusTextCanBeReadWhole();
    void wideDrawingsStepTheirFontDownToTheView_data();
    void wideDrawingsStepTheirFontDownToTheView();
};

} // namespace velunor

#include "core/Options.h"
#include "settings/Contrast.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/ClickableLabel.h"
#include "ui/MainWindow.h"
#include "ui/RichTextRenderer.h"
#include "ui/StatusLabel.h"
#include "window/TipWindow.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace velunor {

using namespace velunor::test;

namespace {

const QColor kBlue(0, 0, 255);

// The colour drawn near the top right corner, inside any border and clear of captions.
QColor background(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() - 3, 2);
}

Rgb toRgb(QColor colour)
{
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue())};
}

// The strongest contrast of any pixel in `area` against `background`: that of
// the text drawn there, at the core of its strokes.
double textContrast(const QImage& image, QRect area, QColor background)
{
    double best = 1;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, contrastRatio(toRgb(image.pixelColor(x, y)), toRgb(background)));
    return best;
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return dark;
}

// The desktop's style, palette and font for one test, put back afterwards.
struct Desktop {
    Desktop(const QPalette& palette, const QFont& font = QApplication::font())
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette);
        QApplication::setFont(font);
    }
    ~Desktop()
    {
        QApplication::setPalette(oldPalette);
        QApplication::setFont(oldFont);
    }
    QPalette oldPalette = QApplication::palette();
    QFont oldFont = QApplication::font();
};

// The window on fake services in the given design and colour scheme.
struct Window : FakeServices {
    Window(std::string_view design, std::string_view scheme)
    {
        folder.write("TIPP_DES_TAGES.TXT", "\r\neins zwei drei");
        presetOption(settings, option::kSchalterDesign, design);
        presetOption(settings, option::kFensterDesign, scheme);
        window.load();
    }
    // True once the window is shown and its start sequence has run.
    bool started()
    {
        return QTest::qWaitForWindowExposed(&window) &&
            QTest::qWaitFor([this] { return form.startPhase() == StartPhase::Idle; });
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
    // The caption keeps its access key: "E" underlined, and Alt+E presses it.
    QCOMPARE(qobject_cast<ClickableLabel*>(quit)->caption(), QStringLiteral("Be&enden"));
    QCOMPARE(qobject_cast<ClickableLabel*>(quit)->accessKey(), QKeySequence(Qt::ALT | Qt::Key_E));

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
    QCOMPARE(button->palette().color(QPalette::Button),
             QApplication::palette(button).color(QPalette::Button));

    QTest::mouseMove(w.control(ControlId::CommandVor));
    QTRY_COMPARE(w.control(ControlId::CommandVor)->toolTip(), QStringLiteral("Ganze Datei einlesen...?"));
}

void WindowLookTest::theArrowButtonsAndTheWindowShowPictures()
{
    Window w("1", "0");
    QVERIFY(w.started());
    // Set once the window has painted; drawn from SVG by a plug-in loaded at run time.
    QTRY_VERIFY(!w.window.windowIcon().pixmap(32, 32).isNull());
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

void WindowLookTest::everyThemeAndSchemeKeepsTheTextReadable()
{
    using enum ControlId;
    for (const bool dark : {false, true}) {
        Desktop desktop(dark ? darkPalette() : QApplication::style()->standardPalette());
        for (const char* design : {"1", "2"}) {
            for (const char* scheme : {"0", "1", "2", "3", "4", "5", "6"}) {
                Window w(design, scheme);
                QVERIFY(w.started());
                const QString where =
                    QStringLiteral("dark %1 design %2 scheme %3").arg(dark).arg(design, scheme);
                QWidget* frame = w.control(Picture1);
                const QImage paper = frame->grab().toImage();
                const QColor frameBack = paper.pixelColor(2, 2);
                const QRect view = w.control(Text1)->geometry();
                QCOMPARE(paper.pixelColor(view.bottomRight() - QPoint(3, 3)), frameBack);
                QVERIFY2(textContrast(paper, w.control(Label1)->geometry(), frameBack) >= kReadableText,
                         qPrintable(where));
                QVERIFY2(textContrast(paper, view, frameBack) >= kReadableText, qPrintable(where));

                QWidget* box = w.control(chkLoadTipsAtStartup);
                const QImage boxImage = box->grab().toImage();
                const QRect caption(box->width() / 3, 0, box->width() * 2 / 3, box->height());
                QVERIFY2(textContrast(boxImage, caption, background(box)) >= kReadableText,
                         qPrintable(where));
                // The arrows are pictures: 3:1 against the button face, as for any graphic that tells
                // something.
                for (ControlId arrow : {CommandVor, CommandZurueck}) {
                    const QImage button = w.control(arrow)->grab().toImage();
                    const QColor face = button.pixelColor(5, button.height() / 2);
                    QVERIFY2(textContrast(button, button.rect().adjusted(5, 5, -5, -5), face) >= 3.0,
                             qPrintable(where + QLatin1Char(' ') + w.control(arrow)->objectName()));
                }
                for (ControlId label : {LabelVers, LabelBeenden, Labelvor}) {
                    QWidget* flat = w.control(label);
                    if (!flat->isVisible())
                        continue;
                    const QRect inside = flat->rect().adjusted(5, 5, -5, -5);
                    QVERIFY2(textContrast(flat->grab().toImage(), inside, background(flat)) >= kReadableText,
                             qPrintable(where + QLatin1Char(' ') + flat->objectName()));
                }
            }
        }
    }
}

void WindowLookTest::faintRtfColoursAreShownDarker()
{
    Paragraph paragraph;
    CharFormat yellow;
    yellow.color = Rgb{255, 255, 0};
    CharFormat blue;
    blue.color = Rgb{0, 0, 139};
    paragraph.runs = {{"Licht ", yellow}, {"und Salz", blue}};
    RichTextView view;
    view.setDocument(RichDocument{{paragraph}}, true);
    QTextDocument shown;
    renderRichText(view, shown);

    auto colourAt = [&](int position) {
        QTextCursor cursor(&shown);
        cursor.setPosition(position + 1);
        return toRgb(cursor.charFormat().foreground().color());
    };
    const double yellowShown = contrastRatio(colourAt(0), kPaper);
    QVERIFY(yellowShown >= kVisibleText);
    QVERIFY(yellowShown < kVisibleText + 0.3);
    QCOMPARE(colourAt(8), (Rgb{0, 0, 139}));
    QCOMPARE(*view.document().paragraphs[0].runs[0].format.color,
             (Rgb{255, 255, 0})); // the entry keeps its colour
}

void WindowLookTest::captionsFitAtLargerFonts()
{
    using enum ControlId;
    for (const int points : {10, 11, 14}) {
        Desktop desktop(QApplication::palette(), QFont(QStringLiteral("DejaVu Sans"), points));
        for (const char* design : {"1", "2"}) {
            Window w(design, "0");
            QVERIFY(w.started());
            const QWidget* client = w.window.centralWidget();
            for (ControlId id : {Label1, chkLoadTipsAtStartup, cmdOK, cmdNextTip, CommandVor, LabelBeenden,
                                 LabelVers, Labelvor}) {
                QWidget* control = w.control(id);
                if (!control->isVisible())
                    continue;
                const QString where =
                    QStringLiteral("%1 pt design %2: ").arg(points).arg(design) + control->objectName();
                QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(where));
                QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(where));
                if (control->parentWidget() == client)
                    QVERIFY2(control->geometry().right() < client->width(),
                             qPrintable(where + " past the edge"));
            }
        }
    }
}

void WindowLookTest::theHeadingIsTheLargestTextAboveTheEntry()
{
    for (const int points : {8, 10, 14, 24}) {
        Desktop desktop(QApplication::palette(), QFont(QStringLiteral("DejaVu Sans"), points));
        Window w("1", "0");
        QVERIFY(w.started());
        const QString where = QStringLiteral("%1 pt").arg(points);
        const QFont heading = w.control(ControlId::Label1)->font();
        QVERIFY2(heading.bold(), qPrintable(where));
        QVERIFY2(heading.pointSizeF() >= 1.25 * points, qPrintable(where));
        const int headingHeight = QFontMetrics(heading).capHeight();
        for (const QWidget* other : {static_cast<QWidget*>(w.window.menuBar()),
                                     w.control(ControlId::chkLoadTipsAtStartup), w.control(ControlId::cmdOK)})
            QVERIFY2(QFontMetrics(other->font()).capHeight() < headingHeight, qPrintable(where));
    }
}

namespace {

QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

void WindowLookTest::everyStatusTextCanBeReadWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<bool>("whole"); // else the middle is left out
    const QString path = QStringLiteral("/home/benutzer/.local/share/Velunor_LE/TIPP_DES_TAGES.TXT");
    const QString rows[] = {
        QStringLiteral("Nicht gefunden."),
        QStringLiteral("Treffer 12 von 345"),
        path + QStringLiteral("   Sek.:30"),
        QStringLiteral("Noch keine Favoriten: [Bearbeiten] [Merken] behält den gezeigten Eintrag."),
        QStringLiteral("Bisherige Datei gesichert als /home/benutzer/.local/share/Velunor_LE/"
                       "TIPP_DES_TAGES 2026-12-14 08-15-00.TXT"),
        QStringLiteral("Kein anderes Programm zum Bearbeiten eingerichtet: die Datei würde wieder mit "
                       "Velunor_LE geöffnet."),
        QStringLiteral("Die Datei wird gerade geändert. Später mit [Aktualisieren] neu einlesen."),
    };
    for (double scale : {1.0, 1.5}) {
        for (const QString& text : rows)
            QTest::addRow("%s at %.1fx", qPrintable(text.left(24)), scale) << text << scale << true;
        QTest::addRow("a path of 260 characters at %.1fx", scale)
            << QStringLiteral("/home/benutzer/") + QString(236, u'x') + QStringLiteral("/Bibel.txt") << scale
            << false;
    }
}

// Panel 1 wraps a text onto further lines as the status bar grows, and the
// controls make room; only a text longer than three lines loses its middle.
void WindowLookTest::everyStatusTextCanBeReadWhole()
{
    QFETCH(QString, text);
    QFETCH(double, fontScale);
    QFETCH(bool, whole);
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    Desktop desktop(QApplication::palette(), font);
    Window w("1", "0");
    QVERIFY(w.started());
    w.form.model().panel1 = {text.toStdString(), "/pfad/Verse.txt"};
    w.window.render();
    auto* panel = qobject_cast<StatusLabel*>(w.window.statusPanel(1));
    QVERIFY(panel);
    const int lineSpacing = panel->fontMetrics().lineSpacing();
    // The status bar has grown to hold every line.
    QTRY_VERIFY(panel->contentsRect().height() >= panel->shownLines().size() * lineSpacing);
    const QStringList lines = panel->shownLines();
    QVERIFY(lines.size() <= StatusLabel::kMaximumLines);
    for (const QString& line : lines)
        QVERIFY2(panel->fontMetrics().horizontalAdvance(line) <= panel->contentsRect().width(),
                 qPrintable(line));
    QCOMPARE(panel->isCut(), !whole);
    if (whole) {
        QCOMPARE(withoutBlanks(lines.join(QString())), withoutBlanks(text));
    } else {
        QVERIFY(lines.constFirst().startsWith(QStringLiteral("/home/")));
        QVERIFY(lines.constLast().endsWith(QStringLiteral("/Bibel.txt")));
    }
    QCOMPARE(panel->text(), text);    // what a screen reader reads
    QVERIFY(w.window.width() < 1000); // the text did not widen the window
    // The row of controls stays above the grown status bar.
    QWidget* quit = w.control(ControlId::cmdOK);
    const int rowBottom = quit->mapTo(&w.window, QPoint(0, quit->height())).y();
    QVERIFY(rowBottom <= w.window.statusBar()->geometry().top());
}

void WindowLookTest::wideDrawingsStepTheirFontDownToTheView_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("drawing"); // else a table's rows among prose
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<bool>("fits");
    // The default window is 433 pixels wide.
    QTest::newRow("40 columns fit as they are") << 40 << true << 0 << true;
    QTest::newRow("70 columns step down") << 70 << true << 0 << true;
    QTest::newRow("a table's rows step down") << 70 << false << 0 << true;
    QTest::newRow("160 columns scroll at the least size") << 160 << true << 0 << false;
    QTest::newRow("a wide window shows 80 columns at full size") << 80 << true << 1000 << true;
}

void WindowLookTest::wideDrawingsStepTheirFontDownToTheView()
{
    QFETCH(int, columns);
    QFETCH(bool, drawing);
    QFETCH(int, windowWidth);
    QFETCH(bool, fits);
    Window w("1", "0");
    QVERIFY(w.started());
    if (windowWidth > 0)
        w.window.resize(windowWidth, w.window.height());
    const std::string line = "|" + std::string(static_cast<std::size_t>(columns - 2), '_') + "|";
    RichTextView& view = w.form.model().Text1;
    if (drawing) {
        view.setText(line + "\n" + line + "\n" + line);
        view.setFixedWidth(true);
    } else {
        view.setText(
            "Eine Zeile Prosa, die lang genug ist, um in der Ansicht umzubrechen, wie Prosa es tut.\n" +
            line + "\n" + line);
        view.setDrawnParagraphs({1, 2});
    }
    w.window.render();
    QTextEdit* edit = w.window.textView();
    const QTextBlock last = edit->document()->lastBlock();
    const QFont shown =
        drawing ? edit->document()->defaultFont() : last.begin().fragment().charFormat().font();
    QVERIFY(QFontInfo(shown).fixedPitch());
    const double full = view.fontSize();
    const int room = edit->viewport()->width() - 2 * static_cast<int>(edit->document()->documentMargin());
    QTRY_VERIFY(edit->horizontalScrollBar()->isVisible() == !fits);
    if (fits) {
        QVERIFY(QFontMetricsF(shown).horizontalAdvance(QString::fromStdString(line)) <= room);
        // As large as fits: half a point more would not.
        if (shown.pointSizeF() < full) {
            QFont larger = shown;
            larger.setPointSizeF(shown.pointSizeF() + 0.5);
            const int free = room - edit->verticalScrollBar()->sizeHint().width();
            QVERIFY(QFontMetricsF(larger).horizontalAdvance(QString::fromStdString(line)) > free);
        }
    } else {
        QCOMPARE(shown.pointSizeF(), kLeastDrawingPoints);
    }
    QCOMPARE(shown.pointSizeF() < full, columns > 45 && windowWidth == 0);
    // Prose keeps its size and wraps.
    if (!drawing) {
        QCOMPARE(edit->document()->firstBlock().charFormat().font().pointSizeF(), full);
        QVERIFY(edit->document()->firstBlock().layout()->lineCount() > 1);
    }

    // A wider view takes the drawing back to its size.
    w.window.resize(1600, w.window.height());
    QTRY_COMPARE((drawing ? edit->document()->defaultFont()
                          : edit->document()->lastBlock().begin().fragment().charFormat().font())
                     .pointSizeF(),
                 full);
}

} // namespace velunor

QTEST_MAIN(velunor::WindowLookTest)

#include "WindowLookTest.moc"
