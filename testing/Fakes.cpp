#include "testing/Fakes.h"

#include "faults/FaultTexts.h"

#include <algorithm>

namespace velunor::test {
namespace {

class FaultyFile final : public InputFile {
public:
    FaultyFile(std::unique_ptr<InputFile> file, const FaultyFileSystem& faults)
        : file_(std::move(file)), faults_(faults)
    {}

    std::uint64_t size() const override { return file_->size(); }
    std::optional<FileIdentity> identity() const override { return file_->identity(); }

    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (faults_.beforeRead)
            faults_.beforeRead();
        faults_.largestRead = std::max(faults_.largestRead, buffer.size());
        // A file that ends before byte failAt has no such byte to fail at.
        if (file_->size() <= faults_.failAt)
            return countedRead(offset, buffer);
        if (offset >= faults_.failAt)
            return {0, faults_.error};
        const bool fails = buffer.size() > faults_.failAt - offset;
        ReadResult result = countedRead(offset, fails ? buffer.first(faults_.failAt - offset) : buffer);
        if (fails && result.error == 0)
            result.error = faults_.error;
        return result;
    }

private:
    ReadResult countedRead(std::uint64_t offset, std::span<char> buffer)
    {
        ReadResult result = file_->readAt(offset, buffer);
        faults_.bytesRead += result.bytes;
        return result;
    }

    std::unique_ptr<InputFile> file_;
    const FaultyFileSystem& faults_;
};

class FaultyUpdatableFile final : public UpdatableFile {
public:
    FaultyUpdatableFile(std::unique_ptr<UpdatableFile> file, FaultyFileSystem& faults)
        : file_(std::move(file)), faults_(faults)
    {}

    std::optional<FileIdentity> identity() const override { return file_->identity(); }

    int writeAt(std::uint64_t offset, std::string_view bytes) override
    {
        const bool fits = bytes.size() <= faults_.writableBytes;
        const std::string_view written = fits ? bytes : bytes.substr(0, faults_.writableBytes);
        if (const int error = file_->writeAt(offset, written); error != 0)
            return error;
        if (faults_.writableBytes != UINT64_MAX)
            faults_.writableBytes -= written.size();
        return fits ? 0 : faults_.writeError;
    }

    int truncate(std::uint64_t size) override
    {
        if (faults_.truncateError != 0)
            return faults_.truncateError;
        const std::optional<FileIdentity> before = file_->identity();
        if (const int error = file_->truncate(size); error != 0)
            return error;
        // What is cut off is room on the disk again.
        if (faults_.writableBytes != UINT64_MAX && before && before->size > size)
            faults_.writableBytes += before->size - size;
        return 0;
    }

    int flush() override { return file_->flush(); }

private:
    std::unique_ptr<UpdatableFile> file_;
    FaultyFileSystem& faults_;
};

class FailedLock final : public FileLockHold {
public:
    explicit FailedLock(int error) : error_(error) {}
    bool locked() const override { return false; }
    int error() const override { return error_; }

private:
    int error_;
};

} // namespace

OpenedFile FaultyFileSystem::open(std::string_view path)
{
    if (openError != 0)
        return {nullptr, openError};
    OpenedFile opened = local_.open(path);
    if (opened.file)
        opened.file = std::make_unique<FaultyFile>(std::move(opened.file), *this);
    return opened;
}

FileWrite FaultyFileSystem::replaceAtomically(std::string_view path, std::string_view content,
                                              Durability durability)
{
    if (replaceError == 0)
        return local_.replaceAtomically(path, content, durability);
    log_.failure("Cannot write " + std::string(path) + ": " + faultLogText({replaceError}));
    return {{replaceError}, false};
}

OpenedForUpdate FaultyFileSystem::openForUpdate(std::string_view path)
{
    if (openForUpdateError != 0)
        return {nullptr, {openForUpdateError}};
    OpenedForUpdate opened = local_.openForUpdate(path);
    if (opened.file)
        opened.file = std::make_unique<FaultyUpdatableFile>(std::move(opened.file), *this);
    return opened;
}

std::unique_ptr<FileLockHold> FaultyFileSystem::lock(std::string_view lockFile)
{
    if (lockError != 0)
        return std::make_unique<FailedLock>(lockError);
    return local_.lock(lockFile);
}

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

double QueuedRandom::next()
{
    if (queue.empty())
        return fallback;
    const double r = queue.front();
    queue.pop_front();
    return r;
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

bool RecordingShell::openWithDefaultApplication(std::string_view target)
{
    starts.push_back({"open", {std::string(target)}});
    return !failing;
}

bool RecordingShell::startProgram(std::string_view program, const std::vector<std::string>& arguments)
{
    starts.push_back({std::string(program), arguments});
    return !failing && hasProgram(program);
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

} // namespace velunor::test
