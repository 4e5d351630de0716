#include "core/ReadFailure.h"

#include "platform/ErrnoText.h"

#include <string>

namespace velunor {

void endLoadOnReadError(WindowModel& model, Log& log, std::string_view path, int error,
                        std::size_t entriesSoFar)
{
    log.failure("Reading " + std::string(path) + " failed: " + errnoText(error));
    model.panel1.text = "Lesefehler: " + std::string(path);
    // The status line rebuilds panel 1 from its tool tip; there the message must stay.
    model.panel1.toolTip = model.panel1.text;
    model.panel2.text = std::to_string(entriesSoFar);
    model.busy = false;
    model.Text1.setVisible(true);
}

} // namespace velunor
