#pragma once
// Where the line breaks of a buffer lie, as one bit per byte, found with the
// widest compare the processor has: the scan then walks from break to break
// instead of looking at each line's bytes again.

#include <cstddef>
#include <cstdint>

namespace velunor {

enum class CompareWidth {
    Bytes, // one byte at a time, on any processor
    Sse2,  // 16 bytes
    Avx2,  // 32 bytes
};

// The widest width this processor runs, settled once at the first call.
CompareWidth widestCompare();
bool runsCompare(CompareWidth width);

// Bit i % 64 of masks[i / 64] is set when data[i] is CR or LF; the bits past
// `size` in the last word are clear. `masks` holds (size + 63) / 64 words.
void markLineBreaks(const char* data, std::size_t size, std::uint64_t* masks);
// The same with the given width, which the processor must run.
void markLineBreaks(CompareWidth width, const char* data, std::size_t size, std::uint64_t* masks);

} // namespace velunor
