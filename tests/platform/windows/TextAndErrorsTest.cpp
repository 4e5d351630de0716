// The door's two translations: UTF-8 paths to the wide paths Windows takes,
// and Windows error codes to the errno values the program's texts know.

#include "faults/FaultTexts.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <windows.h>

namespace velunor {
namespace {

TEST(WideText, Utf8AndUtf16CarryTheSameText)
{
    const std::string text = "Grüße, Sprüche € 中文 😀"; // the last one takes two UTF-16 units
    const std::wstring wide = wideText(text);
    EXPECT_EQ(wide, L"Grüße, Sprüche € 中文 \U0001F600");
    EXPECT_EQ(utf8Text(wide), text);
    EXPECT_EQ(wideText(""), L"");
    EXPECT_EQ(wideText("a\xff"
                       "b"),
              L"a\uFFFDb"); // no UTF-8: replaced, not dropped
}

TEST(WideText, PathsBecomeAbsoluteAndFreeOfTheLengthLimit)
{
    wchar_t folder[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, folder), 0u);
    const std::wstring here = folder;
    const struct {
        const char* path;
        std::wstring wide;
    } rows[] = {
        {"C:/Texte/a.txt", LR"(\\?\C:\Texte\a.txt)"},
        {R"(C:\Texte\.\alt\..\Grüße.txt)", LR"(\\?\C:\Texte\Grüße.txt)"},
        {"a.txt", LR"(\\?\)" + here + (here.ends_with(L'\\') ? L"" : L"\\") + L"a.txt"},
        {R"(\\server\frei\x.txt)", LR"(\\?\UNC\server\frei\x.txt)"},
        {R"(\\?\C:\schon\so)", LR"(\\?\C:\schon\so)"},
        {"NUL", LR"(\\.\NUL)"}, // a device stays one, so that it is refused
        {R"(\\.\pipe\velunor)", LR"(\\.\pipe\velunor)"},
        {"", L""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(widePath(row.path), row.wide) << row.path;
    EXPECT_EQ(wideDisplayPath("C:/Texte/a b.txt"), LR"(C:\Texte\a b.txt)");
}

TEST(SystemError, WindowsErrorsTakeTheErrnoValueThatTellsTheUserWhy)
{
    const struct {
        DWORD code;
        int error;
    } rows[] = {
        {ERROR_SUCCESS, 0},
        {ERROR_FILE_NOT_FOUND, ENOENT},
        {ERROR_PATH_NOT_FOUND, ENOENT},
        {ERROR_INVALID_NAME, ENOENT},
        {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_WRITE_PROTECT, EROFS},
        {ERROR_DISK_FULL, ENOSPC},
        {ERROR_HANDLE_DISK_FULL, ENOSPC},
        {1295, ENOSPC}, // the disk quota
        {ERROR_SHARING_VIOLATION, EBUSY},
        {ERROR_LOCK_VIOLATION, EBUSY},
        {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
        {ERROR_DIRECTORY, ENOTDIR},
        {ERROR_ALREADY_EXISTS, EEXIST},
        {ERROR_TOO_MANY_OPEN_FILES, EMFILE},
        {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
        {ERROR_CRC, EIO},
        {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
        {ERROR_NOT_SUPPORTED, ENOTSUP},
        // Never EINVAL, which a failed open uses for a path that is no regular file.
        {ERROR_INVALID_PARAMETER, EIO},
        {123456, EIO},
    };
    for (const auto& row : rows)
        EXPECT_EQ(errnoFromWindows(row.code), row.error) << row.code;

    ::SetLastError(ERROR_SHARING_VIOLATION);
    EXPECT_EQ(lastErrno(), EBUSY);
    EXPECT_EQ(errnoLogText(ENOENT), "No such file or directory");
}

// What a user meets while the program reads, writes, copies or locks a file
// is told in German, as on Linux.
TEST(SystemError, EveryFileFaultOfWindowsHasAGermanText)
{
    const DWORD codes[] = {ERROR_FILE_NOT_FOUND,
                           ERROR_PATH_NOT_FOUND,
                           ERROR_INVALID_NAME,
                           ERROR_ACCESS_DENIED,
                           ERROR_WRITE_PROTECT,
                           ERROR_DISK_FULL,
                           ERROR_HANDLE_DISK_FULL,
                           1295,
                           ERROR_SHARING_VIOLATION,
                           ERROR_LOCK_VIOLATION,
                           ERROR_FILENAME_EXCED_RANGE,
                           ERROR_DIRECTORY,
                           ERROR_TOO_MANY_OPEN_FILES,
                           ERROR_NOT_ENOUGH_MEMORY,
                           ERROR_NOT_READY,
                           ERROR_CRC,
                           ERROR_FILE_TOO_LARGE,
                           ERROR_NOT_SUPPORTED,
                           ERROR_CANT_RESOLVE_FILENAME};
    for (const DWORD code : codes) {
        const std::string text = faultText({errnoFromWindows(code)});
        EXPECT_FALSE(text.starts_with("Systemfehler")) << code << ": " << text;
    }
}

} // namespace
} // namespace velunor
