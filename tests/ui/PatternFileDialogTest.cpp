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
};

} // namespace velunor

#include "platform/LocalFileSystem.h"
#include "support/TempFolder.h"
#include "ui/PatternFileDialog.h"
#include "ui/QtServices.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTest>
#include <QTimer>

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

} // namespace velunor

QTEST_MAIN(velunor::PatternFileDialogTest)

#include "PatternFileDialogTest.moc"
