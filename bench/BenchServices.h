#pragma once
// What the benchmarks add to the shared fakes: random draws that spread over
// the file, a folder for the generated files, and the process's peak memory.

#include "platform/LocalFileSystem.h"
#include "services/Services.h"
#include "testing/Fakes.h"
#include "window/TipWindow.h"

#include <filesystem>
#include <random>

namespace velunor::bench {

std::filesystem::path benchFolder();
void removeBenchFolder();

class SeededRandom final : public RandomSource {
public:
    double next() override { return std::uniform_real_distribution<double>(0.0, 0.999999)(engine_); }
    void reseed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

// The window's logic on the shared fakes, with the bench folder as its program folder.
struct BenchForm {
    explicit BenchForm(EventLoop& events)
        : form({settings, clock, random, events, locale, dialogs, shell, localFileSystem(),
                benchFolder().string()})
    {}
    test::MemorySettingsStore settings;
    test::FakeClock clock;
    SeededRandom random;
    test::GermanLocale locale;
    test::FakeDialogs dialogs;
    test::RecordingShell shell;
    TipWindow form;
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
