// Drawing and stepping among the entries that pass the short/long filter,
// and by the shares of a folder's files.

#include "core/FrmTip.h"

#include "core/EntryLength.h"
#include "core/SourceShares.h"
#include "core/StatusTexts.h"
#include "paths/PathText.h"

#include <algorithm>

namespace velunor {

bool FrmTip::filterEntries()
{
    passing_.reset();
    shareParts_.clear();
    const EntrySource* list = activeEntries();
    if (!list)
        return true;
    const LengthRule rule = lengthRule(services_.settings);
    if (rule.filter != LengthFilter::All) {
        std::vector<std::int64_t> passing;
        for (std::int64_t i = 1; i <= std::int64_t(list->size()); ++i) {
            if (passes(rule, shownText(i)))
                passing.push_back(i);
            if (i % 256 == 0 && !keepReadingLongLine()) {
                showCancelled(list->size());
                return false;
            }
        }
        passing_ = std::move(passing);
    }
    if (!state_.Buch.folder || !state_.Quellen)
        return true;
    // Shares only where the user gave one: else every entry is equally
    // likely, and the day's word and the rounds draw as for one file.
    std::vector<SourceShare> shares;
    bool anyShare = false;
    for (std::size_t part = 0; part < state_.Quellen->parts(); ++part) {
        const std::int64_t first = state_.Quellen->firstOf(part);
        const std::int64_t end = first + std::int64_t(state_.Quellen->part(part).size());
        std::uint64_t entries = std::uint64_t(end - first);
        if (passing_)
            entries = std::uint64_t(std::lower_bound(passing_->begin(), passing_->end(), end) -
                                    std::lower_bound(passing_->begin(), passing_->end(), first));
        const StoredShare stored =
            readShare(services_.settings, state_.Buch.path, fileName(state_.Quelldateien[part].path));
        anyShare = anyShare || stored.percent.has_value();
        shares.push_back({entries, true, stored.percent});
    }
    if (anyShare)
        shareParts_ = drawShares(shares);
    return true;
}

std::int64_t FrmTip::drawPassing(std::size_t count)
{
    if (!shareParts_.empty() && state_.Quellen) {
        if (const std::optional<ShareHit> hit = pickShare(shareParts_, services_.random.next())) {
            const std::int64_t first = state_.Quellen->firstOf(hit->file);
            const std::int64_t end = first + std::int64_t(state_.Quellen->part(hit->file).size());
            if (!passing_)
                return first + static_cast<std::int64_t>(hit->within * double(end - first));
            const auto from = std::lower_bound(passing_->begin(), passing_->end(), first);
            const auto to = std::lower_bound(passing_->begin(), passing_->end(), end);
            return *(from + static_cast<std::ptrdiff_t>(hit->within * double(to - from)));
        }
    }
    if (passing_)
        return (*passing_)[static_cast<std::size_t>(drawEntry(passing_->size()) - 1)];
    return drawEntry(count);
}

std::int64_t FrmTip::stepPassing(int direction)
{
    const std::vector<std::int64_t>& passing = *passing_;
    if (direction > 0) {
        const auto next = std::upper_bound(passing.begin(), passing.end(), state_.Tippindex);
        return next == passing.end() ? passing.front() : *next;
    }
    const auto next = std::lower_bound(passing.begin(), passing.end(), state_.Tippindex);
    return next == passing.begin() ? passing.back() : *(next - 1);
}

void FrmTip::showNothingPasses()
{
    const LengthRule rule = lengthRule(services_.settings);
    const std::string text = status::nothingPasses(rule.filter == LengthFilter::Short, rule.limit);
    state_.Tippindex = 0;
    showLastingStatus(text);
    model_.panel2.text = status::kNoPosition;
    model_.Text1.setFontSize(10);
    model_.Text1.setText(text);
    model_.Text1.setVisible(true);
}

void FrmTip::filterChanged()
{
    if (model_.busy)
        return;
    einlesen();
}

} // namespace velunor
