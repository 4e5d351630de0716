// The Qt side of the desktop commands on the offscreen platform: the printed
// picture of the window, the clipboard's formats, the selection after a copy
// and the own clipboard viewer.

#include <QObject>

namespace velunor {

class DesktopServicesTest : public QObject {
    Q_OBJECT

private slots:
    // First: once a printer exists, the print system stays loaded in the process.
    void thePrintSystemWaitsForTheFirstPrint();
    void thePictureIsTheClientAreaWithTheStatusBar();
    void printingWritesThePictureIntoAPdfFile();
    void theClipboardHoldsOneFormatOnly();
    void copyingSelectsTheWholeEntryInTheWindow();
    void theOwnViewerShowsTextAndRtf();
    void aMessageShowsABoundedPlainText();
    void anOpenerThatFailsIsToldInTheStatusBarWhenItEnds();
};

} // namespace velunor

#include "core/ShownExcerpt.h"
#include "core/StatusTexts.h"
#include "platform/LocalFileSystem.h"
#include "platform/ProcessShell.h"
#include "print/QtWindowPrinter.h"
#include "rtf/RtfWriter.h"
#include "support/ProcessMaps.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/MainWindow.h"
#include "ui/QtClipboard.h"
#include "ui/QtServices.h"
#include "ui/ReadyNotifiers.h"
#include "window/TipWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace velunor {

using namespace velunor::test;

