#pragma once
// The RTF files real word processors wrote, kept in tests/data/rtf.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace velunor::rtf {

inline std::string loadFixture(const std::string& name)
{
    std::ifstream file(std::string(VELUNOR_RTF_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace velunor::rtf
