/*
 * Numbers Word 6 and 95 paragraphs: levels 1 to 9 and the body level each have a counter, a begun
 * flag and the definition their count started under, the body at index 10. nextLabel counts the
 * paragraph, then joins the before text, the number, the after text and a tab.
 */
#include "rtf/OldStyleNumbering.h"

#include "encoding/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velunor::rtf {

ListLabel OldStyleCounter::nextLabel(const OldStyleNumbering& numbering, const FontTable& fonts,
                                     int documentCodePage)
{
    const int level = numbering.level;
    // \pnlvlcont and levels below 1 neither count nor show a label.
    if (level == OldStyleNumbering::kNoLabel || level < 1)
        return {};
    std::string number;
    if (level != OldStyleNumbering::kBullet && numbering.style != NumberStyle::Bullet) {
        // Levels of 10 and above, bullets and \pnlvlcont aside, share the body's counter.
        const auto index = static_cast<std::size_t>(std::min(level, OldStyleNumbering::kBody));
        int& counter = counters_[index];
        // Any change of definition, fonts and texts included, restarts at start: three paragraphs
        // with start 3 and one definition show 3, 4, 5.
        if (!begun_[index] || !(definitions_[index] == numbering)) {
            counter = std::clamp(numbering.start, 0, 1 << 24);
            definitions_[index] = numbering;
            begun_[index] = true;
        } else {
            counter = std::min(counter, std::numeric_limits<int>::max() - 1) + 1;
        }
        // An outline level n clears levels n+1 to 9; the body counter at index 10 is left
        // counting.
        if (level < OldStyleNumbering::kBody)
            std::fill(begun_.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                      begun_.begin() + OldStyleNumbering::kBody, false);
        // Style None still counts but shows no number.
        if (numbering.style != NumberStyle::None)
            number = formatListNumber(counter, numbering.style);
    }
    const SymbolFont symbols = labelSymbols(fonts, numbering.font);
    std::string label;
    const auto append = [&](const LabelText& text) {
        for (const char32_t c : text.decoded(fonts, numbering.font, documentCodePage)) {
            if (c >= 0x20)
                appendUtf8(label, labelCharacter(c, symbols));
        }
    };
    append(numbering.before);
    label += number;
    append(numbering.after);
    if (label.empty())
        return {{}, symbols};
    // Always a tab, unlike \listtable's \levelfollow.
    label += '\t';
    return {std::move(label), symbols};
}

} // namespace velunor::rtf
