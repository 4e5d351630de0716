// Drawing an entry and showing it with its summary in the status bar.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "core/StatusTexts.h"
#include "encoding/TextEncoding.h"
#include "paths/PathText.h"
#include "rtf/FontSizeShift.h"
#include "rtf/RtfReader.h"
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
    case ActiveList::Quellen:
        return state_.Quellen.get();
    case ActiveList::None:
        break;
    }
    return nullptr;
}

void FrmTip::ZufallsTipp()
{
    if (const EntrySource* list = activeEntries()) {
        if (passing_ && passing_->empty()) {
            showNothingPasses();
            return;
        }
        // An empty list has no entry 1 to draw.
        state_.Tippindex = list->empty() ? 0 : drawPassing(list->size());
        showPosition();
    }
    DisplayCurrentTip();
}

void FrmTip::DisplayCurrentTip()
{
    if (state_.Buch.folder) {
        showSourceEntry();
        return;
    }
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

void FrmTip::showSourceEntry()
{
    const SettingsStore& store = services_.settings;
    std::string mode;
    int zoom = wholeNumber(model_.Text1.fontSize());
    const std::string file = shownEntryFile();
    if (state_.Quellen && state_.Quellen->contains(state_.Tippindex)) {
        const CombinedEntries::Place place = state_.Quellen->locate(state_.Tippindex);
        const TipKind kind = state_.Quelldateien[place.part].kind;
        std::string entry;
        switch (state_.Quellen->part(place.part).read(place.index, entry)) {
        case EntryRead::Done:
            break;
        case EntryRead::FileChanged:
            rereadChangedFile();
            return;
        case EntryRead::Failed:
            showEntryReadFailure();
            return;
        }
        if (kind == TipKind::Rtf) {
            // Each entry in its own kind: the paragraph with its formatting.
            mode = "Text";
            zoom = wholeNumber(option::kRtfTextSchriftgroessePlus.readShown(store));
            if (zoom != 0)
                entry = rtf::shiftFontSizes(entry, zoom);
            model_.Text1.setDocument(rtf::read(entry), true);
        } else {
            model_.Text1.setFontName("Arial");
            if (auto size = option::kNurTextSchriftgroesse.readApplied(store))
                model_.Text1.setFontSize(*size);
            zoom = wholeNumber(option::kNurTextSchriftgroesse.readShown(store));
            if (kind == TipKind::Sayings) {
                mode = "Sprüche";
                SayingLayout shown = shownSaying(entry);
                model_.Text1.setText(std::move(shown.text));
                model_.Text1.setFixedWidth(shown.fixedWidth);
                model_.Text1.setDrawnParagraphs(std::move(shown.drawnParagraphs));
                model_.Text1.setAttributionParagraphs(std::move(shown.attributionParagraphs));
            } else {
                mode = "Nur-Text";
                model_.Text1.setText(decodeLine(entry));
            }
            if (model_.Text1.isEmpty())
                model_.Text1.setText("Leere Zeile");
        }
    }
    model_.Text1.setVisible(true);
    const double seconds = option::kSekunden.read(store);
    const bool startFileOn = option::kStartdateiEinAus.read(store) > 0;
    showStatus(rereading_ ? std::string(status::kFileChangedReread)
                          : status::entrySummary(fileName(file), mode, zoom, seconds, startFileOn));
    // Panel 1 names the entry's file; its tool tip keeps the file's path.
    model_.panel1.toolTip = file;
}

std::string FrmTip::shownText(std::int64_t index)
{
    if (state_.Buch.folder && state_.Quellen && sourceTexts_.size() == state_.Quellen->size() &&
        state_.Quellen->contains(index))
        return sourceTexts_[static_cast<std::size_t>(index - 1)];
    const EntrySource* list = activeEntries();
    if (!list || !list->contains(index))
        return {};
    TipKind kind = state_.Buch.kind;
    if (state_.Buch.folder && state_.Quellen)
        kind = state_.Quelldateien[state_.Quellen->locate(index).part].kind;
    const std::string entry = list->at(index);
    switch (kind) {
    case TipKind::PlainText:
        return decodeLine(entry);
    case TipKind::Sayings:
        return shownSaying(entry).text;
    case TipKind::Rtf:
        return rtf::read(entry).plainText();
    case TipKind::None:
        break;
    }
    return {};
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
