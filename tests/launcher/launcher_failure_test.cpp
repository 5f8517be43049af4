// The failures the running system does not let happen on its own (no memory
// for the argument copies, no bundle path), made to happen in a test build of
// the launcher, run as a real child process.

#include "tests/launcher/browser_report.hpp"
#include "tests/launcher/launcher_folder.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using test_support::ChildProcess;

constexpr std::chrono::seconds kTimeout{20};

class LauncherFailureTest : public ::testing::Test {
 protected:
  LauncherFailureTest() { LauncherFolder::placeProgram(reportBrowser(), folder.target()); }

  ChildProcess start(const std::string& failure, std::vector<std::string> argv) {
    ChildProcess::Options options;
    if (failure.empty()) {
      options.unset = {"TOVANU_TEST_FAIL"};
    } else {
      options.environment = {{"TOVANU_TEST_FAIL", failure}};
    }
    return ChildProcess::start(folder.launcher().string(), std::move(argv), options);
  }

  LauncherFolder folder{TOVANU_FAULT_INJECTED_LAUNCHER_PATH};
};

TEST_F(LauncherFailureTest, WithoutAFailureTheTestBuildStartsTheBrowser) {
  ChildProcess child = start("", {"Tovanu Login Launcher", "a", "b"});
  ASSERT_EQ(child.wait(kTimeout), 0) << child.stderrText();
  const auto report = parseBrowserReport(child.stdoutText());
  ASSERT_TRUE(report) << child.stdoutText();
  EXPECT_EQ(report->argv, (std::vector<std::string>{folder.target().string(), "a", "b"}));
}

struct AllocationCase {
  const char* name;
  const char* failure;
};

void PrintTo(const AllocationCase& c, std::ostream* out) { *out << c.name; }

class LauncherAllocationFailure : public LauncherFailureTest, public ::testing::WithParamInterface<AllocationCase> {};

TEST_P(LauncherAllocationFailure, PrintsTheAllocationLineAndEndsWithStatusOne) {
  ChildProcess child = start(GetParam().failure, {"Tovanu Login Launcher", "first", "second"});
  EXPECT_EQ(child.wait(kTimeout), 1);
  EXPECT_EQ(child.stderrText(), "Failed to allocate memory for arguments\n");
  EXPECT_EQ(child.stdoutText(), "") << "the browser must not start";
}

INSTANTIATE_TEST_SUITE_P(Table, LauncherAllocationFailure,
                         ::testing::Values(AllocationCase{"TheArgumentVector", "calloc"},
                                           AllocationCase{"TheTargetPathCopy", "strdup:1"},
                                           AllocationCase{"TheFirstArgumentCopy", "strdup:2"},
                                           AllocationCase{"TheLastArgumentCopy", "strdup:3"}),
                         test_support::CaseName());

// The vector and every copy were made when execv fails; the process ends
// with them still held (this build reports any that is freed).
TEST_F(LauncherFailureTest, AFailedStartKeepsTheArgumentCopies) {
  fs::permissions(folder.target(), fs::perms::owner_read | fs::perms::owner_write);
  ChildProcess child = start("", {"Tovanu Login Launcher", "first", "second"});
  EXPECT_EQ(child.wait(kTimeout), 13);
  EXPECT_EQ(child.stderrText(), "execv failed: Permission denied\n");
  EXPECT_EQ(child.stdoutText(), "");
}

struct BundlePathCase {
  const char* name;
  // The launcher's executable path as the system names it, for the
  // installation folder `root`; its bundle path is not in standard form.
  std::string (*executable)(const fs::path& root);
};

constexpr const char* kLauncherInBundle = "Tovanu Login Launcher.app/Contents/MacOS/Tovanu Login Launcher";

void PrintTo(const BundlePathCase& c, std::ostream* out) { *out << c.name; }

class LauncherBundlePath : public LauncherFailureTest, public ::testing::WithParamInterface<BundlePathCase> {};

// The browser is found from the standardized folder of the bundle, and
// started by that path: a dot-dot through a folder that does not exist
// resolves only once standardized, and the other forms would reach the
// browser under a path that is not its own.
TEST_P(LauncherBundlePath, BrowserIsStartedByThePathOfTheStandardizedFolder) {
  ChildProcess::Options options;
  options.unset = {"TOVANU_TEST_FAIL"};
  options.environment = {{"TOVANU_TEST_EXECUTABLE_PATH", GetParam().executable(folder.root())}};
  ChildProcess child = ChildProcess::start(folder.launcher().string(), {"Tovanu Login Launcher", "kept"}, options);
  ASSERT_EQ(child.wait(kTimeout), 0) << child.stderrText();
  const auto report = parseBrowserReport(child.stdoutText());
  ASSERT_TRUE(report) << child.stdoutText();
  EXPECT_EQ(report->argv, (std::vector<std::string>{folder.target().string(), "kept"}));
}

INSTANTIATE_TEST_SUITE_P(Table, LauncherBundlePath,
                         ::testing::Values(BundlePathCase{"DotDotThroughAMissingFolder",
                                                          [](const fs::path& root) {
                                                            return root.string() + "/gone/../" + kLauncherInBundle;
                                                          }},
                                           BundlePathCase{"SingleDots",
                                                          [](const fs::path& root) {
                                                            return root.string() + "/././" + kLauncherInBundle;
                                                          }},
                                           BundlePathCase{"DoubledSeparators",
                                                          [](const fs::path& root) {
                                                            return root.parent_path().string() + "//" +
                                                                   root.filename().string() + "//" + kLauncherInBundle;
                                                          }}),
                         test_support::CaseName());

TEST_F(LauncherFailureTest, WithoutItsBundlePathTheLauncherNamesTheSuffixAloneAndDoesNotLookInTheCurrentFolder) {
  // The browser stands at the suffix relative to the current folder; with no
  // bundle path there is no target, so it must not be started.
  const fs::path previous = fs::current_path();
  fs::current_path(folder.root());
  ChildProcess child = start("bundle", {"Tovanu Login Launcher"});
  fs::current_path(previous);
  EXPECT_EQ(child.wait(kTimeout), 1);
  EXPECT_EQ(child.stderrText(), "Target executable not found at Tovanu Login.app/Contents/MacOS/Tovanu Login\n");
  EXPECT_EQ(child.stdoutText(), "");
}

}  // namespace
}  // namespace launcher_test
