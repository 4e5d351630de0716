// libFuzzer target for the settings store over whatever the settings path
// names: a regular file of any bytes, a folder, a FIFO, links, a path below a
// regular file. No operation may block, throw or crash; what the store cannot
// read stays exactly as it was; a regular file takes the change and keeps
// every other value.

#include "ini/IniFile.h"
#include "platform/IniSettingsStore.h"
#include "platform/RegularFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& scratchFolder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("velunor-store-fuzz-" + std::to_string(::getpid()));
    return folder;
}

void writeBytes(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The settings path, made into one kind of thing or another.
fs::path prepare(std::uint8_t kind, std::string_view content)
{
    const fs::path& dir = scratchFolder();
    const fs::path path = dir / "Velunor_LE.ini";
    switch (kind % 7) {
    case 0:
        writeBytes(path, content);
        break;
    case 1:
        fs::create_directories(path);
        break;
    case 2:
        ::mkfifo(path.c_str(), 0600);
        break;
    case 3:
        fs::create_symlink(dir / "fehlt" / "ziel.ini", path);
        break;
    case 4:
        writeBytes(dir / "ziel.ini", content);
        fs::create_symlink("ziel.ini", path);
        break;
    case 5:
        writeBytes(dir / "datei", content);
        return dir / "datei" / "Velunor_LE.ini";
    case 6:
        break; // nothing there yet
    }
    return path;
}

std::string snapshot(const fs::path& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "nothing";
    if (S_ISLNK(info.st_mode))
        return "link " + fs::read_symlink(path).string();
    return std::to_string(info.st_mode & S_IFMT) + ":" + velunor::readRegularFile(path).content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t kind = data[0];
    const std::uint8_t operations = data[1];
    const std::string_view content(reinterpret_cast<const char*>(data + 2), size - 2);

    std::error_code ignored;
    fs::remove_all(scratchFolder(), ignored);
    fs::create_directories(scratchFolder());
    const fs::path path = prepare(kind, content);
    const bool written = kind % 7 == 0 || kind % 7 == 4;
    const bool readable = written || kind % 7 == 6;
    const std::string before = snapshot(path);
    const velunor::IniFile original = velunor::IniFile::parse(written ? content : std::string_view{});

    velunor::IniSettingsStore store(path);
    store.get("Optionen", "Sekunden", "0");
    bool saved = store.save("Optionen", "Sekunden", "10");
    if (operations & 1)
        saved = store.update([](velunor::SettingsStore& values) {
            values.save("Optionen", "Sekunden", values.get("Optionen", "Sekunden", "0") + "1");
        }) &&
            saved;
    if (operations & 2)
        saved = store.deleteSection("Merk_Liste") && saved;

    if (!readable || !saved) {
        if (snapshot(path) != before)
            __builtin_trap();
        return 0;
    }
    const std::string expected = (operations & 1) ? "101" : "10";
    if (store.get("Optionen", "Sekunden", "0") != expected)
        __builtin_trap();
    // Compared through one listing per section: a file of 100 000 keys must
    // not turn the check into 100 000 lookups of its own.
    const auto kept = [&store](std::string_view section) {
        std::map<std::string, std::string, std::less<>> values;
        for (auto& [key, value] : store.getAll(section))
            values.try_emplace(std::move(key), std::move(value));
        return values;
    };
    const auto options = kept("Optionen");
    for (const auto& [key, value] : original.entries("Optionen")) {
        const auto found = options.find(key);
        if (key != "Sekunden" && (found == options.end() || found->second != value))
            __builtin_trap();
    }
    if (!(operations & 2)) {
        const auto recent = kept("Merk_Liste");
        for (const auto& [key, value] : original.entries("Merk_Liste")) {
            const auto found = recent.find(key);
            if (found == recent.end() || found->second != value)
                __builtin_trap();
        }
    }
    return 0;
}
