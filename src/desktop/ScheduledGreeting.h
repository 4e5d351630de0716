#pragma once
// "Mitteilung auch ...": the greeting as a notification on a schedule as
// well, through a systemd user timer that the program writes and enables, and
// disables and removes again at "aus". The menu shows the stored choice.

namespace velunor {

class FrmTip;
enum class GreetingSchedule;

// Ticks the stored choice; where the system has no place for user units
// (no systemd, as on Windows) the submenu is hidden.
void ZeitplanChecken(FrmTip& form);

// Sets the schedule up, or removes it for Off, and says in panel 1 what it
// did. Without systemd, or with no user manager running, it says so and
// changes nothing.
void MitteilungAuchWaehlen(FrmTip& form, GreetingSchedule schedule);

} // namespace velunor
