/*
 * Edits paths as plain text. Deleting and appending share a helper that trims trailing separators,
 * while standardizing splits the path into components and joins the kept ones again.
 */
#include "platform/foundation/path_string.hpp"

#include <vector>

namespace foundation {
namespace {

constexpr char kSeparator = '/';

// The end of `path` once trailing separators are dropped, keeping a lone
// root separator.
std::size_t endWithoutTrailingSeparators(const std::string& path) {
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == kSeparator) --end;
  // An empty path gives 0, while "/" and "///" both give 1.
  return end;
}

}  // namespace

std::string stringByDeletingLastPathComponent(const std::string& path) {
  std::size_t end = endWithoutTrailingSeparators(path);
  if (end == 1 && path[0] == kSeparator) return "/";
  // Drop the last component, then the separators in front of it.
  while (end > 0 && path[end - 1] != kSeparator) --end;
  // No separator was found, so the path was a single relative component or empty.
  if (end == 0) return "";
  while (end > 1 && path[end - 1] == kSeparator) --end;
  return path.substr(0, end);
}

std::string stringByStandardizingPath(const std::string& path) {
  if (path.empty()) return path;
  const bool absolute = path[0] == kSeparator;

  std::vector<std::string> components;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t next = path.find(kSeparator, at);
    if (next == std::string::npos) next = path.size();
    std::string component = path.substr(at, next - at);
    at = next + 1;
    if (component.empty() || component == ".") continue;
    if (component == ".." && absolute) {
      // With nothing left to drop the path stays at the root: "/a/../../b" drops "a", ignores the
      // second "..", and gives "/b".
      if (!components.empty()) components.pop_back();
      continue;
    }
    components.push_back(std::move(component));
  }

  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < components.size(); ++i) {
    // The root separator is already in place, so none goes before the first component.
    if (i > 0) out.push_back(kSeparator);
    out += components[i];
  }
  if (out.empty()) return ".";  // a relative path that names the current folder
  return out;
}

std::string stringByAppendingPathComponent(const std::string& path, const std::string& component) {
  std::size_t start = 0;
  while (start < component.size() && component[start] == kSeparator) ++start;
  const std::string tail = component.substr(start);
  if (path.empty()) return tail;
  std::string out = path.substr(0, endWithoutTrailingSeparators(path));
  if (tail.empty()) return out;
  // The path was not empty, so back() is valid; after trimming, only the root still ends in a
  // separator.
  if (out.back() != kSeparator) out.push_back(kSeparator);
  return out + tail;
}

const char* fileSystemRepresentation(const std::string& path) {
  // A C string ends at its first NUL, so the system would see a shorter, different path.
  if (path.find('\0') != std::string::npos) return nullptr;
  return path.c_str();
}

}  // namespace foundation
