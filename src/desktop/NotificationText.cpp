#include "desktop/NotificationText.h"

#include "core/FrmTip.h"
#include "encoding/Utf8.h"
#include "paths/PathText.h"

#include <string>

namespace velunor {
namespace {

constexpr std::string_view kEllipsis = "…";

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\n';
}

void trimEnd(std::u32string& text)
{
    while (!text.empty() && isBlank(text.back()))
        text.pop_back();
}

// The text's code points as the server should see them, one more than the
// limit at most: a megabyte entry costs no more than a short one.
std::u32string cleanedBeginning(std::string_view text, std::size_t limit)
{
    std::u32string result;
    std::size_t pos = 0;
    while (pos < text.size() && result.size() <= limit) {
        char32_t c = nextCodePoint(text, pos);
        if (c == U'\r') {
            if (pos < text.size() && text[pos] == '\n')
                ++pos;
            c = U'\n';
        } else if (c == U'\t') {
            c = U' ';
        } else if (c == 0xfffd || (isControl(c) && c != U'\n')) {
            continue;
        }
        if (result.empty() && isBlank(c))
            continue;
        result.push_back(c);
    }
    return result;
}

} // namespace

std::string notificationBody(std::string_view plainText)
{
    std::u32string text = cleanedBeginning(plainText, kNotificationCharacters);
    trimEnd(text);
    bool cut = false;
    if (text.size() > kNotificationCharacters) {
        cut = true;
        // Room for the ellipsis; a word that alone fills more than half is cut inside.
        const std::size_t room = kNotificationCharacters - 1;
        std::size_t end = room;
        while (end > 0 && !isBlank(text[end]))
            --end;
        text.resize(end >= room / 2 ? end : room);
        trimEnd(text);
    }
    std::string result;
    for (const char32_t c : text)
        appendUtf8(result, c);
    if (cut)
        result += kEllipsis;
    return result;
}

std::string markupEscaped(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

std::optional<NotificationText> shownEntryNotification(FrmTip& form)
{
    const EntrySource* entries = nullptr;
    if (form.activeList() == ActiveList::Zeilenliste)
        entries = &form.lines();
    else if (form.activeList() == ActiveList::Absatzliste)
        entries = &form.paragraphs();
    else if (form.activeList() == ActiveList::Quellen)
        entries = form.sources();
    if (!entries || !entries->contains(form.entryIndex()))
        return std::nullopt;
    // Of a folder, the file the entry comes from.
    const std::string path = form.shownEntryFile();
    const std::string& folder = form.services().programFolder;
    const bool ownFile = !folder.empty() && path.starts_with(joinPath(folder, ""));
    return NotificationText{
        ownFile ? form.model().control(ControlId::Label1).caption : fileName(path),
        notificationBody(form.model().Text1.text()),
    };
}

} // namespace velunor
