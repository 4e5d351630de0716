#pragma once

namespace velunor {

class FrmTip;

// "Einstellungen...": lists every option and deletes them all on OK. True
// when they were deleted: the window then clears the recent-file list, reads
// its file again and follows the defaults.
bool mnuStandardeinstellungen_Click(FrmTip& form);

} // namespace velunor
