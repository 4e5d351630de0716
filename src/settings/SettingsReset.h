#pragma once

namespace velunor {

class FrmTip;

// "Einstellungen...": lists every option and deletes them all on OK.
void mnuStandardeinstellungen_Click(FrmTip& form);

} // namespace velunor
