#pragma once
// The bar under the view in which the user searches the entries: a line for
// the text, Enter for the next entry that holds it, Shift+Enter for the one
// before, Esc to close. The buttons do the same for the mouse.

#include <QWidget>

class QLineEdit;

namespace velunor {

class FindBar : public QWidget {
    Q_OBJECT

public:
    explicit FindBar(QWidget* parent = nullptr);

    QLineEdit* textField() const { return text_; }
    // Gives the focus to the text, all of it selected, so that typing replaces it.
    void takeFocus();

signals:
    void searchRequested(const QString& text, bool backward);
    void closeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* text_;
};

} // namespace velunor
