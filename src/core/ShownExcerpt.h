#pragma once
// What the text view lays out of its document. Qt needs seconds to lay out a
// megabyte without break opportunities or a few ten thousand paragraphs, and
// the window answers nothing meanwhile; the view therefore shows a bounded
// beginning, followed by "…". The document itself stays whole: copy and mail
// take all of it. Only a saying longer than the view shows is decoded no
// further than that (decoding megabytes at every step would stall the window),
// so copy and mail take its shown beginning.

#include "rtf/RichDocument.h"

#include <cstddef>
#include <string_view>

namespace velunor {

// Measured with the view benchmarks: Qt takes about 30 ms of processor time to lay out 10 000 characters
// without a break opportunity (the time grows with the square of the length)
// and 15 ms for 500 short paragraphs; with the paint and a screen reader
// reading the text, showing stays well under 100 ms. A tip is a verse or a
// paragraph: three pages of text still show whole.
inline constexpr std::size_t kMaximumShownCharacters = 10'000;
inline constexpr std::size_t kMaximumShownParagraphs = 500;
inline constexpr std::string_view kCutMark = "…";

// The document as it is when it stays within both limits. Otherwise its
// beginning: text cut after kMaximumShownCharacters characters (code points)
// ends with kCutMark; paragraphs cut after kMaximumShownParagraphs are
// followed by a paragraph that holds only kCutMark.
RichDocument shownExcerpt(const RichDocument& document);

} // namespace velunor
