#pragma once
// Draws the text view's document into a Qt text document.

#include "core/RichTextView.h"

class QTextDocument;

namespace velunor {

// The least size a drawing steps down to: 8 pixels at 96 dpi, as the
// smallest terminal fonts are, whose letters still stand apart.
inline constexpr double kLeastDrawingPoints = 6;

// The point size at which the view's fixed-width lines (a drawing, the rows
// of a table) fit into `width` pixels: the view's own size where they fit,
// else the largest half-point step below it that fits, but not below
// kLeastDrawingPoints; wider lines then scroll sideways. Prose wraps and
// rich content keeps its sizes: for them, the view's size.
double drawingPointSize(const RichTextView& view, double width);

// Replaces the content of `target`. Plain content takes the view's font, or
// the system's fixed-width font without wrapping when the view is fixed-width;
// rich content keeps the formatting of its runs and paragraphs. Fixed-width
// lines take `drawingPoints` when it is above 0, else the view's size.
void renderRichText(const RichTextView& view, QTextDocument& target, double drawingPoints = 0);

} // namespace velunor
