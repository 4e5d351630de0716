// Qt's own texts read German once the program has loaded Qt's translation,
// even for a user whose locale is English.

#include <QObject>

namespace velunor {

class GermanTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxButtons();
    void fileDialogLabels();
    void textViewContextMenu();
};

} // namespace velunor

#include "platform/LocalFileSystem.h"
#include "ui/GermanTranslation.h"
#include "ui/PatternFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace velunor {
namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

} // namespace

void GermanTranslationTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(installGermanTranslation(*QCoreApplication::instance()));
}

void GermanTranslationTest::messageBoxButtons()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velunor_LE"), QStringLiteral("Frage"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    box.show();
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Ok)->text()), QStringLiteral("OK"));
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Cancel)->text()), QStringLiteral("Abbrechen"));
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::Yes)->text()), QStringLiteral("Ja"));
    QCOMPARE(withoutMnemonic(box.button(QMessageBox::No)->text()), QStringLiteral("Nein"));
}

void GermanTranslationTest::fileDialogLabels()
{
    PatternFileDialog dialog(nullptr, localFileSystem(), QStringLiteral("Öffnen"),
                             {{"Alle Dateien (*.*)", "*.*"}}, 1);
    dialog.show();
    const auto label = [&dialog](const char* name) {
        auto* found = dialog.findChild<QLabel*>(QLatin1String(name));
        return found ? withoutMnemonic(found->text()) : QString();
    };
    QCOMPARE(label("lookInLabel"), QStringLiteral("Suchen in:"));
    QCOMPARE(label("fileNameLabel"), QStringLiteral("Dateiname:"));
    QCOMPARE(label("fileTypeLabel"), QStringLiteral("Dateien des Typs:"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Open)->text()), QStringLiteral("Öffnen"));
    QCOMPARE(withoutMnemonic(buttons->button(QDialogButtonBox::Cancel)->text()), QStringLiteral("Abbrechen"));
}

void GermanTranslationTest::textViewContextMenu()
{
    QTextEdit view(QStringLiteral("Ein Vers"));
    view.setReadOnly(true);
    const std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << withoutMnemonic(action->text()).section(QLatin1Char('\t'), 0, 0);
    QVERIFY2(captions.contains(QStringLiteral("Kopieren")), qPrintable(captions.join(QLatin1Char('|'))));
    QVERIFY2(captions.contains(QStringLiteral("Alles auswählen")),
             qPrintable(captions.join(QLatin1Char('|'))));
}

} // namespace velunor

QTEST_MAIN(velunor::GermanTranslationTest)

#include "GermanTranslationTest.moc"
