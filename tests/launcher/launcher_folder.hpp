#pragma once

#include "tests/support/scoped_temp_dir.hpp"

#include <filesystem>
#include <string>

namespace launcher_test {

// A fresh folder laid out as an installation: a copy of a launcher as
// "Tovanu Login Launcher.app/Contents/MacOS/Tovanu Login Launcher", and, when
// the test places it, a browser as "Tovanu Login.app/Contents/MacOS/Tovanu
// Login" beside it. The folder's name holds spaces and non-ASCII letters, as
// an install folder may. Removed again with everything in it.
class LauncherFolder {
 public:
  explicit LauncherFolder(const std::filesystem::path& launcherProgram);
  LauncherFolder(const LauncherFolder&) = delete;
  LauncherFolder& operator=(const LauncherFolder&) = delete;

  static constexpr const char* kBrowserExecutable = "Tovanu Login.app/Contents/MacOS/Tovanu Login";

  const std::filesystem::path& root() const { return folder_.path(); }
  const std::filesystem::path& launcher() const { return launcher_; }
  // Where the launcher looks for the browser.
  std::filesystem::path target() const { return root() / kBrowserExecutable; }

  // Copies `program` to `at` as an executable file, making its folders.
  static void placeProgram(const std::filesystem::path& program, const std::filesystem::path& at);

 private:
  test_support::ScopedTempDir folder_{"tovanu launcher \xC3\xA9t\xC3\xA9 "};
  std::filesystem::path launcher_;
};

// The test browser that reports how it was started.
std::filesystem::path reportBrowser();

}  // namespace launcher_test
