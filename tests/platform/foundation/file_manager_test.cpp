/*
 * Pins down what the default file manager counts as an existing file, using real entries in a
 * temporary folder that each test gets afresh. Links are followed to their target, and neither the
 * kind of file nor its permissions matter.
 */
#include "platform/foundation/file_manager.hpp"

#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace foundation {
namespace {

namespace fs = std::filesystem;

class FileExists : public ::testing::Test {
 protected:
  bool exists(const fs::path& path) const { return FileManager::defaultManager().fileExistsAtPath(path.string()); }

  // Must stay above root, which is initialised from it. The spaces in the prefix put spaces into
  // every path built below it.
  test_support::ScopedTempDir folder{"tovanu file manager "};
  const fs::path root = folder.path();
};

TEST_F(FileExists, AcceptsAnyKindOfFile) {
  std::ofstream(root / "plain") << "x";
  fs::permissions(root / "plain", fs::perms::none);  // not readable, not runnable: still there
  fs::create_directory(root / "folder");
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  EXPECT_TRUE(exists(root / "plain"));
  EXPECT_TRUE(exists(root / "folder"));
  EXPECT_TRUE(exists(root / "folder/"));
  EXPECT_TRUE(exists(root / "fifo"));
  EXPECT_TRUE(exists("/dev/null"));
}

TEST_F(FileExists, FollowsSymbolicLinks) {
  std::ofstream(root / "plain") << "x";
  fs::create_symlink("plain", root / "to plain");
  fs::create_symlink("gone", root / "dangling");
  // A link to itself can never be resolved to a file, so the system gives up on it.
  fs::create_symlink("loop", root / "loop");
  fs::create_directory_symlink(root, root / "to root");
  EXPECT_TRUE(exists(root / "to plain"));
  EXPECT_TRUE(exists(root / "to root/to root/plain"));
  EXPECT_FALSE(exists(root / "dangling"));
  EXPECT_FALSE(exists(root / "loop"));
}

TEST_F(FileExists, IsFalseForWhatNamesNoFile) {
  std::ofstream(root / "plain") << "x";
  EXPECT_FALSE(exists(root / "missing"));
  // Here a parent is a plain file, which the system reports differently from a missing name; both
  // must give false.
  EXPECT_FALSE(exists(root / "plain/below a file"));
  EXPECT_FALSE(FileManager::defaultManager().fileExistsAtPath(""));
  // A C string would end at the NUL and name the existing file "plain", so true here would mean
  // that the rest of the path had been dropped.
  EXPECT_FALSE(FileManager::defaultManager().fileExistsAtPath((root / "plain").string() + std::string("\0x", 2)));
}

}  // namespace
}  // namespace foundation
