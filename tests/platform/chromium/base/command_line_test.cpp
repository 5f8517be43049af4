/*
 * Checks how a command line is split into program, switches and plain arguments, and how the
 * process-wide instance is replaced. Each table row gives an argv together with the switches, the
 * missing names and the arguments expected from it.
 */
#include "platform/chromium/base/command_line.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Only the names listed in switches and absent are looked up, so a switch that should not be there
// goes unnoticed unless absent names it. A switch without a value is paired with "".
struct CommandLineCase {
  const char* name;
  Strings argv;
  std::vector<std::pair<std::string, std::string>> switches;
  Strings absent;
  Strings args;
};

void PrintTo(const CommandLineCase& row, std::ostream* out) { *out << row.name; }

// A value starts after the first equals sign, so "--k=a=b" gives k the value "a=b". One dash
// introduces a switch as two do, a dash by itself is an argument, and everything after "--" is an
// argument even when it begins with dashes.
const CommandLineCase kCommandLineCases[] = {
    {"ProgramOnly", {"browser"}, {}, {"app"}, {}},
    {"SwitchWithAndWithoutValue",
     {"browser", "--app=https://x.example/", "--no-first-run"},
     {{"app", "https://x.example/"}, {"no-first-run", ""}},
     {"app-id"},
     {}},
    {"SingleDashSwitch", {"browser", "-force-first-run"}, {{"force-first-run", ""}}, {}, {}},
    {"LastValueCounts", {"browser", "--user-data-dir=/a", "--user-data-dir=/b"}, {{"user-data-dir", "/b"}}, {}, {}},
    {"ValueKeepsItsEquals", {"browser", "--k=a=b"}, {{"k", "a=b"}}, {}, {}},
    {"ArgumentsKeepTheirOrder",
     {"browser", "https://a.example/", "--x", "b"},
     {{"x", ""}},
     {},
     {"https://a.example/", "b"}},
    {"DoubleDashEndsSwitches", {"browser", "--a", "--", "--b", "-c"}, {{"a", ""}}, {"b", "c"}, {"--b", "-c"}},
    {"LoneDashIsAnArgument", {"browser", "-"}, {}, {""}, {"-"}},
    {"NamesAreCaseSensitive", {"browser", "--App"}, {{"App", ""}}, {"app"}, {}},
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, SplitsSwitchesAndArguments) {
  const CommandLineCase& c = GetParam();
  const base::CommandLine command_line(c.argv);
  // Each row needs a non-empty argv, as its first element is the program.
  EXPECT_EQ(command_line.GetProgram(), c.argv.front());
  for (const auto& [name, value] : c.switches) {
    EXPECT_TRUE(command_line.HasSwitch(name)) << name;
    EXPECT_EQ(command_line.GetSwitchValueASCII(name), value) << name;
  }
  for (const std::string& name : c.absent) EXPECT_FALSE(command_line.HasSwitch(name)) << name;
  EXPECT_EQ(command_line.GetArgs(), c.args);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, CommandLineTest, testing::ValuesIn(kCommandLineCases), test_support::CaseName());

TEST(CommandLineProcessTest, InitReplacesTheProcessCommandLine) {
  base::CommandLine::Init({"browser", "--no-first-run"});
  EXPECT_TRUE(base::CommandLine::ForCurrentProcess().HasSwitch("no-first-run"));
  // The second Init leaves nothing of the first. It also stays in force after this test, because
  // the instance belongs to the process.
  base::CommandLine::Init({"browser", "https://a.example/"});
  EXPECT_FALSE(base::CommandLine::ForCurrentProcess().HasSwitch("no-first-run"));
  EXPECT_EQ(base::CommandLine::ForCurrentProcess().GetArgs(), Strings{"https://a.example/"});
}

}  // namespace
