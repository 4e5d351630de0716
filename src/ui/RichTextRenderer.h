#pragma once
// Draws the text view's document into a Qt text document.

#include "core/RichTextView.h"

class QTextDocument;

namespace velunor {

// Replaces the content of `target`. Plain content takes the view's font, or
// the system's fixed-width font without wrapping when the view is fixed-width;
// rich content keeps the formatting of its runs and paragraphs.
void renderRichText(const RichTextView& view, QTextDocument& target);

} // namespace velunor
