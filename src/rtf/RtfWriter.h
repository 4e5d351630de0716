#pragma once
// Writes one paragraph, or a whole document, as a complete RTF document.

#include "rtf/RichDocument.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

// {\rtf1\ansi\ansicpg1252\deff0{\fonttbl..}{\colortbl;..} \pard.. {run}.. \par}
// The tables hold only what the paragraph uses. Every run is a group of its
// own, so what it sets (\super, \sub ...) ends with it and a word processor
// reading the entry keeps it one paragraph. "View default" fields are not
// written: a run without a font name gets no \f (the fonts are then numbered
// from 1 so that \deff0 names no font), no colour no \cf. Every run carries
// its size as \fsN, N being twice the points rounded (\fs0 for none), which
// is what the zoom shift looks for.
// read(writeParagraph(p)) gives p back for any paragraph read() produced.
std::string writeParagraph(const Paragraph& paragraph);

// The whole document in one RTF document, its paragraphs in the same way,
// each ended by "\par".
std::string writeDocument(const RichDocument& document);

// The fonts and colours a document's paragraphs refer to by number. A
// document can grow by paragraphs without rewriting what it holds: the
// tables only grow at their end, so the numbers written before stay right.
struct Tables {
    std::vector<std::string> fonts; // names as written, escaped
    std::vector<Rgb> colors;        // \cf1 is the first
    std::size_t firstFont = 0;      // 1 when \deff0 must name no font
    friend bool operator==(const Tables&, const Tables&) = default;
};

// Everything before the first paragraph: the document's opening and its tables.
std::string header(const Tables& tables);

// The tables of a document that this writer wrote; nothing for any other.
std::optional<Tables> tablesOf(std::string_view document);

// One paragraph as writeDocument writes it, from "\n\\pard" to "\\par";
// fonts and colours it uses that the tables lack are added at their end.
std::string writeBody(const Paragraph& paragraph, Tables& tables);

} // namespace velunor::rtf
