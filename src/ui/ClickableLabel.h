#pragma once
// A bordered label that acts like a button: the flat design's twin of a push
// button. Like a button it takes the keyboard focus, shows a focus frame,
// answers Space, Enter and its access key, and offers screen readers a press.
// It draws its one-line caption itself, centred: a rich-text label would lay
// out a text document for every caption.

#include <QFrame>

class QShortcut;

namespace velunor {

class ClickableLabel : public QFrame {
    Q_OBJECT

public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Shows a button caption: "&&" as an ampersand, "&x" as an underlined x
    // that, with Alt, clicks the label.
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    QKeySequence accessKey() const;
    void click() { emit clicked(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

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
