#include "ui/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

namespace velunor {
namespace {

// What a screen reader sees of the label: a button that can be pressed.
class FlatButtonAccessible final : public QAccessibleWidget {
public:
    explicit FlatButtonAccessible(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Accelerator)
            return label()->accessKey().toString(QKeySequence::NativeText);
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            label()->click();
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction() || label()->accessKey().isEmpty())
            return {};
        return {label()->accessKey().toString(QKeySequence::NativeText)};
    }

private:
    ClickableLabel* label() const { return static_cast<ClickableLabel*>(widget()); }
};

QAccessibleInterface* flatButtonFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()))
        return new FlatButtonAccessible(static_cast<ClickableLabel*>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget* parent) : QFrame(parent)
{
    static const bool factoryInstalled = (QAccessible::installFactory(flatButtonFactory), true);
    (void)factoryInstalled;
    setFocusPolicy(Qt::StrongFocus);
    accessKey_ = new QShortcut(this);
    accessKey_->setContext(Qt::WindowShortcut); // and only while the label is shown
    connect(accessKey_, &QShortcut::activated, this, &ClickableLabel::click);
}

void ClickableLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    accessKey_->setKey(QKeySequence::mnemonic(caption));
    updateGeometry();
    update();
}

QSize ClickableLabel::sizeHint() const
{
    // As a framed label: the text, half an "x" on either side, and the frame.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, caption_);
    const int frame = 2 * frameWidth();
    return {text.width() + fontMetrics().horizontalAdvance(QLatin1Char('x')) + frame, text.height() + frame};
}

QKeySequence ClickableLabel::accessKey() const
{
    return accessKey_->key();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QFrame::mouseMoveEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QFrame::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // "&&" shows as "&", "&x" as an underlined x.
    style()->drawItemText(&painter, contentsRect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), caption_, foregroundRole());
    if (!hasFocus())
        return;
    // Drawn here rather than by the style: some styles show focus only after
    // a Tab, and the flat design has no other sign of where the focus is.
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

} // namespace velunor
