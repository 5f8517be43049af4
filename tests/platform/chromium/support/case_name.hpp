#pragma once

#include <gtest/gtest.h>

#include <string>

namespace chromium_test {

// Names each case of a parameterised test after the `name` of its row.
struct CaseName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace chromium_test
