#pragma once
// The \listtable and \listoverridetable: how the levels of each list label
// their items, and the counters that number the items as the file goes on.

#include "rtf/ListNumbers.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

namespace velunor::rtf {

class FontTable;

class ListTable {
public:
    static constexpr int kLevels = 9;

    // \listtable: \list … \listid N, each \listlevel with its words and groups.
    void beginList();
    void setListId(int id);
    void beginLevel();
    void setNumberStyle(int nfc);
    void setStartAt(int start);
    void setFollow(int follow);
    void setFont(int font);
    LabelText& levelText();
    void addLevelNumber(int position);
    void endList();

    // \listoverridetable: \listoverride \listid N \ls M.
    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideIndex(int ls);

    // The label of the next item of list \ls `index` at level `level`; empty
    // when the list is unknown or has no label. Counts the item whether or
    // not its label is shown.
    ListLabel nextLabel(int index, int level, const FontTable& fonts, int documentCodePage);

private:
    struct Level {
        NumberStyle style = NumberStyle::Decimal;
        int startAt = 1;
        int follow = 0; // 0: tab, 1: space, 2: nothing
        int font = -1;
        LabelText text;               // \leveltext: length, then text and placeholders
        std::vector<int> numberSlots; // \levelnumbers: where placeholders stand in it
    };
    struct List {
        std::vector<Level> levels;
        std::array<int, kLevels> counters{}; // 0: not begun
    };
    ListLabel label(const List& list, int level, const FontTable& fonts, int documentCodePage) const;

    std::unordered_map<int, List> lists_;    // by \listid
    std::unordered_map<int, int> overrides_; // \ls to \listid
    List pending_;
    LabelText outsideLevel_;
    int pendingId_ = 0;
    bool listOpen_ = false;
    int overrideId_ = 0;
    int overrideIndex_ = 0;
    bool overrideOpen_ = false;
};

} // namespace velunor::rtf
