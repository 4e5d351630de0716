#pragma once
// Whether a file is a saying collection (the fortune format): it is no RTF
// document, and it has a line holding only '%' in its first 64 KiB or a
// strfile index beside it that fits it.

#include <filesystem>

namespace velunor {

bool isSayingCollection(const std::filesystem::path& file);

} // namespace velunor
