// Resolving and reading the current tip file.

#include "core/FrmTip.h"

#include <cerrno>
#include <utility>

#include "core/EntryLength.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "plaintext/LineIndexing.h"
#include "plaintext/TipFileReader.h"
#include "services/SettingsStore.h"

namespace velunor {

void FrmTip::openFile(std::string path)
{
    // Its kind is settled once the read has found the file it reads.
    state_.Buch = {std::move(path), TipKind::None};
    const bool outerGreeting = std::exchange(draw_.greeting, true);
    einlesen();
    endGreeting(outerGreeting);
}

void FrmTip::einlesen()
{
    state_.Buch.folder = holdsTipFiles(services_.files, state_.Buch.path);
    if (state_.Buch.folder) {
        readFolder();
        return;
    }
    // The filter must see every entry to draw among those that pass.
    if (lengthFilterOn(services_.settings) && state_.StartTipp != LoadMode::WholeFile) {
        state_.StartTipp = LoadMode::WholeFile;
        hooks_.followOptions();
    }
    // Taken before the box reacts: the fallback below is for the kind of the
    // file this read was asked for, whatever the reaction read meanwhile.
    const bool rtfKind = namesRtf(state_.Buch.path);
    if (showKindInCheckBox())
        chkLoadTipsAtStartup_Click();
    int problem = openError(state_.Buch.path);
    if (namesNothing(problem)) {
        state_.Buch.path = programPath(rtfKind ? kDefaultRtfFile : kDefaultTextFile);
        problem = openError(state_.Buch.path);
    }
    state_.Buch.kind = kindOf(services_.files, state_.Buch.path);
    state_.Buch.unreadable = problem != 0 && !namesNothing(problem);

    showStatus(state_.Buch.path);
    model_.menu(MenuId::mnuDatei1).caption = elidedText(state_.Buch.path, kMaximumCaptionCharacters);
    model_.menu(MenuId::mnuDatei1).toolTip = elidedText(state_.Buch.path, kMaximumTipCharacters);
    model_.menu(MenuId::mnuDatei1).literalCaption = true;
    services_.random.reseed(drawSeed());

    if (problem == 0)
        LoadTips();
    else if (namesNothing(problem))
        showGuidance();
    else
        showUnreadable(problem);
}

int FrmTip::openError(const std::string& path)
{
    return services_.files.open(path).error;
}

bool FrmTip::namesNothing(int openError)
{
    return openError == ENOENT || openError == ENOTDIR;
}

void FrmTip::showUnreadable(int openError)
{
    services_.log.failure("Cannot read " + state_.Buch.path + ": " + errnoText(openError));
    const std::string problem = status::unreadableFile(state_.Buch.path, openError);
    showLastingStatus(problem);
    model_.panel2.text = status::kNoPosition;
    model_.Text1.setFontSize(10);
    model_.Text1.setText(problem + "\r\n\r\nIm Menü [Datei] eine andere Datei öffnen.");
}

bool FrmTip::showKindInCheckBox()
{
    const CheckState shown = namesRtf(state_.Buch.path) ? CheckState::Greyed : CheckState::Unchecked;
    if (model_.checkBoxValue == shown)
        return false;
    model_.checkBoxValue = shown;
    return true;
}

void FrmTip::setCheckBox(CheckState value)
{
    if (model_.checkBoxValue == value)
        return;
    model_.checkBoxValue = value;
    chkLoadTipsAtStartup_Click();
}

// Only a file of the box's kind is opened, so the read that follows leaves the
// box as it is or turns a tick grey; the reaction to that opens the same file
// and leaves the box alone. The chain thus ends after one repetition, even
// when a stored key names a file of the other kind.
void FrmTip::chkLoadTipsAtStartup_Click()
{
    const bool rtfBox = model_.checkBoxValue != CheckState::Unchecked;
    std::string path = (rtfBox ? option::kDatei2 : option::kDatei1).read(services_.settings);
    if (!services_.files.isFile(path) || namesRtf(path) != rtfBox)
        path = programPath(rtfBox ? kDefaultRtfFile : kDefaultTextFile);
    openFile(std::move(path));
}

void FrmTip::showGuidance()
{
    showLastingStatus(status::fileNotFound(state_.Buch.path));
    model_.panel2.text = status::kNoPosition;
    model_.Text1.setFontSize(10);
    const std::string lines[] = {
        "Nicht gefunden:",
        state_.Buch.path,
        "",
        "Umbenannt, verschoben, gelöscht?",
        "Im Menü [Datei] eine andere Datei öffnen.",
        "",
        "Beispieldatei unter [Datei] & [Öffnen Standard].",
        "Oder unter [Bearbeiten] mit Taste-F3 eine neue Textdatei mit einem beliebigen Namen erstellen.",
        "Ein Vers je Zeile. ",
        "Die neu erstellte Textdatei im selben Verzeichnis (Ordner), in dem \"" + std::string(kProductName) +
            "\" seine Tippdateien hat, ",
        joinPath(services_.programFolder, ""),
        "ablegen und im Menü [Datei] öffnen.",
        "Evtl. Beilage im selben Ordner neu entpacken oder von Internetseite runterladen (update).",
    };
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty() || &line != &lines[0])
            text += "\r\n";
        text += line;
    }
    model_.Text1.setText(text);
}

