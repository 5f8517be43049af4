#pragma once

#include "platform/chromium/base/command_line.hpp"

#include <string>
#include <vector>

namespace test_support {

// Gives the process the command line "browser" followed by `switches` while
// it lives, then a bare "browser" again.
class ScopedCommandLine {
 public:
  explicit ScopedCommandLine(const std::vector<std::string>& switches = {}) {
    std::vector<std::string> argv = {"browser"};
    argv.insert(argv.end(), switches.begin(), switches.end());
    base::CommandLine::Init(argv);
  }
  ~ScopedCommandLine() { base::CommandLine::Init({"browser"}); }
  ScopedCommandLine(const ScopedCommandLine&) = delete;
  ScopedCommandLine& operator=(const ScopedCommandLine&) = delete;
};

}  // namespace test_support
