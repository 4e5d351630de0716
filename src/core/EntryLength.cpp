#include "core/EntryLength.h"

#include "core/CodePoints.h"
#include "core/Options.h"

#include <algorithm>

namespace velunor {

LengthRule lengthRule(const SettingsStore& store)
{
    LengthRule rule;
    if (option::kNurKurzeEintraege.read(store) != 0)
        rule.filter = LengthFilter::Short;
    else if (option::kNurLangeEintraege.read(store) != 0)
        rule.filter = LengthFilter::Long;
    rule.limit = static_cast<std::size_t>(std::max(0, wholeNumber(option::kKurzeEintraegeBis.read(store))));
    return rule;
}

bool lengthFilterOn(const SettingsStore& store)
{
    return lengthRule(store).filter != LengthFilter::All;
}

std::size_t shownCharacters(std::string_view text)
{
    const std::size_t pairs = [&] {
        std::size_t count = 0;
        for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
            ++count;
        return count;
    }();
    return codePointPrefix(text, text.size()).codePoints - pairs;
}

bool passes(const LengthRule& rule, std::string_view shownText)
{
    switch (rule.filter) {
    case LengthFilter::All:
        return true;
    case LengthFilter::Short:
        return shownCharacters(shownText) <= rule.limit;
    case LengthFilter::Long:
        return shownCharacters(shownText) > rule.limit;
    }
    return true;
}

} // namespace velunor
