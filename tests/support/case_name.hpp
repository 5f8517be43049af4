#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test_support {

// Names each case of a parameterised test after the `name` of its row:
//   INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, testing::ValuesIn(kRows), test_support::CaseName());
struct CaseName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace test_support
