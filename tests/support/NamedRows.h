#pragma once
// Runs each row of a table as a test of its own, named after the row's `name`.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace velunor::test {

// Test names hold letters, digits and '_' only: any other character of the row's name becomes '_'.
struct RowName {
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        std::string name(info.param.name);
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    }
};

} // namespace velunor::test
