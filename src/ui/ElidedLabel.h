#pragma once
// A one-line label that shows as much of its text as fits and leaves out the
// middle ("/home/…/Bibel.txt"), so that both the start of a path and the file
// name stay in sight. text() keeps the whole text, for screen readers too.

#include <QLabel>

namespace velunor {

class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The text as drawn at the current width.
    QString shownText() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velunor
