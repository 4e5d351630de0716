#pragma once
// The services of the window's logic that need Qt: locale, dialogs and the
// event loop that a long load yields to.

#include "services/Services.h"

#include <QElapsedTimer>
#include <QLocale>

#include <functional>

class QWidget;

namespace velunor {

class QtLocale final : public Locale {
public:
    // The system's locale; German where the system has the neutral C locale.
    QtLocale();
    explicit QtLocale(QLocale locale) : locale_(std::move(locale)) {}

    std::string shortDayName(int dayOfWeek) const override;
    std::string groupedNumber(std::int64_t value) const override;

private:
    QLocale locale_;
};

// Lets waiting events run, but no more often than a frame's time: a load
// yields every 51 lines, and handing each of those yields to Qt would make
// a full read of a large file several times slower for nothing the user sees.
class ThrottledEventLoop final : public EventLoop {
public:
    // `beforeEvents` brings the window in line with the model before it paints.
    explicit ThrottledEventLoop(std::function<void()> beforeEvents, int intervalMs = 15);
    void setBeforeEvents(std::function<void()> beforeEvents) { beforeEvents_ = std::move(beforeEvents); }
    void yield() override;

private:
    std::function<void()> beforeEvents_;
    QElapsedTimer sinceLast_;
    int intervalMs_;
};

// Writes failures through the logging category "velunor", so they reach the
// journal or the terminal the program was started from.
class QtLog final : public Log {
public:
    void failure(std::string_view message) override;
};

class QtDialogs final : public Dialogs {
public:
    // The file dialog lists the disks that `files` reads.
    explicit QtDialogs(FileReading& files) : files_(files) {}

    void setParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer message(std::string_view text, std::string_view title, MessageButtons buttons,
                          MessageIcon icon) override;
    std::optional<std::string> openFile(std::string_view title, const std::vector<FileFilter>& filters,
                                        int filterIndex, std::string_view startFolder) override;
    std::optional<std::string> chooseFolder(std::string_view title, std::string_view startFolder) override;
    std::optional<std::vector<SourceChoice>> chooseShares(std::string_view title,
                                                          std::vector<SourceChoice> files) override;

private:
    FileReading& files_;
    QWidget* parent_ = nullptr;
    QString rememberedFolder_; // of the last pick
};

} // namespace velunor
