/*
 * Each character of the folded query gets its sorted, distinct byte spellings, and the constructor
 * picks one anchor: the longest all-ASCII run, or failing that the character with the fewest
 * distinct final bytes. next() finds anchors in order, then matchBefore and matchAfter recursively
 * try every spelling on each side, backtracking on failure. Both sides OR their spelling kinds
 * into one bit set that selects the candidate's Needs. Running off either end of the bytes gives
 * Maybe, which leaves the candidate needing decoding.
 */
#include "search/BytePrefilter.h"

#include "encoding/TextEncoding.h"
#include "encoding/Utf8.h"
#include "search/CaseFolding.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace velunor {
namespace {

bool isAsciiByte(const std::string& spelling)
{
    return spelling.size() == 1 && static_cast<unsigned char>(spelling[0]) < 0x80;
}

// A character other than ASCII is one high byte in Windows-1252, several in UTF-8.
unsigned kindOf(const std::string& spelling)
{
    if (isAsciiByte(spelling))
        return 0;
    // Returns a Spelt bit: 0 for ASCII, kUtf8 for a multi-byte sequence, kWindows1252 for one high
    // byte.
    return spelling.size() == 1 ? 2u : 1u;
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

BytePrefilter::BytePrefilter(const std::u32string& folded)
{
    for (char32_t c : folded) {
        // spellings_ is still filled, so its indices keep matching the query's characters.
        if (c == U'\r' || c == U'\n')
            searchable_ = false;
        Spellings spellings;
        for (char32_t variant : caseVariants(c)) {
            std::string utf8;
            appendUtf8(utf8, variant);
            spellings.push_back(utf8);
            const std::string windows = utf8ToWindows1252(utf8);
            // A Windows-1252 form of "?" is kept only for the variant '?' itself, and a form equal
            // to the UTF-8 one is not added twice.
            if ((windows != "?" || variant == U'?') && windows != utf8)
                spellings.push_back(windows);
        }
        std::sort(spellings.begin(), spellings.end());
        spellings.erase(std::unique(spellings.begin(), spellings.end()), spellings.end());
        spellings_.push_back(std::move(spellings));
    }

    // The anchor: the longest run of characters that only ASCII bytes spell.
    std::size_t best = 0;
    // Example: characters 0-1 and 3-5 are all ASCII and 2 is not. i=0 gives best 2 at 0; i=2 gives
    // j=2, so i moves to 3; i=3 gives best 3 at 3. Ties keep the earlier run.
    for (std::size_t i = 0; i < spellings_.size();) {
        std::size_t j = i;
        while (j < spellings_.size() && std::ranges::all_of(spellings_[j], isAsciiByte))
            ++j;
        if (j - i > best) {
            best = j - i;
            anchorFirst_ = i;
        }
        i = std::max(j, i + 1);
    }
    for (std::size_t k = anchorFirst_; k < anchorFirst_ + best; ++k) {
        const char c = static_cast<char>(folded[k]);
        anchorBytes_ += c;
        // A letter gets 0x20, so ORing a file byte folds its upper case onto the lower-case folded
        // byte; other bytes must match exactly.
        anchorCase_ += isAsciiLetter(c) ? '\x20' : '\0';
    }
    if (best > 0 || spellings_.empty())
        return;
    // No such run: the character whose spellings end in the fewest different bytes.
    std::size_t fewest = 257;
    for (std::size_t i = 0; i < spellings_.size(); ++i) {
        bool ends[256] = {};
        std::size_t count = 0;
        for (const std::string& spelling : spellings_[i]) {
            auto& end = ends[static_cast<unsigned char>(spelling.back())];
            count += end ? 0 : 1;
            end = true;
        }
        if (count < fewest) {
            fewest = count;
            anchorFirst_ = i;
            std::memcpy(lastByte_, ends, sizeof ends);
        }
    }
}

bool BytePrefilter::runAt(const char* p) const
{
    // Only the upper-case letter and the letter itself OR with 0x20 to a lower-case letter, so
    // this is an exact case-insensitive comparison.
    for (std::size_t j = 0; j < anchorBytes_.size(); ++j)
        if (static_cast<char>(p[j] | anchorCase_[j]) != anchorBytes_[j])
            return false;
    return true;
}

std::optional<std::size_t> BytePrefilter::findRun(std::string_view bytes, std::size_t from,
                                                  std::size_t limit) const
{
    const std::size_t length = anchorBytes_.size();
    if (bytes.size() < length)
        return std::nullopt;
    // Anchors begin no later than this, or they would end past the bytes.
    const std::size_t lastStart = bytes.size() - length + 1;
    limit = std::min(limit, lastStart);
    const char* p = bytes.data();
    std::size_t i = from;
#if defined(__SSE2__)
    // A block of 16 candidate starts: the run's first and last byte both fit.
    const __m128i first = _mm_set1_epi8(anchorBytes_.front());
    const __m128i last = _mm_set1_epi8(anchorBytes_.back());
    const __m128i firstCase = _mm_set1_epi8(anchorCase_.front());
    const __m128i lastCase = _mm_set1_epi8(anchorCase_.back());
    // i + 16 <= lastStart keeps both loads in bounds: in the example the last block starts at 80,
    // and its second load ends at byte 80 + 4 + 15 = 99.
    for (; i < limit && i + 16 <= lastStart; i += 16) {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), firstCase);
        const __m128i b =
            _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + length - 1)), lastCase);
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask != 0) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(mask));
            // Bits come lowest first, so the first one past the limit ends the search.
            if (at >= limit)
                return std::nullopt;
            if (runAt(p + at))
                return at;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < limit; ++i)
        if (runAt(p + i))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> BytePrefilter::findAnchor(std::string_view bytes, std::size_t from,
                                                     std::size_t limit) const
{
    if (!anchorBytes_.empty())
        return findRun(bytes, from, limit);
    limit = std::min(limit, bytes.size());
    for (std::size_t i = from; i < limit; ++i)
        if (lastByte_[static_cast<unsigned char>(bytes[i])])
            return i;
    return std::nullopt;
}

