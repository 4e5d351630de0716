#pragma once

#include <string_view>

namespace velunor {

class FrmTip;

// Shown in the text view when the help page is missing.
inline constexpr std::string_view kBuiltInHelp =
    "Hilfe\r\n"
    "Die Datei Hilfe.htm gelöscht, verschoben oder umbenannt?\r\n"
    "\r\n"
    "Text-Datei :\r\n"
    "(*.txt) Nur-Text. In einem Textprogramm können Sie die Verse mit Notizen ergänzen oder eine neue Datei "
    "mit "
    "einem neuen Thema erstellen. Siehe oben unter Bearbeiten. Ein Vers je Zeile schreiben und die Datei im "
    "Format "
    "*.txt speichern.\r\n"
    "Nur-Text ist schneller. Die Dateien zum schnelleren Einlesen möglichst klein halten.\r\n"
    "RTF-Text :\r\n"
    "(*.rtf) Rich Text Format. Im externen Textprogramm bearbeiten und im Format *.rtf speichern.\r\n";

// Pauses or resumes the timer and opens the help page beside the program,
// or shows the built-in help when the page is missing.
void mnuHilfe2_Click(FrmTip& form);

} // namespace velunor
