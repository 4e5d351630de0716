#include "rtf/RtfWriter.h"

#include "encoding/Utf8.h"
#include "rtf/CodePage.h"
#include "rtf/GroupState.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace velunor::rtf {
namespace {

void appendNumber(std::string& out, long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendWord(std::string& out, std::string_view word, long long value)
{
    out += word;
    appendNumber(out, value);
}

void appendUnicodeUnit(std::string& out, char32_t unit)
{
    out += "\\u";
    appendNumber(out, unit > 32767 ? static_cast<long long>(unit) - 65536 : static_cast<long long>(unit));
    out += '?';
}

// Escapes text; in names, tabs and line breaks are dropped like the other
// control characters and ';' is dropped because it would end the entry.
void appendEscaped(std::string& out, std::string_view utf8, bool isName)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t c = nextCodePoint(utf8, pos);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\t' || c == 0x2028) {
            if (!isName)
                out += c == '\t' ? "\\tab " : "\\line ";
        } else if (c < 0x20 || c == 0x7F || (isName && c == ';')) {
            continue;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const auto byte = encodeWindows1252(c)) {
            out += "\\'";
            out += kHex[*byte >> 4];
            out += kHex[*byte & 0x0F];
        } else if (c > 0xFFFF) {
            const char32_t offset = c - 0x10000;
            appendUnicodeUnit(out, 0xD800 + (offset >> 10));
            appendUnicodeUnit(out, 0xDC00 + (offset & 0x3FF));
        } else {
            appendUnicodeUnit(out, c);
        }
    }
}

template <typename T> std::size_t indexOf(std::vector<T>& list, const T& value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        return static_cast<std::size_t>(it - list.begin());
    list.push_back(value);
    return list.size() - 1;
}

long long halfPoints(double points)
{
    if (!(points > 0))
        return 0; // "no size": written as \fs0, which reads back the same
    return std::llround(std::min(points * 2, double{kMaxFontSizeHalfPoints}));
}

std::string escapedName(std::string_view name)
{
    std::string out;
    appendEscaped(out, name, true);
    return out;
}

void appendParagraph(std::string& out, const Paragraph& paragraph, Tables& tables)
{
    out += "\n\\pard";

    const ParagraphFormat& format = paragraph.format;
    switch (format.alignment) {
    case Alignment::Left:
        break;
    case Alignment::Right:
        out += "\\qr";
        break;
    case Alignment::Center:
        out += "\\qc";
        break;
    case Alignment::Justify:
        out += "\\qj";
        break;
    }
    const std::pair<std::string_view, int> indents[] = {
        {"\\li", format.leftIndentTwips},      {"\\ri", format.rightIndentTwips},
        {"\\fi", format.firstLineIndentTwips}, {"\\sb", format.spaceBeforeTwips},
        {"\\sa", format.spaceAfterTwips},
    };
    for (const auto& [word, value] : indents) {
        if (value != 0)
            appendWord(out, word, value);
    }
    if (format.rightToLeft)
        out += "\\rtlpar";

    for (const TextRun& run : paragraph.runs) {
        if (run.text.empty())
            continue;
        const CharFormat& chars = run.format;
        out += '{';
        if (!chars.fontName.empty())
            appendWord(out, "\\f",
                       static_cast<long long>(tables.firstFont +
                                              indexOf(tables.fonts, escapedName(chars.fontName))));
        appendWord(out, "\\fs", halfPoints(chars.sizePoints));
        if (chars.bold)
            out += "\\b";
        if (chars.italic)
            out += "\\i";
        if (chars.underline)
            out += "\\ul";
        if (chars.strikeOut)
            out += "\\strike";
        if (chars.color)
            appendWord(out, "\\cf", static_cast<long long>(1 + indexOf(tables.colors, *chars.color)));
        if (chars.highlight)
            appendWord(out, "\\highlight",
                       static_cast<long long>(1 + indexOf(tables.colors, *chars.highlight)));
        if (chars.superscript)
            out += "\\super";
        if (chars.subscript)
            out += "\\sub";
        if (chars.verticalShiftHalfPoints > 0)
            appendWord(out, "\\up", chars.verticalShiftHalfPoints);
        else if (chars.verticalShiftHalfPoints < 0)
            appendWord(out, "\\dn", -static_cast<long long>(chars.verticalShiftHalfPoints));
        out += ' ';
        appendEscaped(out, run.text, false);
        out += '}';
    }
    out += "\\par";
}

