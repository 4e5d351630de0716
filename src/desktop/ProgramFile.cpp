#include "desktop/ProgramFile.h"

#include "core/FrmTip.h"

namespace velunor {

std::string programFile(FrmTip& form)
{
    const std::string& file = form.services().programFile;
    return file.empty() ? form.programPath(kProductName) : file;
}

} // namespace velunor
