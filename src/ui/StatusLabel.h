#pragma once
// Status panel 1: a label that shows its whole text, wrapped at blanks (and
// inside a path, which has none) onto up to kMaximumLines lines, so that a
// message is read without a hover. Only a text longer still leaves out its
// middle ("/home/…/Bibel.txt"), keeping both the start of a path and the file
// name in sight, and its tool tip then shows it whole. text() keeps the whole
// text, for screen readers too.

#include <QLabel>
#include <QStringList>

namespace velunor {

class StatusLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    static constexpr int kMaximumLines = 4;

    // The lines as drawn at the current width.
    QStringList shownLines() const;
    // Whether the lines leave out part of the text.
    bool isCut() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int heightFor(int lines) const;

    // The number of lines the size hints last asked room for.
    mutable int hintedLines_ = 1;
};

} // namespace velunor
