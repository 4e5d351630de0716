#include "rtf/FontSizeShift.h"

#include <charconv>

namespace velunor::rtf {
namespace {

constexpr int kSmallest = 16;
constexpr int kLargest = 140;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The size the replace-per-size rule would match after "\fs" at `pos`: the
// largest i in 16..140 whose digits start there. 0 for none; the length of
// its digits in `length`.
int matchedSize(std::string_view text, std::size_t pos, std::size_t& length)
{
    int value = 0;
    int best = 0;
    for (std::size_t n = 1; n <= 3 && pos + n <= text.size() && isDigit(text[pos + n - 1]); ++n) {
        value = value * 10 + (text[pos + n - 1] - '0');
        if (text[pos] != '0' && value >= kSmallest && value <= kLargest) {
            best = value;
            length = n;
        }
    }
    return best;
}

} // namespace

std::string shiftFontSizes(std::string_view rtf, int delta)
{
    if (delta == 0)
        return std::string(rtf);
    std::string out;
    out.reserve(rtf.size() + rtf.size() / 16);
    std::size_t pos = 0;
    while (pos < rtf.size()) {
        const char c = rtf[pos];
        if (c == '\\' && rtf.substr(pos + 1, 2) == "fs") {
            std::size_t length = 0;
            if (const int size = matchedSize(rtf, pos + 3, length); size != 0) {
                out += "\\fs";
                char buffer[16];
                const auto result =
                    std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(size) + delta);
                out.append(buffer, result.ptr);
                pos += 3 + length;
                continue;
            }
        } else if (c == '#') {
            // The rule's markers come in pairs before original '#'s, so
            // removing "##" leaves a run of k '#'s as k mod 2.
            std::size_t end = pos;
            while (end < rtf.size() && rtf[end] == '#')
                ++end;
            if ((end - pos) % 2 == 1)
                out += '#';
            pos = end;
            continue;
        }
        out += c;
        ++pos;
    }
    return out;
}

} // namespace velunor::rtf
