#pragma once
// A plain description of the window: what every menu item, control, status
// panel and the text view should look like. The logic changes it; the Qt layer
// draws it after every event.

#include "core/MenuTable.h"
#include "core/RichTextView.h"
#include "rtf/RichDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace velunor {

// Colours the desktop style decides.
enum class SystemColour {
    ButtonFace,    // the push buttons' own colour
    WindowDefault, // the window's colour before any scheme is applied
    WindowText,
};
using Colour = std::variant<SystemColour, Rgb>;

struct TwipsRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct TwipsSize {
    double width = 0;
    double height = 0;
};

enum class ControlId {
    Picture1,
    Label1,
    Text1,
    cmdOK,
    cmdNextTip,
    CommandVor,
    CommandZurueck,
    LabelBeenden,
    LabelVers,
    Labelvor,
    Labelzurueck,
    chkLoadTipsAtStartup,
    Count
};
constexpr std::size_t kControlCount = static_cast<std::size_t>(ControlId::Count);

struct MenuItemState {
    std::string caption;
    bool literalCaption = false; // a path or name: '&' marks no access key
    std::string toolTip;         // shown while the pointer rests on the item; empty: none
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::string tag;
};

struct ControlState {
    std::string caption;
    std::string toolTip;
    bool visible = true;
    Colour backColour = SystemColour::ButtonFace;
    TwipsRect place;
    Colour foreColour = SystemColour::WindowText;
};

struct StatusPanel {
    std::string text;
    std::string toolTip;
};

// Check box states as the program uses them.
enum class CheckState { Unchecked, Checked, Greyed };

// The bar under the view in which the user searches the entries.
struct FindBarState {
    bool visible = false;
    // Raised when the bar should take the focus (it opens, or is asked for again).
    std::uint64_t focusRevision = 0;
    // The text searched for last: marked in the shown entry while the bar is open.
    std::string marked;
};

struct WindowModel {
    WindowModel();

    MenuItemState& menu(MenuId id) { return menus[static_cast<std::size_t>(id)]; }
    const MenuItemState& menu(MenuId id) const { return menus[static_cast<std::size_t>(id)]; }
    ControlState& control(ControlId id) { return controls[static_cast<std::size_t>(id)]; }
    const ControlState& control(ControlId id) const { return controls[static_cast<std::size_t>(id)]; }

    std::string caption = "Velunor_LE";
    // The window's outer place and size. The Qt layer keeps it up to date;
    // when the logic moves the window it raises geometryRevision.
    TwipsRect geometry{1515, 1185, 6495, 5460};
    std::uint64_t geometryRevision = 1; // the built-in place is applied once too
    Colour backColour = SystemColour::WindowDefault;

    std::array<MenuItemState, kMenuCount> menus;
    std::array<ControlState, kControlCount> controls;
    CheckState checkBoxValue = CheckState::Unchecked;

    StatusPanel panel1;
    StatusPanel panel2;

    RichTextView Text1;
    FindBarState findBar;

    bool timerRunning = true;
    bool busy = false; // the hourglass pointer for the whole program
    bool closeRequested = false;
};

} // namespace velunor
