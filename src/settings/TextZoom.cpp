#include "settings/TextZoom.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "services/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velunor {
namespace {

// One step from the stored size; the store given is the one of a locked change.
void stepStoredSize(SettingsStore& store, RichTextView& view, TipKind kind, int step)
{
    if (showsAsPlainText(kind)) {
        if (auto stored = option::kNurTextSchriftgroesse.readApplied(store))
            view.setFontSize(*stored);
        // A size the view refuses leaves it as it is, and the store follows the view.
        view.setFontSize(std::nearbyint(view.fontSize() + step));
        (void)option::kNurTextSchriftgroesse.save(store, numberText(std::nearbyint(view.fontSize())));
    }
    if (kind == TipKind::Rtf) {
        const double stored = option::kRtfTextSchriftgroessePlus.readApplied(store).value_or(0);
        const bool fits = stored >= std::numeric_limits<std::int16_t>::min() &&
            stored <= std::numeric_limits<std::int16_t>::max();
        const int offset = fits ? wholeNumber(stored) : 0;
        const int next = offset + step;
        if (next >= std::numeric_limits<std::int16_t>::min() &&
            next <= std::numeric_limits<std::int16_t>::max())
            (void)option::kRtfTextSchriftgroessePlus.save(store, std::to_string(next));
    }
}

void zoom(FrmTip& form, int step)
{
    RichTextView& view = form.model().Text1;
    const TipKind kind = kindOf(form.services().files, form.state().Buch);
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
    const TipKind kind = kindOf(form.services().files, form.state().Buch);
    if (showsAsPlainText(kind)) {
        (void)option::kNurTextSchriftgroesse.save(form.services().settings, "10");
        form.model().Text1.setFontSize(10);
    }
    if (kind == TipKind::Rtf) {
        (void)option::kRtfTextSchriftgroessePlus.save(form.services().settings, "0");
        form.DisplayCurrentTip();
    }
}

} // namespace velunor
