#pragma once
// The frame of a full read that keeps offsets: open the file, let a sink note
// where its entries lie as the line scanner passes them, and hand the entries
// on. A sink is made over the entries' offsets and has text(), line() and
// count() for the scanner, and finish() for a read that reached the end.

#include "reading/IndexedFile.h"
#include "reading/LineScanner.h"

#include <string>

namespace velunor {

template <class Sink>
IndexedFile indexEntries(FileReading& files, std::string_view path, FileEntries::Layout layout,
                         const KeepIndexing& keepGoing, std::size_t pieceBytes)
{
    OpenedFile opened = files.open(path);
    if (!opened.file)
        return {nullptr, opened.error, false};
    InputFile& file = *opened.file;
    auto entries = std::make_unique<FileEntries>(files, std::string(path), std::move(opened.file), layout);
    Sink sink(entries->offsets());
    LineScanner scanner(pieceBytes);
    const ScanEnd end = scanner.scan(file, sink, [&] { return keepGoing(sink.count()); });
    if (end.error == 0 && !end.stopped)
        sink.finish();
    return {std::move(entries), end.error, end.stopped};
}

} // namespace velunor
