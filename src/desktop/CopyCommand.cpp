#include "desktop/CopyCommand.h"

#include "core/FrmTip.h"
#include "rtf/RtfWriter.h"
#include "services/Clipboard.h"

namespace velunor {
namespace {

// Runs that take the view's font get it written out, so that the pasted
// entry looks as it does in the window and not in the receiver's default font.
RichDocument documentAsShown(const RichTextView& view)
{
    RichDocument document = view.document();
    for (Paragraph& paragraph : document.paragraphs) {
        for (TextRun& run : paragraph.runs) {
            if (!view.isRich())
                run.format = {};
            if (run.format.fontName.empty())
                run.format.fontName = view.fontName();
            if (!(run.format.sizePoints > 0))
                run.format.sizePoints = view.fontSize();
        }
    }
    return document;
}

} // namespace

bool mnuKopieren_Click(FrmTip& form)
{
    const bool asRtf =
        form.model().checkBoxValue != CheckState::Unchecked && form.activeList() != ActiveList::Zeilenliste;
    RichTextView& view = form.model().Text1;
    view.selectAll();
    Clipboard& clipboard = form.services().clipboard;
    return asRtf ? clipboard.putRtf(rtf::writeDocument(documentAsShown(view)))
                 : clipboard.putText(view.text());
}

} // namespace velunor
