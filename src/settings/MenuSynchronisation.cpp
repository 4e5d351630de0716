#include "settings/MenuSynchronisation.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "platform/FileSystem.h"
#include "settings/ColourSchemes.h"

namespace velunor {
namespace {

void showButtonDesign(FrmTip& form, bool flat)
{
    WindowModel& model = form.model();
    using enum ControlId;
    const bool backVisible = form.state().StartTipp == LoadMode::WholeFile;
    model.menu(MenuId::mnuDesign1).checked = !flat;
    model.menu(MenuId::mnuDesign2).checked = flat;
    model.control(CommandZurueck).visible = !flat && backVisible;
    model.control(CommandVor).visible = !flat;
    model.control(cmdNextTip).visible = !flat;
    model.control(cmdOK).visible = !flat;
    model.control(Labelzurueck).visible = flat && backVisible;
    model.control(Labelvor).visible = flat;
    model.control(LabelVers).visible = flat;
    model.control(LabelBeenden).visible = flat;
    if (flat) {
        model.control(LabelVers).toolTip = model.control(cmdNextTip).toolTip;
        model.control(LabelBeenden).toolTip = model.control(cmdOK).toolTip;
    } else {
        model.backColour = model.control(cmdOK).backColour;
    }
}

} // namespace

void Menuechecken(FrmTip& form)
{
    WindowModel& model = form.model();
    const SettingsStore& store = form.services().settings;
    const std::string& folder = form.services().programFolder;

    const std::string package = firstMatchingFile(folder, "*entpacken*.exe");
    model.menu(MenuId::mnuEntpacken).enabled = !package.empty() && fileExists(joinPath(folder, package));

    showButtonDesign(form, option::kSchalterDesign.read(store) == 2);

    if (const double scheme = option::kFensterDesign.read(store); scheme > 0)
        if (auto colour = schemeColour(wholeNumber(scheme)); colour && scheme == wholeNumber(scheme))
            model.backColour = *colour;
    model.control(ControlId::chkLoadTipsAtStartup).backColour = model.backColour;

    const bool startFile = option::kStartdateiEinAus.read(store) > 0;
    model.menu(MenuId::mnuStartdateiEinAus).checked = startFile;

    for (const SecondsItem& item : kSecondsItems)
        model.menu(item.id).checked = false;
    const double seconds = option::kSekunden.read(store);
    if (seconds > 0) {
        model.panel1.text = model.panel1.toolTip + "   Sek.:" + numberText(seconds);
        model.timerRunning = true;
        for (const SecondsItem& item : kSecondsItems)
            if (item.seconds == seconds)
                model.menu(item.id).checked = true;
        model.panel2.toolTip = "Sek. / Einstellung";
    } else {
        model.timerRunning = false;
        model.panel1.text = model.panel1.toolTip;
        model.panel2.toolTip = "Zeile / Zeilenanzahl";
    }

    if (startFile)
        model.panel1.text = model.panel1.toolTip + "   SD";
}

} // namespace velunor
