#include "rtf/ListTable.h"

#include "encoding/Utf8.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velunor::rtf {

void ListTable::beginList()
{
    endList();
    listOpen_ = true;
}

void ListTable::setListId(int id)
{
    pendingId_ = id;
}

void ListTable::beginLevel()
{
    if (listOpen_ && pending_.levels.size() < kLevels)
        pending_.levels.emplace_back();
}

void ListTable::setNumberStyle(int nfc)
{
    if (!pending_.levels.empty())
        pending_.levels.back().style = numberStyleForLevelNfc(nfc);
}

void ListTable::setStartAt(int start)
{
    if (!pending_.levels.empty())
        pending_.levels.back().startAt = std::clamp(start, 0, 1 << 24);
}

void ListTable::setFollow(int follow)
{
    if (!pending_.levels.empty())
        pending_.levels.back().follow = follow;
}

void ListTable::setFont(int font)
{
    if (!pending_.levels.empty())
        pending_.levels.back().font = font;
}

LabelText& ListTable::levelText()
{
    if (pending_.levels.empty()) {
        outsideLevel_.clear(); // text of a \leveltext outside any level
        return outsideLevel_;
    }
    return pending_.levels.back().text;
}

void ListTable::addLevelNumber(int position)
{
    if (!pending_.levels.empty() && pending_.levels.back().numberSlots.size() < kLevels)
        pending_.levels.back().numberSlots.push_back(position);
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
    if (overrideOpen_)
        overrides_.try_emplace(overrideIndex_, overrideId_);
    overrideOpen_ = true;
    overrideId_ = 0;
    overrideIndex_ = 0;
}

void ListTable::setOverrideListId(int id)
{
    overrideId_ = id;
}

void ListTable::setOverrideIndex(int ls)
{
    overrideIndex_ = ls;
    if (overrideOpen_)
        overrides_.try_emplace(overrideIndex_, overrideId_);
}

ListLabel ListTable::nextLabel(int index, int level, const FontTable& fonts, int documentCodePage)
{
    const auto override = overrides_.find(index);
    if (override == overrides_.end())
        return {};
    const auto list = lists_.find(override->second);
    if (list == lists_.end() || list->second.levels.empty())
        return {};
    List& items = list->second;
    level = std::clamp(level, 0, static_cast<int>(items.levels.size()) - 1);
    int& counter = items.counters[static_cast<std::size_t>(level)];
    counter = counter == 0 ? std::max(items.levels[static_cast<std::size_t>(level)].startAt, 0) + 1
                           : std::min(counter, std::numeric_limits<int>::max() - 1) + 1;
    // An item restarts the numbering of every level below its own.
    std::fill(items.counters.begin() + level + 1, items.counters.end(), 0);
    return label(items, level, fonts, documentCodePage);
}

ListLabel ListTable::label(const List& list, int level, const FontTable& fonts, int documentCodePage) const
{
    const Level& format = list.levels[static_cast<std::size_t>(level)];
    if (format.style == NumberStyle::None)
        return {};
    const std::u32string text = format.text.decoded(fonts, format.font, documentCodePage);
    if (text.empty())
        return {};
    // The first character tells the length of the rest.
    const std::size_t length = std::min<std::size_t>(text[0], text.size() - 1);
    std::string result;
    bool counted = false;
    for (std::size_t i = 1; i <= length; ++i) {
        const char32_t c = text[i];
        const bool slot = format.numberSlots.empty()
            ? c < kLevels
            : std::find(format.numberSlots.begin(), format.numberSlots.end(), static_cast<int>(i)) !=
                format.numberSlots.end();
        if (slot && c < kLevels && c < list.levels.size()) {
            const Level& numbered = list.levels[c];
            // Counters store value + 1, so that 0 can mean "not begun".
            const int counter = list.counters[c];
            const int value = counter != 0 ? counter - 1 : numbered.startAt;
            result += formatListNumber(value, numbered.style);
            counted = true;
        } else if (c >= 0x20) {
            appendUtf8(result, c);
        }
    }
    if (result.empty())
        return {};
    if (format.follow == 0)
        result += '\t';
    else if (format.follow == 1)
        result += ' ';
    return {std::move(result), !counted};
}

} // namespace velunor::rtf
