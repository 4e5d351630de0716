#include "ui/ClipboardViewerWindow.h"

#include "core/RichTextView.h"
#include "rtf/RtfReader.h"
#include "ui/RichTextRenderer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMimeData>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

namespace velunor {

ClipboardViewerWindow::ClipboardViewerWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Zwischenablage"));
    setWindowTitle(QStringLiteral("Zwischenablage"));
    content_ = new QTextEdit(this);
    content_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content_);
    resize(420, 280);
    // A small window of its own: it closes as dialogs and document windows do.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &ClipboardViewerWindow::showClipboard);
    showClipboard();
}

void ClipboardViewerWindow::showClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    static const QString kRtf = QStringLiteral("text/rtf");
    if (data && data->hasText()) {
        // Through the view's model, so that a huge text is cut as in the main
        // window instead of freezing both windows while Qt lays it out.
        RichTextView view;
        view.setFontName(content_->font().family().toStdString());
        view.setFontSize(content_->font().pointSizeF());
        view.setText(data->text().toStdString());
        renderRichText(view, *content_->document());
    } else if (data && data->hasFormat(kRtf)) {
        // RTF alone is what the program copies from an RTF file: shown with its formatting.
        const QByteArray rtf = data->data(kRtf);
        RichTextView view;
        view.setDocument(rtf::read(std::string_view(rtf.constData(), static_cast<std::size_t>(rtf.size()))),
                         true);
        renderRichText(view, *content_->document());
    } else {
        content_->setPlainText(QStringLiteral("Die Zwischenablage enthält keinen Text."));
    }
}

} // namespace velunor
