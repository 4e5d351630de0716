#include "support/TempFolder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velunor::test {

TempFolder::TempFolder()
{
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
        ("velunor-test-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const
{
    const auto file = path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return pathText(file);
}

void renameOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
#ifdef _WIN32
    // A file someone holds open cannot be renamed over, but it can step aside
    // first, as an editor saving there does.
    const std::filesystem::path aside = to.wstring() + L".alt";
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
        return;
    if (::GetLastError() == ERROR_ACCESS_DENIED &&
        ::MoveFileExW(to.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING) &&
        ::MoveFileExW(from.c_str(), to.c_str(), 0)) {
        ::DeleteFileW(aside.c_str());
        return;
    }
    throw std::filesystem::filesystem_error(
        "cannot rename", from, to,
        std::error_code(static_cast<int>(::GetLastError()), std::system_category()));
#else
    std::filesystem::rename(from, to);
#endif
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace velunor::test
