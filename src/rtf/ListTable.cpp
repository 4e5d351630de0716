/*
 * Builds lists and overrides as the parser reports the words of \listtable and \listoverridetable,
 * then numbers list items. beginList, beginLevel and the setters fill the pending list or, while
 * an \lfolevel is open, its last change; endList and closeOverride store them by \listid and by
 * \ls. nextLabel closes any open override, advances a counter held by the list or by the override,
 * and label builds the text from \leveltext.
 */
#include "rtf/ListTable.h"

#include "encoding/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velunor::rtf {

void ListTable::beginList()
{
    // A \list left open is stored first, so the words that follow belong only to the new one.
    endList();
    listOpen_ = true;
}

void ListTable::setListId(int id)
{
    // Kept until endList; a list with no \listid is stored under 0.
    pendingId_ = id;
}

ListTable::Level* ListTable::openLevel()
{
    // Inside an \lfolevel, level words reach the change only after a \listlevel in it set
    // hasLevel; before that they are dropped.
    if (overrideLevelOpen_) {
        LevelChange& change = pendingOverride_.changes.back();
        return change.hasLevel ? &change.level : nullptr;
    }
    return pending_.levels.empty() ? nullptr : &pending_.levels.back();
}

void ListTable::beginLevel()
{
    if (overrideLevelOpen_) {
        LevelChange& change = pendingOverride_.changes.back();
        change.hasLevel = true;
        change.level = Level{};
    } else if (listOpen_ && pending_.levels.size() < kLevels) {
        pending_.levels.emplace_back();
    }
}

void ListTable::setNumberStyle(int nfc)
{
    if (Level* level = openLevel())
        level->style = numberStyleForLevelNfc(nfc);
}

void ListTable::setStartAt(int start)
{
    // Clamped to 0..16777216: a negative start becomes 0, and the counters built on it stay far
    // from int overflow.
    start = std::clamp(start, 0, 1 << 24);
    // \lfolevel may give the start without a \listlevel of its own.
    if (overrideLevelOpen_)
        pendingOverride_.changes.back().startAt = start;
    if (Level* level = openLevel())
        level->startAt = start;
}

void ListTable::setFollow(int follow)
{
    if (Level* level = openLevel())
        level->follow = follow;
}

void ListTable::setFont(int font)
{
    if (Level* level = openLevel())
        level->font = font;
}

void ListTable::setAssociatedFont(int font)
{
    if (Level* level = openLevel())
        level->associatedFont = font;
}

LabelText& ListTable::levelText()
{
    if (Level* level = openLevel())
        return level->text;
    // Cleared on each call so such text never piles up; callers may append to it freely.
    outsideLevel_.clear(); // text of a \leveltext outside any level
    return outsideLevel_;
}

void ListTable::addLevelNumber(int position)
{
    Level* level = openLevel();
    // At most nine positions are kept for a level.
    if (level != nullptr && level->numberSlots.size() < kLevels)
        level->numberSlots.push_back(position);
}

void ListTable::endList()
{
    if (!listOpen_)
        return;
    // The first definition of an id wins, as with fonts.
    lists_.try_emplace(pendingId_, std::move(pending_));
    pending_ = List{};
    pendingId_ = 0;
    listOpen_ = false;
}

void ListTable::beginOverride()
{
    // Stores an override still open and a list still open, so neither takes the new override's
    // words.
    closeOverride();
    endList();
    overrideOpen_ = true;
}

void ListTable::setOverrideListId(int id)
{
    pendingOverride_.listId = id;
}

void ListTable::setOverrideIndex(int ls)
{
    overrideIndex_ = ls;
}

void ListTable::beginOverrideLevel()
{
    // A tenth \lfolevel opens no change; with the pending list empty, its level words reach no
    // level.
    overrideLevelOpen_ = overrideOpen_ && pendingOverride_.changes.size() < kLevels;
    if (overrideLevelOpen_)
        pendingOverride_.changes.emplace_back();
}

void ListTable::overrideStartAt()
{
    if (overrideLevelOpen_)
        pendingOverride_.changes.back().restart = true;
}

void ListTable::overrideFormat()
{
    if (overrideLevelOpen_)
        pendingOverride_.changes.back().format = true;
}

