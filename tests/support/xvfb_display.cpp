/*
 * Starts Xvfb and blocks until it reports its display number, so a constructed object already has
 * a name to connect to.
 */
#include "tests/support/xvfb_display.hpp"

#include <stdexcept>

namespace test_support {

XvfbDisplay::XvfbDisplay(std::vector<std::string> arguments, std::chrono::milliseconds timeout) {
  std::vector<std::string> commandLine = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp"};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  server_.emplace(ChildProcess::start("/usr/bin/Xvfb", std::move(commandLine)));
  const auto number = server_->readStdoutLine(timeout);
  if (!number || number->empty()) throw std::runtime_error("Xvfb gave no display: " + server_->stderrText());
  // Descriptor 1 is standard output, so a line "3" becomes ":3".
  name_ = ":" + *number;
}

}  // namespace test_support
