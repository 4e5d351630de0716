#pragma once
// The menu items that hand the tip file, its folder or a page beside the
// program to another program, with a second try where the first fails.

namespace velunor {

class FrmTip;

void mnuDatei1_Click(FrmTip& form); // the desktop's program for the file (also mnuKopienach)
void mnuDatei2_Click(FrmTip& form); // "Word": a word processor
void mnuDatei3_Click(FrmTip& form); // "Wordpad": a word processor
void mnuDatei4_Click(FrmTip& form); // "Notepad Editor": a text editor
void mnuDatei5_Click(FrmTip& form); // "Excel": a spreadsheet
void mnuZwischenablage_Click(FrmTip& form);
void mnuHomepage_Click(FrmTip& form);
void mnuDateiOrdner_Click(FrmTip& form);
void mnuProgrammOrdner_Click(FrmTip& form);
void mnuKatechismus_Click(FrmTip& form);

} // namespace velunor