BytePrefilter::Match BytePrefilter::matchBefore(std::string_view bytes, std::size_t end, std::size_t count,
                                                unsigned& spelt, std::size_t& begin) const
{
    if (count == 0) {
        begin = end;
        return Match::Yes;
    }
    bool maybe = false;
    for (const std::string& spelling : spellings_[count - 1]) {
        // A spelling reaching before byte 0 can't be ruled out, as the bytes before this view are
        // unknown.
        if (spelling.size() > end) {
            maybe = true; // the bytes before these decide
            continue;
        }
        if (std::memcmp(bytes.data() + end - spelling.size(), spelling.data(), spelling.size()) != 0)
            continue;
        // kinds is per branch, so an abandoned spelling leaves no bits; spelt is written only once
        // the whole rest matched.
        unsigned kinds = spelt | kindOf(spelling);
        const Match rest = matchBefore(bytes, end - spelling.size(), count - 1, kinds, begin);
        if (rest == Match::Yes) {
            spelt = kinds;
            return Match::Yes;
        }
        maybe = maybe || rest == Match::Maybe;
    }
    return maybe ? Match::Maybe : Match::No;
}

BytePrefilter::Match BytePrefilter::matchAfter(std::string_view bytes, std::size_t begin, std::size_t first,
                                               unsigned& spelt, std::size_t& end) const
{
    if (first == spellings_.size()) {
        end = begin;
        return Match::Yes;
    }
    bool maybe = false;
    for (const std::string& spelling : spellings_[first]) {
        if (begin + spelling.size() > bytes.size()) {
            maybe = true; // the bytes after these decide
            continue;
        }
        if (std::memcmp(bytes.data() + begin, spelling.data(), spelling.size()) != 0)
            continue;
        unsigned kinds = spelt | kindOf(spelling);
        const Match rest = matchAfter(bytes, begin + spelling.size(), first + 1, kinds, end);
        if (rest == Match::Yes) {
            spelt = kinds;
            return Match::Yes;
        }
        maybe = maybe || rest == Match::Maybe;
    }
    return maybe ? Match::Maybe : Match::No;
}

std::optional<BytePrefilter::Candidate> BytePrefilter::next(std::string_view bytes, std::size_t from,
                                                            std::size_t anchorLimit) const
{
    if (spellings_.empty() || !searchable_)
        return std::nullopt;
    while (const auto anchor = findAnchor(bytes, from, anchorLimit)) {
        from = *anchor + 1;
        // A run is matched already; a last byte leaves its character to match.
        const bool run = !anchorBytes_.empty();
        // For a run, characters [0, anchorFirst_) must end at the anchor and the rest begin after
        // it. A final-byte anchor's own character is matched by matchBefore as the last of [0,
        // anchorFirst_ + 1), ending just past the found byte.
        const std::size_t split = run ? *anchor : *anchor + 1;
        const std::size_t before = run ? anchorFirst_ : anchorFirst_ + 1;
        const std::size_t after = run ? *anchor + anchorBytes_.size() : *anchor + 1;
        const std::size_t next = run ? anchorFirst_ + anchorBytes_.size() : anchorFirst_ + 1;
        Candidate candidate{*anchor, 0, 0, Needs::Decoding};
        unsigned spelt = 0;
        const Match head = matchBefore(bytes, split, before, spelt, candidate.begin);
        if (head == Match::No)
            continue;
        const Match tail = matchAfter(bytes, after, next, spelt, candidate.end);
        if (tail == Match::No)
            continue;
        if (head == Match::Yes && tail == Match::Yes) {
            // Indexed by the bit set: 3 means both UTF-8 sequences and single high bytes, which
            // only the decoded line can settle.
            constexpr Needs kByKinds[] = {Needs::Nothing, Needs::Utf8Line, Needs::Windows1252Line,
                                          Needs::Decoding};
            candidate.needs = kByKinds[spelt];
        }
        return candidate;
    }
    return std::nullopt;
}

} // namespace velunor
