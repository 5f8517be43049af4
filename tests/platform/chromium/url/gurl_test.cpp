/*
 * Checks how GURL turns input text into a canonical form and splits it into components. The table
 * test parses each input once and compares validity, the canonical text and the pieces, so a row
 * pins down both the rewriting and the boundaries. The later tests cover what a table of texts
 * cannot show: where the pieces point in memory, absent against empty components, scheme
 * comparison and equality.
 */
#include "platform/chromium/url/gurl.hpp"

#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

struct CanonicalCase {
  const char* name;
  std::string_view input;
  bool valid;
  std::string_view spec;  // the possibly invalid canonical text
  std::string_view scheme;
  std::string_view host;
  std::string_view port = {};
  std::string_view path = {};
};

void PrintTo(const CanonicalCase& row, std::ostream* out) { *out << row.name; }

// clang-format off
constexpr CanonicalCase kCanonicalCases[] = {
  {"ChromeAsGiven", "chrome://newtab/", true, "chrome://newtab/", "chrome", "newtab", "", "/"},
  {"SchemeAndHostLowerCased", "CHROME://NEW-TAB-PAGE-THIRD-PARTY", true, "chrome://new-tab-page-third-party/", "chrome", "new-tab-page-third-party", "", "/"},
  {"EmptyPathBecomesSlash", "chrome://version", true, "chrome://version/", "chrome", "version", "", "/"},
  {"SlashesOptionalForStandardScheme", "chrome:newtab", true, "chrome://newtab/", "chrome", "newtab", "", "/"},
  {"BackslashesAreSlashes", "chrome:\\\\Version\\x", true, "chrome://version/x", "chrome", "version", "", "/x"},
  {"SurroundingSpaceTrimmed", "  chrome://version/\n", true, "chrome://version/", "chrome", "version", "", "/"},
  {"TabsAndLineBreaksDropped", "chr\tome://ver\nsion/", true, "chrome://version/", "chrome", "version", "", "/"},
  {"HostPercentDecodedThenLowerCased", "chrome://%4EEWTAB/", true, "chrome://newtab/", "chrome", "newtab", "", "/"},
  {"NoHostIsInvalid", "chrome://", false, "chrome:///", "chrome", "", "", "/"},
  {"UserinfoPortQueryRef", "chrome://user:pw@settings:8080/a?b#c", true, "chrome://user:pw@settings:8080/a?b#c", "chrome", "settings", "8080", "/a"},
  {"HostAfterUserinfo", "chrome://settings@newtab/", true, "chrome://settings@newtab/", "chrome", "newtab", "", "/"},
  {"TrailingDotKept", "chrome://newtab./", true, "chrome://newtab./", "chrome", "newtab.", "", "/"},
  {"DotSegmentsAndDefaultPort", "http://Example.COM:80/a/./b/../c?q r#f g", true, "http://example.com/a/c?q%20r#f%20g", "http", "example.com", "", "/a/c"},
  {"DotSegmentsStopAtRoot", "http://a/b/c/../../..", true, "http://a/", "http", "a", "", "/"},
  {"EscapedDotSegments", "http://a/%2e%2E/b", true, "http://a/b", "http", "a", "", "/b"},
  {"DefaultPortWithLeadingZeros", "http://a:0080/", true, "http://a/", "http", "a", "", "/"},
  {"OtherPortKept", "https://a:8443", true, "https://a:8443/", "https", "a", "8443", "/"},
  {"PortOutOfRange", "http://example.com:99999/", false, "http://example.com:99999/", "http", "example.com", "99999", "/"},
  {"PortNotANumber", "http://a:8x/", false, "http://a:8x/", "http", "a", "8x", "/"},
  {"SpaceInHost", "http://exa mple.com/", false, "http://exa%20mple.com/", "http", "exa%20mple.com", "", "/"},
  {"BadEscapeInHost", "http://ex%zzmple.com/", false, "http://ex%25zzmple.com/", "http", "ex%25zzmple.com", "", "/"},
  {"BracketedHost", "http://[::1]:8080/", true, "http://[::1]:8080/", "http", "[::1]", "8080", "/"},
  {"NonAsciiPathEscaped", "http://host/\xC3\xA4", true, "http://host/%C3%A4", "http", "host", "", "/%C3%A4"},
  {"QuoteInSpecialQueryEscaped", "http://a?x'y", true, "http://a/?x%27y", "http", "a", "", "/"},
  {"FileWithEmptyHost", "file:///etc/hosts", true, "file:///etc/hosts", "file", "", "", "/etc/hosts"},
  {"FileLocalhostDropped", "file://localhost/etc", true, "file:///etc", "file", "", "", "/etc"},
  {"FileWithoutSlashes", "file:etc", true, "file:///etc", "file", "", "", "/etc"},
  {"AboutBlankOpaque", "about:blank", true, "about:blank", "about", "", "", "blank"},
  {"OpaquePathKeepsCase", "ABOUT:Blank", true, "about:Blank", "about", "", "", "Blank"},
  {"SchemeBeginningWithChromeIsNotStandard", "chromex://newtab/", true, "chromex://newtab/", "chromex", "", "", "//newtab/"},
  {"ExtensionSchemeIsStandard", "chrome-extension://abcdef/x", true, "chrome-extension://abcdef/x", "chrome-extension", "abcdef", "", "/x"},
  {"NoScheme", "newtab", false, "newtab", "", "", "", ""},
  {"SchemeMustStartWithLetter", "1http://x/", false, "1http://x/", "", "", "", ""},
  {"Empty", "", false, "", "", "", "", ""},
};
// clang-format on

