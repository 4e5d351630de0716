// libFuzzer target for the state the rounds keep of a tip file. Any bytes in
// a state file are read without harm and give an entry of the round; a state
// that reads is written back the same. The state made to fit the file goes on
// with its round: the entry at its position, the day's entry on its day, and
// at a round's end a new round that does not begin with the entry before.

#include "core/KeyedPermutation.h"
#include "core/UnshownRounds.h"
#include "platform/AtomicFile.h"
#include "platform/LocalFileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using namespace velunor;

struct Scratch {
    Scratch()
    {
        std::filesystem::create_directories(folder);
        std::ofstream(tipFile) << "eins\nzwei\n";
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velunor-rounds-fuzz-" + std::to_string(::getpid()));
    std::string tipFile = (folder / "Tipps.txt").string();
    std::string rounds = (folder / "Runden").string();
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void keepState(const UnshownRounds& rounds, const std::string& tipFile, std::string_view text)
{
    check(static_cast<bool>(
        replaceFileAtomically(rounds.statePath(tipFile), text, noLog(), Durability::Unflushed)));
}

// The entry at `position` of a round, counted with a carry where 64 bits overflow.
std::uint64_t roundEntry(const RoundState& state, std::uint64_t position)
{
    const auto at =
        static_cast<std::uint64_t>((static_cast<unsigned __int128>(position) + state.shift) % state.count);
    return KeyedPermutation(state.key, state.count).at(at);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<RoundState> parsed = parseRoundState(text);
    if (parsed)
        check(parseRoundState(roundStateText(*parsed)) == parsed);

    UnshownRounds rounds(localFileSystem(), scratch.rounds);
    const FileIdentity identity = localFileSystem().identify(scratch.tipFile).value();
    check(std::filesystem::create_directories(scratch.rounds) ||
          std::filesystem::is_directory(scratch.rounds));
    keepState(rounds, scratch.tipFile, text);
    const std::uint64_t count = parsed ? parsed->count : 1 + size % 7;
    const std::optional<std::uint64_t> any = rounds.nextUnshown(scratch.tipFile, identity, count, size);
    check(any && *any < count);
    if (!parsed)
        return 0;

    RoundState fitted = *parsed;
    fitted.device = identity.device;
    fitted.inode = identity.inode;
    fitted.size = identity.size;
    fitted.modifiedNs = identity.modifiedNs;
    keepState(rounds, scratch.tipFile, roundStateText(fitted));
    const std::uint64_t next = rounds.nextUnshown(scratch.tipFile, identity, count, size).value();
    if (fitted.position < count)
        check(next == roundEntry(fitted, fitted.position));
    else if (count > 1)
        check(next != roundEntry(fitted, count - 1));

    keepState(rounds, scratch.tipFile, roundStateText(fitted));
    if (fitted.day != 0)
        check(rounds.dayStep(scratch.tipFile, identity, count, fitted.day, size) == fitted.dayEntry);
    return 0;
}
