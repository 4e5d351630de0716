#pragma once
// The RTF files real word processors wrote, kept in tests/data/rtf, and the
// text of the paragraphs read from them.

#include "rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

inline std::string loadFixture(const std::string& name)
{
    std::ifstream file(std::string(VELUNOR_RTF_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

using Texts = std::vector<std::string>;

inline Texts texts(const std::vector<Paragraph>& paragraphs)
{
    Texts result;
    for (const Paragraph& paragraph : paragraphs)
        result.push_back(paragraph.plainText());
    return result;
}

inline Texts texts(const RichDocument& document)
{
    return texts(document.paragraphs);
}

inline Texts texts(std::string_view rtf)
{
    return texts(read(rtf));
}

} // namespace velunor::rtf
