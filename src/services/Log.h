#pragma once
// A trace of what failed, for whoever looks into a user's problem. The
// program writes it through Qt's logging; tests record it.

#include <string>
#include <string_view>

namespace velunor {

class Log {
public:
    virtual ~Log() = default;
    virtual void failure(std::string_view message) = 0;
};

// Writes nowhere: for code built without a log.
class NoLog final : public Log {
public:
    void failure(std::string_view) override {}
};

inline Log& noLog()
{
    static NoLog none;
    return none;
}

} // namespace velunor
