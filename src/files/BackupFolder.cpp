#include "files/BackupFolder.h"

#include "core/DateText.h"
#include "core/FrmTip.h"

namespace velunor {

std::string backupFolderName(const LocalTime& time, const Locale& locale)
{
    return std::string(kProductName) + "_Sicherungskopie " + locale.shortDayName(time.dayOfWeek) + " " +
        twoDigits(time.day) + "-" + twoDigits(time.month) + "-" + std::to_string(time.year) + " " +
        twoDigits(time.hour) + "." + twoDigits(time.minute) + "." + twoDigits(time.second);
}

} // namespace velunor
