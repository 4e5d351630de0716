#pragma once
// Quiet stand-ins for the window's services, a folder for the generated
// files, and the process's peak memory.

#include "services/Services.h"
#include "services/SettingsStore.h"

#include <filesystem>
#include <map>
#include <random>

namespace velunor::bench {

std::filesystem::path benchFolder();
void removeBenchFolder();

class MemorySettings final : public SettingsStore {
public:
    std::string get(std::string_view section, std::string_view key, std::string_view fallback) const override;
    bool save(std::string_view section, std::string_view key, std::string_view value) override;
    bool deleteSection(std::string_view section) override;
    KeyValueList getAll(std::string_view section) const override;

private:
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

class FixedClock final : public Clock {
public:
    LocalTime now() const override { return {}; }
    std::uint64_t seed() const override { return 7; }
};

class SeededRandom final : public RandomSource {
public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 0.999999)(engine_); }
    void reseed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

class NeutralLocale final : public Locale {
public:
    std::string shortDayName(int) const override { return "Mo"; }
    std::string groupedNumber(std::int64_t value) const override { return std::to_string(value); }
};

class SilentDialogs final : public Dialogs {
public:
    MessageAnswer message(std::string_view, std::string_view, MessageButtons, MessageIcon) override
    {
        return MessageAnswer::Cancel;
    }
    std::optional<std::string> openFile(std::string_view, const std::vector<FileFilter>&, int,
                                        std::string_view) override
    {
        return std::nullopt;
    }
};

class NoShell final : public Shell {
public:
    bool openWithDefaultApplication(std::string_view) override { return false; }
    bool startProgram(std::string_view, const std::vector<std::string>&) override { return false; }
    bool hasProgram(std::string_view) const override { return false; }
};

class NoEventLoop final : public EventLoop {
public:
    void yield() override {}
};

// The resident memory the process reaches from now on beyond what it holds
// now (Linux: the kernel's high-water mark, reset at construction).
class PeakMemory {
public:
    PeakMemory();
    double peakAboveStart() const;

private:
    double start_;
};

} // namespace velunor::bench
