// The built launcher, copied into a fresh installation folder beside a test
// browser, run as a real child process.

#include "tests/launcher/browser_report.hpp"
#include "tests/launcher/launcher_folder.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/child_process.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace launcher_test {
namespace {

namespace fs = std::filesystem;
using test_support::ChildProcess;

constexpr std::chrono::seconds kTimeout{20};
constexpr const char* kLauncherName = "Tovanu Login Launcher";

using Finished = ChildProcess::Finished;

// Runs the launcher to its end and gives back status and both streams at once. A test that needs
// the process id or standard input uses ChildProcess::start instead.
Finished run(const fs::path& launcher, std::vector<std::string> argv, const ChildProcess::Options& options = {}) {
  return ChildProcess::run(launcher.string(), std::move(argv), options, kTimeout);
}

// Puts the launcher's name in front as argv[0]: {"x"} becomes {"Tovanu Login Launcher", "x"}.
std::vector<std::string> withName(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv{kLauncherName};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

// Each test gets its own folder with only the launcher in it. The browser is placed by the test
// itself, so that a test can also leave it out or put something else at the target path.
class LauncherTest : public ::testing::Test {
 protected:
  LauncherFolder folder{TOVANU_LAUNCHER_PATH};
  void placeBrowser() { LauncherFolder::placeProgram(reportBrowser(), folder.target()); }
};

// --- Arguments -------------------------------------------------------------

struct ArgumentCase {
  const char* name;
  std::vector<std::string> arguments;  // after the launcher's own name
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const ArgumentCase& c, std::ostream* out) { *out << c.name; }

class LauncherArguments : public LauncherTest, public ::testing::WithParamInterface<ArgumentCase> {};

// The launcher's name is dropped and the target path takes its place, so "c", "a", "b", "a" must
// arrive as five entries with the path first. Order, repeats and empty strings all count in the
// comparison.
TEST_P(LauncherArguments, BrowserGetsTargetPathThenExactlyTheArgumentsAfterTheLaunchersName) {
  placeBrowser();
  const Finished done = run(folder.launcher(), withName(GetParam().arguments));
  // Ends the test here on failure, since without a started browser there is no report to read; the
  // launcher's error text is shown instead.
  ASSERT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.err, "");
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  std::vector<std::string> expected{folder.target().string()};
  expected.insert(expected.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  EXPECT_EQ(report->argv, expected);
}

// Gives "argument 0" to "argument 499"; the number in each shows which one was lost or moved.
std::vector<std::string> manyArguments() {
  std::vector<std::string> out;
  for (int i = 0; i < 500; ++i) out.push_back("argument " + std::to_string(i));
  return out;
}

// The texts must pass through byte for byte: "$HOME" arrives as those five characters, and bytes
// that are not UTF-8 stay as they are. The launcher's own name given again as an argument must be
// kept, so the name has to be dropped by its position and not by its text.
INSTANTIATE_TEST_SUITE_P(
    Table, LauncherArguments,
    ::testing::Values(ArgumentCase{"None", {}}, ArgumentCase{"One", {"--incognito"}},
                      ArgumentCase{"SeveralInOrder", {"c", "a", "b", "a"}}, ArgumentCase{"OnlyAnEmptyString", {""}},
                      ArgumentCase{"EmptyStringsAmongOthers", {"", "x", "", ""}},
                      ArgumentCase{"Spaces", {" ", "two words", " leading and trailing "}},
                      ArgumentCase{"NewlinesAndTabs", {"line one\nline two\n", "\n", "tab\there"}},
                      ArgumentCase{"NonAsciiBytes", {"caf\xC3\xA9", "\xE2\x9C\x89 mail", "\xFF\xFE not UTF-8 \x80"}},
                      ArgumentCase{"ShellAndOptionLookalikes",
                                   {"--user-data-dir=/tmp/a b", "-", "--", "$HOME", "'quoted'", "\"q\"", "*"}},
                      ArgumentCase{"TheLaunchersOwnNameAgain", {kLauncherName}},
                      ArgumentCase{"FiveHundred", manyArguments()}),
    test_support::CaseName());

struct OwnNameCase {
  const char* name;
  std::string argv0;
};

void PrintTo(const OwnNameCase& c, std::ostream* out) { *out << c.name; }

class LauncherOwnName : public LauncherTest, public ::testing::WithParamInterface<OwnNameCase> {};

// Only argv[0] changes between the cases; the program file that is run stays the same. The
// expected target path is the same too, so the launcher may not derive it from argv[0], not even
// when that is empty or names another folder.
TEST_P(LauncherOwnName, NeverReachesTheBrowser) {
  placeBrowser();
  const Finished done = run(folder.launcher(), {GetParam().argv0, "kept"});
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->argv, (std::vector<std::string>{folder.target().string(), "kept"}));
}

INSTANTIATE_TEST_SUITE_P(Table, LauncherOwnName,
                         ::testing::Values(OwnNameCase{"ItsName", kLauncherName},
                                           OwnNameCase{"AnotherName", "some other program"}, OwnNameCase{"Empty", ""},
                                           OwnNameCase{"AnotherPath", "/usr/bin/Tovanu Login"}),
                         test_support::CaseName());

// Whether the system hands over no arguments or puts in an empty name, the browser must get
// exactly one entry.
TEST_F(LauncherTest, StartedWithAnEmptyArgumentVectorTheBrowserGetsTheTargetPathAlone) {
  placeBrowser();
  const Finished done = run(folder.launcher(), {});
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->argv, std::vector<std::string>{folder.target().string()});
}

