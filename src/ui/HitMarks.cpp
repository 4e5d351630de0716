#include "ui/HitMarks.h"

#include <QTextDocument>

namespace velunor {
namespace {

// A text of a letter or two is everywhere in a long entry: past this many
// places the marks no longer help, and each one costs the view a paint.
constexpr qsizetype kMostMarks = 500;

} // namespace

QList<QTextEdit::ExtraSelection> hitMarks(const QTextEdit& view, const QString& text)
{
    QList<QTextEdit::ExtraSelection> marks;
    if (text.isEmpty())
        return marks;
    // The active colours: the marks stay as plain to see while the focus is in the find bar.
    QTextCharFormat format;
    format.setBackground(view.palette().brush(QPalette::Active, QPalette::Highlight));
    format.setForeground(view.palette().brush(QPalette::Active, QPalette::HighlightedText));
    const QTextDocument* document = view.document();
    // Without flags the document's search ignores case, folding as the entry search does (ß stays ß).
    for (QTextCursor hit = document->find(text); !hit.isNull() && marks.size() < kMostMarks;
         hit = document->find(text, hit))
        marks.append({hit, format});
    return marks;
}

} // namespace velunor
