// Qt's own file dialog with the program's filter patterns, on the offscreen
// platform.

#include <QObject>

namespace velunor {

class PatternFileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void aBlankIsPartOfThePattern();
    void theDialogReturnsThePickedPath();
    void collectionsAreListedWithoutTheirCompanions();
    void aFilterWithAFolderOfItsOwnIsOneClickAway();
    void nothingIsCutAtTheFirstSize_data();
    void nothingIsCutAtTheFirstSize();
};

} // namespace velunor

#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "ui/GermanTranslation.h"
#include "ui/PatternFileDialog.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace velunor {

using namespace velunor::test;

namespace {

const std::vector<FileFilter> kFilters{
    {"Textdatei (*.txt;*.rtf)", "*.txt;*.rtf"},
    {"Altes Testament (* AT *.*)", "* AT *.*"},
    {"Alle Dateien (*.*)", "*.*"},
    {"Spruchsammlungen (ohne Endung)", "*."},
};

// The names the dialog's list shows for its current folder, sorted.
QStringList listed(QFileDialog& dialog)
{
    const auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (!view)
        return names;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

void PatternFileDialogTest::aBlankIsPartOfThePattern()
{
    TempFolder folder;
    folder.write("Bibel AT Mose.txt", "");
    folder.write("BibelAT.txt", "");
    folder.write("Lieder.rtf", "");
    folder.write("LIESMICH", "");
    folder.write("Ordner/x.txt", "");

    PatternFileDialog dialog(nullptr, localFileSystem(), QStringLiteral("Öffnen"), kFilters, 2);
    dialog.setDirectory(QString::fromStdString(folder.string()));
    dialog.show();
    auto* filterBox = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filterBox);
    QCOMPARE(filterBox->currentText(), QStringLiteral("Altes Testament (* AT *.*)"));
    QTRY_COMPARE(listed(dialog), (QStringList{"Bibel AT Mose.txt", "Ordner"}));

    // The user picks "Alle Dateien", which lists names without a dot too.
    filterBox->setFocus();
    QTest::keyClick(filterBox, Qt::Key_Down);
    QCOMPARE(filterBox->currentText(), QStringLiteral("Alle Dateien (*.*)"));
    QTRY_COMPARE(listed(dialog),
                 (QStringList{"Bibel AT Mose.txt", "BibelAT.txt", "LIESMICH", "Lieder.rtf", "Ordner"}));

    dialog.selectFilter(1);
    QCOMPARE(filterBox->currentText(), QStringLiteral("Textdatei (*.txt;*.rtf)"));
    QTRY_COMPARE(listed(dialog), (QStringList{"Bibel AT Mose.txt", "BibelAT.txt", "Lieder.rtf", "Ordner"}));
}

void PatternFileDialogTest::theDialogReturnsThePickedPath()
{
    TempFolder folder;
    const std::string picked = folder.write("Bibel AT Mose.txt", "");
    QtDialogs dialogs(localFileSystem());
    bool answered = false;
    TempFolder elsewhere;
    const QString folderName = QString::fromStdString(folder.string());
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answered = dialog->windowTitle() == QStringLiteral("Öffnen") &&
            dialog->directory().absolutePath() == folderName;
        dialog->selectFile(QString::fromStdString(picked));
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(dialogs.openFile("Öffnen", kFilters, 2, folder.string()), std::optional<std::string>(picked));
    QVERIFY(answered);

    // The folder of the last pick now wins over the suggested one.
    QString openedIn;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            openedIn = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    QCOMPARE(dialogs.openFile("Öffnen", kFilters, 1, elsewhere.string()), std::optional<std::string>());
    QCOMPARE(openedIn, folderName);
}

void PatternFileDialogTest::collectionsAreListedWithoutTheirCompanions()
{
    TempFolder folder;
    folder.write("zitate", "Ein Spruch.\n%\nNoch einer.\n%\n");
    folder.write("zitate.dat", "");
    folder.write("zitate.u8", "");
    folder.write("notizen.dat", "");
    folder.write("channel-debian.fortunes", "Noch ein Spruch.\n%\n");
    folder.write("Lieder.txt", "");

    PatternFileDialog dialog(nullptr, localFileSystem(), QStringLiteral("Öffnen"), kFilters, 4);
    dialog.setDirectory(QString::fromStdString(folder.string()));
    dialog.show();
    QTRY_COMPARE(listed(dialog), (QStringList{"zitate"}));
    dialog.selectFilter(3);
    QTRY_COMPARE(listed(dialog),
                 (QStringList{"Lieder.txt", "channel-debian.fortunes", "notizen.dat", "zitate"}));

    // The user picks the collections again, with the keyboard.
    auto* filterBox = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filterBox);
    filterBox->setFocus();
    QTest::keyClick(filterBox, Qt::Key_Down);
    QCOMPARE(filterBox->currentText(), QStringLiteral("Spruchsammlungen (ohne Endung)"));
    QTRY_COMPARE(listed(dialog), (QStringList{"zitate"}));
}

