// The RTF branch of LoadTips and the showing of an RTF entry. Every paragraph
// of the document becomes an entry of its own: a complete RTF document that
// holds just that paragraph with its formatting.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "core/StatusTexts.h"
#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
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

struct RtfFile {
    InputFile& input;
    std::uint64_t length = 0;
    std::string header;
};

// The file's header, read in growing prefixes until the body begins.
std::optional<RtfFile> readHeader(InputFile& input)
{
    for (std::size_t size = rtf::kQuickStartWindowBytes;; size *= 8) {
        std::optional<std::string> prefix = readFileRange(input, 0, size);
        if (!prefix)
            return std::nullopt;
        if (const auto header = rtf::headerLength(*prefix)) {
            prefix->resize(*header);
            return RtfFile{input, input.size(), std::move(*prefix)};
        }
        if (prefix->size() < size || size >= kMaxHeaderBytes)
            return std::nullopt;
    }
}

struct Pick {
    rtf::ParagraphPick pick;
    std::uint64_t windowStart = 0;
    bool windowEndsAtFileEnd = false;
};

// Reads the window of the body around `position` and picks its paragraph there.
Pick pickAround(const RtfFile& file, std::uint64_t position)
{
    const std::uint64_t bodyStart = file.header.size();
    const std::uint64_t before = rtf::kQuickStartBytesBefore;
    const std::uint64_t start = position > bodyStart + before ? position - before : bodyStart;
    const std::optional<std::string> bytes = readFileRange(file.input, start, rtf::kQuickStartWindowBytes);
    if (!bytes)
        return {};
    const bool atFileEnd = start + bytes->size() >= file.length;
    return {rtf::pickParagraph(file.header, {*bytes, start == bodyStart, atFileEnd}, position - start), start,
            atFileEnd};
}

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
    int readError = 0;
    if (state_.StartTipp == LoadMode::QuickStart) {
        document = quickStartRtfDocument(*opened.file);
        if (yieldAndCheckCancel(0)) {
            model_.Text1.setVisible(true);
            return false;
        }
    } else {
        // A huge file is read in pieces with the window answering between
        // them, so Esc ends the read as it ends the split below.
        std::optional<FileContent> whole =
            readInPieces(*opened.file, [this] { return keepReadingLongLine(); });
        if (!whole) {
            showCancelled(0);
            model_.Text1.setVisible(true);
            return false;
        }
        // What was read before a failure still gives its entries.
        document = std::move(whole->bytes);
        readError = whole->error;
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
    if (readError != 0) {
        showReadFailure(readError, state_.Absatzliste.size());
        return false;
    }
    model_.panel2.text = status::entryCount(state_.Absatzliste.size());
    model_.Text1.setVisible(true);
    return true;
}

// The file's first paragraph and one at a random byte of its body, each read
// whole from the header and a bounded window of the file, and closed into a
// small document. A drawn paragraph that is empty gives way to the next one
// in its window, a window without one draws again. The document is also
// written to the scratch file, but parsed from memory: a scratch file that
// cannot be written must not bring back a document of an earlier load.
std::string FrmTip::quickStartRtfDocument(InputFile& input)
{
    const std::optional<RtfFile> file = readHeader(input);
    if (!file)
        return {};
    const std::uint64_t bodyStart = file->header.size();
    std::vector<Paragraph> paragraphs;
    if (auto first = pickAround(*file, bodyStart).pick.paragraph)
        paragraphs.push_back(std::move(*first));

    std::uint64_t bodyEnd = file->length;
    for (int draw = 0; draw < kQuickStartDraws && !paragraphs.empty(); ++draw) {
        const auto offset =
            static_cast<std::uint64_t>(static_cast<double>(bodyEnd - bodyStart) * services_.random.next());
        const std::uint64_t position = bodyStart + std::min(offset, bodyEnd - bodyStart);
        Pick drawn = pickAround(*file, position);
        if (drawn.pick.paragraph) {
            paragraphs.push_back(std::move(*drawn.pick.paragraph));
            break;
        }
        // Nothing but the file's tail (Word's theme and data stores) follows
        // that paragraph: draw again within the paragraphs.
        if (drawn.windowEndsAtFileEnd && drawn.pick.lastEnd > 0)
            bodyEnd = drawn.windowStart + drawn.pick.lastEnd;
    }
    if (paragraphs.empty())
        return {};
    std::string document = rtf::writeDocument(RichDocument{std::move(paragraphs)});
    // Only a copy for other programs: the entries come from memory.
    const std::string scratch = scratchPath(std::string(kProductName) + ".rtf");
    if (!scratch.empty() && createFolders(services_.cacheFolder, services_.log))
        (void)replaceFileAtomically(scratch, document, services_.log);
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
