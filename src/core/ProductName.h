#pragma once
// The product's name and the fixed names of its default tip files.

#include <string_view>

namespace velunor {

inline constexpr std::string_view kProductName = "Velunor_LE";
inline constexpr std::string_view kDefaultTextFile = "TIPP_DES_TAGES.TXT";
inline constexpr std::string_view kDefaultRtfFile = "TIPP_DES_TAGES.RTF";
// The user's kept entries in the tip folder: plain text and sayings, and RTF.
inline constexpr std::string_view kFavouritesTextFile = "Favoriten.txt";
inline constexpr std::string_view kFavouritesRtfFile = "Favoriten.rtf";

} // namespace velunor
