#include "sayings/SayingLayout.h"

#include <algorithm>
#include <vector>

namespace velunor {
namespace {

constexpr std::string_view kArtSymbols = "_|/\\`<>=*#~^{}[]@+";
// Entries whose longest prose line is shorter fit the view as they are; their
// breaks are the author's (verse, lists).
constexpr std::size_t kLeastTerminalWidth = 50;

std::size_t codePoints(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmedRight(std::string_view line)
{
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view trimmedLeft(std::string_view line)
{
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    return line;
}

// A line drawn with characters: mostly symbols, or columns set apart by runs of spaces.
bool looksDrawn(std::string_view line)
{
    std::size_t nonBlank = 0;
    std::size_t symbols = 0;
    std::size_t innerRun = 0;
    std::size_t longestInnerRun = 0;
    bool started = false;
    for (char c : line) {
        if (isBlank(c)) {
            if (started)
                longestInnerRun = std::max(longestInnerRun, ++innerRun);
            continue;
        }
        started = true;
        innerRun = 0;
        ++nonBlank;
        if (kArtSymbols.find(c) != std::string_view::npos)
            ++symbols;
    }
    return (symbols >= 3 && symbols * 3 >= nonBlank) || (longestInnerRun >= 3 && symbols >= 2);
}

std::string expandedTabs(std::string_view line)
{
    std::string result;
    std::size_t column = 0;
    for (char c : line) {
        if (c == '\t') {
            const std::size_t next = (column / 8 + 1) * 8;
            result.append(next - column, ' ');
            column = next;
            continue;
        }
        result += c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++column;
    }
    return result;
}

bool isAttribution(std::string_view line)
{
    if (!line.empty() && line.front() == '\t')
        return true;
    const std::string_view text = trimmedLeft(line);
    return text.starts_with("--") || text.starts_with("—") || text.starts_with("–");
}

// Quotes and brackets before the first letter do not count.
bool startsLowercase(std::string_view text)
{
    while (!text.empty() && std::string_view("\"'(").find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    for (std::string_view quote : {"„", "‚", "»", "«"})
        if (text.starts_with(quote))
            text.remove_prefix(quote.size());
    if (text.empty())
        return false;
    const auto c = static_cast<unsigned char>(text.front());
    if (c >= 'a' && c <= 'z')
        return true;
    return text.starts_with("ä") || text.starts_with("ö") || text.starts_with("ü") || text.starts_with("ß");
}

bool endsSentence(std::string_view line)
{
    if (line.empty())
        return true;
    if (line.ends_with("…") || line.ends_with("«") || line.ends_with("»") || line.ends_with("“"))
        return true;
    return std::string_view(".!?:;\")").find(line.back()) != std::string_view::npos;
}

std::size_t indentOf(std::string_view line)
{
    return line.size() - trimmedLeft(line).size();
}

std::string_view firstWord(std::string_view text)
{
    return text.substr(0, std::min(text.size(), text.find_first_of(" \t")));
}

} // namespace

SayingLayout laySaying(std::string_view decoded)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = decoded.find('\n', start);
        lines.push_back(trimmedRight(decoded.substr(start, end - start)));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }

    SayingLayout result;
    if (std::count_if(lines.begin(), lines.end(), looksDrawn) >= 2) {
        result.fixedWidth = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                result.text += '\n';
            result.text += expandedTabs(lines[i]);
        }
        return result;
    }

    auto isProse = [](std::string_view line) { return !line.empty() && !isAttribution(line); };
    std::size_t width = 0;
    for (std::string_view line : lines)
        if (isProse(line))
            width = std::max(width, codePoints(line));

    // Whether the break after `line` was the terminal's: the next word would
    // not have fitted, or a sentence runs on into a line that could have been
    // longer. A line that ends a sentence before a new one is the author's
    // (verse); so is one that is indented less than the line before it, or
    // more after a sentence has ended (a list).
    auto brokenForWidth = [&](std::string_view line, std::string_view next) {
        // A terminal breaks at blanks: a line of one word was broken by hand.
        if (width < kLeastTerminalWidth || trimmedLeft(line).find(' ') == std::string_view::npos)
            return false;
        const bool lower = startsLowercase(trimmedLeft(next));
        const bool runsOn = !endsSentence(line);
        if (indentOf(next) < indentOf(line) || (indentOf(next) > indentOf(line) && !runsOn))
            return false;
        if (!runsOn && !lower)
            return false;
        const std::size_t length = codePoints(line);
        const bool nextFitsNot =
            length + 1 + codePoints(firstWord(trimmedLeft(next))) > width && length * 2 >= width;
        const bool bare = runsOn && line.back() != ',' && !line.ends_with(" -");
        return nextFitsNot || ((lower || bare) && runsOn && length * 10 >= width * 6);
    };

    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const bool joined =
            i > 0 && isProse(lines[i - 1]) && isProse(line) && brokenForWidth(lines[i - 1], line);
        if (joined) {
            // A word hyphenated at the break is whole again.
            const bool hyphenated = result.text.ends_with('-') && result.text.size() >= 2 &&
                result.text[result.text.size() - 2] != ' ' && startsLowercase(line);
            if (hyphenated)
                result.text.pop_back();
            else
                result.text += ' ';
        } else if (i > 0) {
            result.text += '\n';
        }
        result.text += joined ? trimmedLeft(line) : line;
    }
    return result;
}

} // namespace velunor
