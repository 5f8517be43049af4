/*
 * Checks how an accelerator becomes the two values a menu item needs, a key equivalent string and
 * a modifier mask. Each row gives an accelerator with both expected values, and a single
 * parameterized test converts it and compares them. The rows concentrate on Shift, which ends up
 * either in the character or in the mask.
 */
#include "platform/chromium/menus/key_equivalent_and_modifier_mask.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using appkit::NSEventModifierFlagCommand;
using appkit::NSEventModifierFlagControl;
using appkit::NSEventModifierFlagFunction;
using appkit::NSEventModifierFlagOption;
using appkit::NSEventModifierFlagShift;

struct KeyCase {
  std::string name;
  ui::Accelerator accelerator;
  // The character typed with Shift already applied: Shift+Command+W gives "W", and the "=" key
  // with Shift gives "+".
  std::u16string key_equivalent;
  // Holds Shift only where the character does not show it, as with the arrow key.
  appkit::NSEventModifierFlags mask;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyEquivalentTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEquivalentTest, IsTheCharacterTheKeyTypesWithShiftOnlyWhileItTypesTheSame) {
  const KeyEquivalentAndModifierMask built = GetKeyEquivalentAndModifierMaskFromAccelerator(GetParam().accelerator);
  EXPECT_EQ(built.keyEquivalent(), GetParam().key_equivalent);
  // Compared as text so that a failure names the modifiers instead of printing two numbers.
  EXPECT_EQ(appkit::modifierFlagsText(built.modifierMask()), appkit::modifierFlagsText(GetParam().mask));
}

constexpr int kCommand = ui::EF_COMMAND_DOWN;
constexpr int kShift = ui::EF_SHIFT_DOWN;

// The expected characters hold for a US keyboard, where Shift turns ";" into ":". The last row is
// the empty accelerator, which gives an empty string and no modifiers instead of an error.
INSTANTIATE_TEST_SUITE_P(
    UsLayout, KeyEquivalentTest,
    ::testing::Values(
        KeyCase{"LetterAlone", {ui::VKEY_W, kCommand}, u"w", NSEventModifierFlagCommand},
        KeyCase{"LetterWithShiftIsUpperCase", {ui::VKEY_W, kShift | kCommand}, u"W", NSEventModifierFlagCommand},
        KeyCase{"PlusEqualsWithShiftIsPlus", {ui::VKEY_OEM_PLUS, kShift | kCommand}, u"+", NSEventModifierFlagCommand},
        KeyCase{"Minus", {ui::VKEY_OEM_MINUS, kCommand}, u"-", NSEventModifierFlagCommand},
        KeyCase{"Digit", {ui::VKEY_0, kCommand}, u"0", NSEventModifierFlagCommand},
        KeyCase{"SemicolonWithShiftIsColon", {ui::VKEY_OEM_1, kShift | kCommand}, u":", NSEventModifierFlagCommand},
        KeyCase{"EveryOtherModifierStays",
                {ui::VKEY_F, ui::EF_COMMAND_DOWN | ui::EF_CONTROL_DOWN | ui::EF_FUNCTION_DOWN},
                u"f",
                NSEventModifierFlagControl | NSEventModifierFlagCommand | NSEventModifierFlagFunction},
        KeyCase{"OptionWithShift",
                {ui::VKEY_V, kShift | ui::EF_ALT_DOWN | kCommand},
                u"V",
                NSEventModifierFlagOption | NSEventModifierFlagCommand},
        // Shift does not change what an arrow types, so it stays in the mask.
        KeyCase{"ArrowKeepsShift",
                {ui::VKEY_LEFT, kShift | kCommand},
                std::u16string(1, appkit::NSLeftArrowFunctionKey),
                NSEventModifierFlagShift | NSEventModifierFlagCommand},
        KeyCase{"ControlTab", {ui::VKEY_TAB, ui::EF_CONTROL_DOWN}, u"\t", NSEventModifierFlagControl},
        KeyCase{"NoKey", {}, u"", 0}),
    test_support::CaseName());

}  // namespace
