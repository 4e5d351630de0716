#include "bench/BenchServices.h"

#include <fstream>
#include <string>
#include <unistd.h>

namespace velunor::bench {
namespace {

// A field of /proc/self/status in bytes ("VmRSS:", "VmHWM:").
double statusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    double kilobytes = 0;
    while (status >> name) {
        if (name == field) {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

} // namespace

std::filesystem::path benchFolder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("velunor-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

void removeBenchFolder()
{
    std::error_code error;
    std::filesystem::remove_all(benchFolder(), error);
}

PeakMemory::PeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5"; // resets the high-water mark
    start_ = statusBytes("VmRSS:");
}

double PeakMemory::peakAboveStart() const
{
    return statusBytes("VmHWM:") - start_;
}

} // namespace velunor::bench
