// The find bar's search: the next entry that holds a text, and which hit of
// how many it is.

#include "core/FrmTip.h"

#include "core/StatusTexts.h"
#include "faults/FaultTexts.h"
#include "rtf/RtfReader.h"
#include "search/FileSearch.h"
#include "search/MemorySearch.h"

#include <algorithm>
#include <utility>

namespace velunor {
namespace {

// The entries of a full read, searched in the bytes of their file.
class IndexedSearch final : public EntrySearch {
public:
    IndexedSearch(std::unique_ptr<InputFile> file, const FileEntries& entries)
        : file_(std::move(file)), bounds_(entries), search_(*file_, bounds_)
    {}

    std::size_t size() const override { return search_.size(); }
    ScanEnd forward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                    const std::function<bool(std::int64_t)>& hit, const KeepGoing& keepGoing) override
    {
        return search_.forward(query, first, last, hit, keepGoing);
    }
    FoundEntry backward(const SearchQuery& query, std::int64_t first, std::int64_t last,
                        const KeepGoing& keepGoing) override
    {
        return search_.backward(query, first, last, keepGoing);
    }

private:
    class Bounds final : public EntryBounds {
    public:
        explicit Bounds(const FileEntries& entries) : entries_(entries) {}
        std::size_t count() const override { return entries_.size(); }
        std::uint64_t begin(std::int64_t index) const override { return entries_.begin(index); }
        std::uint64_t end(std::int64_t index) const override { return entries_.end(index); }

    private:
        const FileEntries& entries_;
    };

    std::unique_ptr<InputFile> file_;
    Bounds bounds_;
    FileSearch search_;
};

} // namespace

void FrmTip::openFindBar()
{
    model_.findBar.visible = true;
    ++model_.findBar.focusRevision;
}

void FrmTip::closeFindBar()
{
    model_.findBar.visible = false;
    model_.findBar.marked.clear();
    state_.SearchFlag = false;
    if (panelBeforeSearch_ && model_.panel1.text == searchStatus_)
        model_.panel1 = *panelBeforeSearch_;
    panelBeforeSearch_.reset();
}

void FrmTip::showSearchStatus(std::string text)
{
    searchStatus_ = text;
    showStatus(std::move(text));
}

void FrmTip::searchEntry(std::string text, SearchDirection direction)
{
    if (searching_) {
        // The running search ends at its next look at the event loop; this one follows it.
        pendingSearch_ = SearchRequest{std::move(text), direction};
        state_.SearchFlag = false;
        return;
    }
    if (model_.busy)
        return; // a load runs: its list is not complete yet
    searching_ = true;
    for (std::optional<SearchRequest> request = SearchRequest{std::move(text), direction}; request;
         request = std::exchange(pendingSearch_, std::nullopt))
        runSearch(*request);
    searching_ = false;
    model_.busy = false;
}

std::unique_ptr<EntrySearch> FrmTip::activeSearch()
{
    // With "Nur kurze/lange Einträge" the entries left out hold nothing to find.
    if (passing_ && activeEntries())
        return std::make_unique<MemorySearch>(activeEntries()->size(), [this](std::int64_t i) {
            searchedText_.clear();
            if (std::binary_search(passing_->begin(), passing_->end(), i))
                searchedText_ = shownText(i);
            return std::string_view(searchedText_);
        });
    switch (state_.Fensterumstellung) {
    case ActiveList::Zeilenliste:
        if (const FileEntries* entries = state_.Zeilenindex.get()) {
            OpenedFile opened = services_.files.open(state_.Buch.path);
            if (!opened.file) {
                services_.log.failure("Cannot search " + state_.Buch.path + ": " + errnoText(opened.error));
                return nullptr;
            }
            return std::make_unique<IndexedSearch>(std::move(opened.file), *entries);
        }
        return std::make_unique<MemorySearch>(state_.Zeilenliste.size(),
                                              [this](std::int64_t i) { return state_.Zeilenliste.view(i); });
    case ActiveList::Absatzliste:
        if (!takeShownRtfTexts())
            return nullptr;
        return std::make_unique<MemorySearch>(shownRtfTexts_.size(), [this](std::int64_t i) {
            return std::string_view(shownRtfTexts_[static_cast<std::size_t>(i - 1)]);
        });
    case ActiveList::Quellen:
        // A folder's entries in every kind, searched as the view shows them.
        return std::make_unique<MemorySearch>(sourceTexts_.size(), [this](std::int64_t i) {
            return std::string_view(sourceTexts_[static_cast<std::size_t>(i - 1)]);
        });
    case ActiveList::None:
        break;
    }
    return nullptr;
}

