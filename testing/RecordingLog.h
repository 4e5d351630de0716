#pragma once
// A log that keeps what it is told, for tests to read.

#include "services/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace velunor::test {

// Keeps every failure it is told of.
class RecordingLog final : public Log {
public:
    void failure(std::string_view message) override { failures.emplace_back(message); }

    std::vector<std::string> failures;
};

} // namespace velunor::test
