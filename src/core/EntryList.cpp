#include "core/EntryList.h"

#include <algorithm>
#include <limits>

namespace velunor {
namespace {

constexpr std::size_t kBlockSize = std::size_t(4) << 20;
// Longer texts are cut here; the offset and length of a span are 32 bits.
constexpr std::size_t kMaximumLength = std::numeric_limits<std::uint32_t>::max() / 2;

} // namespace

EntryRead EntryList::read(std::int64_t index, std::string& text) const
{
    text.assign(view(index));
    return EntryRead::Done;
}

std::string_view EntryList::view(std::int64_t index) const
{
    if (!contains(index))
        return {};
    const Span& span = spans_[static_cast<std::size_t>(index - 1)];
    return {blocks_[span.block].data() + span.offset, span.length};
}

void EntryList::append(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), kMaximumLength));
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
        std::string block;
        block.reserve(std::max(kBlockSize, text.size()));
        blocks_.push_back(std::move(block));
    }
    std::string& block = blocks_.back();
    spans_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1),
                      static_cast<std::uint32_t>(block.size()), static_cast<std::uint32_t>(text.size())});
    block.append(text);
}

void EntryList::appendMoved(std::string&& text)
{
    if (text.size() < kBlockSize) {
        append(std::string_view(text));
        return;
    }
    text.resize(std::min(text.size(), kMaximumLength));
    spans_.push_back(
        {static_cast<std::uint32_t>(blocks_.size()), 0, static_cast<std::uint32_t>(text.size())});
    blocks_.push_back(std::move(text));
}

void EntryList::clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    spans_.clear();
    spans_.shrink_to_fit();
}

} // namespace velunor
