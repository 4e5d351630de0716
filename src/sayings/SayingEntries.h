#pragma once
// A saying collection (the fortune format) holds entries separated by lines
// that hold only '%'. An entry keeps its lines, indentation included; it is
// kept as raw bytes with its lines joined by LF (decode with decodeSaying).

#include <cstddef>
#include <string>
#include <string_view>

namespace velunor {

bool isSayingDelimiter(std::string_view line);

// Only blanks, tabs and line breaks: such an entry is skipped.
bool isBlankSaying(std::string_view entry);

// Where sayings begin and end, told line by line: the one set of rules
// behind the splitter below, which gathers their text, and the full read,
// which keeps only where they lie.
class SayingBoundaries {
public:
    // A line that is no delimiter joins the open saying; `blank`: it holds
    // nothing but blanks and tabs.
    void join(bool blank)
    {
        open_ = true;
        blank_ = blank_ && blank;
    }
    // A delimiter line, or the end of the collection, closes the saying:
    // true when it has lines and is not blank, so that it is kept.
    bool close()
    {
        const bool kept = open_ && !blank_;
        open_ = false;
        blank_ = true;
        return kept;
    }
    // A line joined since the last close.
    bool open() const { return open_; }

private:
    bool open_ = false;
    bool blank_ = true;
};

// Gathers lines into entries, one line at a time.
class SayingSplitter {
public:
    // True when the line closed an entry that is not blank; entry() then holds it.
    bool addLine(std::string_view line);
    // The same for a line of megabytes: the first line of an entry is taken
    // over with its memory, not copied.
    bool takeLine(std::string&& line);
    // True when the lines after the last delimiter make an entry that is not blank.
    bool finish();
    const std::string& entry() const { return entry_; }
    // Hands the entry over without a copy; entry() is empty afterwards.
    std::string takeEntry() { return std::move(entry_); }
    // The bytes of the entry that is being gathered.
    std::size_t pending() const { return current_.size(); }
    void reset();

private:
    bool closeEntry();

    SayingBoundaries boundaries_;
    std::string current_;
    std::string entry_;
};

// Each line is read as UTF-8 or Windows-1252 on its own, as in plain-text files.
std::string decodeSaying(std::string_view entry);

// The beginning of an entry, decoded as decodeSaying decodes it, for a view
// that shows no more: at most `characters` code points in at most `lines`
// lines, whatever the entry's size. A line cut short is read as UTF-8 or
// Windows-1252 by the part that is decoded.
struct SayingBeginning {
    enum class Cut { None, InLine, AfterLine };
    std::string text;
    Cut cut = Cut::None; // where the text stops short of the entry
};
SayingBeginning decodeSayingBeginning(std::string_view entry, std::size_t characters, std::size_t lines);

} // namespace velunor
