#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace launcher_test {

// What the test browser wrote about its start.
struct BrowserReport {
  pid_t pid = -1;
  std::optional<std::string> marker;  // TOVANU_TEST_MARKER, when set
  std::vector<std::string> argv;
};

// Reads the report from the browser's standard output; empty when the
// output is not a whole report.
std::optional<BrowserReport> parseBrowserReport(const std::string& output);

}  // namespace launcher_test