class GURLCanonicalTest : public testing::TestWithParam<CanonicalCase> {};

// Runs once per row; the expectations do not stop the test, so a failing row reports each piece
// that differs.
TEST_P(GURLCanonicalTest, CanonicalFormAndComponents) {
  const CanonicalCase& c = GetParam();
  const GURL url(c.input);
  EXPECT_EQ(url.is_valid(), c.valid);
  EXPECT_EQ(url.possibly_invalid_spec(), c.spec);
  // An invalid URL gives an empty spec(), while possibly_invalid_spec() above still returns its
  // text.
  EXPECT_EQ(url.spec(), c.valid ? std::string(c.spec) : std::string());
  EXPECT_EQ(url.scheme_piece(), c.scheme);
  EXPECT_EQ(url.host_piece(), c.host);
  EXPECT_EQ(url.port_piece(), c.port);
  EXPECT_EQ(url.path_piece(), c.path);
}

INSTANTIATE_TEST_SUITE_P(Inputs, GURLCanonicalTest, testing::ValuesIn(kCanonicalCases), test_support::CaseName());

// Reading the scheme and host must not copy: both are views into the text
// the URL keeps, and stay so in a copy.
TEST(GURLTest, ComponentsAreViewsIntoTheCanonicalText) {
  const GURL original("CHROME://Settings/a?b#c");
  // The copy has a text of its own. If the pieces were stored as pointers and copied as they are,
  // they would still point into the text of `original`, and the range check on the copy would
  // fail.
  const GURL copy = original;
  for (const GURL* url : {&original, &copy}) {
    const std::string& text = url->possibly_invalid_spec();
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    for (std::string_view piece :
         {url->scheme_piece(), url->host_piece(), url->path_piece(), url->query_piece(), url->ref_piece()}) {
      // Together the two bounds keep a piece inside this URL's own text; equal characters in
      // another buffer would not pass.
      EXPECT_GE(piece.data(), begin);
      EXPECT_LE(piece.data() + piece.size(), end);
    }
    EXPECT_EQ(url->host_piece(), "settings");
  }
}

TEST(GURLTest, AbsentAndEmptyComponentsDiffer) {
  const GURL with_empty_query("http://a/?");
  // The "?" alone makes the query present with length zero. A test for an empty query_piece()
  // would take it for missing, so has_query() is what tells the two URLs apart.
  const GURL without_query("http://a/");
  EXPECT_TRUE(with_empty_query.has_query());
  EXPECT_EQ(with_empty_query.query_piece(), "");
  EXPECT_FALSE(without_query.has_query());
  // A standard scheme with nothing after the slashes has an empty host, which counts as no host.
  EXPECT_FALSE(GURL("chrome://").has_host());
  EXPECT_TRUE(GURL("chrome://newtab/").has_host());
}

TEST(GURLTest, SchemeIsComparesExactly) {
  const GURL url("Chrome://newtab/");
  // The scheme was lower-cased when the URL was parsed, so the argument has to be in lower case to
  // match.
  EXPECT_TRUE(url.SchemeIs("chrome"));
  EXPECT_FALSE(url.SchemeIs("Chrome"));
  // The whole scheme has to match; a prefix is not enough in either direction.
  EXPECT_FALSE(url.SchemeIs("chrom"));
  EXPECT_FALSE(GURL("chromex://newtab/").SchemeIs("chrome"));
}

TEST(GURLTest, EqualWhenCanonicalFormsAreEqual) {
  EXPECT_EQ(GURL("CHROME:newtab"), GURL("chrome://newtab/"));
  EXPECT_FALSE(GURL("chrome://newtab/") == GURL("chrome://version/"));
  // No scheme is supplied for a bare word: "newtab" stays invalid and differs from the page of
  // that name.
  EXPECT_FALSE(GURL("newtab") == GURL("chrome://newtab/"));
}

}  // namespace
