#include "settings/HoverFeedback.h"

#include "core/FrmTip.h"

namespace velunor {
namespace {

constexpr Rgb kHoverColour{255, 255, 255};

void lightUp(FrmTip& form, ControlId label)
{
    StandardNull(form);
    form.model().control(label).backColour = kHoverColour;
}

// In quick start the forward command first reads the whole file; the tip says so.
void setForwardToolTip(FrmTip& form, ControlId control)
{
    form.model().control(control).toolTip =
        form.loadMode() == LoadMode::WholeFile ? "" : "Ganze Datei einlesen...?";
}

} // namespace

void StandardNull(FrmTip& form)
{
    WindowModel& model = form.model();
    using enum ControlId;
    model.control(Labelzurueck).backColour = model.control(chkLoadTipsAtStartup).backColour;
    for (ControlId label : {Labelvor, LabelVers, LabelBeenden})
        model.control(label).backColour = model.control(Labelzurueck).backColour;
}

void Form_MouseMove(FrmTip& form)
{
    StandardNull(form);
}

void Labelzurueck_MouseMove(FrmTip& form)
{
    lightUp(form, ControlId::Labelzurueck);
}

void Labelvor_MouseMove(FrmTip& form)
{
    lightUp(form, ControlId::Labelvor);
    setForwardToolTip(form, ControlId::Labelvor);
}

void LabelVers_MouseMove(FrmTip& form)
{
    lightUp(form, ControlId::LabelVers);
}

void LabelBeenden_MouseMove(FrmTip& form)
{
    lightUp(form, ControlId::LabelBeenden);
}

void CommandVor_MouseMove(FrmTip& form)
{
    setForwardToolTip(form, ControlId::CommandVor);
}

} // namespace velunor
