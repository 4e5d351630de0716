// The RTF branch of LoadTips and the showing of an RTF entry. Every paragraph
// of the document becomes an entry of its own: a complete RTF document that
// holds just that paragraph with its formatting.

#include "core/FrmTip.h"

#include "core/CodePoints.h"
#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "core/StatusTexts.h"
#include "reading/FileContent.h"
#include "rtf/FontSizeShift.h"
#include "rtf/QuickStart.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velunor {
namespace {

// Headers are seldom longer than a few KiB, but Word's can carry embedded
// fonts and pictures; a file whose header is longer gets no quick start.
constexpr std::size_t kMaxHeaderBytes = 64 << 20;

// The file's header, read in growing prefixes until the body begins.
std::optional<std::string> readHeader(InputFile& input)
{
    for (std::size_t size = rtf::kQuickStartWindowBytes;; size *= 8) {
        std::optional<std::string> prefix = readFileRange(input, 0, size);
        if (!prefix)
            return std::nullopt;
        if (const auto header = rtf::headerLength(*prefix)) {
            prefix->resize(*header);
            return prefix;
        }
        if (prefix->size() < size || size >= kMaxHeaderBytes)
            return std::nullopt;
    }
}

// What a cancel leaves in the view: the paragraphs not yet taken, as far as
// the view shows them. The rest of a large file, read on into one document,
// held the window for a second after Esc and took more memory than the file.
class ViewedRest {
public:
    // False once the view has all it shows: the paragraph is then left out.
    bool add(Paragraph&& paragraph)
    {
        if (document_.paragraphs.size() > kMaximumShownParagraphs || characters_ > kMaximumShownCharacters)
            return false;
        for (const TextRun& run : paragraph.runs)
            characters_ += codePointPrefix(run.text, kMaximumShownCharacters + 1).codePoints;
        document_.paragraphs.push_back(std::move(paragraph));
        return true;
    }
    RichDocument take() { return std::move(document_); }

private:
    RichDocument document_;
    std::size_t characters_ = 0;
};

} // namespace

bool FrmTip::loadRtf()
{
    state_.Fensterumstellung = ActiveList::Absatzliste;
    model_.Text1.setVisible(false);

    // What an open failure leaves is told as a failed read, at the quick
    // start too: an empty view alone would not say why.
    const OpenedFile opened = services_.files.open(state_.Buch.path);
    if (!opened.file) {
        showReadFailure(opened.error, 0);
        return false;
    }
    std::string document;
    if (state_.StartTipp == LoadMode::QuickStart) {
        document = quickStartRtfDocument(*opened.file);
        if (yieldAndCheckCancel(0)) {
            model_.Text1.setVisible(true);
            return false;
        }
    }

    // Entries are taken as the parser hands on each paragraph, so a long
    // document stays live and memory holds the entries, not a parsed copy.
    bool cancelled = false;
    ViewedRest rest;
    rtf::Reader* reader = nullptr;
    const auto take = [&](Paragraph&& paragraph) {
        if (!cancelled) {
            state_.Absatzliste.append(rtf::writeParagraph(paragraph));
            cancelled = yieldAndCheckCancel(state_.Absatzliste.size());
        } else if (!rest.add(std::move(paragraph))) {
            reader->stop();
        }
    };
    // The whole file is parsed as it is read, a piece at a time: memory holds
    // the entries and a piece, not the file besides them. Between two pieces
    // the window answers, so Esc also ends a read that meets no paragraph end.
    PieceReader pieces(*opened.file);
    const auto nextPiece = [&](std::string& buffer) {
        if (pieces.bytesRead() > 0 && !cancelled && !keepReadingLongLine()) {
            cancelled = true;
            showCancelled(state_.Absatzliste.size());
        }
        return pieces.appendNext(buffer);
    };
    std::optional<rtf::Reader> parsing;
    if (state_.StartTipp == LoadMode::QuickStart)
        parsing.emplace(document, take);
    else
        parsing.emplace(nextPiece, take);
    rtf::Reader& parser = *parsing;
    reader = &parser;
    parser.run();
    if (cancelled) {
        model_.Text1.setDocument(rest.take(), true);
        model_.Text1.setVisible(true);
        return false;
    }
    // What was read before a failure still gives its entries.
    if (pieces.error() != 0) {
        showReadFailure(pieces.error(), state_.Absatzliste.size());
        return false;
    }
    model_.panel2.text = status::entryCount(state_.Absatzliste.size());
    model_.Text1.setVisible(true);
    return true;
}

// The file's first paragraph and the one at a random byte of its body, each
// read whole from the header and bounded windows of the file, and closed
// into a small document; the greeting shows the drawn one. A byte in an
// empty paragraph draws the next one with text; a byte in a tail without
// text draws again within the text. The document is also written to the
// scratch file, but parsed from memory: a scratch file that cannot be
// written must not bring back a document of an earlier load.
std::string FrmTip::quickStartRtfDocument(InputFile& input)
{
    const std::optional<std::string> header = readHeader(input);
    if (!header)
        return {};
    const rtf::RtfFileView file{*header, input.size(), [&input](std::uint64_t offset, std::size_t length) {
                                    return readFileRange(input, offset, length);
                                }};
    const std::uint64_t bodyStart = header->size();
    std::vector<Paragraph> paragraphs;
    if (auto first = rtf::paragraphAt(file, bodyStart).paragraph)
        paragraphs.push_back(std::move(*first));

    std::uint64_t bodyEnd = file.length;
    for (int draw = 0; draw < kQuickStartDraws && bodyEnd > bodyStart; ++draw) {
        const auto offset =
            static_cast<std::uint64_t>(static_cast<double>(bodyEnd - bodyStart) * services_.random.next());
        const std::uint64_t position = bodyStart + std::min(offset, bodyEnd - bodyStart - 1);
        rtf::ParagraphAt drawn = rtf::paragraphAt(file, position);
        if (drawn.paragraph) {
            paragraphs.push_back(std::move(*drawn.paragraph));
            break;
        }
        if (drawn.textEnd)
            bodyEnd = std::min(bodyEnd, *drawn.textEnd);
    }
    if (paragraphs.empty())
        return {};
    std::string document = rtf::writeDocument(RichDocument{std::move(paragraphs)});
    // Only a copy for other programs: the entries come from memory.
    const std::string scratch = scratchPath(std::string(kProductName) + ".rtf");
    if (!scratch.empty() && services_.files.createFolders(services_.folders.cache))
        (void)services_.files.replaceAtomically(scratch, document);
    return document;
}

int FrmTip::showRtfEntry()
{
    const int offset = wholeNumber(option::kRtfTextSchriftgroessePlus.readShown(services_.settings));
    // Without paragraphs the view keeps what it says about the file.
    if (!state_.Absatzliste.contains(state_.Tippindex))
        return offset;
    std::string entry(state_.Absatzliste.view(state_.Tippindex));
    if (offset != 0)
        entry = rtf::shiftFontSizes(entry, offset);
    model_.Text1.setDocument(rtf::read(entry), true);
    return offset;
}

} // namespace velunor
