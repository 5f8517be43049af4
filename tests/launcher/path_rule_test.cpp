// The launcher's path rule, on bundle paths the running launcher never has
// (its own path is always canonical): the bundle path with its last component
// removed, standardized, and the browser's executable appended.

#include "platform/foundation/path_string.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char* kBrowserExecutable = "Tovanu Login.app/Contents/MacOS/Tovanu Login";

// The order of the three calls matters. The launcher's name is dropped while it is still the last
// component, the folder that remains is then standardized, and the executable is appended to that
// clean folder. For "/Applications/a/b/../../Tovanu Login Launcher.app" the folder is
// "/Applications/a/b/../..", which standardizes to "/Applications".
std::string targetFor(const std::string& bundlePath) {
  return foundation::stringByAppendingPathComponent(
      foundation::stringByStandardizingPath(foundation::stringByDeletingLastPathComponent(bundlePath)),
      kBrowserExecutable);
}

struct RuleCase {
  const char* name;
  std::string bundlePath;
  std::string target;
};

// googletest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class LauncherPathRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(LauncherPathRule, GivesTheBrowserBesideTheBundle) {
  EXPECT_EQ(targetFor(GetParam().bundlePath), GetParam().target);
}

// The one answer for every spelling of a launcher that lies directly in /Applications. Cases in
// other folders write out their own target.
const std::string kInApplications = "/Applications/Tovanu Login.app/Contents/MacOS/Tovanu Login";

// At the root, ".." has nowhere to go, so "/./.." standardizes to "/", and appending to "/" must
// not give a doubled separator. The two escaped bytes are one UTF-8 letter that has to come
// through unchanged. The escape ends there because "m" is not a hexadecimal digit; a following
// letter from a to f would be read as part of it.
INSTANTIATE_TEST_SUITE_P(
    Table, LauncherPathRule,
    ::testing::Values(RuleCase{"Plain", "/Applications/Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"SingleDot", "/Applications/./Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"SingleDots", "/./Applications/././Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"DoubleDot", "/Applications/Old/../Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"DoubleDots", "/Applications/a/b/../../Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"DoubleDotAtTheRoot", "/../Applications/Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"DoubledSeparators", "//Applications//Tovanu Login Launcher.app", kInApplications},
                      RuleCase{"TrailingSeparator", "/Applications/Tovanu Login Launcher.app/", kInApplications},
                      RuleCase{"TrailingSeparators", "/Applications/Tovanu Login Launcher.app//", kInApplications},
                      RuleCase{"AllAtOnce", "//Applications/x/.//../Tovanu Login Launcher.app/", kInApplications},
                      RuleCase{"BundleAtTheRoot", "/Tovanu Login Launcher.app",
                               "/Tovanu Login.app/Contents/MacOS/Tovanu Login"},
                      RuleCase{"BundleAtTheRootWithDots", "/./../Tovanu Login Launcher.app/",
                               "/Tovanu Login.app/Contents/MacOS/Tovanu Login"},
                      RuleCase{"DeepAndNonAscii", "/Users/\xC3\xA9mile/My Apps/Tovanu Login Launcher.app",
                               "/Users/\xC3\xA9mile/My Apps/Tovanu Login.app/Contents/MacOS/Tovanu Login"}),
    test_support::CaseName());

}  // namespace
