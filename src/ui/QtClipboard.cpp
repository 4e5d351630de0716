#include "ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace velunor {

QtClipboard::~QtClipboard()
{
    delete viewer_;
}

bool QtClipboard::putText(std::string_view text)
{
    QString plain = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Programs on Linux expect a line to end in LF alone.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    auto* data = new QMimeData;
    data->setText(plain);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool QtClipboard::putRtf(std::string_view rtf)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), QByteArray(rtf.data(), static_cast<qsizetype>(rtf.size())));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool QtClipboard::showViewer()
{
    if (!viewer_)
        viewer_ = new ClipboardViewerWindow;
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
    return true;
}

} // namespace velunor
