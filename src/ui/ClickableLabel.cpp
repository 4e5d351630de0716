#include "ui/ClickableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QShortcut>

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

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent)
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
    QString html;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
            if (caption[i] != QLatin1Char('&')) {
                html += QStringLiteral("<u>") + QString(caption[i]).toHtmlEscaped() + QStringLiteral("</u>");
                continue;
            }
        }
        html += QString(caption[i]).toHtmlEscaped();
    }
    setTextFormat(Qt::RichText);
    setText(html);
    accessKey_->setKey(QKeySequence::mnemonic(caption));
}

QKeySequence ClickableLabel::accessKey() const
{
    return accessKey_->key();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QLabel::mouseMoveEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // Drawn here rather than by the style: some styles show focus only after
    // a Tab, and the flat design has no other sign of where the focus is.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

} // namespace velunor
