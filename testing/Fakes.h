#pragma once
// Fakes of the window's services. Answers of dialogs and random numbers are
// queued before the action that needs them, so a test reads as the user's story.

#include "core/Options.h"
#include "platform/LocalFileSystem.h"
#include "services/Clipboard.h"
#include "services/Services.h"
#include "services/SettingsStore.h"
#include "services/WindowPrinter.h"

#include <cerrno>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velunor::test {

class MemorySettingsStore final : public SettingsStore {
public:
    std::string get(std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool save(std::string_view section, std::string_view key, std::string_view value) override;
    bool deleteSection(std::string_view section) override;
    KeyValueList getAll(std::string_view section) const override;
    bool update(const std::function<void(SettingsStore&)>& change) override;

    bool failWrites = false;

private:
    std::vector<std::pair<std::string, KeyValueList>> sections_;
};

// Keeps every failure it is told of.
class RecordingLog final : public Log {
public:
    void failure(std::string_view message) override { failures.emplace_back(message); }

    std::vector<std::string> failures;
};

// Leaves an option in the store as an earlier session would have.
template <ReadRule Rule>
void presetOption(SettingsStore& store, const Option<Rule>& option, std::string_view value)
{
    (void)option.save(store, value);
}

class FakeClock final : public Clock {
public:
    LocalTime now() const override { return time; }
    std::uint64_t seed() const override { return seedValue; }
    void advanceSeconds(int seconds);

    LocalTime time{2002, 12, 2, 1, 14, 5, 9}; // Monday 2 December 2002, 14:05:09
    std::uint64_t seedValue = 42;             // a start of the program at another moment seeds otherwise
};

// Hands out queued numbers; once the queue is empty, always `fallback`.
class QueuedRandom final : public RandomSource {
public:
    double next() override;
    void reseed(std::uint64_t) override { ++reseeds; }

    std::deque<double> queue;
    double fallback = 0.0;
    int reseeds = 0;
};

class FakeEventLoop final : public EventLoop {
public:
    void yield() override
    {
        ++yields;
        if (onYield)
            onYield();
    }

    int yields = 0;
    std::function<void()> onYield;
};

class GermanLocale final : public Locale {
public:
    std::string shortDayName(int dayOfWeek) const override;
    std::string groupedNumber(std::int64_t value) const override;
};

// Records every start instead of starting anything.
class RecordingShell final : public Shell {
public:
    struct Start {
        std::string program; // "open" for the desktop's default application
        std::vector<std::string> arguments;
        friend bool operator==(const Start&, const Start&) = default;
    };

    bool openWithDefaultApplication(std::string_view target) override;
    bool startProgram(std::string_view program, const std::vector<std::string>& arguments) override;
    bool hasProgram(std::string_view program) const override;
    bool lastStartWasItself() const override { return itself; }

    std::vector<Start> starts;
    std::vector<std::string> installed{"xdg-open"}; // programs that hasProgram finds
    bool failing = false;                           // every start fails
    bool itself = false;                            // a failing start would have run this program
};

// Keeps what was put on it; like the real one, each put replaces the content.
class FakeClipboard final : public Clipboard {
public:
    enum class Format { Empty, Text, Rtf };

    bool putText(std::string_view text) override;
    bool putRtf(std::string_view rtf) override;
    bool showViewer() override;

    Format format = Format::Empty;
    std::string content;
    int viewersShown = 0;
};

// Answers the printer dialog from a queue and counts the pictures printed.
class FakePrinter final : public WindowPrinter {
public:
    bool choosePrinter() override;
    bool printWindow() override;

    std::deque<bool> answers; // default: cancelled
    int dialogs = 0;
    int pictures = 0;
};

class FakeDialogs final : public Dialogs {
public:
    struct Message {
        std::string text;
        std::string title;
        MessageButtons buttons;
        MessageIcon icon;
    };
    struct OpenRequest {
        std::string title;
        std::vector<FileFilter> filters;
        int filterIndex;
        std::string startFolder;
    };

