#pragma once
// A bordered label that acts like a button: the flat design's twin of a push button.

#include <QLabel>

namespace velunor {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Shows a button caption: "&&" as an ampersand, "&x" as an underlined x.
    void setCaption(const QString& caption);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

} // namespace velunor
