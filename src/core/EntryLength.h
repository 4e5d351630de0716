#pragma once
// "Nur kurze Einträge" and "Nur lange Einträge": an entry is short when the
// view shows it in at most the stored number of characters (a line break
// counts as one), long otherwise.

#include "services/SettingsStore.h"

#include <cstddef>
#include <string_view>

namespace velunor {

enum class LengthFilter { All, Short, Long };

struct LengthRule {
    LengthFilter filter = LengthFilter::All;
    std::size_t limit = 160;
};

// The rule the settings hold; with both switches on (as only a hand-edited
// file has them) the short one wins.
LengthRule lengthRule(const SettingsStore& store);
bool lengthFilterOn(const SettingsStore& store);

// The characters of a shown text in UTF-8, a CR LF pair counted once.
std::size_t shownCharacters(std::string_view text);

bool passes(const LengthRule& rule, std::string_view shownText);

} // namespace velunor
