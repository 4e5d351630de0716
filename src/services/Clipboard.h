#pragma once

#include <string_view>

namespace velunor {

// The desktop's clipboard. Each put replaces everything the clipboard held,
// so it then offers that one format only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Plain text; paragraphs end in CR LF as the text view reports them.
    virtual bool putText(std::string_view text) = 0;
    // A complete RTF document, offered as "text/rtf".
    virtual bool putRtf(std::string_view rtf) = 0;
    // Shows the program's own window with the clipboard's content, for
    // desktops that have no clipboard viewer.
    virtual bool showViewer() = 0;
};

// Takes nothing: for a window that has no desktop.
class NoClipboard final : public Clipboard {
public:
    bool putText(std::string_view) override { return false; }
    bool putRtf(std::string_view) override { return false; }
    bool showViewer() override { return false; }
};

inline Clipboard& noClipboard()
{
    static NoClipboard none;
    return none;
}

} // namespace velunor
