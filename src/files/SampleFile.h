#pragma once
// The sample plain-text tip file: eighteen verses of Romans, written under the
// default name TIPP_DES_TAGES.TXT in the program folder.

#include <string>

namespace velunor {

class FrmTip;

// An empty first line, then the verses, each after CR LF; no line end at the close.
std::string sampleText();

// Shows the sample in the view and writes it, in Windows-1252, as the default file.
void BeispieltextErstellen(FrmTip& form);

// Writes the sample (asking before it replaces a file) and opens it.
void mnuBeispieltext_Click(FrmTip& form);

} // namespace velunor