    MessageAnswer message(std::string_view text, std::string_view title, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<std::string> openFile(std::string_view title, const std::vector<FileFilter>& filters,
                                        int filterIndex, std::string_view startFolder) override;

    std::deque<MessageAnswer> answers;            // default: Cancel
    std::deque<std::optional<std::string>> files; // default: cancelled
    std::vector<Message> messages;
    std::vector<OpenRequest> openRequests;
};

// The local file system with the faults a test asks for. A read that reaches
// byte `failAt` of any file fails there with `error`, as a bad sector would;
// every open fails with `openError` when it is set. Each change below fails
// with the errno it is given, 0 leaving it to the disk.
class FaultyFileSystem final : public FileSystem {
public:
    // The changes log their failures to `log`, the injected ones too.
    explicit FaultyFileSystem(Log& log = noLog()) : local_(log), log_(log) {}

    OpenedFile open(std::string_view path) override;

    Kind kind(std::string_view path) const override { return local_.kind(path); }
    std::optional<std::uint64_t> size(std::string_view path) const override { return local_.size(path); }
    std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path) const override
    {
        return local_.lastModified(path);
    }
    bool folderIsEmpty(std::string_view path) const override { return local_.folderIsEmpty(path); }
    std::string firstMatchingFile(std::string_view folder, std::string_view pattern) const override
    {
        return local_.firstMatchingFile(folder, pattern);
    }

    bool createFolders(std::string_view path) override { return local_.createFolders(path); }
    bool createFolder(std::string_view path) override { return local_.createFolder(path); }
    bool copyFile(std::string_view from, std::string_view to) override { return local_.copyFile(from, to); }
    bool copyFilesOfFolder(std::string_view source, std::string_view destination) override
    {
        return local_.copyFilesOfFolder(source, destination);
    }
    bool removeFile(std::string_view path) override { return local_.removeFile(path); }
    bool removeEmptyFolder(std::string_view path) override { return local_.removeEmptyFolder(path); }
    bool makeExecutable(std::string_view path) override { return local_.makeExecutable(path); }

    FileWrite replaceAtomically(std::string_view path, std::string_view content,
                                Durability durability = Durability::Flushed) override;
    OpenedForUpdate openForUpdate(std::string_view path) override;
    std::unique_ptr<FileLockHold> lock(std::string_view lockFile) override;

    std::uint64_t failAt = UINT64_MAX;
    int error = EIO;
    int openError = 0;
    // Runs before each read, as a writer busy with the file meanwhile would.
    std::function<void()> beforeRead;
    mutable std::uint64_t bytesRead = 0; // by every file opened through this
    mutable std::size_t largestRead = 0; // the largest buffer a read was handed

    int replaceError = 0; // every whole-file write, the file left as it was: ENOSPC for a full disk
    int lockError = 0;    // every lock
    int openForUpdateError = 0;
    // Writes in place put this many bytes in all on the disk, then fail with
    // `writeError`, the write that reaches the limit half done: a disk that
    // fills up. Cutting a file gives its room back.
    std::uint64_t writableBytes = UINT64_MAX;
    int writeError = ENOSPC;
    int truncateError = 0; // every cut, so that a torn end stays

private:
    LocalFileSystem local_;
    Log& log_;
};

// The window's everyday services, all fakes; the program folder is the caller's.
struct FakeServices {
    Services services(std::string programFolder, Clipboard& clipboard = noClipboard(),
                      WindowPrinter& printer = noPrinter(), ShortcutFiles& shortcuts = noShortcutFiles())
    {
        return {settings,  clock,   random, events,  locale, dialogs,  shell, files, std::move(programFolder),
                clipboard, printer, {},     folders, log,    shortcuts};
    }

    KnownFolders folders; // tests give the cache a temporary folder

    MemorySettingsStore settings;
    FakeClock clock;
    QueuedRandom random;
    FakeEventLoop events;
    GermanLocale locale;
    FakeDialogs dialogs;
    RecordingShell shell;
    RecordingLog log;
    FaultyFileSystem files{log};
};

} // namespace velunor::test
