#include "window/KeyCommands.h"

namespace velunor {

std::optional<MenuId> keyCommand(Key key, int shift)
{
    switch (key) {
    case Key::F11:
    case Key::Left:
    case Key::Down:
        return MenuId::mnuTextkleiner;
    case Key::F12:
    case Key::Right:
    case Key::Up:
        return MenuId::mnuTextgroesser;
    case Key::F1:
        if (shift == CtrlKey)
            return MenuId::mnuOeffnenNurText;
        return std::nullopt;
    case Key::F2:
        if (shift == CtrlKey)
            return MenuId::mnuOeffnenRTFText;
        return std::nullopt;
    case Key::Escape:
    case Key::Other:
        break;
    }
    return std::nullopt;
}

} // namespace velunor
