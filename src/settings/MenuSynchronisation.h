#pragma once

namespace velunor {

class FrmTip;

// Brings menus, check marks, button design, window colour, timer and status
// texts into line with the stored options. Reads the store; writes nothing.
void Menuechecken(FrmTip& form);

} // namespace velunor
