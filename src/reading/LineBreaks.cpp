#include "reading/LineBreaks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VELUNOR_X86 1
#endif

namespace velunor {
namespace {

// The words [from, end) of a buffer, a byte at a time: the tail of the wide
// versions, and every byte where no wide compare exists.
void markBytes(const char* data, std::size_t from, std::size_t size, std::uint64_t* masks)
{
    for (std::size_t word = from / 64; word * 64 < size; ++word) {
        std::uint64_t mask = 0;
        const std::size_t end = word * 64 + 64 < size ? word * 64 + 64 : size;
        for (std::size_t at = word * 64; at < end; ++at) {
            if (data[at] == '\n' || data[at] == '\r')
                mask |= std::uint64_t(1) << (at - word * 64);
        }
        masks[word] = mask;
    }
}

#ifdef VELUNOR_X86

__attribute__((target("sse2"))) inline std::uint64_t breaks16(const char* p)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i found =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(found));
}

__attribute__((target("sse2"))) void markSse2(const char* data, std::size_t size, std::uint64_t* masks)
{
    std::size_t at = 0;
    for (; at + 64 <= size; at += 64) {
        masks[at / 64] = breaks16(data + at) | breaks16(data + at + 16) << 16 |
            breaks16(data + at + 32) << 32 | breaks16(data + at + 48) << 48;
    }
    markBytes(data, at, size, masks);
}

__attribute__((target("avx2"))) inline std::uint64_t breaks32(const char* p)
{
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i found = _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n')),
                                          _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r')));
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(found));
}

__attribute__((target("avx2"))) void markAvx2(const char* data, std::size_t size, std::uint64_t* masks)
{
    std::size_t at = 0;
    for (; at + 64 <= size; at += 64)
        masks[at / 64] = breaks32(data + at) | breaks32(data + at + 32) << 32;
    markBytes(data, at, size, masks);
}

#endif

CompareWidth findWidestCompare()
{
#ifdef VELUNOR_X86
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return CompareWidth::Avx2;
    if (__builtin_cpu_supports("sse2"))
        return CompareWidth::Sse2;
#endif
    return CompareWidth::Bytes;
}

} // namespace

CompareWidth widestCompare()
{
    static const CompareWidth width = findWidestCompare();
    return width;
}

bool runsCompare(CompareWidth width)
{
    return static_cast<int>(width) <= static_cast<int>(widestCompare());
}

void markLineBreaks(const char* data, std::size_t size, std::uint64_t* masks)
{
    markLineBreaks(widestCompare(), data, size, masks);
}

void markLineBreaks(CompareWidth width, const char* data, std::size_t size, std::uint64_t* masks)
{
    switch (width) {
#ifdef VELUNOR_X86
    case CompareWidth::Avx2:
        markAvx2(data, size, masks);
        return;
    case CompareWidth::Sse2:
        markSse2(data, size, masks);
        return;
#endif
    default:
        markBytes(data, 0, size, masks);
        return;
    }
}

} // namespace velunor
