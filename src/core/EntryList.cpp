#include "core/EntryList.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velunor {
namespace {

constexpr std::size_t kBlockSize = std::size_t(4) << 20;
// Longer texts are cut here; the offset and length of a span are 32 bits.
constexpr std::size_t kMaximumLength = std::numeric_limits<std::uint32_t>::max() / 2;

} // namespace

std::string_view EntryList::at(std::int64_t index) const
{
    if (!contains(index))
        return {};
    const Span& span = spans_[static_cast<std::size_t>(index - 1)];
    return {blocks_[span.block].data.get() + span.offset, span.length};
}

void EntryList::append(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), kMaximumLength));
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < text.size()) {
        const std::size_t capacity = std::max(kBlockSize, text.size());
        blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), capacity, 0});
    }
    Block& block = blocks_.back();
    if (!text.empty())
        std::memcpy(block.data.get() + block.used, text.data(), text.size());
    spans_.push_back({static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.used),
                      static_cast<std::uint32_t>(text.size())});
    block.used += text.size();
}

void EntryList::clear()
{
    blocks_.clear();
    blocks_.shrink_to_fit();
    spans_.clear();
    spans_.shrink_to_fit();
}

} // namespace velunor
