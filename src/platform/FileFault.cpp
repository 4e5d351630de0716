#include "platform/FileFault.h"

#include <sys/stat.h>

namespace velunor {

FileType fileTypeOf(unsigned mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return FileType::Regular;
    case S_IFDIR:
        return FileType::Directory;
    case S_IFIFO:
        return FileType::Fifo;
    case S_IFCHR:
    case S_IFBLK:
        return FileType::Device;
    case S_IFSOCK:
        return FileType::Socket;
    default:
        return FileType::Other;
    }
}

} // namespace velunor
