#pragma once
// Fakes of the window's services. Answers of dialogs and random numbers are
// queued before the action that needs them, so a test reads as the user's story.

#include "core/Options.h"
#include "platform/LocalFileSystem.h"
#include "services/Clipboard.h"
#include "services/Services.h"
#include "services/SettingsStore.h"
#include "services/WindowPrinter.h"
#include "testing/FaultyFileSystem.h"
#include "testing/QueuedRandom.h"
#include "testing/RecordingLog.h"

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

    void openWithDefaultApplication(std::string_view target, LaunchDone done) override;
    void startProgram(std::string_view program, const std::vector<std::string>& arguments,
                      LaunchDone done) override;
    // Recorded in `runs`; answers with the next of `exitStatuses` (0 when none
    // is queued), or nothing when the program is not installed.
    std::optional<int> runProgram(std::string_view program,
                                  const std::vector<std::string>& arguments) override;
    bool hasProgram(std::string_view program) const override;

    // Tells every opener held back its outcome, as its exit would.
    void endOpeners(LaunchOutcome outcome);

    std::vector<Start> starts;
    std::vector<Start> runs;
    std::deque<int> exitStatuses;
    std::vector<std::string> installed{"xdg-open"}; // programs that hasProgram finds
    bool failing = false;                           // every start fails
    bool itself = false;                            // a failing start would have run this program
    bool openersEndLater = false;                   // openers' outcomes wait for endOpeners
    std::vector<LaunchDone> runningOpeners;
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
    std::optional<std::string> chooseFolder(std::string_view title, std::string_view startFolder) override;
    std::optional<std::vector<SourceChoice>> chooseShares(std::string_view title,
                                                          std::vector<SourceChoice> files) override;

    std::deque<MessageAnswer> answers;              // default: Cancel
    std::deque<std::optional<std::string>> files;   // default: cancelled
    std::deque<std::optional<std::string>> folders; // default: cancelled
    // Changes the shares dialog's rows as the user would; without one the dialog is cancelled.
    std::function<void(std::vector<SourceChoice>&)> sharesAnswer;
    std::vector<std::vector<SourceChoice>> sharesShown;
    std::vector<Message> messages;
    std::vector<OpenRequest> openRequests;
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
