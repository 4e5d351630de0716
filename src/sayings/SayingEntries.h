#pragma once
// A saying collection (the fortune format) holds entries separated by lines
// that hold only '%'. An entry keeps its lines, indentation included; it is
// kept as raw bytes with its lines joined by LF (decode with decodeSaying).

#include <string>
#include <string_view>

namespace velunor {

bool isSayingDelimiter(std::string_view line);

// Only blanks, tabs and line breaks: such an entry is skipped.
bool isBlankSaying(std::string_view entry);

// Gathers lines into entries, one line at a time.
class SayingSplitter {
public:
    // True when the line closed an entry that is not blank; entry() then holds it.
    bool addLine(std::string_view line);
    // True when the lines after the last delimiter make an entry that is not blank.
    bool finish();
    const std::string& entry() const { return entry_; }
    void reset();

private:
    bool closeEntry();

    std::string current_;
    bool hasLines_ = false;
    std::string entry_;
};

// Each line is read as UTF-8 or Windows-1252 on its own, as in plain-text files.
std::string decodeSaying(std::string_view entry);

} // namespace velunor
