/*
 * Checks that a profile answers the questions about its kind consistently and that it owns its
 * preferences. One table row per kind runs through a parameterised test, which also looks at the
 * toolbar defaults. A separate test shows that a change in one profile does not reach another.
 */
#include "platform/chromium/profiles/profile.hpp"

#include "platform/chromium/prefs/pref_names.hpp"
#include "tests/support/case_name.hpp"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The four answers expected for one profile type. They are separate fields because being off the
// record is not the same as being incognito: a guest session is off the record too, but
// IsIncognitoProfile is false for it.
struct KindCase {
  const char* name;
  Profile::ProfileType type;
  bool regular;
  bool incognito;
  bool guest;
  bool off_the_record;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

const KindCase kKinds[] = {
    {.name = "Regular",
     .type = Profile::ProfileType::kRegular,
     .regular = true,
     .incognito = false,
     .guest = false,
     .off_the_record = false},
    {.name = "Incognito",
     .type = Profile::ProfileType::kIncognito,
     .regular = false,
     .incognito = true,
     .guest = false,
     .off_the_record = true},
    {.name = "Guest",
     .type = Profile::ProfileType::kGuest,
     .regular = false,
     .incognito = false,
     .guest = true,
     .off_the_record = true},
};

class ProfileKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ProfileKindTest, SaysItsKindAndStartsWithTheToolbarPreferencesAtTheirDefaults) {
  const KindCase& c = GetParam();
  Profile profile(c.type);
  EXPECT_EQ(profile.IsRegularProfile(), c.regular);
  EXPECT_EQ(profile.IsIncognitoProfile(), c.incognito);
  EXPECT_EQ(profile.IsGuestSession(), c.guest);
  EXPECT_EQ(profile.IsOffTheRecord(), c.off_the_record);
  EXPECT_TRUE(profile.GetPrefs()->GetBoolean(prefs::kShowForwardButton));
  EXPECT_FALSE(profile.GetPrefs()->GetBoolean(prefs::kShowHomeButton));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProfileKindTest, ::testing::ValuesIn(kKinds), test_support::CaseName());

// Both profiles exist at once, so a store shared between them would let the value set in the
// incognito one show up in the regular one. The regular profile must still give the default,
// false.
TEST(ProfileTest, EachProfileKeepsItsPreferencesApart) {
  Profile regular;
  Profile incognito(Profile::ProfileType::kIncognito);
  incognito.GetPrefs()->SetBoolean(prefs::kShowHomeButton, true);
  EXPECT_TRUE(incognito.GetPrefs()->GetBoolean(prefs::kShowHomeButton));
  EXPECT_FALSE(regular.GetPrefs()->GetBoolean(prefs::kShowHomeButton));
}

}  // namespace
