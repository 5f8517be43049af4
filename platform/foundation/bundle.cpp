/*
 * Finds the bundle folder by walking up from the executable, then derives a file URL and resource
 * paths from that one stored path. The walk and the resource lookup share the same ".app" test, so
 * a folder recognised as a bundle is also searched as one.
 */
#include "platform/foundation/bundle.hpp"

#include <filesystem>
#include <system_error>

namespace foundation {
namespace fs = std::filesystem;

namespace {

// The name must be longer than the suffix, so a folder called just ".app" does not count.
bool endsWithApp(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".app") == 0; }

std::string percentEncode(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(path.size());
  // Unsigned, so bytes above 0x7F index kHex correctly; each byte is encoded alone, and a space
  // (0x20) becomes "%20".
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

}  // namespace

std::optional<Bundle> Bundle::mainBundle() {
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error || executable.empty()) return std::nullopt;
  return forExecutable(executable.string());
}

Bundle Bundle::forExecutable(const std::string& executablePath) {
  const fs::path folder = fs::path(executablePath).parent_path();
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    if (endsWithApp(at.filename().string())) return Bundle(at.string());
    // The root is its own parent, so without this stop the walk would never end.
    if (at == at.root_path()) break;
  }
  // A bare file name has no parent folder, which leaves an empty path.
  return Bundle(folder.string());
}

std::optional<std::string> Bundle::bundleURL() const {
  if (path_.empty()) return std::nullopt;
  std::string url = "file://" + percentEncode(path_);
  if (url.back() != '/') url.push_back('/');
  return url;
}

std::optional<std::string> Bundle::pathForResource(const std::string& name, const std::string& type) const {
  if (path_.empty() || name.empty()) return std::nullopt;
  const std::string file = type.empty() ? name : name + "." + type;
  const fs::path folder =
      endsWithApp(fs::path(path_).filename().string()) ? fs::path(path_) / "Contents" / "Resources" : fs::path(path_);
  const fs::path candidate = folder / file;
  std::error_code error;
  if (!fs::is_regular_file(candidate, error)) return std::nullopt;
  return candidate.string();
}

}  // namespace foundation
