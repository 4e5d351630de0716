#pragma once
// The local files with faults put in: reads that fail part-way, opens that fail,
// a writer busy with the file between reads.

#include "services/FileReading.h"

#include <cerrno>
#include <cstdint>
#include <functional>

namespace velunor::test {

// The local files, except that a read that reaches byte `failAt` of any
// file fails there with `error`, as a bad sector would, and that every open
// fails with `openError` when it is set.
class FaultyFiles final : public FileReading {
public:
    OpenedFile open(std::string_view path) override;

    std::uint64_t failAt = UINT64_MAX;
    int error = EIO;
    int openError = 0;
    // Runs before each read, as a writer busy with the file meanwhile would.
    std::function<void()> beforeRead;
    mutable std::uint64_t bytesRead = 0; // by every file opened through this
    mutable std::size_t largestRead = 0; // the largest buffer a read was handed
};

} // namespace velunor::test
