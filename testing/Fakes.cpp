#include "testing/Fakes.h"

#include <algorithm>
#include <utility>

namespace velunor::test {

std::string MemorySettingsStore::get(std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const
{
    for (const auto& [name, entries] : sections_)
        if (name == section)
            for (const auto& [k, v] : entries)
                if (k == key)
                    return v;
    return std::string(defaultValue);
}

bool MemorySettingsStore::save(std::string_view section, std::string_view key, std::string_view value)
{
    if (failWrites)
        return false;
    auto it =
        std::find_if(sections_.begin(), sections_.end(), [&](const auto& s) { return s.first == section; });
    if (it == sections_.end()) {
        sections_.push_back({std::string(section), {}});
        it = sections_.end() - 1;
    }
    for (auto& [k, v] : it->second) {
        if (k == key) {
            v = value;
            return true;
        }
    }
    it->second.emplace_back(key, value);
    return true;
}

bool MemorySettingsStore::deleteSection(std::string_view section)
{
    if (failWrites)
        return false;
    std::erase_if(sections_, [&](const auto& s) { return s.first == section; });
    return true;
}

KeyValueList MemorySettingsStore::getAll(std::string_view section) const
{
    for (const auto& [name, entries] : sections_)
        if (name == section)
            return entries;
    return {};
}

bool MemorySettingsStore::update(const std::function<void(SettingsStore&)>& change)
{
    // Like the file: the change works on a copy that is stored only as a whole.
    MemorySettingsStore copy;
    copy.sections_ = sections_;
    change(copy);
    if (failWrites)
        return false;
    sections_ = std::move(copy.sections_);
    return true;
}

void FakeClock::advanceSeconds(int seconds)
{
    int total = time.hour * 3600 + time.minute * 60 + time.second + seconds;
    time.hour = (total / 3600) % 24;
    time.minute = (total / 60) % 60;
    time.second = total % 60;
}

std::string GermanLocale::shortDayName(int dayOfWeek) const
{
    static const char* const names[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return names[(dayOfWeek - 1 + 7) % 7];
}

std::string GermanLocale::groupedNumber(std::int64_t value) const
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ".");
    return value < 0 ? "-" + digits : digits;
}

void RecordingShell::openWithDefaultApplication(std::string_view target, LaunchDone done)
{
    starts.push_back({"open", {std::string(target)}});
    if (failing)
        done(itself ? LaunchOutcome::Itself : LaunchOutcome::Failed);
    else if (openersEndLater)
        runningOpeners.push_back(std::move(done));
    else
        done(LaunchOutcome::Started);
}

void RecordingShell::startProgram(std::string_view program, const std::vector<std::string>& arguments,
                                  LaunchDone done)
{
    starts.push_back({std::string(program), arguments});
    if (failing || !hasProgram(program))
        done(itself ? LaunchOutcome::Itself : LaunchOutcome::Failed);
    else
        done(LaunchOutcome::Started);
}

void RecordingShell::endOpeners(LaunchOutcome outcome)
{
    for (const LaunchDone& done : std::exchange(runningOpeners, {}))
        done(outcome);
}

std::optional<int> RecordingShell::runProgram(std::string_view program,
                                              const std::vector<std::string>& arguments)
{
    runs.push_back({std::string(program), arguments});
    if (!hasProgram(program))
        return std::nullopt;
    if (exitStatuses.empty())
        return 0;
    const int status = exitStatuses.front();
    exitStatuses.pop_front();
    return status;
}

bool RecordingShell::hasProgram(std::string_view program) const
{
    return std::find(installed.begin(), installed.end(), program) != installed.end();
}

bool FakeClipboard::putText(std::string_view text)
{
    format = Format::Text;
    content = text;
    return true;
}

bool FakeClipboard::putRtf(std::string_view rtf)
{
    format = Format::Rtf;
    content = rtf;
    return true;
}

bool FakeClipboard::showViewer()
{
    ++viewersShown;
    return true;
}

bool FakePrinter::choosePrinter()
{
    ++dialogs;
    if (answers.empty())
        return false;
    const bool chosen = answers.front();
    answers.pop_front();
    return chosen;
}

bool FakePrinter::printWindow()
{
    ++pictures;
    return true;
}

MessageAnswer FakeDialogs::message(std::string_view text, std::string_view title, MessageButtons buttons,
                                   MessageIcon icon)
{
    messages.push_back({std::string(text), std::string(title), buttons, icon});
    if (answers.empty())
        return MessageAnswer::Cancel;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::openFile(std::string_view title,
                                                 const std::vector<FileFilter>& filters, int filterIndex,
                                                 std::string_view startFolder)
{
    openRequests.push_back({std::string(title), filters, filterIndex, std::string(startFolder)});
    if (files.empty())
        return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
}

std::optional<std::vector<SourceChoice>> FakeDialogs::chooseShares(std::string_view,
                                                                   std::vector<SourceChoice> files)
{
    sharesShown.push_back(files);
    if (!sharesAnswer)
        return std::nullopt;
    sharesAnswer(files);
    return files;
}

std::optional<std::string> FakeDialogs::chooseFolder(std::string_view, std::string_view)
{
    if (folders.empty())
        return std::nullopt;
    auto folder = folders.front();
    folders.pop_front();
    return folder;
}

} // namespace velunor::test
