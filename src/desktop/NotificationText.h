#pragma once
// What a notification greets with: the entry the window shows, as the plain
// text a notification server takes. The entry is whatever the window's logic
// drew and shows, so that both greetings always agree.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

class FrmTip;

// About what a notification bubble shows before it cuts the text itself, and
// in the middle of a word.
inline constexpr std::size_t kNotificationCharacters = 500;

struct NotificationText {
    std::string summary; // the heading, or the tip file's name for a file of the user's own
    std::string body;    // plain text, lines separated by LF
};

// Nothing when the window shows no entry (a missing or unreadable file, a
// file without entries): the user must then see the window.
std::optional<NotificationText> shownEntryNotification(FrmTip& form);

// Plain text a server shows as it is: CR LF and CR become LF, a tab a blank,
// other control characters and malformed UTF-8 go, blank lines around the
// text too. Longer than kNotificationCharacters code points, it ends at the
// last word that fits, followed by "…".
std::string notificationBody(std::string_view plainText);

// For a server that reads the body as markup.
std::string markupEscaped(std::string_view text);

} // namespace velunor
