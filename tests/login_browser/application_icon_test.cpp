// The registration as a real program inside a real bundle: the icon comes
// from the main bundle's "app.icns", or start-up goes on without one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It has to stay outside the unnamed namespace,
// where it would name a different variable with internal linkage.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
  // The raw value from waitpid, to be taken apart with the W... macros. The initial -1 stays when
  // the program could not be started and counts as neither exited nor signaled, so the assertions
  // on it fail.
  int status = -1;
  std::vector<std::string> lines;
  std::string errors;
};

// Gives an empty string for a file that is empty or cannot be opened.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Output goes to files instead of pipes, so the child cannot block on a full pipe and the parent
// can simply wait for it before reading.
ProgramRun runProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& outputDir) {
  const fs::path out = outputDir / "stdout";
  const fs::path err = outputDir / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The file is opened in the child, directly as its standard output, before the program starts.
  // The parent's own output is not touched.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argvStrings = {program.string()};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer to the storage of argvStrings, so that list must be complete before this
  // loop and must not change until the spawn. The null pointer added afterwards marks the end of
  // the arguments.
  for (std::string& arg : argvStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ProgramRun run;
  // Returns an error number directly instead of setting errno. The environment is passed on
  // explicitly, and the program is given by path, so PATH is not searched.
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // Done before the result is checked, so the actions are released on the failing path too.
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  ::waitpid(pid, &run.status, 0);
  // Read only after the wait, when the child has ended and its output is complete.
  std::istringstream text(readAll(out));
  for (std::string line; std::getline(text, line);) run.lines.push_back(line);
  run.errors = readAll(err);
  return run;
}

// Casting to char keeps the low eight bits, so each shift picks out one byte, highest first: 32
// becomes 00 00 00 20 in hexadecimal.
std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string iconImage() {
  const std::string entry = "ic07" + bigEndian(8 + 16) + std::string(16, '\x7f');
  // The length covers this 8-byte header as well as the entry, which gives 32 for the 24-byte
  // entry above. The "WrongLength" case depends on this number being exact.
  return "icns" + bigEndian(static_cast<std::uint32_t>(8 + entry.size())) + entry;
}

// A "Tovanu Login.app" bundle in a fresh folder with the probe as its main
// executable.
class BundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests that run at the same time apart. A parameterized
    // test has a slash in its name, so its folder is nested, and create_directories below makes
    // the whole chain.
    root_ = fs::path(::testing::TempDir()) / ("login_bundle_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left under the same name, because copy_file reports an error when its target
    // already exists.
    fs::remove_all(root_);
    bundle_ = root_ / "Tovanu Login.app";
    fs::create_directories(bundle_ / "Contents" / "MacOS");
    executable_ = bundle_ / "Contents" / "MacOS" / "Tovanu Login";
    fs::copy_file(REGISTRATION_PROBE, executable_);
    fs::permissions(executable_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path resources() {
    fs::create_directories(bundle_ / "Contents" / "Resources");
    return bundle_ / "Contents" / "Resources";
  }

  fs::path root_, bundle_, executable_;
};

struct IconCase {
  const char* name;
  // The resource file to write, its contents, or neither.
  std::optional<std::pair<std::string, std::string>> resource;
  bool iconSet;
};

void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class IconTest : public BundleTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, SetsTheIconOnlyFromAnAppIcnsThatLoadsAndStartsUpEitherWay) {
  std::string iconPath;
  if (GetParam().resource) {
    const fs::path file = resources() / GetParam().resource->first;
    std::ofstream(file, std::ios::binary) << GetParam().resource->second;
    iconPath = file.string();
  }
  // The output files go into root_, beside the bundle and not inside it, so the bundle holds only
  // what the case put there.
  const ProgramRun run = runProgram(executable_, {}, root_);
  // Checked first because WEXITSTATUS has a meaning only for a child that exited normally.
  ASSERT_TRUE(WIFEXITED(run.status)) << run.errors;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;

  std::vector<std::string> expected = {"NSApp activationPolicy", "NSApp setActivationPolicy: 1"};
  if (GetParam().iconSet) expected.push_back("NSApp setApplicationIconImage: " + iconPath);
  expected.push_back("NSApp isKindOfClass: BrowserCrApplication");
  EXPECT_EQ(run.lines, expected);
}

// The case name becomes the last part of the test name, so it must be unique and made of letters,
// digits or underscores.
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
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BundleTest, AFolderNamedAppIcnsIsNoIcon) {
  fs::create_directories(resources() / "app.icns");
  const ProgramRun run = runProgram(executable_, {}, root_);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(run.lines, (std::vector<std::string>{"NSApp activationPolicy", "NSApp setActivationPolicy: 1",
                                                 "NSApp isKindOfClass: BrowserCrApplication"}));
}

TEST_F(BundleTest, StopsWhenTheApplicationObjectIsNotABrowserCrApplication) {
  const ProgramRun run = runProgram(executable_, {"--plain-application-first"}, root_);
  // Has to hold before WTERMSIG is used. It also tells a program that was ended by a signal from
  // one that exited with an error status.
  ASSERT_TRUE(WIFSIGNALED(run.status)) << "status " << run.status;
  EXPECT_EQ(WTERMSIG(run.status), SIGABRT);
  // An abort can have many causes; the message on standard error ties this one to the check of the
  // application's class.
  EXPECT_NE(run.errors.find("NSApp is not a BrowserCrApplication"), std::string::npos) << run.errors;
  EXPECT_TRUE(run.lines.empty());
}

}  // namespace
