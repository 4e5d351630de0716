#include "ui/FindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace velunor {

FindBar::FindBar(QWidget* parent) : QWidget(parent), text_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(QStringLiteral("Suchleiste"));

    auto* label = new QLabel(QStringLiteral("&Suchen:"), this);
    label->setBuddy(text_);
    text_->setObjectName(QStringLiteral("findText"));
    text_->setAccessibleName(QStringLiteral("Suchtext"));
    text_->setAccessibleDescription(QStringLiteral(
        "Eingabe: nächster Eintrag mit dem Text, Umschalt+Eingabe: vorheriger, Esc: schließen"));
    text_->setClearButtonEnabled(true);
    text_->installEventFilter(this);

    auto button = [this](const QString& name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        return b;
    };
    auto* previous = button(QStringLiteral("findPrevious"), QStringLiteral("▲"),
                            QStringLiteral("Vorheriger Treffer (Umschalt+Eingabe)"));
    auto* next =
        button(QStringLiteral("findNext"), QStringLiteral("▼"), QStringLiteral("Nächster Treffer (Eingabe)"));
    auto* close = button(QStringLiteral("findClose"), QStringLiteral("✕"),
                         QStringLiteral("Suchleiste schließen (Esc)"));
    connect(previous, &QToolButton::clicked, this, [this] { emit searchRequested(text_->text(), true); });
    connect(next, &QToolButton::clicked, this, [this] { emit searchRequested(text_->text(), false); });
    connect(close, &QToolButton::clicked, this, &FindBar::closeRequested);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(close);
}

void FindBar::takeFocus()
{
    text_->setFocus(Qt::ShortcutFocusReason);
    text_->selectAll();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit searchRequested(text_->text(), key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            emit closeRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velunor
