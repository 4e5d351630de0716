// Reading a saying collection: like a plain-text file, with an entry of one
// or more lines where a plain-text file has a line.

#include "core/FrmTip.h"

#include "core/StatusTexts.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingIndexCache.h"
#include "sayings/SayingIndexing.h"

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
            [&] { return openCachedIndex(services_.files, services_.folders.cache, state_.Buch.path); },
            // An index counts every entry, so a round can go through them.
            [this](std::uint64_t count) { return roundStep(count); });
        if (stopped) {
            showCancelled(0);
            return false;
        }
        if (entry && !appendSaying(*entry))
            return false;
    } else if (!readAllSayings()) {
        return false;
    } else if (state_.Zeilenindex) {
        // Lets later quick starts draw each entry equally often.
        keepCachedIndex(services_.files, services_.folders.cache, state_.Buch.path, *state_.Zeilenindex);
    }
    model_.panel2.text = status::entryCount(lines().size());
    return true;
}

bool FrmTip::readAllSayings()
{
    return takeIndexedFile(indexSayings(services_.files, state_.Buch.path, [this](std::size_t entriesSoFar) {
        return keepIndexing(entriesSoFar);
    }));
}

bool FrmTip::appendSaying(std::string_view entry)
{
    state_.Zeilenliste.append(entry);
    return !yieldAndCheckCancel(state_.Zeilenliste.size());
}

} // namespace velunor
