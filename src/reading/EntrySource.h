#pragma once
// The entries the window steps through, counted from 1, wherever their text
// lies: in memory, or in the file they were read from.

#include <cstddef>
#include <cstdint>
#include <string>

namespace velunor {

enum class EntryRead {
    Done,
    FileChanged, // the file is no longer the one that was read: read it again
    Failed,      // the read failed; the text is empty
};

class EntrySource {
public:
    virtual ~EntrySource() = default;
    virtual std::size_t size() const = 0;
    bool empty() const { return size() == 0; }
    bool contains(std::int64_t index) const { return index >= 1 && index <= std::int64_t(size()); }

    // Entry `index` into `text` (empty when there is no such entry), as raw
    // bytes with its lines joined by LF.
    virtual EntryRead read(std::int64_t index, std::string& text) const = 0;

    // The same, empty whatever went wrong.
    std::string at(std::int64_t index) const
    {
        std::string text;
        if (read(index, text) != EntryRead::Done)
            text.clear();
        return text;
    }
};

} // namespace velunor
