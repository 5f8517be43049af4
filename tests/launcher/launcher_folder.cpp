/*
 * Builds the installation folder for the launcher tests by copying programs into bundle paths and
 * making them executable.
 */
#include "tests/launcher/launcher_folder.hpp"

namespace launcher_test {
namespace fs = std::filesystem;

// root() can be used here because folder_ is declared, and so constructed, before launcher_; the
// order of the members matters.
LauncherFolder::LauncherFolder(const fs::path& launcherProgram)
    : launcher_(root() / "Tovanu Login Launcher.app/Contents/MacOS/Tovanu Login Launcher") {
  placeProgram(launcherProgram, launcher_);
}

void LauncherFolder::placeProgram(const fs::path& program, const fs::path& at) {
  fs::create_directories(at.parent_path());
  fs::copy_file(program, at, fs::copy_options::overwrite_existing);
  fs::permissions(at, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec);
}

fs::path reportBrowser() { return TOVANU_REPORT_BROWSER_PATH; }

}  // namespace launcher_test
