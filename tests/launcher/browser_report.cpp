/*
 * Turns the test browser's output back into a report. The output is a run of NUL-ended fields: the
 * process id, the marker or "no-marker", the argument count, then one field for each argument. A
 * field that is malformed or a count that does not match gives no report at all.
 */
#include "tests/launcher/browser_report.hpp"

#include <charconv>

namespace launcher_test {
namespace {

std::optional<long> number(const std::string& text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12x" stops at the x and is refused, as is an empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> withoutPrefix(const std::string& text, const std::string& prefix) {
  if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  return text.substr(prefix.size());
}

}  // namespace

std::optional<BrowserReport> parseBrowserReport(const std::string& output) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  // Two NULs in a row give an empty field, so empty arguments are kept.
  while (at < output.size()) {
    const std::size_t end = output.find('\0', at);
    if (end == std::string::npos) return std::nullopt;  // a field without its end
    fields.push_back(output.substr(at, end - at));
    at = end + 1;
  }
  if (fields.size() < 3) return std::nullopt;

  BrowserReport report;
  const auto pid = withoutPrefix(fields[0], "pid=");
  const auto pidNumber = pid ? number(*pid) : std::nullopt;
  if (!pidNumber) return std::nullopt;
  report.pid = static_cast<pid_t>(*pidNumber);

  // A separate word for unset keeps it apart from a marker set to an empty string.
  if (fields[1] != "no-marker") {
    report.marker = withoutPrefix(fields[1], "marker=");
    if (!report.marker) return std::nullopt;
  }

  const auto argc = withoutPrefix(fields[2], "argc=");
  const auto argcNumber = argc ? number(*argc) : std::nullopt;
  // With "argc=2" there must be five fields. A negative count turns into a huge unsigned number
  // and cannot match.
  if (!argcNumber || static_cast<std::size_t>(*argcNumber) != fields.size() - 3) return std::nullopt;
  report.argv.assign(fields.begin() + 3, fields.end());
  return report;
}

}  // namespace launcher_test