void FrmTip::LoadTips()
{
    model_.busy = true;
    showStatus(std::string(status::kReading));
    model_.panel2.text = status::kReadingProgress;
    state_.Zeilenliste.clear();
    state_.Zeilenindex.reset();
    state_.Absatzliste.clear();
    state_.Quelldateien.clear();
    state_.Quellen.reset();
    passing_.reset();
    shareParts_.clear();

    // A folder's kind is none: the switch below leaves it to its own loader.
    bool cancelled = state_.Buch.folder && !loadFolder();
    switch (state_.Buch.kind) {
    case TipKind::PlainText:
        cancelled = !loadPlainText();
        break;
    case TipKind::Rtf:
        cancelled = !loadRtf();
        break;
    case TipKind::Sayings:
        cancelled = !loadSayings();
        break;
    case TipKind::None:
        break;
    }
    if (cancelled || !filterEntries())
        return;
    ++completedLoads_;
    draw_.wholeList = state_.StartTipp == LoadMode::WholeFile;
    if (const EntrySource* entries = activeEntries();
        entries && entries->empty() && (state_.Buch.kind != TipKind::None || state_.Buch.folder))
        showNoEntries();
    else if (state_.Buch.kind == TipKind::Rtf && state_.StartTipp == LoadMode::QuickStart)
        showDrawnParagraph();
    else
        ZufallsTipp();
    model_.busy = false;
}

void FrmTip::showDrawnParagraph()
{
    // The quick start's list ends with the paragraph it drew at a random
    // byte; the file's first paragraph before it gets no draw of its own.
    state_.Tippindex = static_cast<std::int64_t>(state_.Absatzliste.size());
    showPosition();
    DisplayCurrentTip();
}

void FrmTip::showNoEntries()
{
    state_.Tippindex = 0;
    showPosition();
    model_.Text1.setText(std::string(state_.Buch.folder ? status::kNoFolderEntries : status::kNoEntries));
    model_.Text1.setVisible(true);
    DisplayCurrentTip();
}

void FrmTip::usePlainTextView()
{
    state_.Fensterumstellung = ActiveList::Zeilenliste;
    model_.Text1.setFontName("Arial");
    // The size is handed over as the text it is stored as: only a number as a whole counts.
    if (auto size = option::kNurTextSchriftgroesse.readApplied(services_.settings))
        model_.Text1.setFontSize(*size);
}

