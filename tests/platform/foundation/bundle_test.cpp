/*
 * Covers how a bundle's folder is derived from an executable's path, how that folder is written as
 * a file URL and where resources are looked up. The path and URL tests work on plain strings,
 * while the main-bundle and resource tests use the running program and a temporary folder. The
 * choice between an app folder and the executable's own folder also decides where a resource is
 * searched for.
 */
#include "platform/foundation/bundle.hpp"

#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace foundation {
namespace {

namespace fs = std::filesystem;

struct BundleCase {
  const char* executable;
  const char* bundlePath;
};

class BundleForExecutable : public ::testing::TestWithParam<BundleCase> {};

TEST_P(BundleForExecutable, IsTheNearestEnclosingAppFolderElseTheExecutablesFolder) {
  EXPECT_EQ(Bundle::forExecutable(GetParam().executable).bundlePath(), GetParam().bundlePath);
}

// Of two nested app folders the inner one wins: x inside Inner.app inside Outer.app belongs to
// Inner.app. The usual Contents/MacOS layout is not required, as /Helper.app/helper shows.
INSTANTIATE_TEST_SUITE_P(
    Paths, BundleForExecutable,
    ::testing::Values(BundleCase{"/Applications/Helper.app/Contents/MacOS/helper", "/Applications/Helper.app"},
                      BundleCase{"/a/Outer.app/Contents/Inner.app/Contents/MacOS/x", "/a/Outer.app/Contents/Inner.app"},
                      BundleCase{"/opt/tools/bin/helper", "/opt/tools/bin"},
                      BundleCase{"/Helper.app/helper", "/Helper.app"},
                      BundleCase{"/opt/.app/bin/helper", "/opt/.app/bin"},  // ".app" alone names no bundle
                      BundleCase{"/usr/bin/tool", "/usr/bin"}));

TEST(Bundle, URLIsAFileURLOfTheFolderWithUnsafeBytesEscaped) {
  EXPECT_EQ(Bundle::forExecutable("/Apps/Tovanu Helper.app/Contents/MacOS/h").bundleURL(),
            "file:///Apps/Tovanu%20Helper.app/");
  // The two UTF-8 bytes of the accented letter, C3 and A9, are escaped one by one.
  EXPECT_EQ(Bundle::forExecutable("/x/caf\xC3\xA9/h").bundleURL(), "file:///x/caf%C3%A9/");
  // Left as they are, these characters would start a fragment, a query or an escape sequence in
  // the URL.
  EXPECT_EQ(Bundle::forExecutable("/x/a#b?c%/h").bundleURL(), "file:///x/a%23b%3Fc%25/");
}

TEST(Bundle, MainBundleHoldsTheRunningTestProgram) {
  const auto bundle = Bundle::mainBundle();
  ASSERT_TRUE(bundle);
  // /proc/self/exe is the kernel's link to the running program. The expectation relies on the test
  // program not being built inside an app folder.
  EXPECT_EQ(bundle->bundlePath(), fs::canonical("/proc/self/exe").parent_path().string());
}

TEST(Bundle, ResourcesOfAnAppBundleLiveInContentsResources) {
  const test_support::ScopedTempDir folder("bundle-test-");
  const fs::path root = folder.path();
  fs::create_directories(root / "Login.app/Contents/Resources");
  fs::create_directories(root / "Login.app/Contents/MacOS");
  fs::create_directories(root / "plain");
  // The temporary stream is closed at the end of the statement, so the file is complete before any
  // lookup.
  std::ofstream(root / "Login.app/Contents/Resources/app.icns") << "icon";
  std::ofstream(root / "plain/app.icns") << "icon";
  fs::create_directories(root / "Login.app/Contents/Resources/folder.icns");

  const auto app = Bundle::forExecutable((root / "Login.app/Contents/MacOS/Login").string());
  EXPECT_EQ(app.pathForResource("app", "icns"), (root / "Login.app/Contents/Resources/app.icns").string());
  EXPECT_EQ(app.pathForResource("app", "png"), std::nullopt);
  EXPECT_EQ(app.pathForResource("folder", "icns"), std::nullopt) << "a folder is no resource file";
  EXPECT_EQ(app.pathForResource("", "icns"), std::nullopt);
  // Without an app folder, resources lie beside the executable. Neither executable named in this
  // test is ever created: the bundle is worked out from the path alone.
  const auto plain = Bundle::forExecutable((root / "plain/tool").string());
  EXPECT_EQ(plain.pathForResource("app", "icns"), (root / "plain/app.icns").string());
}

}  // namespace
}  // namespace foundation