void PatternFileDialogTest::aFilterWithAFolderOfItsOwnIsOneClickAway()
{
    TempFolder tips;
    tips.write("Verse.txt", "");
    TempFolder collections;
    collections.write("zitate", "Ein Spruch.\n%\n");
    std::vector<FileFilter> filters = kFilters;
    filters[3].folder = collections.string();
    filters[3].placeName = "Sprüche (fortunes-de)";

    PatternFileDialog dialog(nullptr, localFileSystem(), QStringLiteral("Öffnen"), filters, 1);
    dialog.setDirectory(QString::fromStdString(tips.string()));
    dialog.show();
    QVERIFY(dialog.sidebarUrls().contains(QUrl::fromLocalFile(QString::fromStdString(collections.string()))));
    QTRY_COMPARE(listed(dialog), (QStringList{"Verse.txt"}));
    // The place bears the name given for it, not its folder's name.
    auto* sideBar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    QVERIFY(sideBar);
    QTRY_VERIFY(sideBar->model()
                    ->match(sideBar->model()->index(0, 0), Qt::DisplayRole,
                            QStringLiteral("Sprüche (fortunes-de)"), 1, Qt::MatchExactly)
                    .size() == 1);

    // Choosing the collections goes where they lie.
    auto* filterBox = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filterBox);
    filterBox->setFocus();
    QTest::keyClick(filterBox, Qt::Key_End);
    QCOMPARE(filterBox->currentText(), QStringLiteral("Spruchsammlungen (ohne Endung)"));
    QCOMPARE(dialog.directory().absolutePath(), QString::fromStdString(collections.string()));
    QTRY_COMPARE(listed(dialog), (QStringList{"zitate"}));
}

void PatternFileDialogTest::nothingIsCutAtTheFirstSize_data()
{
    QTest::addColumn<double>("fontScale");
    QTest::newRow("the desktop's font") << 1.0;
    QTest::newRow("a font half as large again") << 1.5;
}

// The side bar's places and every column of the list show whole, in German,
// as the dialog first opens.
void PatternFileDialogTest::nothingIsCutAtTheFirstSize()
{
    QFETCH(double, fontScale);
    installGermanTranslation(*qApp);
    const QLocale oldLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QFont oldFont = QApplication::font();
    QFont font = oldFont;
    font.setPointSizeF(font.pointSizeF() * fontScale);
    QApplication::setFont(font);

    TempFolder tips;
    tips.write("TIPP_DES_TAGES.TXT", std::string(12'900, 'x'));
    tips.write("Lieder.rtf", "{\\rtf1 }");
    TempFolder collections;
    std::vector<FileFilter> filters = kFilters;
    filters[2].folder = collections.string();
    filters[2].placeName = "Sprüche (fortunes-de)";
    {
        PatternFileDialog dialog(nullptr, localFileSystem(), QStringLiteral("Öffnen"), filters, 3);
        dialog.setDirectory(QString::fromStdString(tips.string()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        QVERIFY(details && sideBar);
        QTRY_COMPARE(listed(dialog), (QStringList{"Lieder.rtf", "TIPP_DES_TAGES.TXT"}));
        QTest::qWait(50); // the sizes and types arrive after the names
        const QAbstractItemModel* places = sideBar->model();
        QTRY_COMPARE(places
                         ->match(places->index(0, 0), Qt::DisplayRole,
                                 QStringLiteral("Sprüche (fortunes-de)"), 1, Qt::MatchExactly)
                         .size(),
                     1);

        // Qt keeps the places of earlier dialogs; those of this test are looked at.
        const QList<QUrl> ours = {QUrl(QStringLiteral("file:")), QUrl::fromLocalFile(QDir::homePath()),
                                  QUrl::fromLocalFile(QString::fromStdString(collections.string()))};
        for (int row = 0; row < places->rowCount(); ++row) {
            const QModelIndex place = places->index(row, 0);
            if (!ours.contains(place.data(Qt::UserRole + 1).toUrl()))
                continue;
            QVERIFY2(sideBar->sizeHintForIndex(place).width() <= sideBar->viewport()->width(),
                     qPrintable(place.data().toString()));
        }
        const QAbstractItemModel* files = details->model();
        QHeaderView* header = details->header();
        int columns = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString name = header->model()->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header->sectionSizeHint(column) <= details->columnWidth(column), qPrintable(name));
            for (int row = 0; row < files->rowCount(details->rootIndex()); ++row) {
                const QModelIndex cell = files->index(row, column, details->rootIndex());
                QVERIFY2(details->sizeHintForIndex(cell).width() <= details->columnWidth(column),
                         qPrintable(name + u' ' + cell.data().toString()));
            }
            columns += details->columnWidth(column);
        }
        // No sideways scrolling, unless the dialog is as wide as the screen allows.
        const int screenWidth = dialog.screen()->availableGeometry().width();
        QVERIFY(columns <= details->viewport()->width() || dialog.frameGeometry().width() >= screenWidth - 8);
    }
    QApplication::setFont(oldFont);
    QLocale::setDefault(oldLocale);
}

} // namespace velunor

QTEST_MAIN(velunor::PatternFileDialogTest)

#include "PatternFileDialogTest.moc"
