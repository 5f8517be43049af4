/*
 * Feeds first-run URLs and command lines to a StartupBrowserCreator and checks which tabs the
 * first window gets. The table rows drive one parameterised test: a row's first-run list goes in
 * through AppendFirstRunUrls, its argv through DetermineFirstWindowTabs, and both the returned
 * tabs and the list left behind are compared. The list has to be filled before the tabs are asked
 * for, and a call that uses it also empties it.
 */
#include "platform/chromium/startup/startup_browser_creator.hpp"
#include "platform/chromium/base/command_line.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

std::vector<GURL> URLs(const Strings& texts) {
  std::vector<GURL> urls;
  for (const std::string& text : texts) urls.emplace_back(text);
  return urls;
}

// An invalid URL has an empty spec(), so one that slipped through would show up as "" in the
// comparison.
Strings Specs(const std::vector<GURL>& urls) {
  Strings specs;
  for (const GURL& url : urls) specs.push_back(url.spec());
  return specs;
}

TEST(StartupBrowserCreatorTest, AppendFirstRunUrlsKeepsValidURLsInOrder) {
  StartupBrowserCreator creator;
  // The second entry has no scheme and the third no host, so both are invalid and dropped. The
  // next call adds to the list instead of replacing it.
  creator.AppendFirstRunUrls(URLs({"https://a.example/", "not a url", "http://", "chrome://version"}));
  creator.AppendFirstRunUrls(URLs({"https://b.example/"}));
  EXPECT_EQ(Specs(creator.first_run_tabs()),
            (Strings{"https://a.example/", "chrome://version/", "https://b.example/"}));
}

struct FirstWindowCase {
  const char* name;
  Strings argv;
  Strings first_run_tabs;
  Strings expected_tabs;
  bool list_used;  // the first-run list is empty afterwards
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct, so it has to stay in the namespace of the row type.
void PrintTo(const FirstWindowCase& row, std::ostream* out) { *out << row.name; }

const FirstWindowCase kFirstWindowCases[] = {
    {"FirstRunListUsed",
     {"browser"},
     {"https://a.example/", "https://b.example/"},
     {"https://a.example/", "https://b.example/"},
     true},
    {"CommandLineURLsTakePrecedence",
     {"browser", "https://c.example/"},
     {"https://a.example/"},
     {"https://c.example/"},
     false},
    {"ArgumentsThatAreNoURLsIgnored", {"browser", "not a url"}, {"https://a.example/"}, {"https://a.example/"}, true},
    {"AppWindowOpensTheAppURL",
     {"browser", "--app=https://mail.example/"},
     {"https://a.example/"},
     {"https://mail.example/"},
     false},
    {"NewTabPageEntryMapped", {"browser"}, {"http://new_tab_page/"}, {"chrome://newtab/"}, true},
    {"WelcomePageDropped", {"browser"}, {"chrome://welcome/", "https://a.example/"}, {"https://a.example/"}, true},
    {"WelcomeHostOfOtherSchemesKept", {"browser"}, {"https://welcome/"}, {"https://welcome/"}, true},
    {"OtherChromePagesUnchanged",
     {"browser"},
     {"chrome://new-tab-page-third-party/"},
     {"chrome://new-tab-page-third-party/"},
     true},
    {"NothingLeftOpensTheNewTabPage", {"browser"}, {"chrome://welcome/"}, {"chrome://newtab/"}, true},
    {"EmptyListOpensTheNewTabPage", {"browser"}, {}, {"chrome://newtab/"}, true},
};

class FirstWindowTest : public testing::TestWithParam<FirstWindowCase> {};

TEST_P(FirstWindowTest, DeterminesTheTabs) {
  const FirstWindowCase& c = GetParam();
  StartupBrowserCreator creator;
  creator.AppendFirstRunUrls(URLs(c.first_run_tabs));

  EXPECT_EQ(Specs(creator.DetermineFirstWindowTabs(base::CommandLine(c.argv))), c.expected_tabs);
  // The second operand covers rows without first-run URLs, whose list is empty afterwards whether
  // it was used or not.
  EXPECT_EQ(creator.first_run_tabs().empty(), c.list_used || c.first_run_tabs.empty());
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstWindowTest, testing::ValuesIn(kFirstWindowCases), test_support::CaseName());

TEST(StartupBrowserCreatorTest, FirstRunListIsReadOnce) {
  StartupBrowserCreator creator;
  creator.AppendFirstRunUrls(URLs({"https://a.example/"}));
  const base::CommandLine command_line({"browser"});
  EXPECT_EQ(Specs(creator.DetermineFirstWindowTabs(command_line)), Strings{"https://a.example/"});
  // The first call emptied the list, so the same command line now falls back to the new tab page.
  EXPECT_EQ(Specs(creator.DetermineFirstWindowTabs(command_line)), Strings{"chrome://newtab/"});
}

}  // namespace
