// Drawing an entry and showing it with its summary in the status bar.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "core/StatusTexts.h"
#include "encoding/TextEncoding.h"
#include "paths/PathText.h"
#include "sayings/SayingEntries.h"
#include "sayings/SayingLayout.h"
#include "services/SettingsStore.h"

namespace velunor {
namespace {

// A saying may be of megabytes: only what the view shows of it is decoded,
// cut and marked as the view would cut it, then laid out for the view.
SayingLayout shownSaying(std::string_view entry)
{
    const SayingBeginning shown =
        decodeSayingBeginning(entry, kMaximumShownCharacters, kMaximumShownParagraphs);
    SayingLayout layout = laySaying(shown.text);
    if (shown.cut == SayingBeginning::Cut::AfterLine)
        layout.text += '\n';
    if (shown.cut != SayingBeginning::Cut::None)
        layout.text += kCutMark;
    return layout;
}

} // namespace

const EntrySource* FrmTip::activeEntries() const
{
    switch (state_.Fensterumstellung) {
    case ActiveList::Zeilenliste:
        return &lines();
    case ActiveList::Absatzliste:
        return &state_.Absatzliste;
    case ActiveList::None:
        break;
    }
    return nullptr;
}

void FrmTip::ZufallsTipp()
{
    if (const EntrySource* list = activeEntries()) {
        // An empty list has no entry 1 to draw.
        state_.Tippindex = list->empty() ? 0 : drawEntry(list->size());
        showPosition();
    }
    DisplayCurrentTip();
}

void FrmTip::DisplayCurrentTip()
{
    const SettingsStore& store = services_.settings;
    const TipKind kind = state_.Buch.kind;
    int zoom = wholeNumber(model_.Text1.fontSize());
    std::string mode;

    if (model_.checkBoxValue == CheckState::Unchecked && showsAsPlainText(kind)) {
        state_.Fensterumstellung = ActiveList::Zeilenliste;
        const bool sayings = kind == TipKind::Sayings;
        mode = sayings ? "Sprüche" : "Nur-Text";
        if (lines().contains(state_.Tippindex)) {
            std::string entry;
            switch (lines().read(state_.Tippindex, entry)) {
            case EntryRead::Done:
                break;
            case EntryRead::FileChanged:
                rereadChangedFile();
                return;
            case EntryRead::Failed:
                showEntryReadFailure();
                return;
            }
            if (sayings) {
                SayingLayout shown = shownSaying(entry);
                model_.Text1.setText(std::move(shown.text));
                model_.Text1.setFixedWidth(shown.fixedWidth);
                model_.Text1.setDrawnParagraphs(std::move(shown.drawnParagraphs));
                model_.Text1.setAttributionParagraphs(std::move(shown.attributionParagraphs));
            } else {
                model_.Text1.setText(decodeLine(entry));
            }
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

    const double seconds = option::kSekunden.read(store);
    const bool startFileOn = option::kStartdateiEinAus.read(store) > 0;
    showStatus(rereading_
                   ? std::string(status::kFileChangedReread)
                   : status::entrySummary(fileName(state_.Buch.path), mode, zoom, seconds, startFileOn));
    model_.panel1.toolTip = state_.Buch.path;
    if (state_.StartTipp == LoadMode::QuickStart)
        model_.panel2.text = status::kQuickTip;
}

void FrmTip::rereadChangedFile()
{
    if (rereading_) {
        showLastingStatus(std::string(status::kFileChanging));
        model_.Text1.setText(std::string(status::kFileChanging));
        return;
    }
    rereading_ = true;
    einlesen();
    rereading_ = false;
}

void FrmTip::showEntryReadFailure()
{
    services_.log.failure("Reading an entry of " + state_.Buch.path + " failed");
    showLastingStatus(status::readFailed(state_.Buch.path));
    model_.Text1.setText(status::readFailed(state_.Buch.path));
}

} // namespace velunor
