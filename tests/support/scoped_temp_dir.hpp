#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it at the end of the scope. Its name starts with `prefix`,
// which may hold spaces and non-ASCII letters, as a user's folder may.
class ScopedTempDir {
 public:
  explicit ScopedTempDir(const std::string& prefix = "tovanu-test-");
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
