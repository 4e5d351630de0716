#include "rtf/DoubleByteDecoder.h"

#include <array>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#endif

namespace velunor::rtf {
namespace {

bool within(unsigned char byte, unsigned char first, unsigned char last)
{
    return byte >= first && byte <= last;
}

} // namespace

bool DoubleByteDecoder::isLeadByte(int codePage, unsigned char byte)
{
    switch (codePage) {
    case 932:
    case 10001:
        return within(byte, 0x81, 0x9F) || within(byte, 0xE0, 0xFC);
    case 1361:
        return within(byte, 0x84, 0xD3) || within(byte, 0xD8, 0xDE) || within(byte, 0xE0, 0xF9);
    case 10003:
    case 10008:
        return within(byte, 0xA1, 0xFE);
    case 936:
    case 949:
    case 950:
    case 10002:
        return within(byte, 0x81, 0xFE);
    default:
        return false;
    }
}

#ifdef _WIN32

namespace {

// The Windows code page a code page is read with; the Mac variants go to
// their Windows relatives, as on the other systems. 0 for none.
unsigned windowsCodePage(int codePage)
{
    switch (codePage) {
    case 932:
    case 10001:
        return 932;
    case 936:
    case 10008:
        return 936;
    case 949:
    case 10003:
        return 949;
    case 950:
    case 10002:
        return 950;
    case 1361:
        return 1361;
    default:
        return 0;
    }
}

// The Mac Chinese and Korean code pages are EUC-CN and EUC-KR, whose
// characters beyond ASCII are two bytes of A1-FE each; their Windows
// relatives extend them.
bool outsideEuc(int codePage, std::string_view bytes)
{
    if (codePage != 10003 && codePage != 10008)
        return false;
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]) >= 0x80;
    return !within(static_cast<unsigned char>(bytes[0]), 0xA1, 0xFE) ||
        !within(static_cast<unsigned char>(bytes[1]), 0xA1, 0xFE);
}

// Windows' tables give the user-defined areas private-use characters and
// pass unassigned single bytes through as C1 controls: neither is a
// character the code page defines.
bool undefined(char32_t character)
{
    return (character >= 0x80 && character <= 0x9F) || (character >= 0xE000 && character <= 0xF8FF);
}

} // namespace

DoubleByteDecoder::~DoubleByteDecoder() = default;

char32_t DoubleByteDecoder::decode(int codePage, std::string_view bytes)
{
    const unsigned windows = windowsCodePage(codePage);
    bytes = bytes.substr(0, 2);
    if (windows == 0 || bytes.empty() || outsideEuc(codePage, bytes))
        return 0xFFFD;
    // Each of these code pages maps a character to one UTF-16 unit.
    wchar_t wide = 0;
    const int units = ::MultiByteToWideChar(windows, MB_ERR_INVALID_CHARS, bytes.data(),
                                            static_cast<int>(bytes.size()), &wide, 1);
    return units == 1 && !undefined(wide) ? char32_t{wide} : char32_t{0xFFFD};
}

#else

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// glibc's names; the Mac variants go to their Windows or EUC relatives.
const char* iconvName(int codePage)
{
    switch (codePage) {
    case 932:
        return "CP932";
    case 10001:
        return "CP932";
    case 936:
        return "CP936";
    case 10008:
        return "EUC-CN";
    case 949:
        return "CP949";
    case 10003:
        return "EUC-KR";
    case 950:
        return "CP950";
    case 10002:
        return "BIG5";
    case 1361:
        return "JOHAB";
    default:
        return nullptr;
    }
}

} // namespace

DoubleByteDecoder::~DoubleByteDecoder()
{
    for (const auto& [codePage, converter] : converters_) {
        if (converter != kNoConverter)
            iconv_close(converter);
    }
}

char32_t DoubleByteDecoder::decode(int codePage, std::string_view bytes)
{
    const iconv_t converter = converterFor(codePage);
    if (converter == kNoConverter || bytes.empty())
        return 0xFFFD;
    std::array<char, 2> in{};
    bytes.copy(in.data(), in.size());
    std::array<unsigned char, 8> out{};
    char* inPointer = in.data();
    std::size_t inLeft = bytes.size() < in.size() ? bytes.size() : in.size();
    char* outPointer = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    iconv(converter, nullptr, nullptr, nullptr, nullptr); // a fresh shift state
    const std::size_t result = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    if (result == static_cast<std::size_t>(-1) || inLeft != 0 || out.size() - outLeft != 4)
        return 0xFFFD;
    return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | std::uint32_t{out[3]} << 24);
}

iconv_t DoubleByteDecoder::converterFor(int codePage)
{
    for (const auto& [known, converter] : converters_) {
        if (known == codePage)
            return converter;
    }
    const char* name = iconvName(codePage);
    const iconv_t converter = name != nullptr ? iconv_open("UTF-32LE", name) : kNoConverter;
    converters_.emplace_back(codePage, converter);
    return converter;
}

#endif

} // namespace velunor::rtf
