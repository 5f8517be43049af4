/*
 * Checks two ways of finding a phone number to call: from the address of a telephone link and from
 * selected text. Both functions take a flag first, and with false they must find nothing whatever
 * the input. The tables share one row type; a link row fills the text, a selection row fills the
 * selection, and a null number means that none is expected.
 */
#include "platform/chromium/context_menu/click_to_call_utils.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct NumberCase {
  const char* name = "";
  const char* text = "";
  const char16_t* selection = u"";
  // The number found; null for none.
  const char* number = nullptr;
};

void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

// The null check comes first because building a std::string from a null pointer is undefined.
std::optional<std::string> Expected(const NumberCase& row) {
  return row.number ? std::optional<std::string>(row.number) : std::nullopt;
}

// clang-format off
const NumberCase kLinkCases[] = {
    {.name = "Plain", .text = "tel:5550100", .number = "5550100"},
    {.name = "International", .text = "tel:+1-555-0100", .number = "+1-555-0100"},
    {.name = "Escaped", .text = "tel:+1%20(555)%200100", .number = "+1 (555) 0100"},
    {.name = "NotATelephoneLink", .text = "https://mail.example/5550100"},
    {.name = "MessageLink", .text = "sms:5550100"},
    {.name = "Empty", .text = "tel:"},
    {.name = "Letters", .text = "tel:1-800-FLOWERS"},
    {.name = "PlusInside", .text = "tel:555+0100"},
    {.name = "EscapedNul", .text = "tel:555%000100"},
    {.name = "TooManyDigits", .text = "tel:1234567890123456"},
    {.name = "MostDigits", .text = "tel:123456789012345", .number = "123456789012345"},
};

// These rows fix the limits at 5 and 15 digits: "Room 1234" has four and gives nothing, "Room
// 12345" gives 12345, and a run of sixteen is refused rather than cut short.
const NumberCase kSelectionCases[] = {
    {.name = "WholeSelection", .selection = u"555 0100", .number = "555 0100"},
    {.name = "InText", .selection = u"Call +1 (555) 0100 today", .number = "+1 (555) 0100"},
    {.name = "FirstOfTwo", .selection = u"555-0100 or 555-0199", .number = "555-0100"},
    {.name = "TooShort", .selection = u"Room 1234"},
    {.name = "FewestDigits", .selection = u"Room 12345", .number = "12345"},
    {.name = "InsideAWord", .selection = u"order A55501000"},
    {.name = "TooLong", .selection = u"1234567890123456"},
    {.name = "NoDigits", .selection = u"no number here"},
    {.name = "Empty", .selection = u""},
    // Only ASCII digits count, and letters of any script hold a word together.
    {.name = "WideDigits", .selection = u"\uFF15\uFF15\uFF15\uFF10\uFF11\uFF10\uFF10"},
    {.name = "AfterALetterBeyondAscii", .selection = u"\u00E955501000"},
    {.name = "BetweenWordsBeyondAscii", .selection = u"\u00E9 555 0100 \u00E9", .number = "555 0100"},
    {.name = "TrailingJoinerLeftOut", .selection = u"555-0100.", .number = "555-0100"},
};
// clang-format on

class LinkNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LinkNumberTest, TakesTheNumberOfATelephoneLink) {
  EXPECT_EQ(ExtractPhoneNumberForClickToCall(true, GURL(GetParam().text)), Expected(GetParam()));
  // The same rows again with the flag off, so those that hold a good number show that the flag
  // alone suppresses it.
  EXPECT_EQ(ExtractPhoneNumberForClickToCall(false, GURL(GetParam().text)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkNumberTest, testing::ValuesIn(kLinkCases), test_support::CaseName());

class SelectionNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(SelectionNumberTest, FindsTheFirstNumberInTheSelection) {
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, GetParam().selection), Expected(GetParam()));
  EXPECT_EQ(ExtractPhoneNumberFromSelection(false, GetParam().selection), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, SelectionNumberTest, testing::ValuesIn(kSelectionCases), test_support::CaseName());

TEST(SelectionNumberTest, ARunOfTooManyDigitsIsPassedOverWhole) {
  std::u16string text;
  // Spaces join digits into one number, so this builds a single run of 1000 digits.
  for (int i = 0; i < 1000; ++i) text += u"1 ";
  // The long run must be skipped as a whole, not searched again from its second digit, which would
  // in the end leave a tail short enough to pass. The words after it break the run, so 555 0100 is
  // found on its own.
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, text + u"or call 555 0100"), "555 0100");
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, text), std::nullopt);
}

}  // namespace
