#include "tests/launcher/launcher_folder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace launcher_test {
namespace fs = std::filesystem;

LauncherFolder::LauncherFolder(const fs::path& launcherProgram) {
  std::string name = (fs::temp_directory_path() / "tovanu launcher \xC3\xA9t\xC3\xA9 XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + name);
  root_ = name;
  launcher_ = root_ / "Tovanu Login Launcher.app/Contents/MacOS/Tovanu Login Launcher";
  placeProgram(launcherProgram, launcher_);
}

LauncherFolder::~LauncherFolder() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void LauncherFolder::placeProgram(const fs::path& program, const fs::path& at) {
  fs::create_directories(at.parent_path());
  fs::copy_file(program, at, fs::copy_options::overwrite_existing);
  fs::permissions(at, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec);
}

fs::path reportBrowser() { return TOVANU_REPORT_BROWSER_PATH; }

}  // namespace launcher_test
