#pragma once
// Writes one paragraph, or a whole document, as a complete RTF document.

#include "rtf/RichDocument.h"

#include <string>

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

} // namespace velunor::rtf
