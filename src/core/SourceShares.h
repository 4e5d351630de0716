#pragma once
// How often each file of a folder source is drawn. A file may be left out or
// given a share in percent; the files without a share split what the shares
// leave by their numbers of entries, as `fortune` does with "70% zitate". So
// without any share every entry of the folder is equally likely.

#include "services/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct SourceShare {
    std::uint64_t entries = 0;
    bool ticked = true;
    std::optional<double> percent; // none: a part of what the shares leave
};

// Each file's part of the draw, adding up to 1; all 0 when no file can be
// drawn. Shares that add up to more than 100 are scaled down to 100 and leave
// nothing to the files without one; a file without entries is never drawn.
std::vector<double> drawShares(const std::vector<SourceShare>& files);

// The file that `number` in [0, 1) falls on by the parts, and `number` made
// anew within that file's part, again in [0, 1). None when every part is 0.
struct ShareHit {
    std::size_t file = 0;
    double within = 0;
};
std::optional<ShareHit> pickShare(const std::vector<double>& parts, double number);

// What the settings table keeps of a file of the folder: its tick and its share.
struct StoredShare {
    bool ticked = true;
    std::optional<double> percent;
};
// Kept in a section per folder, a key per file name: "aus", a percentage, or nothing.
std::string sharesSection(std::string_view folder);
StoredShare readShare(const SettingsStore& store, std::string_view folder, std::string_view fileName);
bool saveShare(SettingsStore& store, std::string_view folder, std::string_view fileName,
               const StoredShare& share);

} // namespace velunor
