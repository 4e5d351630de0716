// libFuzzer target for saying collections: whatever the bytes, and whether
// the index beside them fits, is stale or is missing, every drawn entry must
// be one of the entries that the full read finds (never a fragment).
//
// The first byte chooses the index: bit 0 writes one, bit 1 writes it for
// the same bytes shifted (a stale index), the rest is the shift.

#include "platform/LocalFiles.h"
#include "sayings/SayingCollection.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"
#include "support/SayingsByLine.h"
#include "support/StrfileWriter.h"
#include "support/TestRandoms.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& scratchFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("velunor-saying-fuzz-" + std::to_string(::getpid()));
    return file;
}

void write(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string collection(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto& file = scratchFile();
    auto index = file;
    index += ".dat";
    write(file, collection);
    std::filesystem::remove(index);
    if (mode & 1) {
        std::string indexed = collection;
        if ((mode & 2) && !indexed.empty()) {
            const std::size_t shift = (mode >> 2) % indexed.size();
            indexed = indexed.substr(shift) + indexed.substr(0, shift);
        }
        write(index, velunor::test::strfileIndexFor(indexed));
    }

    velunor::isSayingCollection(velunor::localFiles(), file);
    const std::vector<std::string> byLine =
        velunor::test::sayingsByLine(file.string()).value_or(std::vector<std::string>{});
    const std::set<std::string> entries(byLine.begin(), byLine.end());
    velunor::test::LcgSeries random(1);
    for (int draw = 0; draw < 16; ++draw) {
        const auto entry = velunor::drawSaying(velunor::localFiles(), file, random);
        if (entry && !entries.contains(*entry))
            std::abort();
        (void)velunor::decodeSaying(entry.value_or(""));
    }
    return 0;
}
