#include "settings/MenuSynchronisation.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "paths/PathText.h"
#include "settings/ColourSchemes.h"

namespace velunor {
namespace {

void showButtonDesign(FrmTip& form, bool flat)
{
    WindowModel& model = form.model();
    using enum ControlId;
    const bool backVisible = form.loadMode() == LoadMode::WholeFile;
    model.menu(MenuId::mnuDesign1).checked = !flat;
    model.menu(MenuId::mnuDesign2).checked = flat;
    model.control(CommandZurueck).visible = !flat && backVisible;
    model.menu(MenuId::mnuZurueck).enabled = backVisible;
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
    const FileSystem& files = form.services().files;

    const std::string package = files.firstMatchingFile(folder, "*entpacken*.exe");
    model.menu(MenuId::mnuEntpacken).enabled = !package.empty() && files.isFile(joinPath(folder, package));

    showButtonDesign(form, option::kSchalterDesign.read(store) == 2);

    if (const double scheme = option::kFensterDesign.read(store); scheme > 0)
        if (auto colour = schemeColour(wholeNumber(scheme)); colour && scheme == wholeNumber(scheme))
            model.backColour = *colour;
    model.control(ControlId::chkLoadTipsAtStartup).backColour = model.backColour;

    const bool startFile = option::kStartdateiEinAus.read(store) > 0;
    model.menu(MenuId::mnuStartdateiEinAus).checked = startFile;

    model.menu(MenuId::mnuEinWortProTag).checked = option::kEinWortProTag.read(store) != 0;
    model.menu(MenuId::mnuOhneWiederholung).checked = option::kOhneWiederholung.read(store) != 0;
    model.menu(MenuId::mnuNurKurzeEintraege).checked = option::kNurKurzeEintraege.read(store) != 0;
    model.menu(MenuId::mnuNurLangeEintraege).checked = option::kNurLangeEintraege.read(store) != 0;

    const double seconds = option::kSekunden.read(store);
    for (const SecondsItem& item : kSecondsItems)
        model.menu(item.id).checked = seconds > 0 && item.seconds == seconds;
    model.timerRunning = seconds > 0;
    form.showOptionsInStatus(seconds, startFile);
}

} // namespace velunor
