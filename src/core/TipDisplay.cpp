// Drawing an entry and showing it with its summary in the status bar.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "encoding/TextEncoding.h"
#include "platform/FileSystem.h"
#include "sayings/SayingEntries.h"
#include "services/SettingsStore.h"

namespace velunor {

const EntryList* FrmTip::activeList() const
{
    switch (state_.Fensterumstellung) {
    case ActiveList::Zeilenliste:
        return &state_.Zeilenliste;
    case ActiveList::Absatzliste:
        return &state_.Absatzliste;
    case ActiveList::None:
        break;
    }
    return nullptr;
}

void FrmTip::ZufallsTipp()
{
    if (const EntryList* list = activeList()) {
        const auto count = static_cast<std::int64_t>(list->size());
        const double r = services_.random.next();
        state_.Tippindex = static_cast<std::int64_t>(static_cast<double>(count) * r + 1);
        model_.panel2.text = std::to_string(state_.Tippindex) + "/" + std::to_string(count);
    }
    DisplayCurrentTip();
}

void FrmTip::DisplayCurrentTip()
{
    const SettingsStore& store = services_.settings;
    const TipKind kind = kindOf(services_.files, state_.Buch);
    int zoom = wholeNumber(model_.Text1.fontSize());
    std::string mode;

    if (model_.checkBoxValue == CheckState::Unchecked && showsAsPlainText(kind)) {
        state_.Fensterumstellung = ActiveList::Zeilenliste;
        const bool sayings = kind == TipKind::Sayings;
        mode = sayings ? "Sprüche" : "Nur-Text";
        if (state_.Zeilenliste.contains(state_.Tippindex)) {
            const std::string_view entry = state_.Zeilenliste.at(state_.Tippindex);
            model_.Text1.setText(sayings ? decodeSaying(entry) : decodeLine(entry));
        }
        if (model_.Text1.isEmpty())
            model_.Text1.setText("Leere Zeile");
        zoom = wholeNumber(option::kNurTextSchriftgroesse.readShown(store));
    }
    if (model_.checkBoxValue != CheckState::Unchecked && kind == TipKind::Rtf) {
        state_.Fensterumstellung = ActiveList::Absatzliste;
        mode = "Text";
        zoom = showRtfEntry();
    }

    std::string interval;
    if (const double seconds = option::kSekunden.read(store); seconds > 0)
        interval = " Sek.:" + std::to_string(wholeNumber(seconds));
    if (option::kStartdateiEinAus.read(store) > 0)
        interval += ", SD";

    model_.panel1.text = fileName(state_.Buch) + "    " + mode + "  Zoom:" + std::to_string(zoom) + interval;
    model_.panel1.toolTip = state_.Buch;
    if (state_.StartTipp == LoadMode::QuickStart)
        model_.panel2.text = "QuickTipp";
}

} // namespace velunor
