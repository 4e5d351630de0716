#include "ui/StatusLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

namespace velunor {
namespace {

// The lines `text` breaks into at `width` pixels.
QStringList wrapped(const QString& text, const QFont& font, int width, QTextOption::WrapMode mode)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

QStringList StatusLabel::shownLines() const
{
    const int width = contentsRect().width();
    if (width <= 0 || text().isEmpty())
        return {text()};
    QStringList lines = wrapped(text(), font(), width, QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Left out in the middle, the rest fills the lines to the edge; an
    // ellipsis that falls at a break takes a little more room.
    for (int budget = width * kMaximumLines; lines.size() > kMaximumLines && budget > 0; budget -= width / 8)
        lines = wrapped(fontMetrics().elidedText(text(), Qt::ElideMiddle, budget), font(), width,
                        QTextOption::WrapAnywhere);
    return lines;
}

bool StatusLabel::isCut() const
{
    return shownLines().join(QString()).contains(QChar(0x2026)) && !text().contains(QChar(0x2026));
}

int StatusLabel::heightFor(int lines) const
{
    const QMargins margins = contentsMargins();
    return lines * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

QSize StatusLabel::minimumSizeHint() const
{
    // However long the text, the label must not widen the window: it grows in height.
    hintedLines_ = static_cast<int>(shownLines().size());
    return {0, std::max(QLabel::minimumSizeHint().height(), heightFor(hintedLines_))};
}

QSize StatusLabel::sizeHint() const
{
    return minimumSizeHint();
}

void StatusLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (shownLines().size() != hintedLines_)
        updateGeometry();
}

bool StatusLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && isCut()) {
        // The whole text, and the path the panel keeps in its tip where that is another.
        QString tip = text();
        if (!toolTip().isEmpty() && toolTip() != text())
            tip += u'\n' + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

void StatusLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QStringList lines = shownLines();
    QRect line = contentsRect();
    // The lines stand together in the middle of the panel's height.
    const int spacing = fontMetrics().lineSpacing();
    line.setTop(line.top() + (line.height() - static_cast<int>(lines.size()) * spacing) / 2);
    line.setHeight(spacing);
    for (const QString& text : lines) {
        style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text,
                              foregroundRole());
        line.translate(0, spacing);
    }
}

} // namespace velunor
