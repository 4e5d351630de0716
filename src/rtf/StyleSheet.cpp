#include "rtf/StyleSheet.h"

#include "rtf/EntryName.h"

namespace velunor::rtf {
namespace {

// Chains longer than any real stylesheet's are cut, so a loop of
// \sbasedon ends.
constexpr int kMaxChain = 32;

} // namespace

void StyleSheet::setNumber(int number)
{
    pending_.number = number;
    open_ = true;
}

void StyleSheet::setSize(int halfPoints)
{
    pending_.sizeHalfPoints = halfPoints;
    open_ = true;
}

void StyleSheet::setFont(int font)
{
    pending_.font = font;
    open_ = true;
}

void StyleSheet::setBasedOn(int number)
{
    pending_.basedOn = number;
    open_ = true;
}

void StyleSheet::setHidden(bool hidden)
{
    pending_.hidden = hidden;
    open_ = true;
}

void StyleSheet::appendToName(std::string_view utf8)
{
    pending_.name += utf8;
    open_ = true;
}

void StyleSheet::endEntry()
{
    if (!open_)
        return;
    std::string& name = pending_.name;
    trimBlanks(name);
    if (!name.empty()) {
        byNumber_.try_emplace(pending_.number, styles_.size());
        styles_.push_back(std::move(pending_));
    }
    pending_ = StyleEntry{};
    open_ = false;
}

StyleFormat StyleSheet::format(int number) const
{
    StyleFormat result;
    const StyleEntry* style = find(number);
    for (int step = 0; style != nullptr && step < kMaxChain; ++step) {
        if (result.sizeHalfPoints == 0)
            result.sizeHalfPoints = style->sizeHalfPoints;
        if (result.font < 0)
            result.font = style->font;
        result.hidden = result.hidden || style->hidden;
        if (style->basedOn == style->number)
            break;
        style = find(style->basedOn);
    }
    return result;
}

const StyleEntry* StyleSheet::find(int number) const
{
    const auto it = byNumber_.find(number);
    return it == byNumber_.end() ? nullptr : &styles_[it->second];
}

} // namespace velunor::rtf
