#pragma once
// The program's own clipboard viewer, for desktops that have none: a small
// window that shows what the clipboard holds and follows its changes.

#include <QWidget>

class QTextEdit;

namespace velunor {

class ClipboardViewerWindow : public QWidget {
public:
    explicit ClipboardViewerWindow(QWidget* parent = nullptr);

    QTextEdit* content() const { return content_; }

private:
    void showClipboard();

    QTextEdit* content_;
};

} // namespace velunor