bool FrmTip::loadPlainText()
{
    usePlainTextView();
    if (state_.StartTipp == LoadMode::WholeFile)
        return takeIndexedFile(
            indexLines(services_.files, state_.Buch.path,
                       [this](std::size_t entriesSoFar) { return keepIndexing(entriesSoFar); }));

    TipFileReader reader(services_.files);
    reader.whileReadingLongLines([this] { return keepReadingLongLine(); });
    reader.open(state_.Buch.path);
    if (!reader.atEnd()) {
        readQuickStartLine(reader);
        if (yieldAndCheckCancel(state_.Zeilenliste.size())) {
            reader.close();
            return false;
        }
    }
    if (reader.stopped()) {
        showCancelled(state_.Zeilenliste.size());
        return false;
    }
    if (reader.error() != 0) {
        showReadFailure(reader.error(), state_.Zeilenliste.size());
        return false;
    }
    model_.panel2.text = status::entryCount(state_.Zeilenliste.size());
    return true;
}

// One random line: seek to a random byte, drop the rest of its line and take
// the next one. The first line is thus never drawn, and a line is the likelier
// the longer the line before it. A draw that lands in the last line draws
// again; when every draw does, the last line is taken whole.
void FrmTip::readQuickStartLine(TipFileReader& reader)
{
    // A draw into the last line fails; knowing where it begins spares reading
    // up to the file's end to learn that, which for a file of one huge line
    // would mean reading all of it at every draw.
    const std::uint64_t lastLine = reader.lastLineStart().value_or(reader.length());
    std::string_view line;
    for (int draw = 0; draw < kQuickStartDraws; ++draw) {
        if (readLineAfterRandomByte(reader, lastLine, line)) {
            appendLine(reader, line);
            return;
        }
    }
    reader.seek(lastLine);
    if (reader.nextLine(line))
        appendLine(reader, line);
}

void FrmTip::appendLine(TipFileReader& reader, std::string_view line)
{
    if (std::string whole = reader.takeLongLine(); !whole.empty())
        state_.Zeilenliste.appendMoved(std::move(whole));
    else
        state_.Zeilenliste.append(line);
}

bool FrmTip::readLineAfterRandomByte(TipFileReader& reader, std::uint64_t lastLine, std::string_view& line)
{
    // The byte Int(L × r + 1), counted from 1.
    const std::uint64_t length = reader.length();
    const auto p = static_cast<std::uint64_t>(static_cast<double>(length) * services_.random.next() + 1);
    const std::uint64_t offset = std::min(p, length) - 1;
    if (offset >= lastLine)
        return false;
    reader.seek(offset);
    reader.skipLine();
    return reader.nextLine(line);
}

bool FrmTip::yieldAndCheckCancel(std::size_t entriesSoFar)
{
    ++state_.Zaehler;
    state_.SearchFlag = true;
    if (state_.Zaehler > 50) {
        state_.Zaehler = 0;
        model_.panel2.text = status::entryCount(entriesSoFar);
        services_.events.yield();
    }
    if (state_.SearchFlag)
        return false;
    showCancelled(entriesSoFar);
    return true;
}

bool FrmTip::keepReadingLongLine()
{
    state_.SearchFlag = true;
    services_.events.yield();
    return state_.SearchFlag;
}

bool FrmTip::keepIndexing(std::size_t entriesSoFar)
{
    model_.panel2.text = status::entryCount(entriesSoFar);
    return keepReadingLongLine();
}

bool FrmTip::takeIndexedFile(IndexedFile read)
{
    state_.Zeilenindex = std::move(read.entries);
    const std::size_t count = lines().size();
    if (read.stopped) {
        showCancelled(count);
        return false;
    }
    if (read.error != 0) {
        showReadFailure(read.error, count);
        return false;
    }
    model_.panel2.text = status::entryCount(count);
    return true;
}

void FrmTip::showCancelled(std::size_t entriesSoFar)
{
    showStatus(std::string(status::kCancelled));
    model_.panel2.text = status::entryCount(entriesSoFar);
    model_.busy = false;
}

void FrmTip::showReadFailure(int error, std::size_t entriesSoFar)
{
    services_.log.failure("Reading " + state_.Buch.path + " failed: " + errnoText(error));
    showLastingStatus(status::readFailed(state_.Buch.path));
    model_.panel2.text = status::entryCount(entriesSoFar);
    model_.busy = false;
    model_.Text1.setVisible(true);
}

} // namespace velunor
