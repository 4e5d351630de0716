#pragma once
// The keys of the "Optionen" section and the rules by which their values are read.

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

class SettingsStore;

namespace key {
inline constexpr std::string_view kOptionen = "Optionen";
inline constexpr std::string_view kMerkListe = "Merk_Liste";

inline constexpr std::string_view kLetzteDatei = "letzte Datei";
inline constexpr std::string_view kStartdateiEinAus = "Startdatei Ein/Aus";
inline constexpr std::string_view kStartdatei = "Startdatei";
inline constexpr std::string_view kDatei1 = "Datei 1";
inline constexpr std::string_view kDatei2 = "Datei 2";
inline constexpr std::string_view kDatei3 = "Datei 3";
inline constexpr std::string_view kFensterPosLinks = "FensterPosLinks";
inline constexpr std::string_view kFensterPosOben = "FensterPosOben";
inline constexpr std::string_view kFensterPosWeite = "FensterPosWeite";
inline constexpr std::string_view kFensterPosHoehe = "FensterPosHöhe";
inline constexpr std::string_view kSchalterDesign = "SchalterDesign";
inline constexpr std::string_view kFensterDesign = "FensterDesign";
inline constexpr std::string_view kSekunden = "Sekunden";
inline constexpr std::string_view kNurTextSchriftgroesse = "Nur-Text Schriftgröße";
inline constexpr std::string_view kRtfTextSchriftgroessePlus = "RTF-Text SchriftgrößePlus";
} // namespace key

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

// Reads of section "Optionen". A path key read with a numeric default gets
// that number as text ("0"), which names no file.
std::string readOption(const SettingsStore& store, std::string_view name, std::string_view fallback);
double readNumberOption(const SettingsStore& store, std::string_view name, double fallback);
bool saveOption(SettingsStore& store, std::string_view name, std::string_view value);

} // namespace velunor
