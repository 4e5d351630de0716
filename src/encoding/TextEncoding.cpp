#include "encoding/TextEncoding.h"

#include "encoding/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velunor {
namespace {

// Windows-1252 0x80..0x9F; the five undefined bytes map to the C1 controls, as Windows does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : char32_t(byte);
}

// Length of the leading ASCII run, sixteen bytes (or eight) at a time:
// German text has a letter beyond ASCII every few words, and the runs between
// them are what a check of a whole file spends its time on.
std::size_t asciiPrefix(std::string_view bytes)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= bytes.size(); i += 16) {
        const auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i))));
        if (mask != 0)
            return i + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080ULL)
            break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
        ++i;
    return i;
}

// Where the character at `i` ends when it is valid UTF-8, else `i`. A run
// of ASCII counts as one character.
std::size_t validCharacterEnd(std::string_view bytes, std::size_t i)
{
    if (static_cast<unsigned char>(bytes[i]) < 0x80)
        return i + asciiPrefix(bytes.substr(i));
    // The decoder passes a faulty sequence by a single byte, a valid one by two or more.
    std::size_t next = i;
    nextCodePoint(bytes, next);
    return next - i > 1 ? next : i;
}

#if defined(__SSE2__)
// From `i`, a character's start, over blocks of 16 bytes that hold only
// ASCII and two-byte characters (the letters of European languages): such a
// block is valid when its continuation bytes are exactly the bytes after its
// lead bytes. Stops at the start of the first block it cannot judge (a longer
// sequence, or a fault the caller finds one character at a time), or where
// fewer than 16 bytes are left.
std::size_t validUtf8Blocks(std::string_view bytes, std::size_t i)
{
    // Signed bytes: 0x80..0xBF are -128..-65, 0xC2..0xDF are -62..-33.
    const __m128i belowLead = _mm_set1_epi8(-64);
    const __m128i aboveC1 = _mm_set1_epi8(-63);
    const __m128i belowE0 = _mm_set1_epi8(-32);
    while (i + 16 <= bytes.size()) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + i));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (high == 0) {
            i += 16;
            continue;
        }
        const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(block, belowLead)));
        auto leads = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(block, aboveC1), _mm_cmplt_epi8(block, belowE0))));
        if ((high & ~(continuations | leads)) != 0)
            return i;
        // A lead in the last byte has its continuation in the next block, which then starts with it.
        std::size_t step = 16;
        if (leads & 0x8000u) {
            leads &= 0x7FFFu;
            step = 15;
        }
        if (((leads << 1) & 0xFFFFu) != (continuations & ((1u << step) - 1)))
            return i;
        i += step;
    }
    return i;
}
#endif

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    return validUtf8Length(bytes) == bytes.size();
}

std::size_t validUtf8Length(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
#if defined(__SSE2__)
        i = validUtf8Blocks(bytes, i);
        if (i == bytes.size())
            break;
#endif
        // A block the blocks do not judge, or the last few bytes: one character at a time.
        const std::size_t next = validCharacterEnd(bytes, i);
        if (next == i)
            return i;
        i = next;
    }
    return i;
}

void appendWindows1252(std::string_view bytes, std::string& out)
{
    // Runs of ASCII are copied whole; only the other bytes need the table.
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t run = asciiPrefix(bytes.substr(i));
        out.append(bytes.data() + i, run);
        i += run;
        if (i < bytes.size())
            appendUtf8(out, windows1252Char(static_cast<unsigned char>(bytes[i++])));
    }
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    appendWindows1252(bytes, out);
    return out;
}

void appendDecodedLine(std::string_view bytes, std::string& out)
{
    if (isValidUtf8(bytes))
        out.append(bytes);
    else
        appendWindows1252(bytes, out);
}

std::string decodeLine(std::string_view bytes)
{
    std::string out;
    appendDecodedLine(bytes, out);
    return out;
}

std::string utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(c);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kHighControls.size(); ++k)
            if (kHighControls[k] == c)
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace velunor
