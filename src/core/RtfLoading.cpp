// The RTF branch of LoadTips and the showing of an RTF entry. Every paragraph
// of the document becomes an entry of its own: a complete RTF document that
// holds just that paragraph with its formatting.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/TipFileReader.h"
#include "rtf/FontSizeShift.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

namespace velunor {
namespace {

bool holdsParagraphMark(std::string_view line)
{
    return line.find("\\par") != std::string_view::npos;
}

} // namespace

bool FrmTip::loadRtf()
{
    state_.Fensterumstellung = ActiveList::Absatzliste;
    model_.Text1.setVisible(false);

    std::string document;
    if (state_.StartTipp == LoadMode::QuickStart) {
        document = quickStartRtfDocument();
        if (yieldAndCheckCancel(0)) {
            model_.Text1.setVisible(true);
            return false;
        }
    } else if (auto whole = readWholeFile(state_.Buch)) {
        document = std::move(*whole);
    }

    // Entries are taken as the parser hands on each paragraph, so a long
    // document stays live and memory holds the entries, not a parsed copy.
    bool cancelled = false;
    RichDocument rest; // what a cancel leaves in the view
    rtf::readParagraphs(document, [&](Paragraph&& paragraph) {
        if (cancelled) {
            rest.paragraphs.push_back(std::move(paragraph));
            return;
        }
        state_.Absatzliste.append(rtf::writeParagraph(paragraph));
        cancelled = yieldAndCheckCancel(state_.Absatzliste.size());
    });
    if (cancelled) {
        model_.Text1.setDocument(std::move(rest), true);
        model_.Text1.setVisible(true);
        return false;
    }
    model_.panel2.text = std::to_string(state_.Absatzliste.size());
    model_.Text1.setVisible(true);
    return true;
}

// The header of the file (everything up to the first line that holds a
// paragraph mark, which normally holds the first paragraph too) and one
// random line with its paragraph, closed into a small document. It is also
// written to the scratch file, but parsed from memory: a scratch file that
// cannot be written must not bring back a document of an earlier load.
std::string FrmTip::quickStartRtfDocument()
{
    TipFileReader reader;
    if (!reader.open(state_.Buch))
        return {};
    std::string document;
    std::string_view line;
    bool headerComplete = false;
    while (!headerComplete && reader.nextLine(line)) {
        headerComplete = holdsParagraphMark(line);
        document.append(line);
        document += "\r\n";
    }
    if (!headerComplete)
        return document;

    // A line without a paragraph mark is part of a paragraph that a writer
    // wrapped over several lines: drawing again finds a whole one.
    for (int draw = 0; draw < kQuickStartDraws; ++draw) {
        if (readLineAfterRandomByte(reader, line) && holdsParagraphMark(line)) {
            document.append(line);
            document += "\r\n";
            break;
        }
    }
    document += "}";
    replaceFileAtomically(programPath(std::string(kProductName) + ".rtf"), document);
    return document;
}

int FrmTip::showRtfEntry()
{
    const int offset = wholeNumber(option::kRtfTextSchriftgroessePlus.readShown(services_.settings));
    std::string entry(state_.Absatzliste.at(state_.Tippindex));
    if (offset != 0)
        entry = rtf::shiftFontSizes(entry, offset);
    model_.Text1.setDocument(rtf::read(entry), true);
    return offset;
}

} // namespace velunor
