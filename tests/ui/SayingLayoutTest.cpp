// Sayings of Debian's fortunes-de collections as the view lays them out at
// the window's size: no line shows a word or two left over from a line the
// collection broke for an 80-column terminal, and drawings keep their columns.

#include "sayings/SayingLayout.h"
#include "core/RichTextView.h"
#include "core/WindowModel.h"
#include "sayings/SayingEntries.h"
#include "ui/RichTextRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <string>
#include <vector>

namespace velunor {
namespace {

const QString kCollections = QStringLiteral("/usr/share/games/fortunes/de");

std::vector<std::string> entriesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::string> entries(1);
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line == "%") {
            entries.emplace_back();
            continue;
        }
        if (!entries.back().empty())
            entries.back() += '\n';
        entries.back() += line.toStdString();
    }
    return entries;
}

// The view's document as the window draws it, at the width of the text box.
void render(const SayingLayout& layout, QTextDocument& document)
{
    RichTextView view;
    view.setText(layout.text);
    view.setFixedWidth(layout.fixedWidth);
    view.setDrawnParagraphs(layout.drawnParagraphs);
    view.setAttributionParagraphs(layout.attributionParagraphs);
    renderRichText(view, document);
    const double twips = WindowModel{}.control(ControlId::Text1).place.width;
    document.setTextWidth(twips * 96 / 1440);
}

bool endsSentence(const QString& text)
{
    static const QString kEnds = QStringLiteral(".!?:;\")…«»“");
    return text.isEmpty() || kEnds.contains(text.back());
}

bool isAttribution(const QTextBlock& block)
{
    const QString trimmed = block.text().trimmed();
    return block.blockFormat().leftMargin() > 0 || block.text().startsWith(u'\t') ||
        trimmed.startsWith(QStringLiteral("--")) || trimmed.startsWith(u'—');
}

// A paragraph that begins a part of its own: a table row (drawn in the
// fixed-width font), a list item, or what a speaker or a field says
// ("DAU: ...", "<nick> ...", "Zutaten: ..."). The paragraph before it ends
// there, however short its last line.
bool beginsAPart(const QTextBlock& block)
{
    if (block.blockFormat().nonBreakableLines())
        return true;
    static const QRegularExpression kPart(
        QStringLiteral(R"(^\s*([-*•] |\d{1,2}[.)] |[a-z]\) |ad \d|<[^ >]+> |\p{Lu}[\w-]*: ))"));
    return kPart.match(block.text()).hasMatch();
}

// Lines of one or two words that a paragraph's wrapping cut from a line whose
// sentence goes on in the next paragraph.
QStringList fragments(const QTextDocument& document)
{
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QTextBlock next = block.next();
        if (layout->lineCount() < 2 || !next.isValid() || next.text().trimmed().isEmpty() ||
            isAttribution(block) || isAttribution(next) || beginsAPart(next) ||
            endsSentence(block.text().trimmed()))
            continue;
        const QTextLine last = layout->lineAt(layout->lineCount() - 1);
        const QString shown = block.text().mid(last.textStart(), last.textLength()).trimmed();
        if (shown.split(u' ', Qt::SkipEmptyParts).size() <= 2)
            found << block.text() + QStringLiteral(" ⏎ ") + next.text();
    }
    return found;
}

} // namespace

class SayingLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void noLineIsAWordOrTwoCutFromAnother();
    void drawingsKeepTheirColumns();
    void tableRowsAmongProseKeepTheirColumns();
    void aLongAttributionWrapsUnderItsBeginning();
};

