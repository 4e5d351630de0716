#include "desktop/MailtoAddress.h"

namespace velunor {
namespace {

bool isUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~';
}

constexpr std::string_view kLineBreak = "%0D%0A";
constexpr std::string_view kLineSeparator = "\u2028";

} // namespace

std::string mailtoEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            encoded += kLineBreak;
        } else if (text.substr(i).starts_with(kLineSeparator)) {
            encoded += kLineBreak;
            i += kLineSeparator.size() - 1;
        } else if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

std::string mailtoAddress(std::string_view subject, std::optional<std::string_view> body)
{
    std::string address = "mailto:?subject=" + mailtoEncoded(subject);
    if (body)
        address += "&body=" + mailtoEncoded(*body);
    return address;
}

} // namespace velunor