// --- The browser takes over the launcher's process -------------------------

TEST_F(LauncherTest, BrowserRunsInTheLaunchersProcessWithItsEnvironmentAndStreams) {
  placeBrowser();
  ChildProcess::Options options;
  // The value holds an equals sign of its own; parseBrowserReport strips only the leading
  // "marker=", so the rest must come back whole.
  const std::string marker = "a marker = with spaces, caf\xC3\xA9";
  options.environment = {{"TOVANU_TEST_MARKER", marker}, {"TOVANU_TEST_ECHO_STDIN", "1"}};
  // Started without waiting, because standard input has to be written and closed while the child
  // runs.
  ChildProcess child = ChildProcess::start(folder.launcher().string(), withName({}), options);
  child.writeStdin("through standard input\n");
  // Gives the child its end of input; one that reads until then would otherwise keep wait going up
  // to the timeout.
  child.closeStdin();
  ASSERT_EQ(child.wait(kTimeout), 0) << child.stderrText();

  const auto report = parseBrowserReport(child.stdoutText());
  ASSERT_TRUE(report) << child.stdoutText();
  // execv keeps the process id, while a browser started as a child of the launcher would report
  // another one.
  EXPECT_EQ(report->pid, child.pid());
  EXPECT_EQ(report->marker, marker);
  // The browser was asked to echo its input to standard error, so this one line shows that both
  // streams were passed on.
  EXPECT_EQ(child.stderrText(), "through standard input\n");
}

TEST_F(LauncherTest, BrowserSeesAnUnsetVariableUnset) {
  placeBrowser();
  ChildProcess::Options options;
  // Removed explicitly, since the variable could be set in the environment the tests run in.
  options.unset = {"TOVANU_TEST_MARKER"};
  const Finished done = run(folder.launcher(), withName({}), options);
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->marker, std::nullopt);
}

