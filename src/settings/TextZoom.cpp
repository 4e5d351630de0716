#include "settings/TextZoom.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "platform/FileSystem.h"
#include "services/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velunor {
namespace {

std::string kindOf(const FrmTip& form)
{
    return toLower(extensionName(form.state().Buch));
}

// One step from the stored size; the store given is the one of a locked change.
void stepStoredSize(SettingsStore& store, RichTextView& view, const std::string& kind, int step)
{
    if (kind == "txt") {
        if (auto stored = strictNumber(readOption(store, key::kNurTextSchriftgroesse, "10")))
            view.setFontSize(*stored);
        // A size the view refuses leaves it as it is, and the store follows the view.
        view.setFontSize(std::nearbyint(view.fontSize() + step));
        saveOption(store, key::kNurTextSchriftgroesse, numberText(std::nearbyint(view.fontSize())));
    }
    if (kind == "rtf") {
        const double stored = strictNumber(readOption(store, key::kRtfTextSchriftgroessePlus, "0")).value_or(0);
        const bool fits = stored >= std::numeric_limits<std::int16_t>::min() &&
                          stored <= std::numeric_limits<std::int16_t>::max();
        const int offset = fits ? wholeNumber(stored) : 0;
        const int next = offset + step;
        if (next >= std::numeric_limits<std::int16_t>::min() && next <= std::numeric_limits<std::int16_t>::max())
            saveOption(store, key::kRtfTextSchriftgroessePlus, std::to_string(next));
    }
}

void zoom(FrmTip& form, int step)
{
    RichTextView& view = form.model().Text1;
    const std::string kind = kindOf(form);
    const double shownSize = view.fontSize();
    // Read, stepped and written in one locked step: steps taken in another
    // running copy meanwhile count as well.
    const bool kept = form.services().settings.update(
        [&](SettingsStore& store) { stepStoredSize(store, view, kind, step); });
    // The view shows what is stored, not a step that could not be kept.
    if (!kept)
        view.setFontSize(shownSize);
    form.DisplayCurrentTip();
}

} // namespace

void mnuTextgroesser_Click(FrmTip& form)
{
    zoom(form, +1);
}

void mnuTextkleiner_Click(FrmTip& form)
{
    zoom(form, -1);
}

void mnuTextStandard_Click(FrmTip& form)
{
    const std::string kind = kindOf(form);
    if (kind == "txt") {
        saveOption(form.services().settings, key::kNurTextSchriftgroesse, "10");
        form.model().Text1.setFontSize(10);
    }
    if (kind == "rtf") {
        saveOption(form.services().settings, key::kRtfTextSchriftgroessePlus, "0");
        form.DisplayCurrentTip();
    }
}

} // namespace velunor
