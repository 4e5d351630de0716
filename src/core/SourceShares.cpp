#include "core/SourceShares.h"

#include "core/Options.h"

#include <algorithm>

namespace velunor {
namespace {

constexpr std::string_view kLeftOut = "aus";

} // namespace

std::vector<double> drawShares(const std::vector<SourceShare>& files)
{
    std::vector<double> parts(files.size(), 0.0);
    double shared = 0;
    std::uint64_t unsharedEntries = 0;
    for (const SourceShare& file : files) {
        if (!file.ticked || file.entries == 0)
            continue;
        if (file.percent)
            shared += std::max(0.0, *file.percent);
        else
            unsharedEntries += file.entries;
    }
    const double scale = shared > 100 ? 100 / shared : 1.0;
    const double left = std::max(0.0, 100 - shared * scale);
    double total = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const SourceShare& file = files[i];
        if (!file.ticked || file.entries == 0)
            continue;
        if (file.percent)
            parts[i] = std::max(0.0, *file.percent) * scale;
        else
            parts[i] = left * static_cast<double>(file.entries) / static_cast<double>(unsharedEntries);
        total += parts[i];
    }
    // Shares that leave a rest and no file to take it are made to fill the whole.
    for (double& part : parts)
        part = total > 0 ? part / total : 0;
    return parts;
}

std::optional<ShareHit> pickShare(const std::vector<double>& parts, double number)
{
    double before = 0;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] <= 0)
            continue;
        last = i;
        if (number < before + parts[i])
            return ShareHit{i, std::clamp((number - before) / parts[i], 0.0, 0.999999999)};
        before += parts[i];
    }
    // Rounding left the number past the last part's end.
    if (last)
        return ShareHit{*last, 0.999999999};
    return std::nullopt;
}

std::string sharesSection(std::string_view folder)
{
    return "Quellen " + std::string(folder);
}

StoredShare readShare(const SettingsStore& store, std::string_view folder, std::string_view fileName)
{
    const std::string value = store.get(sharesSection(folder), fileName, "");
    if (value == kLeftOut)
        return {false, std::nullopt};
    if (const std::optional<double> percent = strictNumber(value); percent && *percent >= 0)
        return {true, *percent};
    return {};
}

bool saveShare(SettingsStore& store, std::string_view folder, std::string_view fileName,
               const StoredShare& share)
{
    std::string value;
    if (!share.ticked) {
        value = kLeftOut;
    } else if (share.percent) {
        value = numberText(*share.percent);
    }
    return store.save(sharesSection(folder), fileName, value);
}

} // namespace velunor
