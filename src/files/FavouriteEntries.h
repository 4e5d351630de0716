#pragma once
// The content of the favourites files. Favoriten.txt is a saying collection
// in UTF-8: every kept entry is closed by a line that holds only '%', so a
// saying keeps its line breaks and a plain-text line is a saying of one line;
// the program reads the file as a collection by its name and its '%' lines.
// Favoriten.rtf is one RTF document whose paragraphs are the kept entries,
// each with its formatting.

#include <string>
#include <string_view>

namespace velunor {

// What keeping an entry makes of a favourites file.
struct KeptFavourite {
    std::string content;      // the file's new content; empty when nothing changes
    bool alreadyKept = false; // the file holds the entry already
};

// `entry`: the entry as shown, in UTF-8 with LF between its lines.
KeptFavourite keepTextFavourite(std::string_view existing, std::string_view entry);

// `entry`: an RTF document of the one paragraph that is kept.
KeptFavourite keepRtfFavourite(std::string_view existing, std::string_view entry);

} // namespace velunor
