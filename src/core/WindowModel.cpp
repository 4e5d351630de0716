#include "core/WindowModel.h"

namespace velunor {

WindowModel::WindowModel()
{
    for (const MenuEntry& entry : menuTable())
        menu(entry.id).caption = std::string(entry.caption);
    for (int number = 1; number <= 9; ++number)
        menu(recentMenu(number)).visible = false;
    menu(MenuId::mnuHTMLText).enabled = false;
    menu(MenuId::mnuZurueck).enabled = false; // like the back controls, until the whole file is read

    using enum ControlId;
    control(Picture1) = {"", "", true, Rgb{255, 255, 255}, {45, 0, 6345, 4200}};
    control(Label1) = {"Wußten Sie schon..", "", true, Rgb{255, 255, 255}, {540, 180, 2655, 360}};
    control(Text1) = {"", "", true, Rgb{255, 255, 255}, {540, 720, 5730, 3435}};
    control(cmdOK) = {"Be&enden", "Esc", true, SystemColour::ButtonFace, {4815, 4290, 1530, 465}};
    control(cmdNextTip) = {"&Tipp", "Zufall / Los", true, SystemColour::ButtonFace, {3135, 4290, 1575, 465}};
    control(CommandVor) = {">", "", true, SystemColour::ButtonFace, {2595, 4290, 540, 465}};
    control(CommandZurueck) = {"<", "", true, SystemColour::ButtonFace, {2055, 4290, 540, 465}};
    control(LabelBeenden) = {"Be&enden", "", false, SystemColour::WindowDefault, {4815, 4290, 1530, 372}};
    control(LabelVers) = {"&Tipp", "", false, SystemColour::WindowDefault, {3135, 4290, 1575, 372}};
    control(Labelvor) = {">", "", false, SystemColour::WindowDefault, {2595, 4290, 540, 372}};
    control(Labelzurueck) = {"<", "", false, SystemColour::WindowDefault, {2055, 4290, 540, 372}};
    control(chkLoadTipsAtStartup) = {"RTF-Fenster",
                                     "RTF-Fenster für Dateien im Format *.rtf",
                                     true,
                                     SystemColour::WindowDefault,
                                     {100, 4290, 1470, 315}};
}

} // namespace velunor
