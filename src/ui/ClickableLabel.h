#pragma once
// A bordered label that acts like a button: the flat design's twin of a push
// button. Like a button it takes the keyboard focus, shows a focus frame,
// answers Space, Enter and its access key, and offers screen readers a press.

#include <QLabel>

class QShortcut;

namespace velunor {

class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Shows a button caption: "&&" as an ampersand, "&x" as an underlined x
    // that, with Alt, clicks the label.
    void setCaption(const QString& caption);
    QKeySequence accessKey() const;
    void click() { emit clicked(); }

signals:
    void clicked();
    void mouseMoved();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QShortcut* accessKey_ = nullptr;
};

} // namespace velunor