void ListTable::closeOverride()
{
    if (!overrideOpen_)
        return;
    Override& override = pendingOverride_;
    if (!override.changes.empty()) {
        // The list table comes first: the levels the changes apply to are known.
        if (const auto list = lists_.find(override.listId); list != lists_.end())
            override.levels = list->second.levels;
        for (std::size_t i = 0; i < override.changes.size(); ++i) {
            LevelChange& change = override.changes[i];
            // Beside \listoverridestartat alone, a \listlevel gives only its start.
            if (change.hasLevel && (change.format || !change.restart)) {
                if (override.levels.size() <= i)
                    override.levels.resize(i + 1);
                override.levels[i] = std::move(change.level);
            }
            if (change.restart) {
                override.restarts = true;
                // A restart beyond the known levels only makes the override count on its own.
                if (i < override.levels.size())
                    override.levels[i].startAt = change.startAt;
            }
        }
        override.changes.clear();
    }
    // The first override of an \ls wins; one without \ls is stored under 0.
    overrides_.try_emplace(overrideIndex_, std::move(override));
    pendingOverride_ = Override{};
    overrideIndex_ = 0;
    overrideOpen_ = false;
    overrideLevelOpen_ = false;
}

ListLabel ListTable::nextLabel(int index, int level, const FontTable& fonts, int documentCodePage)
{
    // An override still open at the first item is stored first, so its \ls can be found.
    closeOverride();
    const auto override = overrides_.find(index);
    if (override == overrides_.end())
        return {};
    Override& items = override->second;
    const auto list = lists_.find(items.listId);
    List* own = list != lists_.end() ? &list->second : nullptr;
    // The override's own levels if it has them; the list's otherwise. With the list unknown and no
    // levels, the item has no label.
    const std::vector<Level>& levels = !items.levels.empty() || own == nullptr ? items.levels : own->levels;
    if (levels.empty())
        return {};
    // An override that restarts a level numbers apart from its list.
    Counters& counters = items.restarts || own == nullptr ? items.counters : own->counters;
    // Out-of-range levels are clamped: level 12 on a three-level list becomes level 2, and -1
    // becomes 0.
    level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
    int& counter = counters[static_cast<std::size_t>(level)];
    // Counters hold the value plus one: a first item at startAt 1 stores 2 and shows 1. Later
    // items add one, capped so the sum never overflows.
    counter = counter == 0 ? std::max(levels[static_cast<std::size_t>(level)].startAt, 0) + 1
                           : std::min(counter, std::numeric_limits<int>::max() - 1) + 1;
    // An item restarts the numbering of every level below its own.
    std::fill(counters.begin() + level + 1, counters.end(), 0);
    return label(levels, counters, level, fonts, documentCodePage);
}

ListLabel ListTable::label(const std::vector<Level>& levels, const Counters& counters, int level,
                           const FontTable& fonts, int documentCodePage) const
{
    const Level& format = levels[static_cast<std::size_t>(level)];
    const SymbolFont symbols = labelSymbols(fonts, format.labelFont());
    if (format.style == NumberStyle::None)
        return {{}, symbols};
    const std::u32string text = format.text.decoded(fonts, format.labelFont(), documentCodePage);
    if (text.empty())
        return {{}, symbols};
    // The first character tells the length of the rest.
    const std::size_t length = std::min<std::size_t>(text[0], text.size() - 1);
    std::string result;
    for (std::size_t i = 1; i <= length; ++i) {
        const char32_t c = text[i];
        // Once \levelnumbers gave positions, only those positions are placeholders; without them
        // any character below 9 is one.
        const bool slot = format.numberSlots.empty()
            ? c < kLevels
            : std::find(format.numberSlots.begin(), format.numberSlots.end(), static_cast<int>(i)) !=
                format.numberSlots.end();
        if (slot && c < kLevels && c < levels.size()) {
            const Level& numbered = levels[c];
            const int counter = counters[c];
            // A level with no item yet shows its startAt.
            const int value = counter != 0 ? counter - 1 : numbered.startAt;
            result += formatListNumber(value, numbered.style);
        } else if (c >= 0x20) {
            appendUtf8(result, labelCharacter(c, symbols));
        }
    }
    // A label that comes out empty gets no tab or space either.
    if (result.empty())
        return {{}, symbols};
    // Any follow other than 0 or 1 adds nothing.
    if (format.follow == 0)
        result += '\t';
    else if (format.follow == 1)
        result += ' ';
    return {std::move(result), symbols};
}

} // namespace velunor::rtf
