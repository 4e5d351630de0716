// Resolving and reading the current tip file.

#include "core/FrmTip.h"

#include "core/Options.h"
#include "core/ReadFailure.h"
#include "plaintext/TipFileReader.h"
#include "platform/FileSystem.h"
#include "services/SettingsStore.h"

namespace velunor {

void FrmTip::openFile(std::string path)
{
    state_.Buch = std::move(path);
    einlesen();
}

void FrmTip::einlesen()
{
    const bool rtfKind = kindOf(services_.files, state_.Buch, KindRule::RtfPrefix) == TipKind::Rtf;
    setCheckBox(rtfKind ? CheckState::Greyed : CheckState::Unchecked);
    if (!fileExists(state_.Buch))
        state_.Buch = programPath(rtfKind ? kDefaultRtfFile : kDefaultTextFile);

    model_.panel1.text = state_.Buch;
    model_.menu(MenuId::mnuDatei1).caption = state_.Buch;
    model_.menu(MenuId::mnuDatei1).literalCaption = true;
    services_.random.reseed(services_.clock.seed());

    if (fileExists(state_.Buch)) {
        LoadTips();
        return;
    }
    showGuidance();
}

void FrmTip::showGuidance()
{
    model_.panel1.text = state_.Buch + " Nicht gefunden.";
    // The status line rebuilds panel 1 from its tool tip; there the message must stay.
    model_.panel1.toolTip = model_.panel1.text;
    model_.panel2.text = "?";
    model_.Text1.setFontSize(10);
    const std::string lines[] = {
        "Nicht gefunden:",
        state_.Buch,
        "",
        "Umbenannt, verschoben, gelöscht?",
        "Im Menü [Datei] eine andere Datei öffnen.",
        "",
        "Beispieldatei unter [Datei] & [Öffnen Standard].",
        "Oder unter [Bearbeiten] mit Taste-F3 eine neue Textdatei mit einem beliebigen Namen erstellen.",
        "Ein Vers je Zeile. ",
        "Die neu erstellte Textdatei im selben Verzeichnis (Ordner), in der auch dieses Programm \"" +
            std::string(kProductName) + "\"(.exe) ist, ",
        services_.programFolder + "/",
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
    model_.panel1.text = " Einlesen...  [Esc = Abbrechen]";
    model_.panel2.text = "einlesen...";
    state_.Zeilenliste.clear();
    state_.Absatzliste.clear();

    bool cancelled = false;
    switch (kindOf(services_.files, state_.Buch)) {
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
    if (cancelled)
        return;

    ZufallsTipp();
    model_.busy = false;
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

    TipFileReader reader(services_.files);
    reader.whileReadingLongLines([this] { return keepReadingLongLine(); });
    reader.open(state_.Buch);
    while (!reader.atEnd()) {
        if (state_.StartTipp == LoadMode::QuickStart) {
            readQuickStartLine(reader);
        } else {
            std::string_view line;
            if (!reader.nextLine(line))
                break;
            appendLine(reader, line);
        }
        if (yieldAndCheckCancel(state_.Zeilenliste.size())) {
            reader.close();
            return false;
        }
        if (state_.StartTipp == LoadMode::QuickStart)
            break;
    }
    if (reader.stopped()) {
        showCancelled(state_.Zeilenliste.size());
        return false;
    }
    if (reader.error() != 0) {
        endLoadOnReadError(model_, services_.log, state_.Buch, reader.error(), state_.Zeilenliste.size());
        return false;
    }
    model_.panel2.text = std::to_string(state_.Zeilenliste.size());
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
        model_.panel2.text = std::to_string(entriesSoFar);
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

void FrmTip::showCancelled(std::size_t entriesSoFar)
{
    model_.panel1.text = "Abgebrochen...";
    model_.panel2.text = std::to_string(entriesSoFar);
    model_.busy = false;
}

} // namespace velunor
