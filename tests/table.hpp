// Test tables: each case carries a name, which becomes its test's name and
// what GoogleTest prints for it.
#pragma once

#include <gtest/gtest.h>
#include <string>

namespace test {

struct ByName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

} // namespace test
