// A folder as the source: every tip file in it read whole, one after another,
// each entry kept in the kind of its file.

#include "core/FrmTip.h"

#include "core/ListedText.h"
#include "core/SourceShares.h"
#include "core/StatusTexts.h"
#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "plaintext/LineIndexing.h"
#include "reading/FileContent.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "sayings/SayingIndexing.h"

#include <utility>

namespace velunor {

void FrmTip::readFolder()
{
    state_.Buch.kind = TipKind::None;
    state_.Buch.unreadable = false;
    // A folder is always read whole: its greeting draws from all of it, and
    // the arrows step through it.
    if (state_.StartTipp != LoadMode::WholeFile) {
        state_.StartTipp = LoadMode::WholeFile;
        hooks_.followOptions();
    }
    showStatus(state_.Buch.path);
    model_.menu(MenuId::mnuDatei1).caption = elidedText(state_.Buch.path, kMaximumCaptionCharacters);
    model_.menu(MenuId::mnuDatei1).toolTip = elidedText(state_.Buch.path, kMaximumTipCharacters);
    model_.menu(MenuId::mnuDatei1).literalCaption = true;
    LoadTips();
}

bool FrmTip::loadFolder()
{
    state_.Fensterumstellung = ActiveList::Quellen;
    sourceTexts_.clear();
    auto combined = std::make_unique<CombinedEntries>();
    for (const SourceFile& file : velunor::sourceFiles(services_.files, services_.log, state_.Buch.path)) {
        if (!readShare(services_.settings, state_.Buch.path, fileName(file.path)).ticked)
            continue;
        bool stopped = false;
        std::unique_ptr<EntrySource> part = readSourceFile(file, combined->size(), stopped);
        if (stopped) {
            showCancelled(combined->size());
            return false;
        }
        if (!part)
            continue;
        state_.Quelldateien.push_back(file);
        combined->add(std::move(part));
    }
    state_.Quellen = std::move(combined);
    // A folder is known by its files, so the day's seed waits until they are found.
    services_.random.reseed(drawSeed());
    // What the view shows of each entry, once: the filter counts it and the search looks through it.
    sourceTexts_.reserve(state_.Quellen->size());
    for (std::int64_t i = 1; i <= std::int64_t(state_.Quellen->size()); ++i) {
        sourceTexts_.push_back(shownText(i));
        if (i % 256 == 0 && !keepReadingLongLine()) {
            showCancelled(state_.Quellen->size());
            return false;
        }
    }
    model_.panel2.text = status::entryCount(state_.Quellen->size());
    return true;
}

std::unique_ptr<EntrySource> FrmTip::readSourceFile(const SourceFile& file, std::size_t entriesBefore,
                                                    bool& stopped)
{
    const KeepIndexing keep = [this, entriesBefore](std::size_t entriesSoFar) {
        return keepIndexing(entriesBefore + entriesSoFar);
    };
    IndexedFile read;
    switch (file.kind) {
    case TipKind::PlainText:
        read = indexLines(services_.files, file.path, keep);
        break;
    case TipKind::Sayings:
        read = indexSayings(services_.files, file.path, keep);
        break;
    case TipKind::Rtf:
        return readRtfParagraphs(file.path, entriesBefore, stopped);
    case TipKind::None:
        return nullptr;
    }
    stopped = read.stopped;
    // A file that fails part-way keeps the entries read before: the other files go on.
    if (read.error != 0)
        services_.log.failure("Reading " + file.path + " failed: " + errnoText(read.error));
    return std::move(read.entries);
}

std::unique_ptr<EntryList> FrmTip::readRtfParagraphs(const std::string& path, std::size_t entriesBefore,
                                                     bool& stopped)
{
    const OpenedFile opened = services_.files.open(path);
    if (!opened.file) {
        services_.log.failure("Cannot read " + path + ": " + errnoText(opened.error));
        return nullptr;
    }
    auto paragraphs = std::make_unique<EntryList>();
    PieceReader pieces(*opened.file);
    rtf::Reader* reader = nullptr;
    const auto nextPiece = [&](std::string& buffer) {
        if (pieces.bytesRead() > 0 && !keepIndexing(entriesBefore + paragraphs->size())) {
            stopped = true;
            reader->stop();
            return false;
        }
        return pieces.appendNext(buffer);
    };
    rtf::Reader parser(nextPiece,
                       [&](Paragraph&& paragraph) { paragraphs->append(rtf::writeParagraph(paragraph)); });
    reader = &parser;
    parser.run();
    if (pieces.error() != 0)
        services_.log.failure("Reading " + path + " failed: " + errnoText(pieces.error()));
    return paragraphs;
}

std::string FrmTip::shownEntryFile() const
{
    if (!state_.Buch.folder || !state_.Quellen || !state_.Quellen->contains(state_.Tippindex))
        return state_.Buch.path;
    return state_.Quelldateien[state_.Quellen->locate(state_.Tippindex).part].path;
}

} // namespace velunor
