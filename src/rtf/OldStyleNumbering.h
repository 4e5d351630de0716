#pragma once
// Word 6 and 95 numbering (\pn): each paragraph carries its own definition,
// and the reader counts the items of each level as they come.

#include "rtf/ListNumbers.h"

#include <array>
#include <string>

namespace velunor::rtf {

class FontTable;

struct OldStyleNumbering {
    static constexpr int kBody = 10;    // \pnlvlbody
    static constexpr int kBullet = 11;  // \pnlvlblt
    static constexpr int kNoLabel = 12; // \pnlvlcont: text that goes on an item

    int level = kBody; // 1-9 for \pnlvlN, else one of the above
    NumberStyle style = NumberStyle::Decimal;
    int start = 1;
    int font = -1;
    LabelText before; // \pntxtb
    LabelText after;  // \pntxta

    friend bool operator==(const OldStyleNumbering&, const OldStyleNumbering&) = default;
};

// Counts the numbered paragraphs of a document.
class OldStyleCounter {
public:
    // The label of the next paragraph numbered so; empty when it shows none. A level goes on counting while
    // its paragraphs keep one definition, also across paragraphs without numbers between them; an outline
    // level restarts the levels below it.
    ListLabel nextLabel(const OldStyleNumbering& numbering, const FontTable& fonts, int documentCodePage);

private:
    std::array<int, OldStyleNumbering::kBody + 1> counters_{};
    std::array<bool, OldStyleNumbering::kBody + 1> begun_{};
    std::array<OldStyleNumbering, OldStyleNumbering::kBody + 1> definitions_{};
};

} // namespace velunor::rtf
