// A program that writes down the arguments its C runtime gave it: the first
// names the file, the others go into it in UTF-8, each ended by a zero byte.
// The file appears whole, under its name only once it is written.

#include <string>

#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 1;
    std::string text;
    for (int i = 2; i < argc; ++i) {
        const int length = ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(length), '\0'); // with the zero that ends it
        ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, argument.data(), length, nullptr, nullptr);
        text += argument;
    }
    const std::wstring temporary = std::wstring(argv[1]) + L".tmp";
    const HANDLE file =
        ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool done = file != INVALID_HANDLE_VALUE &&
        ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
        written == text.size();
    ::CloseHandle(file);
    return done && ::MoveFileExW(temporary.c_str(), argv[1], MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
