#include "ui/RichTextRenderer.h"

#include "core/ShownExcerpt.h"
#include "settings/Contrast.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace velunor {
namespace {

QColor toQColor(const Rgb& rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// An author's colour that would all but vanish on its background (yellow on
// paper) is shown just dark enough to read; the entry itself keeps it.
Rgb visibleColour(const CharFormat& format)
{
    return withContrast(*format.color, format.highlight.value_or(kPaper), kVisibleText);
}

QString shownText(const std::string& text)
{
    QString result = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    result.replace(QChar(u'\0'), QChar(0xFFFD));
    return result;
}

QTextCharFormat charFormat(const CharFormat& format, const QFont& base)
{
    QTextCharFormat result;
    QFont font = base;
    if (!format.fontName.empty())
        font.setFamilies({QString::fromStdString(format.fontName)});
    if (format.sizePoints > 0)
        font.setPointSizeF(format.sizePoints);
    font.setBold(format.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    font.setStrikeOut(format.strikeOut);
    result.setFont(font);
    if (format.color)
        result.setForeground(toQColor(visibleColour(format)));
    if (format.highlight)
        result.setBackground(toQColor(*format.highlight));
    if (format.superscript || format.verticalShiftHalfPoints > 0)
        result.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (format.subscript || format.verticalShiftHalfPoints < 0)
        result.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    return result;
}

QTextBlockFormat blockFormat(const ParagraphFormat& format, double pixelsPerTwip)
{
    QTextBlockFormat result;
    switch (format.alignment) {
    case Alignment::Left:
        result.setAlignment(Qt::AlignLeft);
        break;
    case Alignment::Right:
        result.setAlignment(Qt::AlignRight);
        break;
    case Alignment::Center:
        result.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Justify:
        result.setAlignment(Qt::AlignJustify);
        break;
    }
    if (format.rightToLeft)
        result.setLayoutDirection(Qt::RightToLeft);
    result.setLeftMargin(format.leftIndentTwips * pixelsPerTwip);
    result.setRightMargin(format.rightIndentTwips * pixelsPerTwip);
    result.setTextIndent(format.firstLineIndentTwips * pixelsPerTwip);
    result.setTopMargin(format.spaceBeforeTwips * pixelsPerTwip);
    result.setBottomMargin(format.spaceAfterTwips * pixelsPerTwip);
    return result;
}

// The blanks an indented line of plain text begins with.
qsizetype leadingBlanks(const QString& text)
{
    qsizetype count = 0;
    while (count < text.size() && (text[count] == u' ' || text[count] == u'\t'))
        ++count;
    return count;
}

// How far a line's leading blanks reach as the document draws them, tab stops included.
qreal blanksWidth(const QString& blanks, const QFont& font, const QTextOption& option)
{
    QTextLayout layout(blanks, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.cursorToX(blanks.size());
}

QString paragraphText(const Paragraph& paragraph)
{
    QString text;
    for (const TextRun& run : paragraph.runs)
        text += shownText(run.text);
    return text;
}

} // namespace

double drawingPointSize(const RichTextView& view, double width)
{
    const bool fixedWidth = view.fixedWidth() && !view.isRich();
    if (view.isRich() || (!fixedWidth && view.drawnParagraphs().empty()))
        return view.fontSize();
    QStringList lines;
    const std::vector<std::size_t>& drawn = view.drawnParagraphs();
    const RichDocument shown = shownExcerpt(view.document());
    for (std::size_t i = 0; i < shown.paragraphs.size(); ++i)
        if (fixedWidth || std::binary_search(drawn.begin(), drawn.end(), i))
            lines << paragraphText(shown.paragraphs[i]);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto widest = [&](double points) {
        fixed.setPointSizeF(points);
        const QFontMetricsF metrics(fixed);
        qreal widest = 0;
        for (const QString& line : std::as_const(lines))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return widest;
    };
    double points = view.fontSize();
    const qreal atViewSize = widest(points);
    if (atViewSize <= width)
        return points;
    const double least = std::min(points, kLeastDrawingPoints);
    // Glyphs widen in whole pixels, not in proportion: the estimate is checked.
    points = std::max(least, std::floor(2 * points * width / atViewSize) / 2);
    while (points > least && widest(points) > width)
        points = std::max(least, points - 0.5);
    return points;
}

void renderRichText(const RichTextView& view, QTextDocument& target, double drawingPoints)
{
    const bool fixedWidth = view.fixedWidth() && !view.isRich();
    if (drawingPoints <= 0)
        drawingPoints = view.fontSize();
    QFont base = fixedWidth ? QFontDatabase::systemFont(QFontDatabase::FixedFont)
                            : QFont(QString::fromStdString(view.fontName()));
    base.setPointSizeF(fixedWidth ? drawingPoints : view.fontSize());
    target.clear();
    target.setDefaultFont(base);
    // Text without blanks (a long number, a line of NULs) wraps anywhere: kept
    // on one line it runs out of the view, and Qt lays such a line out slowly.
    // A drawing keeps its lines whole, or its columns would fall apart.
    QTextOption option = target.defaultTextOption();
    option.setWrapMode(fixedWidth ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    target.setDefaultTextOption(option);

    // Paragraph indents are twips; the document lays out in pixels at 96 dpi.
    constexpr double kPixelsPerTwip = 96.0 / 1440.0;
    QTextCursor cursor(&target);
    cursor.beginEditBlock();
    const RichDocument shown = shownExcerpt(view.document());
    const auto& paragraphs = shown.paragraphs;
    // The rows of a table among prose: drawn as a drawing is, each on one line.
    QTextCharFormat drawnFormat;
    QTextBlockFormat drawnBlock;
    if (!view.isRich() && !fixedWidth && !view.drawnParagraphs().empty()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSizeF(drawingPoints);
        drawnFormat.setFont(fixed);
        drawnBlock.setNonBreakableLines(true);
    }
    const std::vector<std::size_t>& drawn = view.drawnParagraphs();
    auto isDrawn = [&](std::size_t i) {
        return !view.isRich() && !fixedWidth && std::binary_search(drawn.begin(), drawn.end(), i);
    };
    const std::vector<std::size_t>& attributions = view.attributionParagraphs();
    auto isAttribution = [&](std::size_t i) {
        return !view.isRich() && !fixedWidth &&
            std::binary_search(attributions.begin(), attributions.end(), i);
    };
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph& paragraph = paragraphs[i];
        if (i > 0)
            cursor.insertBlock();
        // An attribution is set in as a whole, by as much as its blanks
        // reach, so that its wrapped part stays under its first instead of
        // running on at the left edge.
        qsizetype indent = 0;
        QTextBlockFormat plainBlock;
        if (isAttribution(i) && !paragraph.runs.empty()) {
            const QString first = shownText(paragraph.runs.front().text);
            indent = leadingBlanks(first);
            if (indent > 0)
                plainBlock.setLeftMargin(blanksWidth(first.left(indent), base, option));
        }
        if (view.isRich())
            cursor.setBlockFormat(blockFormat(paragraph.format, kPixelsPerTwip));
        else
            cursor.setBlockFormat(isDrawn(i) ? drawnBlock : plainBlock);
        for (const TextRun& run : paragraph.runs) {
            // A line break inside the paragraph (U+2028) is Qt's own line separator.
            const QTextCharFormat format = view.isRich() ? charFormat(run.format, base)
                : isDrawn(i)                             ? drawnFormat
                                                         : QTextCharFormat();
            QString text = shownText(run.text);
            if (&run == &paragraph.runs.front())
                text.remove(0, indent);
            cursor.insertText(text, format);
        }
    }
    cursor.endEditBlock();
}

} // namespace velunor
