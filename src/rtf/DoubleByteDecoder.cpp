#include "rtf/DoubleByteDecoder.h"

#include <array>
#include <cstdint>

namespace velunor::rtf {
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

bool within(unsigned char byte, unsigned char first, unsigned char last)
{
    return byte >= first && byte <= last;
}

} // namespace

DoubleByteDecoder::~DoubleByteDecoder()
{
    for (const auto& [codePage, converter] : converters_) {
        if (converter != kNoConverter)
            iconv_close(converter);
    }
}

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

} // namespace velunor::rtf
