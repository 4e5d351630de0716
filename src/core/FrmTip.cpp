#include "core/FrmTip.h"

#include "core/DateText.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "paths/PathText.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <utility>

namespace velunor {

FrmTip::FrmTip(Services services, WindowHooks& hooks) : services_(std::move(services)), hooks_(hooks) {}

std::string FrmTip::programPath(std::string_view name) const
{
    return joinPath(services_.programFolder, name);
}

std::string FrmTip::shippedPath(std::string_view name) const
{
    const std::string& folder = services_.shippedFolder;
    return joinPath(folder.empty() ? services_.programFolder : folder, name);
}

std::string FrmTip::scratchPath(std::string_view name) const
{
    return services_.folders.cache.empty() ? std::string() : joinPath(services_.folders.cache, name);
}

std::string FrmTip::timeStamp() const
{
    return minuteSecondStamp(services_.clock.now());
}

void FrmTip::Form_Load(TwipsSize screen)
{
    const SettingsStore& store = services_.settings;
    const double left = option::kFensterPosLinks.read(store).value_or(0);
    const double top = option::kFensterPosOben.read(store).value_or(0);
    // "0" in all four keys is what switching the option off writes. A left
    // edge of 0 alone is a real place: tiled and maximised windows have it,
    // and so does every window where the window system hides positions.
    const bool saved = left != 0 || top != 0 || option::kFensterPosWeite.read(store).value_or(0) != 0 ||
        option::kFensterPosHoehe.read(store).value_or(0) != 0;
    if (saved) {
        TwipsRect geometry = model_.geometry;
        geometry.left = left;
        geometry.top = top;
        // A window of no size could not be seen, let alone moved: such a size keeps the built-in one.
        auto restoreSize = [&](const StrictNumberOption& size, double& field) {
            if (auto value = size.read(store); value && *value > 0)
                field = *value;
        };
        restoreSize(option::kFensterPosWeite, geometry.width);
        restoreSize(option::kFensterPosHoehe, geometry.height);
        // Fit into the screen; a negative position stays as stored.
        if (geometry.width > screen.width)
            geometry.width = screen.width;
        if (geometry.height > screen.height)
            geometry.height = screen.height;
        if (geometry.left + geometry.width > screen.width)
            geometry.left = screen.width - geometry.width;
        if (geometry.top + geometry.height > screen.height)
            geometry.top = screen.height - geometry.height;
        model_.geometry = geometry;
        ++model_.geometryRevision;
        model_.menu(MenuId::mnuFensterposition).checked = true;
    } else {
        model_.menu(MenuId::mnuFensterposition).checked = false;
    }

    model_.caption += "         Heute ist " + dateText(services_.clock.now(), services_.locale) + " n.Chr.";
    state_.StartTipp = LoadMode::QuickStart;
    state_.Start = StartPhase::Shown;
}

void FrmTip::Timer1_Timer()
{
    const std::string stamp = timeStamp();
    if (stamp != state_.Zeit && state_.Start != StartPhase::Idle) {
        state_.Zeit = stamp;
        state_.Start = StartPhase::Due;
    }
    if (state_.Start == StartPhase::Due) {
        Starten();
        return;
    }
    countSecond();
}

void FrmTip::Starten()
{
    // Cleared first: a tick during a yield of the load below must not start again.
    state_.Start = StartPhase::Idle;
    std::string file;
    if (option::kStartdateiEinAus.read(services_.settings) != 0) {
        model_.menu(MenuId::mnuStartdateiEinAus).checked = true;
        file = option::kStartdatei.read(services_.settings);
        model_.menu(MenuId::mnuStartdateiwaehlen).caption =
            "Startdatei... " + elidedText(file, kMaximumCaptionCharacters);
        model_.menu(MenuId::mnuStartdateiwaehlen).toolTip = elidedText(file, kMaximumTipCharacters);
        model_.menu(MenuId::mnuStartdateiwaehlen).literalCaption = true;
    } else {
        model_.menu(MenuId::mnuStartdateiEinAus).checked = false;
        file = option::kLetzteDatei.read(services_.settings);
    }
    if (startFile_.empty())
        openFile(std::move(file));
    else
        openStartFile();
    hooks_.followOptions();
    hooks_.followShortcuts();
    hooks_.followRecentFiles();
}

void FrmTip::openStartFile()
{
    std::string path = std::exchange(startFile_, {});
    const int problem = openError(path);
    if (problem == 0 || holdsTipFiles(services_.files, path)) {
        hooks_.openNamedFile(path);
        return;
    }
    // The user asked for this very file: say what is wrong with it rather
    // than show the default file in its place.
    state_.Buch = {std::move(path), TipKind::None, !namesNothing(problem)};
    if (state_.Buch.unreadable)
        showUnreadable(problem);
    else
        showGuidance();
}

void FrmTip::cmdOK_Click()
{
    model_.closeRequested = true;
}

void FrmTip::Form_Unload()
{
    // A load that is yielding must not go on once the window is gone.
    state_.SearchFlag = false;
    if (!state_.Buch.unreadable)
        (void)option::kLetzteDatei.save(services_.settings, state_.Buch.path);
}

void FrmTip::showStatus(std::string text)
{
    model_.panel1.text = std::move(text);
}

void FrmTip::showLastingStatus(std::string text)
{
    model_.panel1.text = text;
    model_.panel1.toolTip = std::move(text);
}

void FrmTip::showOptionsInStatus(double seconds, bool startFileOn)
{
    model_.panel1.text = status::optionsLine(model_.panel1.toolTip, seconds, startFileOn);
    model_.panel2.toolTip = seconds > 0 ? status::kCountsSeconds : status::kCountsEntries;
}

void FrmTip::showPosition()
{
    if (const EntrySource* list = activeEntries())
        model_.panel2.text = status::position(state_.Tippindex, list->size());
}

// --- Navigation and the per-second counter ---------------------------------

void FrmTip::cmdNextTip_Click()
{
    if (state_.StartTipp == LoadMode::WholeFile)
        ZufallsTipp();
    else
        einlesen();
}

void FrmTip::CommandVor_Click()
{
    if (state_.StartTipp == LoadMode::QuickStart) {
        state_.StartTipp = LoadMode::WholeFile;
        hooks_.followOptions();
        einlesen();
        return;
    }
    step(+1);
}

void FrmTip::CommandZurueck_Click()
{
    step(-1);
}

void FrmTip::step(int direction)
{
    if (const EntrySource* list = activeEntries()) {
        if (passing_) {
            if (passing_->empty()) {
                showNothingPasses();
                return;
            }
            state_.Tippindex = stepPassing(direction);
            showPosition();
            DisplayCurrentTip();
            return;
        }
        const auto count = static_cast<std::int64_t>(list->size());
        state_.Tippindex += direction;
        if (state_.Tippindex > count)
            state_.Tippindex = std::min<std::int64_t>(1, count); // an empty list stays at 0
        if (state_.Tippindex <= 0)
            state_.Tippindex = count;
        showPosition();
    }
    DisplayCurrentTip();
}

void FrmTip::stopLoadAndAdvance()
{
    state_.SearchFlag = false;
    model_.timerRunning = false;
}

void FrmTip::countSecond()
{
    // A tick can come while a load lets the window answer; the next tip waits
    // for the load, or it would start a second one inside the first.
    if (model_.busy)
        return;
    const std::string stamp = timeStamp();
    if (stamp == state_.Uhr)
        return;
    state_.Uhr = stamp;
    ++state_.Sekunden;
    state_.SekundenSoll = wholeNumber(option::kSekunden.read(services_.settings));
    if (state_.Sekunden <= state_.SekundenSoll)
        return;
    if (state_.StartTipp == LoadMode::WholeFile)
        cmdNextTip_Click();
    else
        einlesen();
    state_.Sekunden = 0;
    model_.panel2.text = status::secondsCount(state_.Sekunden, state_.SekundenSoll);
}

} // namespace velunor
