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
  // The number found; null for none.
  const char* number = nullptr;
};

void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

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

const NumberCase kSelectionCases[] = {
    {.name = "WholeSelection", .text = "555 0100", .number = "555 0100"},
    {.name = "InText", .text = "Call +1 (555) 0100 today", .number = "+1 (555) 0100"},
    {.name = "FirstOfTwo", .text = "555-0100 or 555-0199", .number = "555-0100"},
    {.name = "TooShort", .text = "Room 1234"},
    {.name = "FewestDigits", .text = "Room 12345", .number = "12345"},
    {.name = "InsideAWord", .text = "order A55501000"},
    {.name = "TooLong", .text = "1234567890123456"},
    {.name = "NoDigits", .text = "no number here"},
    {.name = "Empty", .text = ""},
    {.name = "TrailingJoinerLeftOut", .text = "555-0100.", .number = "555-0100"},
};
// clang-format on

class LinkNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(LinkNumberTest, TakesTheNumberOfATelephoneLink) {
  EXPECT_EQ(ExtractPhoneNumberForClickToCall(true, GURL(GetParam().text)), Expected(GetParam()));
  EXPECT_EQ(ExtractPhoneNumberForClickToCall(false, GURL(GetParam().text)), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, LinkNumberTest, testing::ValuesIn(kLinkCases), test_support::CaseName());

class SelectionNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(SelectionNumberTest, FindsTheFirstNumberInTheSelection) {
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, GetParam().text), Expected(GetParam()));
  EXPECT_EQ(ExtractPhoneNumberFromSelection(false, GetParam().text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Rows, SelectionNumberTest, testing::ValuesIn(kSelectionCases), test_support::CaseName());

TEST(SelectionNumberTest, ARunOfTooManyDigitsIsPassedOverWhole) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "1 ";
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, text + "or call 555 0100"), "555 0100");
  EXPECT_EQ(ExtractPhoneNumberFromSelection(true, text), std::nullopt);
}

}  // namespace
