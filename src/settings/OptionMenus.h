#pragma once
// The option controls that save their choice the moment they are used: the
// auto-advance interval, the start-file switch, the saved window position and
// the switches of how entries are drawn.

#include "core/MenuTable.h"
#include "core/Options.h"

namespace velunor {

class FrmTip;

void mnuHTMLSekunden_Click(FrmTip& form, int seconds);
void mnuStartdateiEinAus_Click(FrmTip& form);
void mnuFensterposition_Click(FrmTip& form);
// A check item whose option is "1" or "0" (off by default): its click turns it over.
void switchOption(FrmTip& form, MenuId item, const NumberOption& option);
// "Ein Wort pro Tag": ticked, it shows the day's word at once; unticked, the
// shown entry stays.
void mnuEinWortProTag_Click(FrmTip& form);
// "Nur kurze Einträge" or "Nur lange Einträge": one of the two at most, and
// the entries are filtered anew.
void switchLengthFilter(FrmTip& form, MenuId item);

} // namespace velunor
