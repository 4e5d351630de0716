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
    // \af after \loch or \hich: the label's font where the level names no \f.
    void setAssociatedFont(int font);
    LabelText& levelText();
    void addLevelNumber(int position);
    void endList();

    // \listoverridetable: \listoverride \listid N \ls M, and an \lfolevel
    // group for each of the list's first levels that the override changes:
    // \listoverridestartat with a \levelstartat, \listoverrideformat with a
    // whole \listlevel that the words above fill in.
    void beginOverride();
    void setOverrideListId(int id);
    void setOverrideIndex(int ls);
    void beginOverrideLevel();
    void overrideStartAt();
    void overrideFormat();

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
        int associatedFont = -1;
        LabelText text;               // \leveltext: length, then text and placeholders
        std::vector<int> numberSlots; // \levelnumbers: where placeholders stand in it
        int labelFont() const { return font >= 0 ? font : associatedFont; }
    };
    using Counters = std::array<int, kLevels>; // value + 1; 0: not begun
    struct List {
        std::vector<Level> levels;
        Counters counters{};
    };
    struct LevelChange { // one \lfolevel
        bool restart = false;
        bool format = false;
        bool hasLevel = false;
        int startAt = 1;
        Level level;
    };
    struct Override {
        int listId = 0;
        std::vector<LevelChange> changes; // until the list's levels are known
        std::vector<Level> levels;        // the list's, changed; empty: the list's own
        bool restarts = false;            // counts on its own, else with its list
        Counters counters{};
    };
    Level* openLevel();
    void closeOverride();
    ListLabel label(const std::vector<Level>& levels, const Counters& counters, int level,
                    const FontTable& fonts, int documentCodePage) const;

    std::unordered_map<int, List> lists_;         // by \listid
    std::unordered_map<int, Override> overrides_; // by \ls
    List pending_;
    LabelText outsideLevel_;
    int pendingId_ = 0;
    bool listOpen_ = false;
    Override pendingOverride_;
    int overrideIndex_ = 0;
    bool overrideOpen_ = false;
    bool overrideLevelOpen_ = false; // the words of a level go to the last \lfolevel
};

} // namespace velunor::rtf
