#include "files/BackupNames.h"

#include "core/DateText.h"
#include "core/FrmTip.h"

namespace velunor {
namespace {

std::string backupMark(const LocalTime& time, const Locale& locale)
{
    return "_Sicherungskopie " + locale.shortDayName(time.dayOfWeek) + " " + twoDigits(time.day) + "-" +
        twoDigits(time.month) + "-" + std::to_string(time.year) + " " + twoDigits(time.hour) + "." +
        twoDigits(time.minute) + "." + twoDigits(time.second);
}

} // namespace

std::string backupFolderName(const LocalTime& time, const Locale& locale)
{
    return std::string(kProductName) + backupMark(time, locale);
}

std::string backupFileName(std::string_view fileName, const LocalTime& time, const Locale& locale)
{
    const std::size_t dot = fileName.rfind('.');
    const std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
    const std::string_view extension =
        dot == std::string_view::npos ? std::string_view{} : fileName.substr(dot);
    return std::string(stem) + backupMark(time, locale) + std::string(extension);
}

} // namespace velunor
