#pragma once

#include <string_view>

namespace velunor {

class FrmTip;

inline constexpr std::string_view kLaunchFailedMessage = "FEHLER. Datei oder Programm nicht gefunden.";

// Tells the user in the status bar that something could not be started.
void reportLaunchFailure(FrmTip& form);

} // namespace velunor