struct EndCase {
  const char* name;
  std::pair<std::string, std::string> how;  // variable for the browser
  int status;                               // as the launcher's caller sees it
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class LauncherEnd : public LauncherTest, public ::testing::WithParamInterface<EndCase> {};

// After execv there is no launcher left to translate the result, so the caller gets the browser's
// own exit status. An end by signal is seen as 128 plus the signal number: 143 for signal 15, 137
// for signal 9.
TEST_P(LauncherEnd, CallerSeesTheBrowsersEnd) {
  placeBrowser();
  ChildProcess::Options options;
  options.environment = {GetParam().how};
  const Finished done = run(folder.launcher(), withName({}), options);
  EXPECT_EQ(done.status, GetParam().status) << done.err;
  // Statuses 1 and 13 are also what the launcher ends with when it finds no browser or may not run
  // it. Only the report shows that the status came from the browser.
  EXPECT_TRUE(parseBrowserReport(done.out)) << "the browser did not run";
}

INSTANTIATE_TEST_SUITE_P(Table, LauncherEnd,
                         ::testing::Values(EndCase{"Success", {"TOVANU_TEST_EXIT_STATUS", "0"}, 0},
                                           EndCase{"StatusOne", {"TOVANU_TEST_EXIT_STATUS", "1"}, 1},
                                           EndCase{"StatusThirteen", {"TOVANU_TEST_EXIT_STATUS", "13"}, 13},
                                           EndCase{"Status42", {"TOVANU_TEST_EXIT_STATUS", "42"}, 42},
                                           EndCase{"Status255", {"TOVANU_TEST_EXIT_STATUS", "255"}, 255},
                                           EndCase{"Terminated", {"TOVANU_TEST_SIGNAL", "15"}, 128 + 15},
                                           EndCase{"Killed", {"TOVANU_TEST_SIGNAL", "9"}, 128 + 9}),
                         test_support::CaseName());

// --- Where the browser is looked for ---------------------------------------

TEST_F(LauncherTest, FindsTheBrowserBesideItsBundleWhateverTheCurrentFolder) {
  placeBrowser();
  // A decoy at the same relative place in the current folder, which would
  // fail to start if the launcher used it.
  LauncherFolder decoy{TOVANU_LAUNCHER_PATH};
  // Makes a folder where the browser's executable would be. It exists, so a launcher that looked
  // here would try it and end with status 13, as in the AFolder case below.
  fs::create_directories(decoy.target());
  const fs::path previous = fs::current_path();
  fs::current_path(decoy.root());
  const Finished done = run(folder.launcher(), withName({"x"}));
  // The current folder belongs to the whole test process. It is put back before the first
  // assertion, because a failing ASSERT returns at once and would leave later tests in the decoy,
  // which is deleted at the end of this test.
  fs::current_path(previous);
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->argv, (std::vector<std::string>{folder.target().string(), "x"}));
}

TEST_F(LauncherTest, StartsTheBrowserThroughASymlinkedBundle) {
  // The real bundle has another name and another parent folder, so a resolved path could not be
  // mistaken for the expected one. The browser must be started by the path through the link.
  const fs::path realBundle = folder.root() / "elsewhere" / "Real Login.app";
  LauncherFolder::placeProgram(reportBrowser(), realBundle / "Contents/MacOS/Tovanu Login");
  fs::create_directory_symlink(realBundle, folder.root() / "Tovanu Login.app");

  const Finished done = run(folder.launcher(), withName({"through a link"}));
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->argv, (std::vector<std::string>{folder.target().string(), "through a link"}));
}

TEST_F(LauncherTest, StartsTheBrowserThroughASymlinkedExecutable) {
  const fs::path realProgram = folder.root() / "elsewhere" / "browser";
  LauncherFolder::placeProgram(reportBrowser(), realProgram);
  fs::create_directories(folder.target().parent_path());
  // A relative link is resolved from the folder that holds it: three steps up from "Tovanu
  // Login.app/Contents/MacOS" lead to the root, where "elsewhere" is.
  fs::create_symlink("../../../elsewhere/browser", folder.target());

  const Finished done = run(folder.launcher(), withName({}));
  ASSERT_EQ(done.status, 0) << done.err;
  const auto report = parseBrowserReport(done.out);
  ASSERT_TRUE(report) << done.out;
  EXPECT_EQ(report->argv, std::vector<std::string>{folder.target().string()});
}

// --- Failures ----------------------------------------------------------------

// Lays out what stands at the target path (or does not).
using Layout = void (*)(const LauncherFolder&);

// The layout is a plain function pointer, so the lambdas in the tables cannot capture; they get
// all they need from the folder passed in.
struct NotFoundCase {
  const char* name;
  Layout layout;
};

void PrintTo(const NotFoundCase& c, std::ostream* out) { *out << c.name; }

class LauncherNotFound : public LauncherTest, public ::testing::WithParamInterface<NotFoundCase> {};