// An RTF entry is a document of its own: its text is what the view shows,
// not its control words. A file of many paragraphs lets the window answer.
bool FrmTip::takeShownRtfTexts()
{
    if (shownRtfTextsLoad_ == completedLoads_ && shownRtfTexts_.size() == state_.Absatzliste.size())
        return true;
    shownRtfTexts_.clear();
    for (std::int64_t i = 1; i <= std::int64_t(state_.Absatzliste.size()); ++i) {
        shownRtfTexts_.push_back(rtf::read(state_.Absatzliste.view(i)).plainText());
        if (i % 256 == 0 && !keepReadingLongLine()) {
            shownRtfTexts_.clear();
            return false;
        }
    }
    shownRtfTextsLoad_ = completedLoads_;
    return true;
}

void FrmTip::runSearch(const SearchRequest& request)
{
    const SearchQuery query(request.text);
    if (query.empty())
        return;
    model_.findBar.marked = request.text;
    if (state_.StartTipp == LoadMode::QuickStart) {
        // The greeting holds one entry: the search needs them all.
        const std::uint64_t loads = completedLoads_;
        state_.StartTipp = LoadMode::WholeFile;
        hooks_.followOptions();
        einlesen();
        if (completedLoads_ == loads)
            return;           // cancelled, or the file could not be read
        state_.Tippindex = 0; // the search begins at the file's first entry
    }
    // The offsets of a file changed since its read lead nowhere: it is read again first.
    if (state_.Zeilenindex && state_.Fensterumstellung == ActiveList::Zeilenliste &&
        services_.files.identify(state_.Buch.path) != state_.Zeilenindex->identity()) {
        const std::uint64_t loads = completedLoads_;
        rereadChangedFile();
        if (completedLoads_ == loads)
            return;
    }
    if (!panelBeforeSearch_)
        panelBeforeSearch_ = model_.panel1;
    model_.busy = true;
    showSearchStatus(std::string(status::kSearching));
    state_.SearchFlag = true;
    const std::unique_ptr<EntrySearch> search = activeSearch();
    if (!search) {
        model_.busy = false;
        if (!pendingSearch_)
            showSearchStatus(std::string(state_.SearchFlag ? status::kNotFound : status::kCancelled));
        return;
    }
    const auto keepGoing = [this] { return keepReadingLongLine(); };
    const FoundEntry found = findEntry(*search, query, state_.Tippindex, request.direction, keepGoing);
    model_.busy = false;
    if (pendingSearch_ || endedEarly(found.end))
        return;
    if (found.entry == 0) {
        showSearchStatus(std::string(status::kNotFound));
        return;
    }
    const std::int64_t previous = std::exchange(state_.Tippindex, found.entry);
    showPosition();
    DisplayCurrentTip();
    showHitNumber(query, request, previous);
}

bool FrmTip::endedEarly(const ScanEnd& end)
{
    if (end.stopped) {
        showSearchStatus(std::string(status::kCancelled));
        return true;
    }
    if (end.error != 0) {
        services_.log.failure("Searching " + state_.Buch.path + " failed: " + errnoText(end.error));
        showSearchStatus(status::readFailed(state_.Buch.path));
        return true;
    }
    return false;
}

void FrmTip::showHitNumber(const SearchQuery& query, const SearchRequest& request, std::int64_t previous)
{
    const std::int64_t shown = state_.Tippindex;
    // From the hit shown last, the next one is one further, round past the end.
    if (lastHit_ && lastHit_->text == request.text && lastHit_->load == completedLoads_ &&
        lastHit_->entry == previous) {
        LastHit& hit = *lastHit_;
        if (request.direction == SearchDirection::Forward)
            hit.number = shown > previous ? hit.number + 1 : shown < previous ? 1 : hit.number;
        else
            hit.number = shown < previous ? hit.number - 1 : shown > previous ? hit.count : hit.number;
        hit.entry = shown;
        showSearchStatus(status::searchHits(hit.number, hit.count));
        return;
    }
    lastHit_.reset();
    const std::unique_ptr<EntrySearch> search = activeSearch();
    if (!search)
        return;
    model_.busy = true;
    showSearchStatus(std::string(status::kCountingHits));
    const HitCount count = countHits(*search, query, shown, [this] { return keepReadingLongLine(); });
    model_.busy = false;
    if (pendingSearch_ || endedEarly(count.end))
        return;
    lastHit_ = LastHit{request.text, completedLoads_, shown, count.upTo, count.total};
    showSearchStatus(status::searchHits(count.upTo, count.total));
}

} // namespace velunor
