#pragma once
// The content of the favourites files. Favoriten.txt is a saying collection
// in UTF-8: every kept entry is closed by a line that holds only '%', so a
// saying keeps its line breaks and a plain-text line is a saying of one line;
// the program reads the file as a collection by its name and its '%' lines.
// Favoriten.rtf is one RTF document whose paragraphs are the kept entries,
// each with its formatting.
//
// Both files only grow at their end, and the search for an entry that is
// kept already takes the file in pieces: a file of gigabytes costs time, but
// no more memory than the entry itself.

#include "rtf/RtfWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Looks for an entry in a collection given piece by piece, and learns how
// the collection ends. An entry of the file is kept in memory only while it
// could still be the one looked for.
class TextFavouriteScan {
public:
    // `entry`: the entry as shown, in UTF-8 with LF between its lines.
    explicit TextFavouriteScan(std::string_view entry);
    void add(std::string_view piece);
    void finish();

    bool found() const { return found_; }
    // What goes before the entry's lines so that they make an entry of their
    // own: a line break and a '%' line after an entry a user left open.
    std::string separator() const;

private:
    void endLine();
    void closeEntry();

    std::string wanted_;
    std::string line_;
    bool lineTooLong_ = false;
    bool lineStarted_ = false;
    bool afterCr_ = false;
    std::string entry_;
    bool entryTooLong_ = false;
    bool hasLines_ = false;
    bool found_ = false;
    bool empty_ = true;
    char lastByte_ = 0;
    bool lastLineIsDelimiter_ = false;
};

// The lines that keep the entry, closed by its '%' line.
std::string textFavouriteRecord(std::string_view entry);

// Looks for a byte sequence in a file given piece by piece.
class PieceSearch {
public:
    explicit PieceSearch(std::string needle) : needle_(std::move(needle)) {}
    void add(std::string_view piece);
    bool found() const { return found_; }

private:
    std::string needle_;
    std::string carry_; // the end of what came so far, shorter than the needle
    bool found_ = false;
};

// What keeping an RTF entry adds to a document of these tables: its
// paragraphs as the writer writes them. Nothing when the document cannot
// take them as they are (a run without a font where the first font is a real one).
std::optional<std::string> rtfFavouriteBody(std::string_view entry, rtf::Tables& tables);

// What keeping an entry makes of a favourites file held whole in memory.
struct KeptFavourite {
    std::string content;      // the file's new content; empty when nothing changes
    bool alreadyKept = false; // the file holds the entry already
};

// `entry`: an RTF document of the one paragraph that is kept.
KeptFavourite keepRtfFavourite(std::string_view existing, std::string_view entry);

} // namespace velunor
