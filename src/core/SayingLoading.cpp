// Reading a saying collection: like a plain-text file, with an entry of one
// or more lines where a plain-text file has a line.

#include "core/FrmTip.h"

#include "core/StatusTexts.h"
#include "plaintext/TipFileReader.h"
#include "platform/SayingIndexCache.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"

namespace velunor {

bool FrmTip::loadSayings()
{
    usePlainTextView();
    if (state_.StartTipp == LoadMode::QuickStart) {
        // A draw that walks through a huge collection lets the window answer, and Esc stops it.
        bool stopped = false;
        const auto entry = drawSaying(
            services_.files, state_.Buch.path, services_.random,
            [&] {
                stopped = !keepReadingLongLine();
                return !stopped;
            },
            [&] { return openCachedIndex(services_.files, services_.cacheFolder, state_.Buch.path); });
        if (stopped) {
            showCancelled(0);
            return false;
        }
        if (entry && !appendSaying(*entry))
            return false;
    } else if (!readAllSayings()) {
        return false;
    } else {
        // Lets later quick starts draw each entry equally often.
        keepCachedIndex(services_.files, services_.cacheFolder, state_.Buch.path,
                        [this] { return keepReadingLongLine(); });
    }
    model_.panel2.text = status::entryCount(state_.Zeilenliste.size());
    return true;
}

bool FrmTip::readAllSayings()
{
    TipFileReader reader(services_.files);
    reader.whileReadingLongLines([this] { return keepReadingLongLine(); });
    reader.open(state_.Buch.path);
    SayingSplitter splitter;
    // A saying of megabytes is taken over, not copied.
    const auto takeEntry = [&] {
        state_.Zeilenliste.appendMoved(splitter.takeEntry());
        return !yieldAndCheckCancel(state_.Zeilenliste.size());
    };
    // Entries let the window answer every 51; lines that make no entry yet
    // (a saying of megabytes, a run of '%' lines) let it answer by the megabyte.
    std::uint64_t sinceYield = 0;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line)) {
        sinceYield += line.size() + 1;
        std::string longLine = reader.takeLongLine();
        const bool closed =
            longLine.empty() ? splitter.addLine(line) : splitter.takeLine(std::move(longLine));
        if (closed && !takeEntry())
            return false;
        if (sinceYield >= TipFileReader::kBufferSize) {
            sinceYield = 0;
            if (!keepReadingLongLine()) {
                showCancelled(state_.Zeilenliste.size());
                return false;
            }
        }
    }
    if (reader.stopped()) {
        showCancelled(state_.Zeilenliste.size());
        return false;
    }
    // The entry a failure cut off is not taken, as the line of a text file is not.
    if (reader.error() != 0) {
        showReadFailure(reader.error(), state_.Zeilenliste.size());
        return false;
    }
    return !splitter.finish() || takeEntry();
}

bool FrmTip::appendSaying(std::string_view entry)
{
    state_.Zeilenliste.append(entry);
    return !yieldAndCheckCancel(state_.Zeilenliste.size());
}

} // namespace velunor
