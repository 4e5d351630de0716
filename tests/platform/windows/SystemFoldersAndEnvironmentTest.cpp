// What the program learns of the user's Windows: the known folders and the
// environment, both in UTF-8.

#include "platform/Environment.h"
#include "platform/KnownFolderLookup.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velunor {
namespace {

bool isAbsolute(const std::string& path)
{
    return path.size() > 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path.substr(1, 2) == ":\\";
}

TEST(KnownFolderLookupWindows, EveryFolderIsTheShellsAndAbsolute)
{
    const KnownFolders folders = findKnownFolders({});
    const struct {
        const char* name;
        const std::string& path;
    } rows[] = {
        {"settings", folders.settings}, {"data", folders.data},           {"cache", folders.cache},
        {"desktop", folders.desktop},   {"autostart", folders.autostart},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(isAbsolute(row.path)) << row.name << ": " << row.path;
    EXPECT_TRUE(folders.settings.ends_with("\\Velunor_LE"));
    EXPECT_EQ(folders.data, folders.settings);
    EXPECT_TRUE(folders.cache.ends_with("\\Velunor_LE"));
    EXPECT_NE(folders.cache, folders.settings); // the local, not the roaming profile
}

TEST(EnvironmentWindows, VariablesAreReadAsUtf8AndAnEmptyOneIsNotAMissingOne)
{
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VELUNOR_GRUSS", L"Grüße aus Köln €"));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VELUNOR_LEER", L""));
    const std::wstring longValue(5000, L'ä');
    ASSERT_TRUE(::SetEnvironmentVariableW(L"VELUNOR_LANG", longValue.c_str()));
    const EnvironmentLookup environment = processEnvironment();
    EXPECT_EQ(environment("VELUNOR_GRUSS"), "Grüße aus Köln €");
    EXPECT_EQ(environment("VELUNOR_LEER"), "");
    EXPECT_EQ(environment("VELUNOR_LANG")->size(), 10000u);
    EXPECT_EQ(environment("VELUNOR_GIBT_ES_NICHT"), std::nullopt);
}

} // namespace
} // namespace velunor
