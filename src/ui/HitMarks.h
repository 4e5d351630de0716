#pragma once
// The search's text marked where it stands in the shown entry, in the
// palette's selection colours, so that a hit is found at a glance in a long
// entry, under light and dark themes alike.

#include <QList>
#include <QTextEdit>

namespace velunor {

// Each place of `text` in the view's document, case aside; none for an empty text.
QList<QTextEdit::ExtraSelection> hitMarks(const QTextEdit& view, const QString& text);

} // namespace velunor
