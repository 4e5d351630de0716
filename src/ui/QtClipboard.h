#pragma once
// The desktop's clipboard through Qt. On X11, Qt hands what the program put
// there to the clipboard manager when the program quits, so a copied entry
// outlives the window where the desktop runs one.

#include "services/Clipboard.h"
#include "ui/ClipboardViewerWindow.h"

#include <QPointer>

namespace velunor {

class QtClipboard final : public Clipboard {
public:
    ~QtClipboard() override;

    bool putText(std::string_view text) override;
    bool putRtf(std::string_view rtf) override;
    bool showViewer() override;

    ClipboardViewerWindow* viewer() const { return viewer_; }

private:
    QPointer<ClipboardViewerWindow> viewer_;
};

} // namespace velunor
