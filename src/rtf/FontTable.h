#pragma once
// The \fonttbl: font numbers to names and the code page their text is in.

#include "rtf/SymbolFonts.h"

#include <string>
#include <unordered_map>

namespace velunor::rtf {

struct FontEntry {
    std::string name;
    int codePage = 0; // 0: the document's
    SymbolFont symbols = SymbolFont::None;
};

class FontTable {
public:
    // Entries arrive as \fN ... name; — the name may come before or after the
    // charset, and the ';' may be missing at the end of the table.
    void beginEntry(int number);
    void setCharset(int charset);
    void setCodePage(int codePage);
    // The code page the entry's own name is written in.
    int pendingCodePage(int documentCodePage) const;
    void appendToName(std::string_view utf8);
    void endEntry();

    const FontEntry* find(int number) const;

private:
    std::unordered_map<int, FontEntry> fonts_;
    FontEntry pending_;
    bool textCharset_ = false; // a \fcharset other than SYMBOL_CHARSET
    int pendingNumber_ = 0;
    bool open_ = false;
};

} // namespace velunor::rtf