// The tables collect what all the paragraphs use, then each paragraph follows.
std::string writeParagraphs(std::span<const Paragraph> paragraphs)
{
    Tables tables;
    std::size_t textSize = 0;
    for (const Paragraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.text.empty())
                continue;
            textSize += run.text.size();
            if (run.format.fontName.empty())
                tables.firstFont = 1;
            else
                indexOf(tables.fonts, escapedName(run.format.fontName));
            if (run.format.color)
                indexOf(tables.colors, *run.format.color);
            if (run.format.highlight)
                indexOf(tables.colors, *run.format.highlight);
        }
    }

    std::string out;
    out.reserve(256 + textSize + textSize / 2);
    out += header(tables);
    for (const Paragraph& paragraph : paragraphs)
        appendParagraph(out, paragraph, tables);
    out += '}';
    // Tip files keep paragraphs by the hundred thousand: no slack.
    out.shrink_to_fit();
    return out;
}

} // namespace

std::string header(const Tables& tables)
{
    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < tables.fonts.size(); ++i) {
        out += "{\\f";
        appendNumber(out, static_cast<long long>(tables.firstFont + i));
        out += "\\fnil\\fcharset0 ";
        out += tables.fonts[i];
        out += ";}";
    }
    out += "}{\\colortbl;";
    for (const Rgb& rgb : tables.colors) {
        appendWord(out, "\\red", rgb.red);
        appendWord(out, "\\green", rgb.green);
        appendWord(out, "\\blue", rgb.blue);
        out += ';';
    }
    out += '}';
    return out;
}

std::optional<Tables> tablesOf(std::string_view document)
{
    constexpr std::string_view kFontsStart = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    if (!document.starts_with(kFontsStart))
        return std::nullopt;
    std::string_view rest = document.substr(kFontsStart.size());
    Tables tables;
    // Names are written without ';', so the first one ends each.
    while (rest.starts_with("{\\f")) {
        const std::size_t begin = rest.find(' ');
        const std::size_t end = rest.find(";}");
        if (begin == std::string_view::npos || end == std::string_view::npos || end < begin)
            return std::nullopt;
        if (tables.fonts.empty() && rest.starts_with("{\\f1\\"))
            tables.firstFont = 1;
        tables.fonts.emplace_back(rest.substr(begin + 1, end - begin - 1));
        rest.remove_prefix(end + 2);
    }
    if (!rest.starts_with("}{\\colortbl;"))
        return std::nullopt;
    rest.remove_prefix(12);
    while (rest.starts_with("\\red")) {
        int values[3] = {};
        const std::string_view words[3] = {"\\red", "\\green", "\\blue"};
        for (int k = 0; k < 3; ++k) {
            if (!rest.starts_with(words[k]))
                return std::nullopt;
            rest.remove_prefix(words[k].size());
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), values[k]);
            if (error != std::errc{} || values[k] < 0 || values[k] > 255)
                return std::nullopt;
            rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        }
        if (!rest.starts_with(';'))
            return std::nullopt;
        rest.remove_prefix(1);
        tables.colors.push_back({static_cast<std::uint8_t>(values[0]), static_cast<std::uint8_t>(values[1]),
                                 static_cast<std::uint8_t>(values[2])});
    }
    // With no font yet, fonts are numbered from 1: a run without a font that
    // is added later must not come to name the first one.
    if (tables.fonts.empty())
        tables.firstFont = 1;
    // Only what this writer would write again is taken: anything else may
    // hold more than the two tables.
    if (!rest.starts_with('}') || !document.starts_with(header(tables)))
        return std::nullopt;
    return tables;
}

std::string writeBody(const Paragraph& paragraph, Tables& tables)
{
    std::string out;
    appendParagraph(out, paragraph, tables);
    return out;
}

std::string writeParagraph(const Paragraph& paragraph)
{
    return writeParagraphs({&paragraph, 1});
}

std::string writeDocument(const RichDocument& document)
{
    return writeParagraphs(document.paragraphs);
}

} // namespace velunor::rtf
