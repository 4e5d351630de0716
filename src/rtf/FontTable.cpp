#include "rtf/FontTable.h"

#include "rtf/CodePage.h"
#include "rtf/EntryName.h"

namespace velunor::rtf {

void FontTable::beginEntry(int number)
{
    endEntry();
    pendingNumber_ = number;
    open_ = true;
}

void FontTable::setCharset(int charset)
{
    open_ = true;
    pending_.codePage = codePageForCharset(charset);
    textCharset_ = charset != 2;
}

void FontTable::setCodePage(int codePage)
{
    open_ = true;
    pending_.codePage = codePage;
}

int FontTable::pendingCodePage(int documentCodePage) const
{
    return pending_.codePage != 0 ? pending_.codePage : documentCodePage;
}

void FontTable::appendToName(std::string_view utf8)
{
    // Blanks between entry groups belong to no font.
    if (open_)
        pending_.name += utf8;
}

void FontTable::endEntry()
{
    if (!open_)
        return;
    std::string& name = pending_.name;
    trimBlanks(name);
    // A symbol font's bytes index its glyphs, unless the file says its text
    // is in a code page (as this program writes what it read as characters).
    pending_.symbols = symbolFontNamed(name);
    if (textCharset_ && hasByteGlyphs(pending_.symbols))
        pending_.symbols = SymbolFont::None;
    // The first definition of a number wins, as in the writers that repeat one.
    fonts_.try_emplace(pendingNumber_, std::move(pending_));
    pending_ = FontEntry{};
    textCharset_ = false;
    open_ = false;
}

const FontEntry* FontTable::find(int number) const
{
    const auto it = fonts_.find(number);
    return it == fonts_.end() ? nullptr : &it->second;
}

} // namespace velunor::rtf
