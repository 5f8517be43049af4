// The registration as a real program inside a real bundle: the icon comes
// from the main bundle's "app.icns", or start-up goes on without one.
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/scoped_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::ChildProcess;

constexpr std::chrono::seconds kTimeout{20};

struct ProgramRun {
  std::optional<int> status;
  std::vector<std::string> lines;
  std::string errors;
};

// The program path is also passed as the first argument, as a program expects. Splitting with
// getline drops the newlines, and empty output gives no lines at all, so an empty list means that
// nothing was printed.
ProgramRun runProgram(const fs::path& program, const std::vector<std::string>& args) {
  std::vector<std::string> argv = {program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  ChildProcess::Finished done = ChildProcess::run(program.string(), argv, {}, kTimeout);
  ProgramRun run{done.status, {}, done.err};
  std::istringstream text(done.out);
  for (std::string line; std::getline(text, line);) run.lines.push_back(line);
  return run;
}

// Writes the most significant byte first, so 24 becomes the bytes 00 00 00 18 in hexadecimal. The
// braces build the string from four separate characters, which keeps the zero bytes that a C
// string would stop at.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// In the icns format each length counts its own 8-byte header. The entry is 8 + 16 = 24 bytes and
// the whole file 8 + 24 = 32. The 16 data bytes are filler, not a picture.
std::string iconImage() {
  const std::string entry = "ic07" + bigEndian(8 + 16) + std::string(16, '\x7f');
  return "icns" + bigEndian(static_cast<std::uint32_t>(8 + entry.size())) + entry;
}

// A "Tovanu Login.app" bundle in a fresh folder with the probe as its main
// executable.
class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bundle_ = root_ / "Tovanu Login.app";
    fs::create_directories(bundle_ / "Contents" / "MacOS");
    executable_ = bundle_ / "Contents" / "MacOS" / "Tovanu Login";
    // The program is copied, not started from where it was built, because its place on disk
    // decides which bundle is its main bundle.
    fs::copy_file(REGISTRATION_PROBE, executable_);
    fs::permissions(executable_, fs::perms::owner_all);
  }

  // Creates the folder only when asked, so a case without a resource runs in a bundle that has no
  // Resources folder at all.
  fs::path resources() {
    fs::create_directories(bundle_ / "Contents" / "Resources");
    return bundle_ / "Contents" / "Resources";
  }

  test_support::ScopedTempDir folder_{"login-bundle-"};
  // Initialized from folder_, so it must stay declared after it.
  const fs::path root_ = folder_.path();
  fs::path bundle_, executable_;
};

struct IconCase {
  const char* name;
  // The resource file to write, its contents, or neither.
  std::optional<std::pair<std::string, std::string>> resource;
  // Whether the log should contain the icon line. Start-up is expected to succeed in both cases.
  bool iconSet;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class IconTest : public BundleTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, SetsTheIconOnlyFromAnAppIcnsThatLoadsAndStartsUpEitherWay) {
  std::string iconPath;
  if (GetParam().resource) {
    const fs::path file = resources() / GetParam().resource->first;
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the program starts.
    std::ofstream(file, std::ios::binary) << GetParam().resource->second;
    iconPath = file.string();
  }
  const ProgramRun run = runProgram(executable_, {});
  // An empty status also fails here, because an empty optional is not equal to 0.
  ASSERT_EQ(run.status, 0) << run.errors;

  std::vector<std::string> expected = {"NSApp activationPolicy", "NSApp setActivationPolicy: 1"};
  // The path is compared as text, so the program has to report the file with the same spelling
  // that the test used to write it.
  if (GetParam().iconSet) expected.push_back("NSApp setApplicationIconImage: " + iconPath);
  expected.push_back("NSApp isKindOfClass: BrowserCrApplication");
  EXPECT_EQ(run.lines, expected);
}

// "WrongLength" has a header that says 32 bytes in a file of 37. "OtherName" and "OtherType" hold
// a valid image, so only the file name can be the reason that no icon is set.
INSTANTIATE_TEST_SUITE_P(
    Bundles, IconTest,
    ::testing::Values(IconCase{"NoResources", std::nullopt, false},
                      IconCase{"IconImage", std::make_pair("app.icns", iconImage()), true},
                      IconCase{"NotAnIcon", std::make_pair("app.icns", std::string("\x89PNG\r\n\x1a\n0123456789")),
                               false},
                      IconCase{"WrongLength", std::make_pair("app.icns", iconImage() + "extra"), false},
                      IconCase{"EmptyFile", std::make_pair("app.icns", std::string()), false},
                      IconCase{"OtherName", std::make_pair("icon.icns", iconImage()), false},
                      IconCase{"OtherType", std::make_pair("app.png", iconImage()), false}),
    test_support::CaseName());

TEST_F(BundleTest, AFolderNamedAppIcnsIsNoIcon) {
  // The name is right and the path exists, so a check for existence alone would not be enough to
  // pass this test.
  fs::create_directories(resources() / "app.icns");
  const ProgramRun run = runProgram(executable_, {});
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.lines, (std::vector<std::string>{"NSApp activationPolicy", "NSApp setActivationPolicy: 1",
                                                 "NSApp isKindOfClass: BrowserCrApplication"}));
}

TEST_F(BundleTest, StopsWhenTheApplicationObjectIsNotABrowserCrApplication) {
  const ProgramRun run = runProgram(executable_, {"--plain-application-first"});
  // The status of a child that a signal ended is 128 + the signal.
  EXPECT_EQ(run.status, 128 + SIGABRT);
  EXPECT_NE(run.errors.find("NSApp is not a BrowserCrApplication"), std::string::npos) << run.errors;
  // The probe prints its log only after the registration returns, so empty output shows that the
  // registration did not come back.
  EXPECT_TRUE(run.lines.empty());
}

}  // namespace
