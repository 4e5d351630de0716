#include "desktop/ScheduledGreeting.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "desktop/GreetingTimerUnits.h"
#include "desktop/ProgramFile.h"
#include "faults/FaultTexts.h"
#include "paths/PathText.h"

#include <array>

namespace velunor {
namespace {

constexpr std::string_view kSystemctl = "systemctl";

struct ScheduleItem {
    MenuId id;
    GreetingSchedule schedule;
};

constexpr std::array<ScheduleItem, 4> kScheduleItems = {{
    {MenuId::mnuMitteilungAuchAus, GreetingSchedule::Off},
    {MenuId::mnuMitteilungStuendlich, GreetingSchedule::Hourly},
    {MenuId::mnuMitteilungAlle3Stunden, GreetingSchedule::EveryThreeHours},
    {MenuId::mnuMitteilungTaeglich9, GreetingSchedule::DailyAtNine},
}};

// A number the menu does not offer counts as off.
GreetingSchedule storedSchedule(const SettingsStore& store)
{
    const int stored = wholeNumber(option::kMitteilungAuch.read(store));
    if (stored < 0 || stored >= static_cast<int>(kScheduleItems.size()))
        return GreetingSchedule::Off;
    return static_cast<GreetingSchedule>(stored);
}

void store(FrmTip& form, GreetingSchedule schedule)
{
    (void)option::kMitteilungAuch.save(form.services().settings, numberText(static_cast<int>(schedule)));
}

std::optional<int> systemctl(FrmTip& form, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "--user");
    return form.services().shell.runProgram(kSystemctl, arguments);
}

class UnitFiles {
public:
    explicit UnitFiles(FrmTip& form)
        : form_(form),
          folder_(form.services().folders.userUnits),
          service_(joinPath(folder_, kGreetingServiceName)),
          timer_(joinPath(folder_, kGreetingTimerName))
    {}

    // The failure told in the user's words; nothing when both are written.
    std::optional<std::string> write(const GreetingUnits& units)
    {
        FileSystem& files = form_.services().files;
        // A folder that cannot be made fails the write below, which tells why.
        (void)files.createFolders(folder_);
        for (const auto& [path, text] :
             {std::pair{&service_, &units.service}, std::pair{&timer_, &units.timer}})
            if (const FileWrite written = files.replaceAtomically(*path, *text); !written)
                return status::unitNotWritten(*path, faultText(written.fault));
        return std::nullopt;
    }

    // The first file that stays; empty when both are gone.
    std::string remove()
    {
        FileSystem& files = form_.services().files;
        std::string left;
        for (const std::string* path : {&timer_, &service_})
            if (files.isFile(*path) && !files.removeFile(*path) && left.empty())
                left = *path;
        return left;
    }

private:
    FrmTip& form_;
    std::string folder_;
    std::string service_;
    std::string timer_;
};

std::string setUp(FrmTip& form, GreetingSchedule schedule)
{
    const std::string timer(kGreetingTimerName);
    const std::optional<GreetingUnits> made = greetingUnits(schedule, programFile(form));
    if (!made)
        return std::string(status::kProgramPathNotForSystemd);
    UnitFiles units(form);
    if (const auto failure = units.write(*made)) {
        // Nothing half made stays behind where no schedule was on.
        if (storedSchedule(form.services().settings) == GreetingSchedule::Off)
            (void)units.remove();
        return *failure;
    }
    (void)systemctl(form, {"daemon-reload"});
    if (const std::optional<int> enabled = systemctl(form, {"enable", "--now", timer}); enabled != 0) {
        (void)systemctl(form, {"disable", "--now", timer});
        (void)units.remove();
        (void)systemctl(form, {"daemon-reload"});
        store(form, GreetingSchedule::Off);
        return status::timerNotEnabled(timer, enabled);
    }
    store(form, schedule);
    return status::greetingScheduled(scheduleName(schedule), timer);
}

std::string takeDown(FrmTip& form)
{
    const std::string timer(kGreetingTimerName);
    // A timer the user manager does not know cannot be disabled: its files go all the same.
    (void)systemctl(form, {"disable", "--now", timer});
    const std::string left = UnitFiles(form).remove();
    (void)systemctl(form, {"daemon-reload"});
    store(form, GreetingSchedule::Off);
    return left.empty() ? status::greetingUnscheduled(timer) : status::unitNotRemoved(timer, left);
}

} // namespace

void ZeitplanChecken(FrmTip& form)
{
    const GreetingSchedule stored = storedSchedule(form.services().settings);
    for (const ScheduleItem& item : kScheduleItems)
        form.model().menu(item.id).checked = item.schedule == stored;
    form.model().menu(MenuId::mnuMitteilungAuch).visible = !form.services().folders.userUnits.empty();
}

void MitteilungAuchWaehlen(FrmTip& form, GreetingSchedule schedule)
{
    Services& services = form.services();
    if (services.folders.userUnits.empty() || !services.shell.hasProgram(kSystemctl))
        form.showStatus(std::string(status::kNoSystemd));
    // Answers only where a user manager runs, and changes nothing.
    else if (systemctl(form, {"show-environment"}) != 0)
        form.showStatus(std::string(status::kNoUserManager));
    else
        form.showStatus(schedule == GreetingSchedule::Off ? takeDown(form) : setUp(form, schedule));
    ZeitplanChecken(form);
}

} // namespace velunor