namespace {

// The main window with the Qt clipboard and printer, the rest on fakes.
struct Window : FakeServices {
    Window(TempFolder& folder, QtWindowPrinter::PrinterChoice choice)
        : printer(std::move(choice)), form(services(folder.string(), clipboard, printer)), window(form)
    {
        printer.setWindow(&window, [this] { window.render(); });
        window.load();
    }
    QtClipboard clipboard;
    QtWindowPrinter printer;
    TipWindow form;
    MainWindow window;
};

QtWindowPrinter::PrinterChoice pdfInto(const QString& file)
{
    return [file](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
}

// Whether a print-system plugin (the one that talks to the print server) is loaded.
bool printPluginLoaded()
{
    return isMapped("/printsupport/");
}

} // namespace

void DesktopServicesTest::thePrintSystemWaitsForTheFirstPrint()
{
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins");
    const QString pdf = QString::fromStdString(folder.string() + "/Fenster.pdf");
    Window w(folder, pdfInto(pdf));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTRY_VERIFY(w.form.startPhase() == StartPhase::Idle);
    QVERIFY(!printPluginLoaded());

    w.form.menuClicked(MenuId::mnuDrucken);
    QVERIFY(QFile::exists(pdf));
    if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/printsupport")).isEmpty())
        QSKIP("no print-system plugin installed to see loaded");
    QVERIFY(printPluginLoaded());
}

void DesktopServicesTest::thePictureIsTheClientAreaWithTheStatusBar()
{
    TempFolder folder;
    Window w(folder, {});
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    const QPixmap picture = clientAreaPicture(w.window);
    const QWidget* client = w.window.centralWidget();
    const QStatusBar* status = w.window.statusBar();
    QCOMPARE(picture.deviceIndependentSize().toSize(),
             QSize(w.window.width(), w.window.height() - client->y()));
    QVERIFY(client->y() > 0); // the menu bar stays out
    QCOMPARE(status->geometry().bottom() + 1, w.window.height());
}

void DesktopServicesTest::printingWritesThePictureIntoAPdfFile()
{
    TempFolder folder;
    const QString pdf = QString::fromStdString(folder.string() + "/Fenster.pdf");
    Window w(folder, pdfInto(pdf));
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    w.form.model().panel1.text = "Verse.txt";

    w.form.menuClicked(MenuId::mnuDrucken);

    // The command changed the status bar before it printed: the picture shows that.
    QCOMPARE(w.window.statusPanel(1)->text(), QStringLiteral("Verse.txt  Velunor_LE"));
    const QByteArray bytes = QByteArray::fromStdString(readFile(pdf.toStdString()));
    QVERIFY(bytes.startsWith("%PDF"));
    QVERIFY(bytes.contains("/Subtype /Image"));
}

void DesktopServicesTest::theClipboardHoldsOneFormatOnly()
{
    QtClipboard clipboard;
    QVERIFY(clipboard.putRtf("{\\rtf1 Gott ist Liebe\\par}"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->formats(), QStringList{QStringLiteral("text/rtf")});
    QCOMPARE(data->data(QStringLiteral("text/rtf")), QByteArray("{\\rtf1 Gott ist Liebe\\par}"));

    QVERIFY(clipboard.putText("Zeile 1\r\nZeile 2"));
    data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(!data->hasFormat(QStringLiteral("text/rtf")));
    QCOMPARE(data->text(), QStringLiteral("Zeile 1\nZeile 2"));
}

void DesktopServicesTest::copyingSelectsTheWholeEntryInTheWindow()
{
    TempFolder folder;
    Window w(folder, {});
    w.form.model().Text1.setText("Zeile 1\r\nZeile 2");
    w.window.render();
    QVERIFY(!w.window.textView()->textCursor().hasSelection());

    w.form.menuClicked(MenuId::mnuKopieren);
    w.window.render();
    QCOMPARE(w.window.textView()->textCursor().selectedText(), QStringLiteral("Zeile 1\u2029Zeile 2"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Zeile 1\nZeile 2"));
}

void DesktopServicesTest::theOwnViewerShowsTextAndRtf()
{
    QtClipboard clipboard;
    clipboard.putText("Ein Wort");
    QVERIFY(clipboard.showViewer());
    QVERIFY(clipboard.viewer()->isVisible());
    QCOMPARE(clipboard.viewer()->content()->toPlainText(), QStringLiteral("Ein Wort"));
    clipboard.putText(std::string(1 << 20, 'x'));
    QCOMPARE(clipboard.viewer()->content()->toPlainText(),
             QString(kMaximumShownCharacters, u'x') + QStringLiteral("…"));

    Paragraph paragraph;
    CharFormat bold;
    bold.bold = true;
    paragraph.runs = {{"Gott ist ", {}}, {"Liebe", bold}};
    clipboard.putRtf(rtf::writeParagraph(paragraph));
    QCOMPARE(clipboard.viewer()->content()->toPlainText(), QStringLiteral("Gott ist Liebe"));
}

// A stored value or path can be megabytes long and hold anything: the box
// lays out a bounded beginning, and markup in it stays text.
void DesktopServicesTest::aMessageShowsABoundedPlainText()
{
    QtDialogs dialogs(localFileSystem());
    const std::string text = "<b>fett</b> " + std::string(4 << 20, 'x');
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(dialogs.message(text, "Velunor_LE", MessageButtons::Ok, MessageIcon::None), MessageAnswer::Ok);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(shown.startsWith(QStringLiteral("<b>fett</b> xxx")));
    QVERIFY(shown.endsWith(QStringLiteral("x…")));
    QVERIFY2(shown.size() < 20'010, qPrintable(QString::number(shown.size())));
}

void DesktopServicesTest::anOpenerThatFailsIsToldInTheStatusBarWhenItEnds()
{
    // xdg-open that finds no program for the file, and takes its time to say so.
    TempFolder folder;
    folder.write("TIPP_DES_TAGES.TXT", "\r\neins");
    const std::string opener = folder.write("bin/xdg-open", "#!/bin/sh\n/bin/sleep 0.3\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(folder.string() + "/bin"));
    const std::shared_ptr<void> restorePath(nullptr, [&path](void*) { qputenv("PATH", path); });

    FakeServices fakes;
    ReadyNotifiers openerEnds;
    ProcessShell shell(fakes.log, {}, [&openerEnds](int descriptor, std::function<void()> ended) {
        openerEnds.watch(descriptor, std::move(ended));
    });
    TipWindow form({fakes.settings, fakes.clock, fakes.random, fakes.events, fakes.locale, fakes.dialogs,
                    shell, fakes.files, folder.string()});
    MainWindow window(form);
    openerEnds.setAfterReady([&window] { window.render(); });
    window.load();
    QTRY_VERIFY(form.startPhase() == StartPhase::Idle);
    const auto* panel1 = window.findChild<QLabel*>(QStringLiteral("StatusBar1.Panel1"));
    QVERIFY(panel1);

    window.findChild<QAction*>(QStringLiteral("mnuDatei1"))->trigger();
    // The window goes on while the opener runs.
    QVERIFY(panel1->text() != QString::fromUtf8(status::kLaunchFailed));
    QTRY_COMPARE_WITH_TIMEOUT(panel1->text(), QString::fromUtf8(status::kLaunchFailed), 10000);
}

} // namespace velunor

QTEST_MAIN(velunor::DesktopServicesTest)

#include "DesktopServicesTest.moc"
