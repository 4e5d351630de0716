#pragma once
// A fresh folder below the system's temporary folder, removed with its content.

#include "paths/PathText.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace velunor::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // UTF-8, as the program's services take paths.
    std::string string() const { return pathText(path_); }
    // Writes the bytes exactly as given and returns the file's full path, in UTF-8.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& file);

// Renames `from` to `to`, replacing the file there, as a save that writes a new
// file beside the old one does: std::filesystem's rename does not replace a file on Windows.
void renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace velunor::test
