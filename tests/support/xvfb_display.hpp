#pragma once

#include "tests/support/child_process.hpp"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// An X display of one test's own: an `Xvfb` child on the first free display
// number (told by `-displayfd`), listening on no TCP port, killed on
// destruction. `arguments` are added to Xvfb's command line (a screen size,
// say). Throws std::runtime_error when Xvfb gives no display within
// `timeout`, with what it wrote on standard error.
class XvfbDisplay {
 public:
  explicit XvfbDisplay(std::vector<std::string> arguments = {},
                       std::chrono::milliseconds timeout = std::chrono::seconds(30));
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // The display name, for DISPLAY (":3").
  const std::string& name() const { return name_; }

 private:
  std::optional<ChildProcess> server_;
  std::string name_;
};

}  // namespace test_support
