/*
 * Checks the lookup of localized strings and the clean-up that turns a label into a menu title.
 * FixUpMenuTitle is tested directly with a table of labels; the later tests fetch strings by id,
 * with and without an argument, and compare raw with cleaned text. The last test walks the string
 * tables themselves.
 */
#include "platform/chromium/menus/l10n_util.hpp"

#include "platform/chromium/menus/localized_string.hpp"
#include "platform/chromium/menus/main_menu_strings.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

struct FixUpCase {
  std::string name;
  std::u16string label;
  std::u16string title;
};

void PrintTo(const FixUpCase& c, std::ostream* os) { *os << c.name; }

class FixUpTest : public ::testing::TestWithParam<FixUpCase> {};

// An ampersand is dropped and the character after it kept, so "&&&D" becomes "&D". A parenthesis
// goes as a whole when it holds just an ampersand and one more character: "(&D)" vanishes, but
// "(&Dx)" loses only its ampersand. Dots are taken in threes from the left, so four give an
// ellipsis and one dot.
TEST_P(FixUpTest, DropsMnemonicsAndMakesEllipses) {
  EXPECT_EQ(l10n_util::FixUpMenuTitle(GetParam().label), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, FixUpTest,
    ::testing::Values(FixUpCase{"Plain", u"Zoom", u"Zoom"}, FixUpCase{"Mnemonic", u"&File", u"File"},
                      FixUpCase{"MnemonicInside", u"Cu&t", u"Cut"},
                      FixUpCase{"DoubledAmpersand", u"Spelling && Grammar", u"Spelling & Grammar"},
                      FixUpCase{"ThreeAmpersands", u"R&&&D", u"R&D"},
                      FixUpCase{"TrailingAmpersand", u"Print&", u"Print"},
                      FixUpCase{"MnemonicInParentheses", u"Datei(&D)", u"Datei"},
                      FixUpCase{"ParenthesesKeepTheSpaceBefore", u"Datei (&D)...", u"Datei \u2026"},
                      FixUpCase{"ParenthesesAroundADoubledAmpersand", u"a(&&)b", u"ab"},
                      FixUpCase{"UnclosedParenthesis", u"(&D", u"(D"},
                      FixUpCase{"ParenthesisClosedTooLate", u"(&Dx)", u"(Dx)"},
                      FixUpCase{"Ellipsis", u"Save Page &As...", u"Save Page As\u2026"},
                      FixUpCase{"FourDots", u"Wait....", u"Wait\u2026."}, FixUpCase{"TwoDots", u"..", u".."}),
    test_support::CaseName());

TEST(LocalizedStrings, FormatTheArgumentIntoTheFirstPlaceholderThenFixUp) {
  EXPECT_EQ(l10n_util::GetStringFUTF16(IDS_EXIT_MAC, u"Mail"), u"Quit Mail");
  // The plain lookup leaves both the placeholder and the mnemonic in the text.
  EXPECT_EQ(l10n_util::GetStringUTF16(IDS_HELP_MAC), u"$1 &Help");
  // The argument is fixed up with the rest of the text.
  EXPECT_EQ(l10n_util::GetNSStringFWithFixup(IDS_HELP_MAC, u"R&D..."), u"RD\u2026 Help");
  EXPECT_EQ(l10n_util::GetNSStringWithFixup(IDS_SAVE_PAGE_MAC), u"Save Page As\u2026");
}

// An unknown id is not an error, and with an argument the result is still empty, so the argument
// is lost too.
TEST(LocalizedStrings, AMissingIdGivesTheEmptyText) {
  EXPECT_EQ(l10n_util::GetStringUTF16(999999), u"");
  EXPECT_EQ(l10n_util::GetNSStringFWithFixup(999999, u"x"), u"");
}

TEST(LocalizedStrings, EveryIdBelongsToOneTableAndHasAText) {
  std::map<int, std::size_t> seen;
  for (const auto table : LocalizedStringTables()) {
    for (const LocalizedString& entry : table) {
      // Counts across all tables, so an id that is used twice is found whether the two entries
      // share a table or not.
      ++seen[entry.id];
      EXPECT_FALSE(entry.text.empty()) << entry.id;
    }
  }
  // Without this, empty tables would pass, since neither loop would check anything.
  EXPECT_FALSE(seen.empty());
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1u) << "string id " << id;
}

}  // namespace
