// Reading a saying collection: like a plain-text file, with an entry of one
// or more lines where a plain-text file has a line.

#include "core/FrmTip.h"

#include "core/StatusTexts.h"
#include "plaintext/TipFileReader.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"

namespace velunor {

bool FrmTip::loadSayings()
{
    usePlainTextView();
    if (state_.StartTipp == LoadMode::QuickStart) {
        const auto entry = drawSaying(services_.files, state_.Buch.path, services_.random);
        if (entry && !appendSaying(*entry))
            return false;
    } else if (!readAllSayings()) {
        return false;
    }
    model_.panel2.text = status::entryCount(state_.Zeilenliste.size());
    return true;
}

bool FrmTip::readAllSayings()
{
    TipFileReader reader(services_.files);
    reader.open(state_.Buch.path);
    SayingSplitter splitter;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line)) {
        if (splitter.addLine(line) && !appendSaying(splitter.entry()))
            return false;
    }
    // The entry a failure cut off is not taken, as the line of a text file is not.
    if (reader.error() != 0) {
        showReadFailure(reader.error(), state_.Zeilenliste.size());
        return false;
    }
    return !splitter.finish() || appendSaying(splitter.entry());
}

bool FrmTip::appendSaying(std::string_view entry)
{
    state_.Zeilenliste.append(entry);
    return !yieldAndCheckCancel(state_.Zeilenliste.size());
}

} // namespace velunor
