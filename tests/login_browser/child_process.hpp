#pragma once

#include <string>
#include <vector>

namespace login_browser_test {

struct ChildResult {
  // The exit status, or -1 when the child did not exit normally.
  int exit_status = -1;
  std::string standard_output;
};

// Runs `program` with `args` (after its own name) and exactly the
// environment `environment` ("NAME=value" entries), and waits for it.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args,
                     const std::vector<std::string>& environment);

}  // namespace login_browser_test
