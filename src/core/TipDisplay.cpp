// Drawing an entry and showing it with its summary in the status bar.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "platform/FileSystem.h"
#include "services/SettingsStore.h"
#include "platform/TextEncoding.h"

namespace velunor {

const EntryList* FrmTip::activeList() const
{
    switch (state_.Fensterumstellung) {
    case 1: return &state_.Zeilenliste;
    case 2: return &state_.Absatzliste;
    default: return nullptr;
    }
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
    const std::string extension = toLower(extensionName(state_.Buch));
    int zoom = wholeNumber(model_.Text1.fontSize());
    std::string mode;

    if (model_.checkBoxValue == Unchecked && extension == "txt") {
        state_.Fensterumstellung = 1;
        mode = "Nur-Text";
        if (state_.Zeilenliste.contains(state_.Tippindex))
            model_.Text1.setText(decodeLine(state_.Zeilenliste.at(state_.Tippindex)));
        if (model_.Text1.isEmpty())
            model_.Text1.setText("Leere Zeile");
        zoom = wholeNumber(readNumberOption(store, key::kNurTextSchriftgroesse, 10));
    }
    if (model_.checkBoxValue != Unchecked && extension == "rtf") {
        state_.Fensterumstellung = 2;
        mode = "Text";
        zoom = showRtfEntry();
    }

    std::string interval;
    if (const double seconds = readNumberOption(store, key::kSekunden, 0); seconds > 0)
        interval = " Sek.:" + std::to_string(wholeNumber(seconds));
    if (readNumberOption(store, key::kStartdateiEinAus, 0) > 0)
        interval += ", SD";

    model_.panel1.text = fileName(state_.Buch) + "    " + mode + "  Zoom:" + std::to_string(zoom) + interval;
    model_.panel1.toolTip = state_.Buch;
    if (state_.StartTipp == 0)
        model_.panel2.text = "QuickTipp";
}

} // namespace velunor
