// libFuzzer target for reading tip files: any bytes must split into the same
// lines as a plain reference does, with the usual buffer and with one of a
// few bytes (so that lines longer than the buffer and line breaks across its
// edge are everyday), seeking must land on whole lines, and every line must
// decode to valid UTF-8. The full read's offsets must give back the same
// lines, read in pieces of the usual size and of a few bytes.

#include "core/EntryList.h"
#include "encoding/TextEncoding.h"
#include "plaintext/LineIndexing.h"
#include "plaintext/TipFileReader.h"
#include "platform/LocalFiles.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> referenceLines(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') {
            current += c;
            continue;
        }
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.push_back(current);
        current.clear();
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

const std::filesystem::path& scratchFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("velunor-tip-fuzz-" + std::to_string(::getpid()) + ".txt");
    return file;
}

// Reads every line, taking long lines over as the window does.
velunor::EntryList readAll(velunor::TipFileReader& reader)
{
    velunor::EntryList lines;
    std::string_view line;
    while (!reader.atEnd() && reader.nextLine(line)) {
        if (!velunor::isValidUtf8(velunor::decodeLine(line)))
            __builtin_trap();
        if (std::string whole = reader.takeLongLine(); !whole.empty())
            lines.appendMoved(std::move(whole));
        else
            lines.append(line);
    }
    return lines;
}

void expectLines(const velunor::EntrySource& lines, const std::vector<std::string>& expected)
{
    if (lines.size() != expected.size())
        __builtin_trap();
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (lines.at(static_cast<std::int64_t>(i + 1)) != expected[i])
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(scratchFile(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(size));
    const std::vector<std::string> expected = referenceLines(bytes);

    velunor::TipFileReader reader(velunor::localFiles());
    if (!reader.open(scratchFile().string()))
        __builtin_trap();
    expectLines(readAll(reader), expected);

    const std::size_t smallBuffer = 4 + (size > 0 ? data[size - 1] % 29 : 0);
    velunor::TipFileReader small(velunor::localFiles(), smallBuffer);
    if (!small.open(scratchFile().string()))
        __builtin_trap();
    expectLines(readAll(small), expected);

    for (const std::size_t piece : {velunor::LineScanner::kPieceBytes, smallBuffer - 3}) {
        const velunor::IndexedFile indexed = velunor::indexLines(
            velunor::localFiles(), scratchFile().string(), [](std::size_t) { return true; }, piece);
        if (!indexed.entries || indexed.error != 0)
            __builtin_trap();
        expectLines(*indexed.entries, expected);
    }

    // A seek anywhere, then a skip, must leave the reader at the start of a line.
    for (velunor::TipFileReader* r : {&reader, &small}) {
        if (size == 0)
            break;
        std::string_view line;
        r->seek(data[0] % size);
        r->skipLine();
        if (r->nextLine(line) && line.find_first_of("\r\n") != std::string_view::npos)
            __builtin_trap();
        if (const auto lastLine = r->lastLineStart()) {
            r->seek(*lastLine);
            if (r->nextLine(line) && !expected.empty() && line != expected.back())
                __builtin_trap();
        }
    }
    return 0;
}
