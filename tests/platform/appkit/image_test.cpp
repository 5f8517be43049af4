/*
 * Builds icon files byte by byte and checks that NSImage loads a file only if it starts with
 * "icns" and the length in its header equals the file's size. Anything else, including a missing
 * or unreadable file, gives an empty optional and not an exception.
 */
#include "platform/appkit/image.hpp"

#include "tests/support/case_name.hpp"
#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Puts the highest byte first, as the icon header needs: 80 becomes 00 00 00 50. The braces build
// the string from four characters, so zero bytes are kept.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// An icon image with one entry of `payload` bytes; `declared` overrides the
// length in the header.
std::string iconFile(std::size_t payload, std::int64_t declaredDelta = 0, std::string magic = "icns") {
  // An entry's length counts its own 8 bytes of type and length: a payload of 64 gives 72.
  const std::string entry = "ic07" + bigEndian(static_cast<std::uint32_t>(8 + payload)) + std::string(payload, 'x');
  // The total counts the file header too: 8 + 72 = 80 for a payload of 64. A delta of -1 declares
  // 79 while the file still has 80 bytes.
  const auto total = static_cast<std::int64_t>(8 + entry.size()) + declaredDelta;
  return magic + bigEndian(static_cast<std::uint32_t>(total)) + entry;
}

struct ImageCase {
  const char* name;
  std::string contents;
  bool loads;
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class ImageLoadTest : public ::testing::TestWithParam<ImageCase> {
 protected:
  // Must stay above dir_, which is initialized from it.
  test_support::ScopedTempDir folder_{"appkit-image-"};
  const fs::path dir_ = folder_.path();
};

TEST_P(ImageLoadTest, LoadsOnlyAnIconImageWhoseLengthMatchesTheFile) {
  const fs::path path = dir_ / "app.icns";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is loaded.
  std::ofstream(path, std::ios::binary) << GetParam().contents;
  const std::optional<appkit::NSImage> image = appkit::NSImage::initWithContentsOfFile(path.string());
  ASSERT_EQ(image.has_value(), GetParam().loads);
  if (image) {
    EXPECT_EQ(image->path(), path.string());
    EXPECT_EQ(image->data().size(), GetParam().contents.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Files, ImageLoadTest,
                         ::testing::Values(ImageCase{"OneEntry", iconFile(64), true},
                                           ImageCase{"HeaderOnly", "icns" + bigEndian(8), true},
                                           ImageCase{"WrongMagic", iconFile(64, 0, "icnz"), false},
                                           ImageCase{"PngFile", "\x89PNG\r\n\x1a\n" + std::string(32, 'x'), false},
                                           ImageCase{"LengthTooShort", iconFile(64, -1), false},
                                           ImageCase{"LengthTooLong", iconFile(64, 1), false},
                                           ImageCase{"Truncated", "icns\0\0", false}, ImageCase{"Empty", "", false}),
                         test_support::CaseName());

TEST(ImageLoad, MissingFileOrFolderGivesNoImage) {
  const test_support::ScopedTempDir folder("appkit-image-");
  const fs::path dir = folder.path();
  // A folder with the icon's name: the path exists but holds no file contents to read.
  fs::create_directories(dir / "app.icns");
  EXPECT_FALSE(appkit::NSImage::initWithContentsOfFile((dir / "missing.icns").string()));
  EXPECT_FALSE(appkit::NSImage::initWithContentsOfFile((dir / "app.icns").string()));
}

TEST(ImageLoad, UnreadableFileGivesNoImage) {
  // Permission bits do not stop root, so the file would load and the test would fail.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const test_support::ScopedTempDir folder("appkit-image-");
  const fs::path path = folder.path() / "app.icns";
  std::ofstream(path, std::ios::binary) << iconFile(16);
  // The contents are valid, so only the missing permission can make the load fail.
  fs::permissions(path, fs::perms::none);
  EXPECT_FALSE(appkit::NSImage::initWithContentsOfFile(path.string()));
}

}  // namespace
