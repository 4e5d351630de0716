#pragma once
// A "mailto:" address that hands subject and body to the mail program
// unchanged, whatever characters they hold.

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Percent-encodes UTF-8 text for a mailto header value: everything but
// A-Z a-z 0-9 - . _ ~ becomes %XX, and every line break (CR LF, CR, LF or
// U+2028) becomes %0D%0A.
std::string mailtoEncoded(std::string_view text);

// "mailto:?subject=…" and, where there is a body, "&body=…".
std::string mailtoAddress(std::string_view subject, std::optional<std::string_view> body);

} // namespace velunor
