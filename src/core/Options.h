#pragma once
// The one table of the keys of section "Optionen": each key with its name, the
// default every read names, and the rule by which its text is read. Nothing is
// kept in memory: every read asks the store afresh.

#include "services/SettingsStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

namespace section {
inline constexpr std::string_view kOptionen = "Optionen";
inline constexpr std::string_view kMerkListe = "Merk_Liste";
} // namespace section

// The number a text begins with: leading blanks skipped, then an optional
// sign, digits and a decimal point. A text that starts with no number is 0.
double leadingNumber(std::string_view text);

// The text as a number only when it is one as a whole (blanks around it allowed).
std::optional<double> strictNumber(std::string_view text);

// Rounded to the nearest whole number (a half to the even one) and kept
// within the range of an int, where a cast of a larger value would be undefined.
int wholeNumber(double value);

// Whole numbers are stored as decimal text without blanks or leading zeros.
std::string numberText(double value);

enum class ReadRule {
    // The text as stored. The default "0" names no file.
    Path,
    // The number the text begins with; 0 when it begins with none.
    LeadingNumber,
    // A number only when the text is one as a whole; none otherwise.
    StrictNumber,
    // A size: strict where it is applied to the view or stepped, by its
    // leading number where it is only shown.
    StrictWhereAppliedLeadingWhereShown,
};

template <ReadRule Rule> struct Option {
    std::string_view name;
    std::string_view fallback;

    std::string read(const SettingsStore& store) const requires(Rule == ReadRule::Path)
    {
        return text(store);
    }
    // A path read that names a default of its own in place of the table's.
    std::string readOr(const SettingsStore& store, std::string_view otherFallback) const
        requires(Rule == ReadRule::Path)
    {
        return store.get(section::kOptionen, name, otherFallback);
    }
    double read(const SettingsStore& store) const requires(Rule == ReadRule::LeadingNumber)
    {
        return leadingNumber(text(store));
    }
    std::optional<double> read(const SettingsStore& store) const requires(Rule == ReadRule::StrictNumber)
    {
        return strictNumber(text(store));
    }
    std::optional<double> readApplied(const SettingsStore& store) const
        requires(Rule == ReadRule::StrictWhereAppliedLeadingWhereShown)
    {
        return strictNumber(text(store));
    }
    double readShown(const SettingsStore& store) const
        requires(Rule == ReadRule::StrictWhereAppliedLeadingWhereShown)
    {
        return leadingNumber(text(store));
    }

    // False when the store could not keep the value; the store reports why.
    [[nodiscard]] bool save(SettingsStore& store, std::string_view value) const
    {
        return store.save(section::kOptionen, name, value);
    }

private:
    std::string text(const SettingsStore& store) const
    {
        return store.get(section::kOptionen, name, fallback);
    }
};

using PathOption = Option<ReadRule::Path>;
using NumberOption = Option<ReadRule::LeadingNumber>;
using StrictNumberOption = Option<ReadRule::StrictNumber>;
using SizeOption = Option<ReadRule::StrictWhereAppliedLeadingWhereShown>;

namespace option {
// The file shown when the window last closed.
inline constexpr PathOption kLetzteDatei{"letzte Datei", "0"};
// "1" or "0": start with "Startdatei" in place of "letzte Datei".
inline constexpr NumberOption kStartdateiEinAus{"Startdatei Ein/Aus", "0"};
inline constexpr PathOption kStartdatei{"Startdatei", "0"};
// The last plain-text, RTF and HTML files chosen; "Datei 3" is only written.
inline constexpr PathOption kDatei1{"Datei 1", "0"};
inline constexpr PathOption kDatei2{"Datei 2", "0"};
inline constexpr PathOption kDatei3{"Datei 3", "0"};
// The saved window geometry in twips; a left edge of 0 means none is saved.
inline constexpr StrictNumberOption kFensterPosLinks{"FensterPosLinks", "0"};
inline constexpr StrictNumberOption kFensterPosOben{"FensterPosOben", "0"};
inline constexpr StrictNumberOption kFensterPosWeite{"FensterPosWeite", "0"};
inline constexpr StrictNumberOption kFensterPosHoehe{"FensterPosHöhe", "0"};
// 2 is the flat button design, anything else the classic one.
inline constexpr NumberOption kSchalterDesign{"SchalterDesign", "1"};
// 1 to 6 name a colour scheme; anything else leaves the window's colour.
inline constexpr NumberOption kFensterDesign{"FensterDesign", "0"};
// The auto-advance interval; 0 is off.
inline constexpr NumberOption kSekunden{"Sekunden", "0"};
// Points of plain-text entries.
inline constexpr SizeOption kNurTextSchriftgroesse{"Nur-Text Schriftgröße", "10"};
// Half-points added to every size of an RTF entry; may be negative.
inline constexpr SizeOption kRtfTextSchriftgroessePlus{"RTF-Text SchriftgrößePlus", "0"};
// "1": the autostart entry greets with a notification in place of the window.
inline constexpr NumberOption kBegruessungAlsMitteilung{"Begrüßung als Mitteilung", "0"};
// The schedule of the greeting as a notification besides the autostart one:
// 0 none, 1 hourly, 2 every three hours, 3 daily at nine.
inline constexpr NumberOption kMitteilungAuch{"Mitteilung auch", "0"};
// "1": a file opened shows its word of the day, the same all day.
inline constexpr NumberOption kEinWortProTag{"Ein Wort pro Tag", "0"};
// "1": no entry comes again before every entry of the file came once.
inline constexpr NumberOption kOhneWiederholung{"Ohne Wiederholung", "0"};
// "1": only entries of at most "Kurze Einträge bis" characters as shown are drawn and stepped to.
inline constexpr NumberOption kNurKurzeEintraege{"Nur kurze Einträge", "0"};
// "1": only entries longer than that.
inline constexpr NumberOption kNurLangeEintraege{"Nur lange Einträge", "0"};
// The limit between short and long entries, in characters; fortune's -s takes 160.
inline constexpr NumberOption kKurzeEintraegeBis{"Kurze Einträge bis", "160"};
} // namespace option

} // namespace velunor
