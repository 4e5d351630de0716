#include "sayings/SayingLayout.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace velunor {
namespace {

constexpr std::string_view kArtSymbols = "_|/\\`<>=*#~^{}[]@+";
// Entries whose longest prose line is shorter fit the view as they are; their
// breaks are the author's (verse, lists).
constexpr std::size_t kLeastTerminalWidth = 50;
constexpr std::size_t kTerminalWidth = 80;
constexpr std::size_t kFillSlack = 4;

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

bool startsWithQuote(std::string_view text)
{
    return text.starts_with('"') || text.starts_with("„") || text.starts_with("»") || text.starts_with("“");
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

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isUpper(std::string_view text)
{
    if (text.empty())
        return false;
    const auto c = static_cast<unsigned char>(text.front());
    return (c >= 'A' && c <= 'Z') || text.starts_with("Ä") || text.starts_with("Ö") || text.starts_with("Ü");
}

// Columns (tabs expanded) where text starts after a gap: a tab, or a run of
// spaces that is not the single or double blank after a sentence.
std::vector<std::size_t> cellStarts(std::string_view line)
{
    std::vector<std::size_t> starts;
    std::size_t column = 0;
    std::size_t spaces = 0;
    bool tab = false;
    char before = 0;
    for (char c : line) {
        if (c == '\t') {
            column = (column / 8 + 1) * 8;
            tab = true;
            continue;
        }
        if (c == ' ') {
            ++column;
            ++spaces;
            continue;
        }
        const bool afterSentence = std::string_view(".!?:;,\"')").find(before) != std::string_view::npos;
        if (before != 0 && (tab || spaces >= 3 || (spaces == 2 && !afterSentence)))
            starts.push_back(column);
        spaces = 0;
        tab = false;
        before = c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++column;
    }
    return starts;
}

std::size_t indentColumns(std::string_view line)
{
    return codePoints(expandedTabs(line.substr(0, indentOf(line))));
}

// The start of a list item: "- ", "* ", "a) ", "1) ", "2. ".
bool startsListItem(std::string_view text)
{
    if (text.starts_with("- ") || text.starts_with("* ") || text.starts_with("• "))
        return true;
    std::size_t marker = 0;
    while (marker < text.size() && isDigit(text[marker]))
        ++marker;
    if (marker == 0 && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
        marker = 1;
    if (marker == 0 || marker > 2 || marker + 1 >= text.size() || text[marker + 1] != ' ')
        return false;
    return text[marker] == ')' || (text[marker] == '.' && isDigit(text[0]));
}

// A capitalised word and a colon ("Frage: ", "Kategorie: "), or a nick in
// angle brackets as a chat log has it: the line says who speaks or what follows.
bool startsWithLabel(std::string_view text)
{
    if (text.starts_with('<')) {
        const std::size_t close = text.find('>');
        return close != std::string_view::npos && close < 20 &&
            text.substr(1, close - 1).find(' ') == std::string_view::npos;
    }
    if (!isUpper(text))
        return false;
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon > 24)
        return false;
    const std::string_view label = text.substr(0, colon);
    const bool oneWord = label.find(' ') == std::string_view::npos || label.find(' ') + 1 == label.size();
    return oneWord && (colon + 1 == text.size() || text[colon + 1] == ' ');
}

enum class LineKind { Blank, Attribution, TableRow, Text };

// The column where the text after a label starts ("  Zutaten:   " → 13), or 0.
std::size_t labelValueColumn(std::string_view line)
{
    const std::string_view text = trimmedLeft(line);
    if (!startsWithLabel(text) || text.starts_with('<'))
        return 0;
    const std::size_t colon = line.find(':');
    const std::size_t value = line.find_first_not_of(' ', colon + 1);
    return value == std::string_view::npos ? 0 : codePoints(expandedTabs(line.substr(0, value)));
}

// Table rows: two or more lines close together whose columns are set apart by gaps,
// and the lines beside them that line up with their columns: a line indented
// to a column or deeper than the first, a label whose text starts at a
// column, a line between two rows, an indented line that goes on with a row
// ending in a comma.
std::vector<LineKind> kindsOf(const std::vector<std::string_view>& lines)
{
    const std::size_t count = lines.size();
    std::vector<LineKind> kinds(count, LineKind::Text);
    std::vector<std::vector<std::size_t>> cells(count);
    for (std::size_t i = 0; i < count; ++i) {
        cells[i] = cellStarts(lines[i]);
        // The blanks after a list item's number set the item apart, not a column.
        const std::string_view text = trimmedLeft(lines[i]);
        if (!cells[i].empty() && startsListItem(text) && text.substr(text.find(' ')).starts_with("  "))
            cells[i].erase(cells[i].begin());
        if (lines[i].empty())
            kinds[i] = LineKind::Blank;
    }
    auto gapped = [&](std::size_t i) { return i < count && !cells[i].empty(); };
    // Gapped lines at most one line apart make a table.
    for (std::size_t i = 0; i < count; ++i)
        if (gapped(i) &&
            ((i > 0 && gapped(i - 1)) || (i > 1 && gapped(i - 2)) || gapped(i + 1) || gapped(i + 2)))
            kinds[i] = LineKind::TableRow;

    auto isRow = [&](std::size_t i) { return i < count && kinds[i] == LineKind::TableRow; };
    auto alignedTo = [&](std::size_t i, std::size_t row) {
        if (!isRow(row))
            return false;
        // The columns of the whole table the row belongs to.
        std::size_t top = row;
        while (top > 0 && isRow(top - 1))
            --top;
        std::vector<std::size_t> anchors;
        for (std::size_t r = top; isRow(r); ++r) {
            anchors.insert(anchors.end(), cells[r].begin(), cells[r].end());
            if (const std::size_t rowIndent = indentColumns(lines[r]); rowIndent >= 2)
                anchors.push_back(rowIndent);
        }
        if (anchors.empty())
            return false;
        auto isAnchor = [&](std::size_t column) {
            return std::find(anchors.begin(), anchors.end(), column) != anchors.end();
        };
        const std::size_t indent = indentColumns(lines[i]);
        const std::size_t label = labelValueColumn(lines[i]);
        // A row whose entry runs on past a comma goes on in the indented line below it.
        if (row + 1 == i && lines[row].ends_with(',') && indent >= 2 && indent > indentColumns(lines[row]))
            return true;
        return (indent >= 2 &&
                (isAnchor(indent) || indent >= *std::min_element(anchors.begin(), anchors.end()))) ||
            (label > 0 && isAnchor(label));
    };
    auto grow = [&](std::size_t i) {
        const bool between = i > 0 && isRow(i - 1) && isRow(i + 1);
        if (kinds[i] == LineKind::Text && (between || (i > 0 && alignedTo(i, i - 1)) || alignedTo(i, i + 1)))
            kinds[i] = LineKind::TableRow;
    };
    // Down, up and down again: a table grows both ways in a bounded time.
    for (std::size_t i = 0; i < count; ++i)
        grow(i);
    for (std::size_t i = count; i > 0; --i)
        grow(i - 1);
    for (std::size_t i = 0; i < count; ++i)
        grow(i);
    for (std::size_t i = 0; i < count; ++i)
        if (kinds[i] == LineKind::Text && isAttribution(lines[i]))
            kinds[i] = LineKind::Attribution;
    return kinds;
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
    const std::vector<LineKind> kinds = kindsOf(lines);
    const bool allRows =
        std::none_of(kinds.begin(), kinds.end(), [](LineKind k) { return k == LineKind::Text; }) &&
        std::count(kinds.begin(), kinds.end(), LineKind::TableRow) > 0;
    if (allRows || std::count_if(lines.begin(), lines.end(), looksDrawn) >= 2) {
        result.fixedWidth = true;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                result.text += '\n';
            result.text += expandedTabs(lines[i]);
        }
        return result;
    }

    // The width the author filled lines to; a longer line was never broken.
    std::size_t width = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (kinds[i] == LineKind::Text)
            width = std::max(width, std::min(codePoints(lines[i]), kTerminalWidth));
    auto isLong = [&](std::string_view line) { return codePoints(line) * 4 >= width * 3; };

    // Authors fill to a column a few short of their longest line.
    auto nextFits = [&](std::size_t i) {
        return codePoints(lines[i]) + 1 + codePoints(firstWord(trimmedLeft(lines[i + 1]))) + kFillSlack <=
            width;
    };

    // A run of lines the author filled to the width is prose: most of its
    // lines are long. In verse, short lines run on into the next.
    std::vector<bool> filled(lines.size(), false);
    for (std::size_t first = 0; first < lines.size();) {
        std::size_t last = first;
        if (kinds[first] == LineKind::Text)
            while (last + 1 < lines.size() && kinds[last + 1] == LineKind::Text)
                ++last;
        std::size_t proseBreaks = 0;
        std::size_t verseBreaks = 0;
        for (std::size_t i = first; i < last; ++i) {
            if (isLong(lines[i]) || !nextFits(i))
                ++proseBreaks;
            else if (!endsSentence(lines[i]))
                ++verseBreaks;
        }
        const bool prose = width >= kLeastTerminalWidth && proseBreaks >= verseBreaks;
        std::fill(filled.begin() + static_cast<std::ptrdiff_t>(first),
                  filled.begin() + static_cast<std::ptrdiff_t>(last) + 1, prose);
        first = last + 1;
    }

    // Whether the break after line i was the terminal's. Within prose it was,
    // unless the next line starts something of its own (a list item, a new
    // speaker), a sentence ends there, or the author ended the line short.
    // Indentation tells too: a paragraph's indented first line runs on into
    // less indented ones, a hanging indent continues the sentence, and a line
    // indented after a sentence has ended starts a list.
    // A dash or number at the start of a line opens a list item after a
    // sentence has ended, or where an item has opened a line before; else it
    // belongs to the running sentence ("- sagte er", "6. Jahrtausend").
    auto startsItem = [&](std::size_t i) {
        if (!startsListItem(trimmedLeft(lines[i])))
            return false;
        if (endsSentence(lines[i - 1]))
            return true;
        for (std::size_t before = i; before > 0 && kinds[before - 1] == LineKind::Text; --before)
            if (startsListItem(trimmedLeft(lines[before - 1])))
                return true;
        return false;
    };

    auto brokenForWidth = [&](std::size_t i) {
        const std::string_view line = lines[i];
        const std::string_view next = lines[i + 1];
        const std::string_view text = trimmedLeft(line);
        const std::string_view nextText = trimmedLeft(next);
        if (startsItem(i + 1))
            return false;
        const bool lower = startsLowercase(nextText);
        const bool runsOn = !endsSentence(line);
        const bool nextFitted = nextFits(i);
        // In verse only a line that reaches the terminal's right part runs
        // on, into a lower-case line that does too or whose first word would
        // not have fitted.
        if (!filled[i]) {
            auto reachesMargin = [&](std::string_view l) { return codePoints(l) * 4 >= kTerminalWidth * 3; };
            if (width < kLeastTerminalWidth || !isLong(line) || !reachesMargin(line) || !runsOn)
                return false;
            const bool hangs = indentOf(next) >= indentOf(line) + 4;
            return hangs || (lower && (reachesMargin(next) || !nextFitted));
        }
        // A terminal breaks at blanks: a line of one word was broken by hand,
        // unless the word (an address) fills most of the line.
        if (text.find(' ') == std::string_view::npos && codePoints(line) * 5 < width * 3)
            return false;
        if (startsWithLabel(nextText) && (!runsOn || startsWithLabel(text)))
            return false;
        if (!runsOn && !lower)
            return false;
        // A short line after a colon, ended by its author, is shown on its own.
        const bool displayed = i + 2 < lines.size() && kinds[i + 2] == LineKind::Text && !isLong(next) &&
            !endsSentence(next) && nextFits(i + 1);
        if (line.ends_with(':') && displayed)
            return false;
        // A line ended short was ended by its author, unless the next word
        // would not have fitted, or a sentence broken off after a word goes
        // on with a quotation ("..., sagte er" / "„Nein“").
        const bool sentence = std::count(text.begin(), text.end(), ' ') >= 3;
        const bool quotes = std::isalpha(static_cast<unsigned char>(line.back())) != 0 && sentence &&
            startsWithQuote(nextText);
        if (!isLong(line) && nextFitted && !quotes)
            return false;
        if (indentOf(next) > indentOf(line))
            return runsOn;
        if (indentOf(next) < indentOf(line)) {
            const bool opensParagraph = i == 0 || !filled[i - 1] || indentOf(lines[i - 1]) < indentOf(line) ||
                endsSentence(lines[i - 1]);
            return opensParagraph && isLong(line);
        }
        return true;
    };

    std::size_t paragraph = 0; // the one the line goes into
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const bool joined =
            i > 0 && kinds[i - 1] == LineKind::Text && kinds[i] == LineKind::Text && brokenForWidth(i - 1);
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
            ++paragraph;
        }
        const std::string_view words = trimmedLeft(line);
        const bool setIn = !words.empty() && words.size() < line.size();
        if (kinds[i] == LineKind::Attribution && setIn)
            result.attributionParagraphs.push_back(paragraph);
        if (kinds[i] == LineKind::TableRow) {
            result.drawnParagraphs.push_back(paragraph);
            result.text += expandedTabs(line);
        } else {
            result.text += joined ? words : line;
        }
    }
    return result;
}

} // namespace velunor
