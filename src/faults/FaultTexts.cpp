#include "faults/FaultTexts.h"

#include <cerrno>
#include <system_error>

namespace velunor {
namespace {

// The reasons a user meets with the files the program keeps.
const char* germanErrnoText(int error)
{
    switch (error) {
    case ENOENT:
        return "Datei oder Ordner nicht gefunden";
    case EACCES:
    case EPERM:
        return "Keine Berechtigung";
    case EROFS:
        return "Das Dateisystem ist nur lesbar";
    case ENOSPC:
        return "Kein Speicherplatz mehr auf dem Datenträger";
#ifdef EDQUOT // Windows has none: a full quota is a full disk there
    case EDQUOT:
        return "Das Speicherkontingent ist erschöpft";
#endif
    case EFBIG:
        return "Die Datei ist zu groß";
    case EIO:
        return "Ein-/Ausgabefehler beim Zugriff auf den Datenträger";
    case EISDIR:
        return "Der Pfad ist ein Ordner";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner";
    case ELOOP:
        return "Zu viele symbolische Verknüpfungen";
    case ENAMETOOLONG:
        return "Der Pfad ist zu lang";
    case EMFILE:
    case ENFILE:
        return "Zu viele offene Dateien";
    case ENOMEM:
        return "Nicht genug Arbeitsspeicher";
    case EBUSY:
        return "Die Datei ist in Gebrauch";
    case ENOTSUP:
        return "Der Vorgang wird hier nicht unterstützt";
    default:
        return nullptr;
    }
}

const char* germanTypeName(FileType type)
{
    switch (type) {
    case FileType::Directory:
        return "ein Ordner";
    case FileType::Fifo:
        return "eine FIFO (benannte Pipe)";
    case FileType::Device:
        return "eine Gerätedatei";
    case FileType::Socket:
        return "ein Socket";
    default:
        return "keine Datei";
    }
}

const char* typeName(FileType type)
{
    switch (type) {
    case FileType::Directory:
        return "a directory";
    case FileType::Fifo:
        return "a FIFO";
    case FileType::Device:
        return "a device";
    case FileType::Socket:
        return "a socket";
    default:
        return "something else";
    }
}

} // namespace

std::string faultText(const FileFault& fault)
{
    if (fault.error == 0)
        return "Der Pfad ist " + std::string(germanTypeName(fault.type)) + ", keine gewöhnliche Datei";
    if (const char* text = germanErrnoText(fault.error))
        return text;
    return "Systemfehler " + std::to_string(fault.error) + " (" + errnoText(fault.error) + ")";
}

std::string faultLogText(const FileFault& fault)
{
    if (fault.error == 0)
        return "not a regular file but " + std::string(typeName(fault.type));
    return errnoText(fault.error);
}

// The C library's own text on every system, taken thread-safely.
std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

} // namespace velunor
