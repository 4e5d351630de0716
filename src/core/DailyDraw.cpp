// How an entry is drawn: freely, as a file's word of the day, or as the next
// step of a round in which no entry comes twice.

#include "core/FrmTip.h"

#include "core/DaySeed.h"
#include "core/KeyedPermutation.h"
#include "core/Options.h"
#include "core/SourceIdentity.h"
#include "core/UnshownRounds.h"
#include "services/FileReading.h"

namespace velunor {
namespace {

bool isOn(const NumberOption& option, const SettingsStore& store)
{
    return option.read(store) != 0;
}

// The identity of the file read, or that of a folder's files read (none before they are).
std::optional<FileIdentity> sourceIdentity(FileReading& files, const CurrentFile& source,
                                           const std::vector<SourceFile>& sourceFiles)
{
    if (!source.folder)
        return files.identify(source.path);
    return combinedIdentity(files, sourceFiles);
}

} // namespace

std::uint64_t FrmTip::drawSeed()
{
    draw_.wholeList = false;
    draw_.daySeeded = false;
    if (draw_.greeting && isOn(option::kEinWortProTag, services_.settings)) {
        if (const std::optional<FileIdentity> file =
                sourceIdentity(services_.files, state_.Buch, state_.Quelldateien)) {
            draw_.daySeeded = true;
            return daySeed(dayStamp(services_.clock.now()), *file);
        }
    }
    return services_.clock.seed();
}

void FrmTip::showWordOfTheDay()
{
    if (state_.Buch.kind == TipKind::None && !state_.Buch.folder)
        return; // nothing read, nothing to greet with
    // A start greets from one entry read at random (the quick start); a read
    // of the whole file would draw another entry from the same seed.
    state_.StartTipp = LoadMode::QuickStart;
    openFile(state_.Buch.path);
    hooks_.followOptions();
}

void FrmTip::endGreeting(bool outerGreeting)
{
    draw_.greeting = outerGreeting;
    // "Tipp", the arrows and the auto-advance draw freely again within the day.
    if (!outerGreeting && draw_.daySeeded) {
        draw_.daySeeded = false;
        services_.random.reseed(services_.clock.seed());
    }
}

std::optional<std::uint64_t> FrmTip::roundStep(std::uint64_t count)
{
    if (!isOn(option::kOhneWiederholung, services_.settings))
        return std::nullopt;
    const std::optional<FileIdentity> file =
        sourceIdentity(services_.files, state_.Buch, state_.Quelldateien);
    if (!file)
        return std::nullopt;
    UnshownRounds rounds(services_.files, scratchPath("Runden"));
    const std::uint64_t freshKey = mixBits(services_.clock.seed());
    return draw_.greeting && isOn(option::kEinWortProTag, services_.settings)
        ? rounds.dayStep(state_.Buch.path, *file, count, dayStamp(services_.clock.now()), freshKey)
        : rounds.nextUnshown(state_.Buch.path, *file, count, freshKey);
}

std::int64_t FrmTip::drawEntry(std::size_t count)
{
    // Without every entry at hand a round would count the wrong entries: a
    // quick start and a cancelled read draw freely.
    if (draw_.wholeList)
        if (const std::optional<std::uint64_t> entry = roundStep(count))
            return static_cast<std::int64_t>(*entry) + 1;
    return static_cast<std::int64_t>(static_cast<double>(count) * services_.random.next() + 1);
}

} // namespace velunor