// The message is compared as a whole, with the full path and the newline, and empty output shows
// that no browser ran. The layout is applied before the launcher starts, as it decides what is
// found.
TEST_P(LauncherNotFound, NamesTheFullTargetPathAndEndsWithStatusOne) {
  GetParam().layout(folder);
  const Finished done = run(folder.launcher(), withName({"--incognito"}));
  EXPECT_EQ(done.status, 1);
  EXPECT_EQ(done.err, "Target executable not found at " + folder.target().string() + "\n");
  EXPECT_EQ(done.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, LauncherNotFound,
    ::testing::Values(NotFoundCase{"NothingBeside", [](const LauncherFolder&) {}},
                      NotFoundCase{"BundleWithoutExecutable",
                                   [](const LauncherFolder& f) { fs::create_directories(f.target().parent_path()); }},
                      NotFoundCase{"ExecutableUnderAnotherName",
                                   [](const LauncherFolder& f) {
                                     // The name begins with the expected one, so a match on the
                                     // beginning alone would wrongly find it.
                                     LauncherFolder::placeProgram(reportBrowser(),
                                                                  f.target().parent_path() / "Tovanu Login 2");
                                   }},
                      NotFoundCase{"DanglingBundleLink",
                                   [](const LauncherFolder& f) {
                                     // The link can be made although "gone.app" does not exist; a
                                     // lookup of the target through it then fails as if nothing
                                     // were there.
                                     fs::create_directory_symlink(f.root() / "gone.app", f.root() / "Tovanu Login.app");
                                   }},
                      NotFoundCase{"DanglingExecutableLink",
                                   [](const LauncherFolder& f) {
                                     fs::create_directories(f.target().parent_path());
                                     fs::create_symlink("gone", f.target());
                                   }},
                      NotFoundCase{"LinkLoop",
                                   [](const LauncherFolder& f) {
                                     fs::create_directories(f.target().parent_path());
                                     // The link names itself, so resolving it fails with an error
                                     // other than "no such file". The launcher must still report
                                     // the target as not found.
                                     fs::create_symlink("Tovanu Login", f.target());
                                   }}),
    test_support::CaseName());

struct ExecFailureCase {
  const char* name;
  Layout layout;
  const char* message;  // after "execv failed: "
  int status;           // the error number
};

void PrintTo(const ExecFailureCase& c, std::ostream* out) { *out << c.name; }

class LauncherExecFailure : public LauncherTest, public ::testing::WithParamInterface<ExecFailureCase> {};

// Here something does stand at the target path, so the launcher gets as far as execv. Its exit
// status is then the error number and its message the system's text for it, both with Linux's
// values: 13, 8 and 2.
TEST_P(LauncherExecFailure, PrintsTheSystemsTextAndEndsWithTheErrorNumber) {
  GetParam().layout(folder);
  const Finished done = run(folder.launcher(), withName({}));
  EXPECT_EQ(done.status, GetParam().status);
  EXPECT_EQ(done.err, std::string("execv failed: ") + GetParam().message + "\n");
  EXPECT_EQ(done.out, "");
}

void writeFile(const fs::path& at, const std::string& text, fs::perms permissions) {
  fs::create_directories(at.parent_path());
  // The temporary stream is closed at the end of this statement, so the text is on disk and the
  // file no longer open for writing when it is run; Linux refuses to execute a file that is open
  // for writing.
  std::ofstream(at, std::ios::binary) << text;
  fs::permissions(at, permissions);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LauncherExecFailure,
    ::testing::Values(
        // Even for root, a file without any execute permission cannot run.
        ExecFailureCase{"NoExecutePermission",
                        [](const LauncherFolder& f) {
                          LauncherFolder::placeProgram(reportBrowser(), f.target());
                          // placeProgram has just made the file executable, so the permissions are
                          // replaced as a whole, leaving no execute bit for anyone.
                          fs::permissions(f.target(), fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read | fs::perms::others_read);
                        },
                        "Permission denied", 13},
        ExecFailureCase{"AFolder", [](const LauncherFolder& f) { fs::create_directories(f.target()); },
                        "Permission denied", 13},
        ExecFailureCase{"NotAProgram",
                        [](const LauncherFolder& f) {
                          // The length 17 covers the two control bytes, the 14 characters of text
                          // and the newline. With neither an ELF header nor "#!" at the start, the
                          // system does not know how to run the file, and execv does not fall back
                          // to a shell.
                          writeFile(f.target(), std::string("\x01\x02 not a program\n", 17), fs::perms::owner_all);
                        },
                        "Exec format error", 8},
        ExecFailureCase{"ScriptWithoutItsInterpreter",
                        [](const LauncherFolder& f) {
                          // The script itself exists and is executable; what is missing is the
                          // interpreter in its first line. The system reports error 2 for that, so
                          // this must appear as a failed execv and not as a target that was not
                          // found.
                          writeFile(f.target(), "#!/nonexistent/interpreter\n", fs::perms::owner_all);
                        },
                        "No such file or directory", 2}),
    test_support::CaseName());

}  // namespace
}  // namespace launcher_test