void SayingLayoutTest::noLineIsAWordOrTwoCutFromAnother()
{
    // Every collection, also those the package leaves without an index.
    QStringList names = QDir(kCollections).entryList(QDir::Files, QDir::Name);
    names.removeIf([](const QString& name) {
        return name.endsWith(QStringLiteral(".dat")) || name.endsWith(QStringLiteral(".u8"));
    });
    if (names.isEmpty())
        QSKIP("fortunes-de is not installed (/usr/share/games/fortunes/de)");
    qsizetype total = 0;
    qsizetype entries = 0;
    for (const QString& name : names) {
        qsizetype inCollection = 0;
        for (const std::string& entry : entriesOf(kCollections + u'/' + name)) {
            QTextDocument document;
            render(laySaying(decodeSaying(entry)), document);
            document.documentLayout(); // lays the blocks out
            const QStringList found = fragments(document);
            inCollection += found.size();
            ++entries;
            if (!found.isEmpty() && qEnvironmentVariableIsSet("VELUNOR_SHOW_FRAGMENTS"))
                qInfo().noquote() << name << found.join(QStringLiteral("\n    "));
        }
        if (inCollection > 0)
            qInfo().noquote() << name << inCollection;
        total += inCollection;
    }
    qInfo() << entries << "entries," << total << "fragments";
    QCOMPARE(total, 0); // VELUNOR_SHOW_FRAGMENTS=1 lists them
}

void SayingLayoutTest::drawingsKeepTheirColumns()
{
    const std::vector<std::string> entries = entriesOf(kCollections + QStringLiteral("/asciiart"));
    if (entries.empty())
        QSKIP("fortunes-de is not installed (/usr/share/games/fortunes/de)");
    // Every third drawing: enough to see each kind of picture.
    for (std::size_t i = 0; i < entries.size(); i += 3) {
        const SayingLayout layout = laySaying(decodeSaying(entries[i]));
        if (layout.text.find_first_not_of(" \n") == std::string::npos)
            continue;
        QVERIFY2(layout.fixedWidth, layout.text.c_str());
        QTextDocument document;
        render(layout, document);
        document.documentLayout();
        QVERIFY(QFontInfo(document.defaultFont()).fixedPitch());
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
}

void SayingLayoutTest::tableRowsAmongProseKeepTheirColumns()
{
    const SayingLayout layout =
        laySaying("Der Bauer schreibt folgende Rechnung fuer die Kuh, die er verkauft hat, und "
                  "legt sie dem Vorstand vor:\n"
                  "1 Kuh (Standardausfuehrung)\t\tGrundpreis\t4800,-- Euro\n"
                  "Rindlederbezug\t\t\t\t\t 200,-- Euro");
    QCOMPARE(layout.drawnParagraphs, (std::vector<std::size_t>{1, 2}));
    QTextDocument document;
    render(layout, document);
    document.documentLayout();
    const QTextBlock prose = document.begin();
    QVERIFY(!QFontInfo(prose.charFormat().font()).fixedPitch());
    QVERIFY(prose.layout()->lineCount() > 1);
    for (QTextBlock row = prose.next(); row.isValid(); row = row.next()) {
        QVERIFY(QFontInfo(row.begin().fragment().charFormat().font()).fixedPitch());
        QCOMPARE(row.layout()->lineCount(), 1);
    }
    // New content starts without drawn rows.
    RichTextView view;
    view.setDrawnParagraphs({0});
    view.setText("Neu");
    QVERIFY(view.drawnParagraphs().empty());
}

void SayingLayoutTest::aLongAttributionWrapsUnderItsBeginning()
{
    QTextDocument document;
    render(laySaying("Achtung ist mehr als Beachtung, Ansehen mehr als Ruf, Ehre mehr als\nRuhm.\n"
                     "\t\t-- Nicolas S\u00e9bastien de Chamfort (Maximen und Gedanken)"),
           document);
    document.documentLayout();
    const QTextBlock attribution = document.lastBlock();
    QCOMPARE(attribution.text(), QStringLiteral("-- Nicolas Sébastien de Chamfort (Maximen und Gedanken)"));
    const QTextLayout* layout = attribution.layout();
    QVERIFY2(layout->lineCount() >= 2, "the attribution is too long for the view at its indent");
    QVERIFY(layout->lineAt(0).x() > 100);
    for (int k = 1; k < layout->lineCount(); ++k)
        QCOMPARE(layout->lineAt(k).x(), layout->lineAt(0).x());
    // The prose before it is not set in.
    QCOMPARE(document.firstBlock().layout()->lineAt(0).x(), 0.0);
}

} // namespace velunor

QTEST_MAIN(velunor::SayingLayoutTest)
#include "SayingLayoutTest.moc"
