/*
 * Checks markupEscaped against a table of hand-written expectations and then against GLib itself.
 * The table pins down readable cases: markup characters, text that already looks escaped, control
 * characters and untouched UTF-8. The second test walks the code points from 1 to 0x10ffff,
 * surrogates excepted, and requires the same bytes that g_markup_escape_text produces.
 */
#include "platform/user_notifications/markup_escape.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <string>

namespace user_notifications {
namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string expected;
};
void PrintTo(const EscapeCase& testCase, std::ostream* out) { *out << testCase.name; }

class MarkupEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(MarkupEscape, ShowsExactlyTheText) { EXPECT_EQ(markupEscaped(GetParam().text), GetParam().expected); }

// A hex escape takes in every hex digit after it, so the letter following "\x01" must not be one:
// 'z' ends it. In the two-byte row, c2 80 and c2 9f are the controls U+0080 and U+009F and become
// references, while c2 85 (U+0085) and c2 a0 (U+00A0) pass unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, MarkupEscape,
                         ::testing::Values(EscapeCase{"Plain", "Lunch at noon?", "Lunch at noon?"},
                                           EscapeCase{"MarkupCharacters", "<b>a&b</b> \"q\" 'a'",
                                                      "&lt;b&gt;a&amp;b&lt;/b&gt; &quot;q&quot; &apos;a&apos;"},
                                           EscapeCase{"EntityLooksEscapedAlready", "&amp;", "&amp;amp;"},
                                           EscapeCase{"LineBreaksAndTabsStay", "a\tb\nc\r\n", "a\tb\nc\r\n"},
                                           EscapeCase{"ControlCharacters", "a\x01z\x1f\x7f", "a&#x1;z&#x1f;&#x7f;"},
                                           EscapeCase{"TwoByteControls", "\xc2\x80|\xc2\x85|\xc2\x9f|\xc2\xa0",
                                                      "&#x80;|\xc2\x85|&#x9f;|\xc2\xa0"},
                                           EscapeCase{"OtherUtf8Stays", "Zo\xc3\xab \xe2\x98\x95 \xf0\x9f\x93\xa7",
                                                      "Zo\xc3\xab \xe2\x98\x95 \xf0\x9f\x93\xa7"},
                                           EscapeCase{"Empty", "", ""}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

std::string utf8(char32_t codePoint) {
  // GLib writes at most six bytes and no terminator, so the string is built from the returned
  // length.
  char bytes[6];
  const int length = g_unichar_to_utf8(static_cast<gunichar>(codePoint), bytes);
  return std::string(bytes, static_cast<std::size_t>(length));
}

// The servers parse markup with GLib's parser; its own escaping is what
// that parser reads back as the text, for every character there is.
TEST(MarkupEscapeAgainstGLib, EveryCharacterIsEscapedAsGLibEscapesIt) {
  int differences = 0;
  for (char32_t codePoint = 1; codePoint <= 0x10ffff; ++codePoint) {
    if (codePoint >= 0xd800 && codePoint <= 0xdfff) continue;  // not characters
    // The neighbours show up an escaper that consumes too few or too many bytes for the character
    // between them.
    const std::string text = "a" + utf8(codePoint) + "z";
    gchar* reference = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    // The count goes up only on a mismatch, and every mismatch counts, but only the first five are
    // printed.
    if (markupEscaped(text) != reference && ++differences <= 5) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(codePoint) << ": " << markupEscaped(text)
                    << " where GLib gives " << reference;
    }
    g_free(reference);
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace user_notifications
