#include "ui/ArrowIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace velunor {
namespace {

// A block arrow on a 24 × 24 grid, pointing right.
QPainterPath forwardArrow()
{
    QPainterPath path;
    path.moveTo(3.5, 9.5);
    path.lineTo(12.5, 9.5);
    path.lineTo(12.5, 4.5);
    path.lineTo(20.5, 12);
    path.lineTo(12.5, 19.5);
    path.lineTo(12.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.closeSubpath();
    return path;
}

class ArrowIconEngine final : public QIconEngine {
public:
    explicit ArrowIconEngine(ArrowDirection direction) : direction_(direction) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        constexpr qreal kGrid = 24;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGrid, rect.height() / kGrid);
        if (direction_ == ArrowDirection::Back) {
            painter->translate(kGrid, 0);
            painter->scale(-1, 1);
        }
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        // Dark blue on light buttons; on the dark buttons of a dark theme that
        // all but vanishes, and a light blue stands out instead.
        const bool darkButtons = QGuiApplication::palette().color(QPalette::Button).lightness() < 128;
        const QColor outline = darkButtons ? QColor(0xc6, 0xda, 0xfc) : QColor(0x17, 0x32, 0x5c);
        const QColor fill = darkButtons ? QColor(0x8a, 0xb4, 0xf8) : QColor(0x2c, 0x5a, 0xa0);
        painter->setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter->setBrush(fill);
        painter->drawPath(forwardArrow());
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap result(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return result;
    }

    QIconEngine* clone() const override { return new ArrowIconEngine(direction_); }
    QString key() const override { return QStringLiteral("velunor-arrow"); }

private:
    ArrowDirection direction_;
};

} // namespace

QIcon arrowIcon(ArrowDirection direction)
{
    return QIcon(new ArrowIconEngine(direction));
}

} // namespace velunor
