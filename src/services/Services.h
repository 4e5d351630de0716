#pragma once
// What the window's logic needs of the world outside it. The program passes
// the real ones; tests pass fakes.

#include "services/Clipboard.h"
#include "services/FileSystem.h"
#include "services/KnownFolders.h"
#include "services/Log.h"
#include "services/Shell.h"
#include "services/ShortcutFiles.h"
#include "services/WindowPrinter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class SettingsStore;

struct LocalTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int dayOfWeek = 6; // 1 = Monday … 7 = Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    // A value that differs from call to call, to seed the random source.
    virtual std::uint64_t seed() const = 0;
};

// Uniform numbers r with 0 <= r < 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseed(std::uint64_t seed) = 0;
};

// Lets waiting events (paint, keys, clicks, timer ticks) run during a long load.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void yield() = 0;
};

class Locale {
public:
    virtual ~Locale() = default;
    // Abbreviated weekday name, 1 = Monday … 7 = Sunday ("Mo", "Di", …).
    virtual std::string shortDayName(int dayOfWeek) const = 0;
    // A whole number with the locale's thousands grouping ("1.024").
    virtual std::string groupedNumber(std::int64_t value) const = 0;
};

enum class MessageButtons { Ok, OkCancel };
enum class MessageIcon { None, Question, Information, Warning };
enum class MessageAnswer { Ok, Cancel };

struct FileFilter {
    std::string description;
    std::string pattern; // patterns separated by ';', exactly as written
    // Where such files lie, when elsewhere than the user's tip files: the
    // dialog offers it as a place and goes there when the filter is chosen.
    std::string folder{};
    // The folder's name in the dialog's side bar; its own name when empty.
    std::string placeName{};
};

// A file of a folder source as the shares dialog lists it.
struct SourceChoice {
    std::string name;
    std::uint64_t entries = 0;
    bool ticked = true;
    std::optional<double> percent; // none: a part of what the shares leave
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer message(std::string_view text, std::string_view title, MessageButtons buttons,
                                  MessageIcon icon) = 0;
    // The chosen file's full path; nothing when the user cancelled. The
    // dialog opens in `startFolder` (when not empty) unless it remembers a
    // folder from an earlier pick.
    virtual std::optional<std::string> openFile(std::string_view title,
                                                const std::vector<FileFilter>& filters, int filterIndex,
                                                std::string_view startFolder) = 0;
    // The chosen folder's full path; nothing when the user cancelled.
    virtual std::optional<std::string> chooseFolder(std::string_view title, std::string_view startFolder) = 0;
    // The files of a folder with a tick and an optional share each, as the
    // user left them; nothing when the user cancelled.
    virtual std::optional<std::vector<SourceChoice>> chooseShares(std::string_view title,
                                                                  std::vector<SourceChoice> files) = 0;
};

struct Services {
    SettingsStore& settings;
    const Clock& clock;
    RandomSource& random;
    EventLoop& events;
    const Locale& locale;
    Dialogs& dialogs;
    Shell& shell;
    FileSystem& files;
    std::string programFolder; // without a trailing separator
    // The desktop's side of the window. A window built without them (as in
    // tests of the other subsystems) has a clipboard and a printer that take
    // nothing, no known folders and no shortcut files.
    Clipboard& clipboard = noClipboard();
    WindowPrinter& printer = noPrinter();
    std::string programFile{}; // the running program; empty: the product name in the program folder
    // The user's folders. Scratch files go to the cache folder, so that the
    // tip folder holds only the user's files; without one none are written.
    KnownFolders folders{};
    Log& log = noLog();
    ShortcutFiles& shortcuts = noShortcutFiles();
    // Where the help page, the catechism page and the icon were installed;
    // empty: in the program folder.
    std::string shippedFolder{};
    // The installed icon's name in the desktop's icon theme; empty when the
    // program is not installed.
    std::string iconName{};
};

} // namespace velunor
